#include "diagram/cone_hodograph.h"

#include "core/constants.h"
#include "core/exact_shock.h"
#include "diagram/airfoil_body.h"
#include "diagram/airfoil_view.h"
#include "diagram/cone_flow_drawing.h"

#include <algorithm>
#include <deque>
#include <cmath>
#include <string>

namespace lambrika {

namespace {

constexpr int kPolarSteps = 90;
constexpr int kCircleSteps = 60;
constexpr int kTitleHeight = 44;
constexpr int kLegendHeight = 24;
constexpr Colour kCircleColour = 0x707070;
constexpr Colour kAxisColour = 0xB0B0B0;
constexpr Colour kRayColour = 0x909090;
// The free stream's speed at M1 = 2 in air: the scale when there is none.
constexpr long double kDefaultSpeed = 1.632993161855452L;

void SetPen(Canvas& canvas, Colour colour, int width, PenStyle style)
{
    canvas.SetPenColor(colour);
    canvas.SetPenWidth(width);
    canvas.SetPenStyle(style);
}

std::vector<PixelPoint> Pixels(const HodographFrame& f, const std::vector<PolarPoint>& points)
{
    std::vector<PixelPoint> pixels;
    pixels.reserve(points.size());
    for (const PolarPoint& p : points)
        pixels.push_back(f.ToPixel(p.U, p.V));
    return pixels;
}

// A state to mark and its name, set at the first place beside the mark
// that no earlier name or mark takes.
struct StateMark {
    PixelPoint At;
    std::string Name;
};

void MarkStates(Canvas& canvas, const std::vector<StateMark>& marks)
{
    struct Taken {
        long double Left, Top, Right, Bottom;
        bool Meets(const Taken& o) const
        {
            return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom;
        }
    };
    std::vector<Taken> taken;
    taken.reserve(2 * marks.size());
    for (const StateMark& m : marks)
        taken.push_back({m.At.X - 5, m.At.Y - 5, m.At.X + 5, m.At.Y + 5});
    SetPen(canvas, kBodyColour, 2, PenStyle::Solid);
    for (const StateMark& m : marks)
        DrawMark(canvas, m.At, 3);
    for (const StateMark& m : marks) {
        const long double w = ApproximateTextWidth(m.Name);
        const std::pair<long double, long double> tries[] = {{6, -17},      {6, 3},       {-6 - w, -17}, {-6 - w, 3},
                                                             {8, -7},       {-8 - w, -7}, {6, -34},      {6, 20},
                                                             {-6 - w, -34}, {-6 - w, 20}};
        Taken box{m.At.X + 6, m.At.Y - 17, m.At.X + 6 + w, m.At.Y - 3};
        for (const auto& [dx, dy] : tries) {
            const Taken candidate{m.At.X + dx, m.At.Y + dy, m.At.X + dx + w, m.At.Y + dy + 14};
            if (std::none_of(taken.begin(), taken.end(), [&](const Taken& t) { return t.Meets(candidate); })) {
                box = candidate;
                break;
            }
        }
        taken.push_back(box);
        canvas.TextOut(std::llround(box.Left), std::llround(box.Top), m.Name);
    }
}

void DrawLegend(Canvas& canvas, const PictureBox& box)
{
    const long double y = box.Top + box.Height - 12;
    long double x = box.Left + 10;
    const auto item = [&](Colour colour, int width, PenStyle style, std::string_view text) {
        SetPen(canvas, colour, width, style);
        DrawCutSegment(canvas, box, {x, y}, {x + 20, y});
        canvas.TextOut(std::llround(x) + 26, std::llround(y) - 7, text);
        x += 36 + ApproximateTextWidth(text);
    };
    item(kShockColour, 1, PenStyle::Solid, "поляра клина");
    item(kConeCurveColour, 2, PenStyle::Solid, "конусы");
    item(kStreamlineColour, 3, PenStyle::Solid, "решение");
    item(kCircleColour, 1, PenStyle::Dash, "M = 1");
    item(kRayColour, 1, PenStyle::Dot, "θк");
}

}  // namespace

HodographFrame ConeHodographFrameOf(const ConeView& view, const PictureBox& box)
{
    const long double speed = view.Supersonic() ? CriticalSpeedRatio(view.Mach(), view.Gamma()) : kDefaultSpeed;
    const long double margin = 12;
    // u from -0.03 to 1.07 of the free stream's speed; the cone curve
    // rises to about half of it, well inside the height.
    const long double scale = (box.Width - 2 * margin) / (1.1L * speed);
    return {{box.Left + margin + 0.03L * speed * scale,
             static_cast<long double>(box.Top + box.Height - kLegendHeight - 14)},
            scale};
}

ConeCurve ConeCurveOf(long double mach, long double gamma, int steps)
{
    const long double mu = MachAngle(mach);
    const MaxCone max = MaxConeAngle(mach, gamma);
    const ShockPolar polar(mach, gamma);
    // The shares of the steps as of the shock angles, the weak part (the
    // one a cone carries) at least half of them.
    const int weakSteps =
        std::clamp(static_cast<int>(std::lround(steps * (max.ShockAngle - mu) / (kHalfPi - mu))), steps / 2, steps - 2);
    const auto state = [&](long double beta) {
        const ConeOfShock c = ConeCarriedBy(mach, beta, gamma);
        return PolarPoint{c.SurfaceSpeed * std::cos(c.ConeAngle), c.SurfaceSpeed * std::sin(c.ConeAngle)};
    };
    ConeCurve curve;
    curve.Weak.push_back(polar.FreeStream());
    // Near the Mach wave the cone grows as the root of beta - mu: steps
    // growing as the square keep the points about evenly spread.
    for (int k = 1; k < weakSteps; ++k) {
        const long double t = static_cast<long double>(k) / (weakSteps - 1);
        curve.Weak.push_back(state(mu + (max.ShockAngle - mu) * t * t));
    }
    const int strongSteps = steps - weakSteps;
    curve.Strong.push_back(curve.Weak.back());
    // The normal shock itself leaves no cone: its state closes the curve.
    for (int k = 1; k < strongSteps; ++k)
        curve.Strong.push_back(state(max.ShockAngle + (kHalfPi - max.ShockAngle) * k / strongSteps));
    curve.Strong.push_back(polar.NormalShock());
    return curve;
}

ConeCurve KeptConeCurve(long double mach, long double gamma)
{
    // The window draws the picture anew for every half-angle typed, and the
    // key pages of a set come back to the same M1: the curves of the streams
    // drawn last are kept, the most recent first. The curve is a function of
    // the stream alone, so a kept one is the one that would be traced.
    struct Kept {
        long double Mach;
        long double Gamma;
        ConeCurve Curve;
    };
    constexpr std::size_t kKept = 64;
    thread_local std::deque<Kept> kept;
    for (auto it = kept.begin(); it != kept.end(); ++it)
        if (it->Mach == mach && it->Gamma == gamma) {
            Kept found = std::move(*it);
            kept.erase(it);
            kept.push_front(std::move(found));
            return kept.front().Curve;
        }
    kept.push_front({mach, gamma, ConeCurveOf(mach, gamma, kConeCurveSteps)});
    if (kept.size() > kKept)
        kept.pop_back();
    return kept.front().Curve;
}

std::vector<PolarPoint> SolutionArc(long double mach, long double beta, long double gamma)
{
    std::vector<PolarPoint> arc;
    for (const ConicalRay& ray : ConicalFieldBehind(mach, beta, gamma)) {
        const long double c = std::cos(ray.Ray), s = std::sin(ray.Ray);
        arc.push_back({ray.RadialSpeed * c - ray.NormalSpeed * s, ray.RadialSpeed * s + ray.NormalSpeed * c});
    }
    return arc;
}

void DrawConeHodograph(Canvas& canvas, const PictureBox& box, const ConeView& view)
{
    const HodographFrame f = ConeHodographFrameOf(view, box);
    const PictureBox field{box.Left, box.Top + kTitleHeight, box.Width, box.Height - kTitleHeight - kLegendHeight};
    SetPen(canvas, kAxisColour, 1, PenStyle::Solid);
    DrawCutSegment(canvas, field, {static_cast<long double>(box.Left), f.Origin.Y},
                   {static_cast<long double>(box.Left + box.Width), f.Origin.Y});
    DrawCutSegment(canvas, field, {f.Origin.X, static_cast<long double>(field.Top)},
                   {f.Origin.X, static_cast<long double>(box.Top + box.Height)});
    canvas.TextOut(box.Left + 8, box.Top + 6, "Годограф: скорость в долях a*");
    const std::string caption = NoConeCaption(view);
    if (!caption.empty())
        canvas.TextOut(box.Left + 8, box.Top + 24, caption);
    const bool gas = view.Gamma() > 1.0L && std::isfinite(view.Gamma());
    if (gas) {
        std::vector<PixelPoint> circle;
        for (int k = 0; k <= kCircleSteps; ++k) {
            const long double phi = kHalfPi * k / kCircleSteps;
            circle.push_back(f.ToPixel(std::cos(phi), std::sin(phi)));
        }
        SetPen(canvas, kCircleColour, 1, PenStyle::Dash);
        DrawCutCurve(canvas, field, circle);
    }
    if (view.Supersonic()) {
        const long double mach = view.Mach(), gamma = view.Gamma();
        const ShockPolar polar(mach, gamma);
        const long double theta = view.Problem.ConeAngleDegrees * kOneDegree;
        if (view.Problem.ConeAngleDegrees >= 0 && view.Problem.ConeAngleDegrees < 90) {
            // The cone's direction: the wedge's state and the cone's surface
            // lie on it, a detached cone's ray misses the curve.
            const long double length = 1.05L * CriticalSpeedRatio(mach, gamma);
            SetPen(canvas, kRayColour, 1, PenStyle::Dot);
            DrawCutSegment(canvas, field, f.ToPixel(0, 0),
                           f.ToPixel(length * std::cos(theta), length * std::sin(theta)));
        }
        SetPen(canvas, kShockColour, 1, PenStyle::Solid);
        DrawCutCurve(canvas, field, Pixels(f, polar.Half(kPolarSteps, +1)));
        const ConeCurve curve = KeptConeCurve(mach, gamma);
        SetPen(canvas, kConeCurveColour, 1, PenStyle::Dash);
        DrawCutCurve(canvas, field, Pixels(f, curve.Strong));
        SetPen(canvas, kConeCurveColour, 2, PenStyle::Solid);
        DrawCutCurve(canvas, field, Pixels(f, curve.Weak));

        std::vector<StateMark> marks{{f.ToPixel(polar.FreeStream().U, polar.FreeStream().V), "1"}};
        if (const ConeFlow* flow = view.Attached()) {
            const std::vector<PixelPoint> arc = Pixels(f, SolutionArc(mach, flow->Shock->ShockAngle, gamma));
            SetPen(canvas, kStreamlineColour, 3, PenStyle::Solid);
            DrawCutCurve(canvas, field, arc);
            marks.push_back({arc.front(), "2"});
            marks.push_back({arc.back(), "к"});
        } else if (view.Answer.Cone && view.Answer.Cone->Detached) {
            // The largest cone, which the detached cone's direction passes.
            marks.push_back({f.ToPixel(curve.Weak.back().U, curve.Weak.back().V), "θк,max"});
        }
        if (view.Answer.Cone && view.Answer.Cone->Wedge) {
            const PolarPoint wedge = polar.Behind(view.Answer.Cone->Wedge->ShockAngle);
            marks.push_back({f.ToPixel(wedge.U, wedge.V), "клин"});
        }
        MarkStates(canvas, marks);
    }
    DrawLegend(canvas, box);
    DrawBoxFrame(canvas, box);
}

}  // namespace lambrika
