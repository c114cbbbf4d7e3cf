/*
 * Draws the section of a cone in a stream inside a box, with up to four lines of values above it
 * and a legend below. DrawConeFlow takes the apex and field from ConeFlowFrameOf, then layers
 * axis, streamlines, wedge shock, cone shock and body, and puts the texts on last. What gets drawn
 * depends on the view: an attached flow brings streamlines and straight shock rays, a detached one
 * the bow curve. The canvas pen is shared state, so each group of lines sets it first.
 */
#include "diagram/cone_flow_drawing.h"

#include "core/constants.h"
#include "core/numbers.h"
#include "core/exact_shock.h"
#include "core/shown_number.h"
#include "diagram/airfoil_body.h"
#include "diagram/airfoil_view.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace lambrika {

namespace {

constexpr int kStreamlines = 4;  // on each side of the axis
// The most lines TextLines returns, reached by a detached cone: problem, caption, least Mach
// number, wedge. ConeFlowFrameOf reserves height from this count, so a fifth line would run into
// the field unless it is raised.
constexpr int kTextLines = 4;
constexpr int kLineHeight = 17;
constexpr int kLegendHeight = 24;
// Leaves room left of the apex for the incoming streamlines and for the bow shock, whose nose
// stands 14 pixels ahead.
constexpr int kApexInset = 40;
constexpr Colour kAxisColour = 0xB0B0B0;

// Sets all three properties because the pen keeps its settings; a dashed wedge pen would otherwise
// carry over into the next lines.
void SetPen(Canvas& canvas, Colour colour, int width, PenStyle style)
{
    canvas.SetPenColor(colour);
    canvas.SetPenWidth(width);
    canvas.SetPenStyle(style);
}

// The point `length` pixels from the apex along the ray at angle phi
// (counter-clockwise from the axis, y up).
PixelPoint Along(const ConeFlowFrame& f, long double phi, long double length)
{
    return f.ToPixel({length * std::cos(phi), length * std::sin(phi)});
}

// A ray from the apex on both sides of the axis.
void DrawRays(Canvas& canvas, const ConeFlowFrame& f, long double phi)
{
    const long double far = 4.0L * f.Field.Width;
    DrawCutSegment(canvas, f.Field, f.Apex, Along(f, phi, far));
    DrawCutSegment(canvas, f.Field, f.Apex, Along(f, -phi, far));
}

// How far from the apex the ray at phi (0 < phi < pi/2) leaves the field.
long double RayReach(const ConeFlowFrame& f, long double phi)
{
    const long double right = f.Field.Left + f.Field.Width - 1 - f.Apex.X;
    const long double up = f.Apex.Y - f.Field.Top;
    // The nearer of the right and top edges wins: with 500 pixels to the right, 150 up and phi at
    // 30 degrees, min(577, 300) gives 300, so the ray leaves through the top. At phi = 0 the sine
    // is zero and the division is skipped.
    return std::min(right / std::cos(phi), phi > 0 ? up / std::sin(phi) : right);
}

// A short name beside the upper ray at phi, `share` of its way out.
void TagRay(Canvas& canvas, const ConeFlowFrame& f, long double phi, long double share, std::string_view text)
{
    const PixelPoint at = Along(f, phi, share * RayReach(f, phi));
    canvas.TextOut(std::llround(at.X) + 4, std::llround(at.Y) - 18, text);
}

void DrawStreamlines(Canvas& canvas, const ConeFlowFrame& f, const ConeView& view, const ConeFlow& flow)
{
    const long double beta = flow.Shock->ShockAngle;
    // Conical flow depends only on the ray angle, so one field serves all the heights.
    const std::vector<ConicalRay> field = ConicalFieldBehind(view.Mach(), beta, view.Gamma());
    const long double reach = 2.0L * std::hypot(f.Field.Width, f.Field.Height);
    SetPen(canvas, kStreamlineColour, 1, PenStyle::Solid);
    for (const long double height : StreamlineHeights(f, beta)) {
        const std::vector<MeridianPoint> line = ConicalStreamline(field, view.Gamma(), height, reach);
        for (const int side : {+1, -1}) {
            std::vector<PixelPoint> curve;
            curve.reserve(line.size());
            for (const MeridianPoint& p : line)
                curve.push_back(f.ToPixel({p.X, side * p.Y}));
            // The undisturbed stream runs level from the left edge to the curve's first point.
            // front() requires ConicalStreamline to return at least one point.
            DrawCutSegment(canvas, f.Field, {static_cast<long double>(f.Field.Left), curve.front().Y}, curve.front());
            DrawCutCurve(canvas, f.Field, curve);
        }
    }
}

// A detached shock: a bow ahead of the apex, leaning back towards the Mach
// angle far out but never closer to the axis than the cone's surface.
void DrawBowShock(Canvas& canvas, const ConeFlowFrame& f, long double mach, long double coneAngle)
{
    const long double standoff = 14, bluntness = 30;
    long double slope = 1 / std::tan(MachAngle(mach));
    // The slope is pixels downstream per pixel away from the axis, a cotangent, so the smaller
    // value is the steeper line. A zero cone angle is left out because its cotangent is infinite.
    if (coneAngle > 0)
        slope = std::min(slope, 1 / std::tan(coneAngle));
    std::vector<PixelPoint> curve;
    const long double half = f.Field.Height;
    // The curve is a hyperbola with its nose at y = 0, 14 pixels ahead of the apex. At slope 1 and
    // y = 40 the root is 50, so x is -14 + 20 = 6 pixels behind the apex, still ahead of a 45
    // degree surface at 40.
    for (int k = -40; k <= 40; ++k) {
        const long double y = half * k / 40.0L;
        curve.push_back(
            {f.Apex.X - standoff + slope * (std::sqrt(bluntness * bluntness + y * y) - bluntness), f.Apex.Y + y});
    }
    SetPen(canvas, kShockColour, 2, PenStyle::Solid);
    DrawCutCurve(canvas, f.Field, curve);
}

std::string Angle(long double radians, std::string_view sep) { return DrawnNumber(Degrees(radians), sep) + "°"; }

// The lines above the drawing: the problem, the cone's shock and surface
// (or what went wrong), the wedge beside.
std::vector<std::string> TextLines(const ConeView& view)
{
    const std::string_view sep = view.DecimalSeparator;
    const long double mach = view.Mach();
    // Zero, negative, infinite and NaN Mach numbers show as a dash.
    const std::string machText =
        mach > 0 && std::isfinite(mach) ? "M₁ = " + DrawnNumber(mach, sep) : std::string("M₁ —");
    std::vector<std::string> lines{
        "Конус в потоке: " + machText +
        ", θк = " + ShownSign(FloatToStr(static_cast<double>(view.Problem.ConeAngleDegrees), sep)) + "°"};
    if (const ConeFlow* flow = view.Attached()) {
        lines.push_back("Конус: β = " + Angle(flow->Shock->ShockAngle, sep) +
                        ", Mк = " + DrawnNumber(flow->Surface->Mach, sep) +
                        ", pк/p₁ = " + ShownNumber(flow->Surface->PressureRatio, kPressureRatioDigits, sep));
    } else {
        lines.push_back(NoConeCaption(view));
        if (view.Answer.Cone && view.Answer.Cone->Detached) {
            const std::optional<long double>& least = view.Answer.Cone->LeastAttachedMach;
            lines.push_back(least ? "Присоединённый скачок — при M₁ больше " + DrawnNumber(*least, sep)
                                  : std::string("Присоединённого скачка нет ни при каком M₁"));
        }
    }
    if (view.Answer.Cone) {
        const std::optional<WedgeBeside>& wedge = view.Answer.Cone->Wedge;
        lines.push_back(wedge
                            ? "Клин: β = " + Angle(wedge->ShockAngle, sep) + ", M = " + DrawnNumber(wedge->Mach, sep) +
                                  ", p/p₁ = " + ShownNumber(wedge->PressureRatio, kPressureRatioDigits, sep)
                            : std::string("Клин: скачок отошёл"));
    }
    return lines;
}

void DrawLegend(Canvas& canvas, const PictureBox& box)
{
    const long double y = box.Top + box.Height - 12;
    long double x = box.Left + 10;
    const auto item = [&](Colour colour, int width, PenStyle style, std::string_view text) {
        SetPen(canvas, colour, width, style);
        DrawCutSegment(canvas, box, {x, y}, {x + 24, y});
        canvas.TextOut(std::llround(x) + 30, std::llround(y) - 7, text);
        // The text starts 30 pixels in, so advancing by 40 plus its estimated width leaves about
        // 10 pixels before the next sample.
        x += 40 + ApproximateTextWidth(text);
    };
    item(kShockColour, 2, PenStyle::Solid, "скачок конуса");
    item(kWedgeShockColour, 1, PenStyle::Dash, "скачок клина");
    item(kStreamlineColour, 1, PenStyle::Solid, "линии тока");
}

}  // namespace

