/*
 * Draws an interaction in the velocity plane by turning its states and polars into points in units
 * of a* and then into pixels. One HodographFrame is fixed first from the bounds of the curves, and
 * axes, circle, rays, polars and marks are placed through it, so they stay in register.
 * HodographCurveOf serves both the bounds and the drawing, so a changed curve moves the scale with
 * it. Without a supersonic stream only axes, title, caption, legend and box frame are drawn.
 * PixelPoint holds velocities as well as pixels here, so mind which side of ToPixel a value is on.
 */
#include "diagram/interaction_hodograph.h"

#include "core/constants.h"
#include "core/prandtl_meyer.h"
#include "core/shock_polar.h"
#include "diagram/airfoil_body.h"
#include "diagram/airfoil_view.h"
#include "diagram/interaction_flow.h"
#include "diagram/interaction_marks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lambrika {

namespace {

constexpr int kPolarSteps = 120;
constexpr int kEpicycloidSteps = 40;
constexpr int kCircleSteps = 240;
constexpr Colour kCircleColour = 0x707070;
constexpr Colour kAxisColour = 0xB0B0B0;
constexpr long double kHeadRoom = 52;  // the title and two lines of caption
constexpr int kLegendHeight = 24;
constexpr std::string_view kWallWord = "стенка";

// Rotates counter-clockwise with v up: (1, 0) turned by pi/2 gives (0, 1). Lengths are kept, so a
// turned polar keeps its shape and its speeds.
PixelPoint Turned(PixelPoint p, long double phi)
{
    const long double c = std::cos(phi), s = std::sin(phi);
    return {p.X * c - p.Y * s, p.X * s + p.Y * c};
}

// Sets all three properties together, so a dashed or wide pen from one curve doesn't carry over to
// the next.
void SetPen(Canvas& canvas, Colour colour, int width, PenStyle style)
{
    canvas.SetPenColor(colour);
    canvas.SetPenWidth(width);
    canvas.SetPenStyle(style);
}

std::vector<PixelPoint> ToPixels(const HodographFrame& f, const std::vector<PixelPoint>& points)
{
    std::vector<PixelPoint> pixels;
    pixels.reserve(points.size());
    for (const PixelPoint& p : points)
        pixels.push_back(f.ToPixel(p.X, p.Y));
    return pixels;
}

// NaN fails the comparisons and infinity fails isfinite, so the polars are computed only from a
// finite Mach number and gamma above 1. Exactly M = 1 counts as not supersonic.
bool Supersonic(const InteractionView& v)
{
    return v.Gamma > 1.0L && std::isfinite(v.Gamma) && v.Mach > 1.0L && std::isfinite(v.Mach);
}

// The stream's direction where the last states lie side by side on the
// slip line.
std::optional<long double> SlipDirectionOf(const InteractionView& v)
{
    switch (v.Case) {
        case InteractionCase::WallReflection:
            // A regular reflection leaves the switch here and ends in nullopt, so no slip ray is
            // drawn for it.
            if (v.Reflection.Reflection && v.Reflection.Reflection->MachReflection)
                return v.Reflection.Reflection->MachReflection->SlipLineAngle;
            break;
        case InteractionCase::OppositeFamilies:
            // The sign is reversed for the hodograph: a SlipLineAngle of 0.05 gives a ray at
            // -0.05, below the u axis.
            if (v.Intersection.Intersection)
                return -v.Intersection.Intersection->SlipLineAngle;
            break;
        case InteractionCase::SameFamily:
            if (v.Merging.Merging)
                return v.Merging.Merging->TransmittedTurn;
            break;
    }
    return std::nullopt;
}

void DrawLegend(Canvas& canvas, const PictureBox& box)
{
    const long double y = box.Top + box.Height - 12;
    long double x = box.Left + 10;
    // Each call moves x on by 20 for the sample, 6 for the gap, the text's width and 10 more, so
    // the order of calls is the order from left to right. A text 50 wide starting at x = 10 puts
    // the next sample at 96.
    const auto item = [&](Colour colour, PenStyle style, std::string_view text) {
        SetPen(canvas, colour, 1, style);
        DrawCutSegment(canvas, box, {x, y}, {x + 20, y});
        canvas.TextOut(std::llround(x) + 26, std::llround(y) - 7, text);
        x += 36 + ApproximateTextWidth(text);
    };
    item(kIncidentPolarColour, PenStyle::Solid, "поляра 1");
    item(kSecondPolarColour, PenStyle::Solid, "поляры за скачками");
    item(kCircleColour, PenStyle::Dash, "M = 1");
}

}  // namespace

