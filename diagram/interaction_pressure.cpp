/*
 * Plots pressure against flow direction for one solved interaction. The view's polars and missed
 * directions set the axis ranges, ranges and box set a linear scale, and that scale places grid,
 * rays, curves and marks alike. Ranges and curves are recomputed from the view at each use, so the
 * parts agree only while they get the same view and box. Painting runs from background to
 * foreground.
 */
#include "diagram/interaction_pressure.h"

#include "core/constants.h"
#include "core/exact_shock.h"
#include "core/numbers.h"
#include "core/prandtl_meyer.h"
#include "core/shown_number.h"
#include "diagram/airfoil_body.h"
#include "diagram/interaction_hodograph.h"
#include "diagram/interaction_marks.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace lambrika {

namespace {

constexpr int kPolarSteps = 120;
constexpr int kExpansionSteps = 40;
constexpr Colour kAxisColour = 0x404040;
constexpr Colour kGridColour = 0xE0E0E0;
constexpr Colour kRayColour = 0x404040;
// The plot's margins: numbers on the left and below, the title above.
constexpr long double kLeftRoom = 48, kRightRoom = 14, kTopRoom = 66, kBottomRoom = 40;

// NaN fails the comparisons and infinity fails isfinite, so callers that check this first work
// with finite values above 1.
bool Supersonic(const InteractionView& v)
{
    return v.Gamma > 1.0L && std::isfinite(v.Gamma) && v.Mach > 1.0L && std::isfinite(v.Mach);
}

void SetPen(Canvas& canvas, Colour colour, int width, PenStyle style)
{
    canvas.SetPenColor(colour);
    canvas.SetPenWidth(width);
    canvas.SetPenStyle(style);
}

// Takes the margins off both sides: a 370 by 380 box at (870, 0) leaves a plot of 308 by 274 at
// (918, 66).
PictureBox PlotOf(const PictureBox& box)
{
    return {box.Left + static_cast<int>(kLeftRoom), box.Top + static_cast<int>(kTopRoom),
            box.Width - static_cast<int>(kLeftRoom + kRightRoom),
            box.Height - static_cast<int>(kTopRoom + kBottomRoom)};
}

struct Range {
    long double Low = 0, High = 0;
};

// The directions and pressures the polars span; the free stream's
// direction and p = 0 always.
std::pair<Range, Range> RangesOf(const InteractionView& view)
{
    Range x{-5, 5}, y{0, 2};
    if (!Supersonic(view))
        return {x, y};
    // Starting from zero width keeps direction 0 in the range; y.High keeps its 2 as the least
    // upper limit.
    x = {0, 0};
    for (const DrawnPolar& polar : DrawnPolarsOf(view))
        for (const PressurePoint& p : PressureCurveOf(polar, view.Gamma)) {
            x.Low = std::min(x.Low, p.Degrees);
            x.High = std::max(x.High, p.Degrees);
            y.High = std::max(y.High, p.PressureRatio);
        }
    // No polar reaches these directions, so they must widen the range themselves, or their dotted
    // lines could be cut away.
    for (const long double missed : MissedDirectionsOf(view)) {
        x.Low = std::min(x.Low, Degrees(missed));
        x.High = std::max(x.High, Degrees(missed));
    }
    // Pads 6% on each side and counts a span below one degree as one, so the scale never divides
    // by zero. Directions 0 to 30 become -1.8 to 31.8.
    const long double pad = 0.06L * std::max(x.High - x.Low, 1.0L);
    return {{x.Low - pad, x.High + pad}, {0, 1.06L * y.High}};
}

std::string TickText(long double value, std::string_view sep) { return ShownSign(FloatToStr(RoundTo(value, -6), sep)); }

void DrawAxes(Canvas& canvas, const PictureBox& box, const PictureBox& plot, const PressureFrame& f, Range x, Range y,
              std::string_view sep)
{
    const long double left = plot.Left, right = plot.Left + plot.Width - 1, top = plot.Top,
                      bottom = plot.Top + plot.Height - 1;
    for (const long double t : AxisTicks(x.Low, x.High, 6)) {
        const long double px = f.ToPixel(t, 0).X;
        // AxisTicks returns an exact zero, so this equality finds the free stream's direction and
        // draws its line darker.
        SetPen(canvas, t == 0 ? kAxisColour : kGridColour, 1, PenStyle::Solid);
        DrawCutSegment(canvas, plot, {px, top}, {px, bottom});
        SetPen(canvas, kAxisColour, 1, PenStyle::Solid);
        DrawCutSegment(canvas, box, {px, bottom}, {px, bottom + 4});
        DrawCentredText(canvas, {px, bottom + 12}, TickText(t, sep));
    }
    for (const long double t : AxisTicks(y.Low, y.High, 5)) {
        const long double py = f.ToPixel(0, t).Y;
        SetPen(canvas, kGridColour, 1, PenStyle::Solid);
        DrawCutSegment(canvas, plot, {left, py}, {right, py});
        SetPen(canvas, kAxisColour, 1, PenStyle::Solid);
        DrawCutSegment(canvas, box, {left - 4, py}, {left, py});
        const std::string text = TickText(t, sep);
        canvas.TextOut(std::llround(left) - 7 - ApproximateTextWidth(text), std::llround(py) - 7, text);
    }
    SetPen(canvas, kAxisColour, 1, PenStyle::Solid);
    DrawCutPolyline(canvas, box, {{left, top}, {left, bottom}, {right, bottom}});
    canvas.TextOut(std::llround(right) - ApproximateTextWidth("θ, °"), std::llround(bottom) + 22, "θ, °");
    canvas.TextOut(box.Left + 6, plot.Top - 15, "p/p₁");
}

}  // namespace