ConeFlowFrame ConeFlowFrameOf(const PictureBox& box)
{
    // An odd height, the axis on its middle row: the halves mirror each
    // other pixel for pixel.
    const int top = box.Top + kTextLines * kLineHeight + 6;
    // For a box at top 0 and 400 high, top is 74 and half is 301 / 2 = 150: the field covers rows
    // 74 to 374 with the axis on 224, clear of the legend strip from 376.
    const int half = (box.Top + box.Height - kLegendHeight - top - 1) / 2;
    const PictureBox field{box.Left, top, box.Width, 2 * half + 1};
    return {{static_cast<long double>(box.Left + kApexInset), static_cast<long double>(top + half)}, field};
}

std::vector<long double> StreamlineHeights(const ConeFlowFrame& f, long double beta)
{
    const long double length = f.Field.Left + f.Field.Width - f.Apex.X;
    // A streamline at height h meets the shock h / tan(beta) behind the apex, so the second bound
    // keeps that within 85% of the length. With 150 pixels above the axis, length 560 and beta 30
    // degrees, min(120, 275) gives heights 30, 60, 90 and 120.
    const long double top = std::min(0.8L * (f.Apex.Y - f.Field.Top), 0.85L * length * std::tan(beta));
    std::vector<long double> heights;
    for (int k = 1; k <= kStreamlines; ++k)
        heights.push_back(top * k / kStreamlines);
    return heights;
}