PixelPoint HodographVelocityOf(const DrawnState& state, long double gamma)
{
    const long double speed = CriticalSpeedRatio(state.Mach, gamma);
    return {speed * std::cos(state.Direction), speed * std::sin(state.Direction)};
}

std::vector<PixelPoint> HodographCurveOf(const DrawnPolar& polar, long double gamma)
{
    std::vector<PixelPoint> points;
    const DrawnState& from = polar.From;
    if (!polar.Expansion) {
        // The polar is computed with its stream along the u axis, then turned to the direction of
        // the state ahead of the shock. Both are already over a*, so no rescaling is needed.
        for (const PolarPoint& p : ShockPolar(from.Mach, gamma).Half(kPolarSteps, polar.Side))
            points.push_back(Turned({p.U, p.V}, from.Direction));
        return points;
    }
    const long double nu0 = PrandtlMeyerAngle(from.Mach, gamma);
    const long double numax = MaxPrandtlMeyerAngle(gamma);
    // Both ends are included, 41 points for 40 steps: k = 0 is the state itself and k = 40 the
    // full turn. With Turn = 0.2, k = 10 gives 0.05.
    for (int k = 0; k <= kEpicycloidSteps; ++k) {
        const long double turn = polar.Turn * k / kEpicycloidSteps;
        const long double nu = nu0 + turn;
        // At or past the greatest Prandtl-Meyer angle no finite Mach number exists, so the speed
        // is taken for infinite Mach; an inversion that yields nothing ends the same way.
        const std::optional<long double> m = nu >= numax ? std::nullopt : MachOfPrandtlMeyer(nu, gamma);
        const long double speed = CriticalSpeedRatio(m.value_or(INFINITY), gamma);
        const long double direction = from.Direction + polar.Side * turn;
        points.push_back({speed * std::cos(direction), speed * std::sin(direction)});
    }
    return points;
}

HodographFrame InteractionHodographFrameOf(const InteractionView& view, const PictureBox& box)
{
    long double left = 0.3L, right = 1.2L, bottom = -0.3L, top = 0.3L;
    if (Supersonic(view)) {
        // The bounds grow from the free stream's own point, which keeps it in view. Zero velocity
        // is not included, so the origin may fall outside the box.
        left = right = CriticalSpeedRatio(view.Mach, view.Gamma);
        bottom = top = 0;
        for (const DrawnPolar& polar : DrawnPolarsOf(view))
            for (const PixelPoint& p : HodographCurveOf(polar, view.Gamma)) {
                left = std::min(left, p.X);
                right = std::max(right, p.X);
                bottom = std::min(bottom, p.Y);
                top = std::max(top, p.Y);
            }
    }
    const long double margin = 16;
    const long double width = box.Width - 2 * margin, height = box.Height - 2 * margin - kHeadRoom - kLegendHeight;
    // The smaller of the two scales fits both directions. The floor of 1e-3 avoids division by
    // zero when there are no polars and the bounds are a single point.
    const long double scale = std::min(width / std::max(right - left, 1e-3L), height / std::max(top - bottom, 1e-3L));
    const long double centreX = box.Left + margin + width / 2, centreY = box.Top + margin + kHeadRoom + height / 2;
    // Puts the middle of the bounds at the middle of the room; the plus in Y is there because
    // pixels grow downwards. For the default bounds in a 400 by 400 box at (0, 0), the scale is
    // 368 / 0.9, about 409, and the origin's X is 200 - 409 * 0.75, about -107.
    return {{centreX - scale * (left + right) / 2, centreY + scale * (bottom + top) / 2}, scale};
}