// Picks 1, 2, 5 or 10 times a power of ten by the smallest logarithmic distance to the rough step.
// For -1.8 to 31.8 and count 6 the rough step is 5.6, the step 5 and the ticks 0 to 30: seven, as
// the count is only a target.
std::vector<long double> AxisTicks(long double low, long double high, int count)
{
    std::vector<long double> ticks;
    // The negated test also catches NaN limits.
    if (!(high > low) || !std::isfinite(high - low) || count < 1)
        return ticks;
    const long double rough = (high - low) / count;
    const long double power = std::pow(10.0L, std::floor(std::log10(rough)));
    // The round step nearest the rough one, by ratio.
    long double step = power;
    for (const long double factor : {2.0L, 5.0L, 10.0L})
        if (std::fabs(std::log(factor * power / rough)) < std::fabs(std::log(step / rough)))
            step = factor * power;
    // Multiplying k avoids piling up rounding errors, and the tolerance keeps a last tick that
    // lands a hair above high. A k of negative zero, as from ceil(-1.8 / 5), is stored as plain 0.
    for (long double k = std::ceil(low / step); k * step <= high + 1e-9L * step; k += 1)
        ticks.push_back(k * step == 0 ? 0.0L : k * step);
    return ticks;
}

// Shifts the curve by its state's direction and scales it by its state's pressure, so curves from
// different states share one pair of axes.
std::vector<PressurePoint> PressureCurveOf(const DrawnPolar& polar, long double gamma)
{
    std::vector<PressurePoint> points;
    const DrawnState& from = polar.From;
    if (!polar.Expansion) {
        const long double mu = MachAngle(from.Mach);
        for (int k = 0; k <= kPolarSteps; ++k) {
            // The last angle and both end deflections are set directly, so rounding cannot move
            // the ends off the stream's own direction. The first point is a Mach wave, without a
            // pressure jump.
            const long double beta = k == kPolarSteps ? kHalfPi : mu + (kHalfPi - mu) * k / kPolarSteps;
            const long double theta = k == 0 || k == kPolarSteps ? 0.0L : DeflectionOf(from.Mach, beta, gamma);
            const long double p = k == 0 ? 1.0L : JumpAcross(from.Mach, beta, gamma).PressureRatio;
            points.push_back({Degrees(from.Direction + polar.Side * theta), from.PressureRatio * p});
        }
        return points;
    }
    const long double nu0 = PrandtlMeyerAngle(from.Mach, gamma);
    for (int k = 0; k <= kExpansionSteps; ++k) {
        const long double turn = polar.Turn * k / kExpansionSteps;
        // When no Mach number answers the turned angle, the point drops to zero pressure and the
        // curve keeps its full number of points.
        const std::optional<long double> m = MachOfPrandtlMeyer(nu0 + turn, gamma);
        const long double p = m ? IsentropicChange(from.Mach, *m, gamma).Pressure : 0.0L;
        points.push_back({Degrees(from.Direction + polar.Side * turn), from.PressureRatio * p});
    }
    return points;
}