void DrawConeFlow(Canvas& canvas, const PictureBox& box, const ConeView& view)
{
    const ConeFlowFrame f = ConeFlowFrameOf(box);
    const long double theta = view.Problem.ConeAngleDegrees * kOneDegree;
    // Also false for NaN, so no surface is drawn for an angle that has none.
    const bool body = view.Problem.ConeAngleDegrees >= 0 && view.Problem.ConeAngleDegrees < 90;

    SetPen(canvas, kAxisColour, 1, PenStyle::Dot);
    DrawCutSegment(canvas, f.Field, {static_cast<long double>(f.Field.Left), f.Apex.Y},
                   {static_cast<long double>(f.Field.Left + f.Field.Width), f.Apex.Y});
    const ConeFlow* flow = view.Attached();
    if (flow)
        DrawStreamlines(canvas, f, view, *flow);
    if (view.Answer.Cone && view.Answer.Cone->Wedge) {
        SetPen(canvas, kWedgeShockColour, 1, PenStyle::Dash);
        DrawRays(canvas, f, view.Answer.Cone->Wedge->ShockAngle);
    }
    if (flow) {
        SetPen(canvas, kShockColour, 2, PenStyle::Solid);
        DrawRays(canvas, f, flow->Shock->ShockAngle);
    } else if (view.Answer.Cone && view.Answer.Cone->Detached) {
        DrawBowShock(canvas, f, view.Mach(), theta);
    }
    if (body) {
        SetPen(canvas, kBodyColour, 3, PenStyle::Solid);
        DrawRays(canvas, f, theta);
    }
    // Names follow the lines because their opaque boxes would otherwise be crossed by them. The
    // differing shares, 0.9, 0.75 and 0.6, stagger the names along rays that may lie close
    // together.
    if (flow) {
        TagRay(canvas, f, flow->Shock->ShockAngle, 0.9L, "β");
        if (theta > 0)
            TagRay(canvas, f, theta, 0.75L, "θк");
    }
    if (view.Answer.Cone && view.Answer.Cone->Wedge)
        TagRay(canvas, f, view.Answer.Cone->Wedge->ShockAngle, 0.6L, "клин");

    const std::vector<std::string> lines = TextLines(view);
    for (std::size_t k = 0; k < lines.size(); ++k)
        canvas.TextOut(box.Left + 8, box.Top + 6 + static_cast<int>(k) * kLineHeight, lines[k]);
    DrawLegend(canvas, box);
    DrawBoxFrame(canvas, box);
}

}  // namespace lambrika