void DrawInteractionHodograph(Canvas& canvas, const PictureBox& box, const InteractionView& view)
{
    const HodographFrame f = InteractionHodographFrameOf(view, box);
    // Curves are cut to the strip between caption and legend. In a box 400 high with Top = 0 that
    // is 50 to 376, while the frame fits the polars between 68 and 360, so change these numbers
    // together with the frame's.
    const PictureBox plot{box.Left, box.Top + 50, box.Width, box.Height - 50 - kLegendHeight};
    SetPen(canvas, kAxisColour, 1, PenStyle::Solid);
    DrawCutSegment(canvas, plot, {static_cast<long double>(box.Left), f.Origin.Y},
                   {static_cast<long double>(box.Left + box.Width), f.Origin.Y});
    DrawCutSegment(canvas, plot, {f.Origin.X, static_cast<long double>(box.Top)},
                   {f.Origin.X, static_cast<long double>(box.Top + box.Height)});
    canvas.TextOut(box.Left + 8, box.Top + 6, "Годограф: скорость в долях a*");
    const std::string caption = InteractionCaption(view);
    WriteWrappedCaption(canvas, box, box.Top + 22, caption);
    if (Supersonic(view)) {
        std::vector<PixelPoint> circle;
        for (int k = 0; k <= kCircleSteps; ++k)
            circle.push_back(f.ToPixel(std::cos(2 * kPi * k / kCircleSteps), std::sin(2 * kPi * k / kCircleSteps)));
        SetPen(canvas, kCircleColour, 1, PenStyle::Dash);
        DrawCutCurve(canvas, plot, circle);

        const long double reach = 4.0L * CriticalSpeedRatio(view.Mach, view.Gamma);
        if (const std::optional<long double> wall = WallDirectionOf(view)) {
            SetPen(canvas, kWallRayColour, 1, PenStyle::Dot);
            DrawCutSegment(canvas, plot, f.ToPixel(0, 0), f.ToPixel(reach * std::cos(*wall), reach * std::sin(*wall)));
            canvas.TextOut(box.Left + box.Width - 8 - ApproximateTextWidth(kWallWord),
                           std::llround(f.ToPixel(0, 0).Y) + 3, kWallWord);
        }
        // Set again because the pen is still the circle's when there is no wall.
        SetPen(canvas, kWallRayColour, 1, PenStyle::Dot);
        for (const long double missed : MissedDirectionsOf(view))
            DrawCutSegment(canvas, plot, f.ToPixel(0, 0),
                           f.ToPixel(reach * std::cos(missed), reach * std::sin(missed)));
        if (const std::optional<long double> slip = SlipDirectionOf(view)) {
            SetPen(canvas, kSlipLineColour, 1, PenStyle::Dot);
            DrawCutSegment(canvas, plot, f.ToPixel(0, 0), f.ToPixel(reach * std::cos(*slip), reach * std::sin(*slip)));
        }
        for (const DrawnPolar& polar : DrawnPolarsOf(view)) {
            // Only curves starting from the state named "1" count as incident, so renaming that
            // state changes the colours. An expansion takes the fan colour even from there.
            const bool incident = polar.From.Name == "1";
            SetPen(canvas,
                   polar.Expansion ? kFanColour
                   : incident      ? kIncidentPolarColour
                                   : kSecondPolarColour,
                   polar.Expansion ? 2 : 1, PenStyle::Solid);
            DrawCutCurve(canvas, plot, ToPixels(f, HodographCurveOf(polar, view.Gamma)));
        }
        std::vector<NamedPoint> marks;
        for (const DrawnState& s : DrawnStatesOf(view)) {
            const PixelPoint velocity = HodographVelocityOf(s, view.Gamma);
            marks.push_back({f.ToPixel(velocity.X, velocity.Y), s.Name});
        }
        const ShockPolar free(view.Mach, view.Gamma);
        // Added last, so where A falls on a state the shared label ends with it, as in "3, A".
        marks.push_back({f.ToPixel(free.NormalShock().U, free.NormalShock().V), "A"});
        MarkNamedPoints(canvas, plot, std::move(marks));
    }
    DrawLegend(canvas, box);
    DrawBoxFrame(canvas, box);
}

}  // namespace lambrika