PressureFrame PressureFrameOf(const InteractionView& view, const PictureBox& box)
{
    const PictureBox plot = PlotOf(box);
    const auto [x, y] = RangesOf(view);
    // Dividing by one pixel less than the width puts x.Low on the first column and x.High on the
    // last: 307 / 33.6 is about 9.14 pixels per degree.
    const long double degreeScale = (plot.Width - 1) / (x.High - x.Low);
    const long double pressureScale = (plot.Height - 1) / (y.High - y.Low);
    return {{plot.Left - x.Low * degreeScale, plot.Top + plot.Height - 1 + y.Low * pressureScale},
            degreeScale,
            pressureScale};
}

void DrawInteractionPressure(Canvas& canvas, const PictureBox& box, const InteractionView& view)
{
    const PictureBox plot = PlotOf(box);
    const PressureFrame f = PressureFrameOf(view, box);
    const auto [x, y] = RangesOf(view);
    const std::string_view sep = view.DecimalSeparator;
    canvas.TextOut(box.Left + 8, box.Top + 6, "Давление и направление потока");
    const std::string caption = InteractionCaption(view);
    WriteWrappedCaption(canvas, box, box.Top + 22, caption);
    DrawAxes(canvas, box, plot, f, x, y, sep);
    if (Supersonic(view)) {
        std::vector<long double> rays = MissedDirectionsOf(view);
        if (const std::optional<long double> wall = WallDirectionOf(view))
            rays.push_back(*wall);
        SetPen(canvas, kRayColour, 1, PenStyle::Dot);
        for (const long double ray : rays) {
            const long double px = f.ToPixel(Degrees(ray), 0).X;
            DrawCutSegment(canvas, plot, {px, static_cast<long double>(plot.Top)},
                           {px, static_cast<long double>(plot.Top + plot.Height - 1)});
        }
        for (const DrawnPolar& polar : DrawnPolarsOf(view)) {
            // Depends on the name DrawnStatesOf gives the free stream; renaming that state would
            // change the colours here.
            const bool incident = polar.From.Name == "1";
            SetPen(canvas,
                   polar.Expansion ? kFanColour
                   : incident      ? kIncidentPolarColour
                                   : kSecondPolarColour,
                   polar.Expansion ? 2 : 1, PenStyle::Solid);
            std::vector<PixelPoint> pixels;
            for (const PressurePoint& p : PressureCurveOf(polar, view.Gamma))
                pixels.push_back(f.ToPixel(p.Degrees, p.PressureRatio));
            DrawCutCurve(canvas, plot, pixels);
        }
        std::vector<NamedPoint> marks;
        for (const DrawnState& s : DrawnStatesOf(view))
            marks.push_back({f.ToPixel(Degrees(s.Direction), s.PressureRatio), s.Name});
        // A normal shock does not turn the stream, hence direction 0. At Mach 2 and gamma 1.4 the
        // mark stands at 4.5.
        marks.push_back({f.ToPixel(0, JumpAcross(view.Mach, kHalfPi, view.Gamma).PressureRatio), "A"});
        MarkNamedPoints(canvas, plot, std::move(marks));
    }
    DrawBoxFrame(canvas, box);
}

}  // namespace lambrika
