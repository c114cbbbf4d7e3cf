#include "diagram/airfoil_hodograph.h"

#include "core/constants.h"
#include "core/prandtl_meyer.h"
#include "core/shock_polar.h"
#include "diagram/airfoil_body.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace lambrika {

namespace {

constexpr int kCircleSteps = 180;
constexpr int kPolarSteps = 90;
// Each point inverts nu(M) by iteration; the whole curve from the sonic to
// the limiting circle takes as many steps as the part a face follows.
constexpr int kEpicycloidSteps = 60;
constexpr Colour kCircleColour = 0x707070;
constexpr Colour kAxisColour = 0xB0B0B0;
constexpr Colour kRayColour = 0x909090;

// CriticalSpeedRatio divides by gamma - 1 for infinite M, so gamma must exceed 1; a NaN fails the
// comparison and infinity the second test.
bool HasGas(const AirfoilView& v) { return v.Gamma > 1.0L && std::isfinite(v.Gamma); }
bool Supersonic(const AirfoilView& v) { return HasGas(v) && v.Mach > 1.0L && std::isfinite(v.Mach); }

// The result is in units of a* with v upwards, despite its type; it becomes a pixel only through
// HodographFrame::ToPixel, which flips v.
PixelPoint Polar(long double speed, long double direction)
{
    return {speed * std::cos(direction), speed * std::sin(direction)};
}

void SetPen(Canvas& canvas, Colour colour, int width, PenStyle style)
{
    canvas.SetPenColor(colour);
    canvas.SetPenWidth(width);
    canvas.SetPenStyle(style);
}

std::vector<PixelPoint> Circle(const HodographFrame& f, long double radius)
{
    std::vector<PixelPoint> points;
    // Steps of 2 degrees; the last k repeats the first point and so closes the circle.
    for (int k = 0; k <= kCircleSteps; ++k) {
        const PixelPoint p = Polar(radius, 2.0L * kPi * k / kCircleSteps);
        points.push_back(f.ToPixel(p.X, p.Y));
    }
    return points;
}

// The shock polar of the free stream on the side `side` (+1 turning up,
// -1 down): the states behind every shock from the Mach wave to the normal
// shock.
std::vector<PixelPoint> ShockPolarCurve(const HodographFrame& f, const AirfoilView& v, int side)
{
    std::vector<PixelPoint> points;
    for (const PolarPoint& p : ShockPolar(v.Mach, v.Gamma).Half(kPolarSteps, side))
        points.push_back(f.ToPixel(p.U, p.V));
    return points;
}

// The epicycloid through the state of Mach number `mach` and direction
// `direction` that a fan turning the stream by `sense` (+1 up, -1 down)
// follows: direction = direction0 + sense (nu - nu0), from the sonic
// circle (nu = 0) to the limiting circle (nu max). Only nu in [from, to].
std::vector<PixelPoint> Epicycloid(const HodographFrame& f, const AirfoilView& v, long double mach,
                                   long double direction, int sense, long double from, long double to)
{
    std::vector<PixelPoint> points;
    const long double nu0 = PrandtlMeyerAngle(mach, v.Gamma);
    const long double numax = MaxPrandtlMeyerAngle(v.Gamma);
    // A turn beyond what the gas can follow ends at the limiting circle.
    to = std::min(to, numax);
    for (int k = 0; k <= kEpicycloidSteps; ++k) {
        const long double nu = from + (to - from) * k / kEpicycloidSteps;
        // At nu max no finite Mach number exists, so the inversion is skipped and infinity stands
        // in, which gives the limiting speed.
        const std::optional<long double> m = nu >= numax ? std::nullopt : MachOfPrandtlMeyer(nu, v.Gamma);
        const long double speed = CriticalSpeedRatio(m.value_or(INFINITY), v.Gamma);
        // At nu = nu0 the curve passes through the given state. For M = 2, gamma = 1.4, direction
        // 0 and sense -1, nu0 is 26.4 degrees, so the curve leaves the sonic circle at +26.4
        // degrees and turns downwards from there.
        const PixelPoint p = Polar(speed, direction + sense * (nu - nu0));
        points.push_back(f.ToPixel(p.X, p.Y));
    }
    return points;
}

// A face's state: where its Mach number and direction put it, or, in
// vacuum, where the epicycloid from the state ahead meets the limiting
// circle.
PixelPoint FaceState(const AirfoilView& v, const FaceFlow& face, long double direction, long double machAhead,
                     long double directionAhead, int sense)
{
    if (face.Mach)
        return Polar(CriticalSpeedRatio(*face.Mach, v.Gamma), direction);
    const long double numax = MaxPrandtlMeyerAngle(v.Gamma);
    // A stream already in vacuum has used up its whole turn, so the difference below is zero and
    // the point stays at directionAhead. From M = 2 with gamma = 1.4 the turn left is 130.5 - 26.4
    // = 104.1 degrees, whatever the wall's own direction.
    const long double nuAhead = std::isinf(machAhead) ? numax : PrandtlMeyerAngle(machAhead, v.Gamma);
    return Polar(CriticalSpeedRatio(INFINITY, v.Gamma), directionAhead + sense * (numax - nuAhead));
}

void DrawExpansion(Canvas& canvas, const PictureBox& box, const HodographFrame& f, const AirfoilView& v,
                   long double mach, long double direction, int sense, long double turn)
{
    if (std::isinf(mach))
        return;
    const long double nu0 = PrandtlMeyerAngle(mach, v.Gamma);
    SetPen(canvas, kFanColour, 1, PenStyle::Solid);
    DrawCutCurve(canvas, box, Epicycloid(f, v, mach, direction, sense, 0, MaxPrandtlMeyerAngle(v.Gamma)));
    SetPen(canvas, kFanColour, 3, PenStyle::Solid);
    DrawCutCurve(canvas, box, Epicycloid(f, v, mach, direction, sense, nu0, nu0 + std::fabs(turn)));
}

// A state to mark: its point in pixels and its name; side +1 puts the name
// above the point by preference, -1 below.
struct StateMark {
    PixelPoint At;
    std::string Name;
    int Side = +1;
};

struct TextBox {
    long double Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Meets(const TextBox& o) const { return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom; }
};

constexpr long double kNameHeight = 14;
constexpr long double kMarkRoom = 5;  // the mark's radius and a pixel or two

// The states with their names set where no name covers a mark or another
// name: the preferred corner first, then the others, then farther out.
// States at one point share one name ("ВП, ВЗ: вакуум").
void MarkStates(Canvas& canvas, std::vector<StateMark> marks)
{
    std::vector<StateMark> joined;
    for (StateMark& m : marks) {
        const auto same = std::find_if(joined.begin(), joined.end(), [&](const StateMark& j) {
            return std::hypot(j.At.X - m.At.X, j.At.Y - m.At.Y) < 1;
        });
        if (same == joined.end()) {
            joined.push_back(std::move(m));
            continue;
        }
        const std::string vacuum = ": вакуум";
        const bool both = same->Name.ends_with(vacuum) && m.Name.ends_with(vacuum);
        if (both)
            same->Name.resize(same->Name.size() - vacuum.size());
        same->Name += ", " + m.Name;
    }
    std::vector<TextBox> taken;
    taken.reserve(2 * joined.size());
    for (const StateMark& m : joined)
        taken.push_back({m.At.X - kMarkRoom, m.At.Y - kMarkRoom, m.At.X + kMarkRoom, m.At.Y + kMarkRoom});
    SetPen(canvas, kBodyColour, 2, PenStyle::Solid);
    for (const StateMark& m : joined)
        DrawMark(canvas, m.At, 3);
    for (const StateMark& m : joined) {
        const long double w = ApproximateTextWidth(m.Name);
        const long double up = -17, down = 3, right = 6, left = -6 - w;
        const long double above = m.Side > 0 ? up : down, below = m.Side > 0 ? down : up;
        const std::pair<long double, long double> tries[] = {
            {right, above},    {right, below},    {left, above},           {left, below},
            {right + 2, -7},   {left - 2, -7},    {right, above * 2},      {right, below * 2},
            {left, above * 2}, {left, below * 2}, {right + 4, -7 + above}, {left - 4, -7 + below}};
        TextBox box{};
        bool found = false;
        for (const auto& [dx, dy] : tries) {
            box = {m.At.X + dx, m.At.Y + dy, m.At.X + dx + w, m.At.Y + dy + kNameHeight};
            if (std::none_of(taken.begin(), taken.end(), [&](const TextBox& t) { return t.Meets(box); })) {
                found = true;
                break;
            }
        }
        if (!found)
            box = {m.At.X + right, m.At.Y + above, m.At.X + right + w, m.At.Y + above + kNameHeight};
        taken.push_back(box);
        canvas.TextOut(std::llround(box.Left), std::llround(box.Top), m.Name);
    }
}

void DrawLegend(Canvas& canvas, const PictureBox& box)
{
    const long double y = box.Top + box.Height - 12;
    long double x = box.Left + 10;
    const auto item = [&](Colour colour, int width, std::string_view text) {
        SetPen(canvas, colour, width, PenStyle::Solid);
        DrawCutSegment(canvas, box, {x, y}, {x + 20, y});
        canvas.TextOut(std::llround(x) + 26, std::llround(y) - 7, text);
        // The 20-pixel sample, the 6-pixel gap, the text and 10 pixels before the next item.
        x += 36 + ApproximateTextWidth(text);
    };
    item(kShockColour, 1, "поляра");
    item(kFanColour, 1, "эпициклоида");
    item(kCircleColour, 1, "M = 1, Vmax");
}

}  // namespace

HodographFrame HodographFrameOf(const AirfoilView& view, const PictureBox& box)
{
    // Without a usable gamma the axes still need a place; the fallback is sqrt(6), the ratio at
    // gamma = 1.4.
    const long double limit = HasGas(view) ? CriticalSpeedRatio(INFINITY, view.Gamma) : 2.449489742783178L;
    const long double margin = 10;
    // u from -0.06 to 1.06 of the limiting speed, v across the middle.
    const long double scale =
        std::min((box.Width - 2 * margin) / (1.12L * limit), (box.Height - 2 * margin - 40) / (1.1L * limit));
    return {{box.Left + margin + 0.06L * limit * scale, box.Top + 0.5L * box.Height + 4}, scale};
}

std::optional<HodographStates> HodographStatesOf(const AirfoilView& v)
{
    if (!v.Answer.Airfoil)
        return std::nullopt;
    const DiamondAirfoil& d = *v.Answer.Airfoil;
    const FaceDirections dir = FaceDirectionsOf(v);
    HodographStates s;
    s.FreeStream = Polar(CriticalSpeedRatio(v.Mach, v.Gamma), 0);
    // The sense is that of an expansion: a fan over the upper side turns the stream down, one
    // under the lower side up. It matters only for a face in vacuum.
    s.UpperFront = FaceState(v, d.UpperFront, dir.UpperFront, v.Mach, 0, -1);
    s.LowerFront = FaceState(v, d.LowerFront, dir.LowerFront, v.Mach, 0, +1);
    s.UpperRear = FaceState(v, d.UpperRear, dir.UpperRear, d.UpperFront.Mach.value_or(INFINITY), dir.UpperFront, -1);
    s.LowerRear = FaceState(v, d.LowerRear, dir.LowerRear, d.LowerFront.Mach.value_or(INFINITY), dir.LowerFront, +1);
    // A rear face behind a front face in vacuum lies where that one does.
    if (d.UpperFront.Vacuum)
        s.UpperRear = s.UpperFront;
    if (d.LowerFront.Vacuum)
        s.LowerRear = s.LowerFront;
    return s;
}

void DrawAirfoilHodograph(Canvas& canvas, const PictureBox& box, const AirfoilView& v)
{
    const HodographFrame f = HodographFrameOf(v, box);
    SetPen(canvas, kAxisColour, 1, PenStyle::Solid);
    DrawCutSegment(canvas, box, {static_cast<long double>(box.Left), f.Origin.Y},
                   {static_cast<long double>(box.Left + box.Width), f.Origin.Y});
    DrawCutSegment(canvas, box, {f.Origin.X, static_cast<long double>(box.Top)},
                   {f.Origin.X, static_cast<long double>(box.Top + box.Height)});
    canvas.TextOut(box.Left + 8, box.Top + 6, "Годограф: скорость в долях a*");
    if (!HasGas(v)) {
        if (v.Answer.Reason)
            canvas.TextOut(box.Left + 8, box.Top + 24, NoAnswerCaption(*v.Answer.Reason));
        DrawBoxFrame(canvas, box);
        return;
    }
    const long double limit = CriticalSpeedRatio(INFINITY, v.Gamma);
    SetPen(canvas, kCircleColour, 1, PenStyle::Solid);
    DrawCutCurve(canvas, box, Circle(f, limit));
    SetPen(canvas, kCircleColour, 1, PenStyle::Dash);
    DrawCutCurve(canvas, box, Circle(f, 1));

    if (Supersonic(v)) {
        const FaceDirections dir = FaceDirectionsOf(v);
        // The faces' directions, so a detached face shows as a ray that
        // misses the polar.
        SetPen(canvas, kRayColour, 1, PenStyle::Dot);
        for (long double direction : {dir.UpperFront, dir.LowerFront})
            DrawCutSegment(canvas, box, f.ToPixel(0, 0),
                           f.ToPixel(1.05L * limit * std::cos(direction), 1.05L * limit * std::sin(direction)));
        SetPen(canvas, kShockColour, 1, PenStyle::Solid);
        if (dir.UpperFront > 0)
            DrawCutCurve(canvas, box, ShockPolarCurve(f, v, +1));
        if (dir.LowerFront < 0)
            DrawCutCurve(canvas, box, ShockPolarCurve(f, v, -1));
    }
    if (const std::optional<HodographStates> s = HodographStatesOf(v)) {
        const DiamondAirfoil& d = *v.Answer.Airfoil;
        const FaceDirections dir = FaceDirectionsOf(v);
        if (d.UpperFront.Wave == WaveKind::Expansion)
            DrawExpansion(canvas, box, f, v, v.Mach, 0, -1, d.UpperFront.Turn);
        if (d.LowerFront.Wave == WaveKind::Expansion)
            DrawExpansion(canvas, box, f, v, v.Mach, 0, +1, d.LowerFront.Turn);
        if (d.UpperRear.Wave == WaveKind::Expansion && d.UpperFront.Mach)
            DrawExpansion(canvas, box, f, v, *d.UpperFront.Mach, dir.UpperFront, -1, d.UpperRear.Turn);
        if (d.LowerRear.Wave == WaveKind::Expansion && d.LowerFront.Mach)
            DrawExpansion(canvas, box, f, v, *d.LowerFront.Mach, dir.LowerFront, +1, d.LowerRear.Turn);
        const auto name = [](const char* face, const FaceFlow& flow) {
            return flow.Vacuum ? std::string(face) + ": вакуум" : std::string(face);
        };
        const auto at = [&](PixelPoint state) { return f.ToPixel(state.X, state.Y); };
        MarkStates(canvas, {{at(s->FreeStream), "1", +1},
                            {at(s->UpperFront), name("ВП", d.UpperFront), +1},
                            {at(s->UpperRear), name("ВЗ", d.UpperRear), +1},
                            {at(s->LowerFront), name("НП", d.LowerFront), -1},
                            {at(s->LowerRear), name("НЗ", d.LowerRear), -1}});
    } else if (Supersonic(v)) {
        const PixelPoint free = Polar(CriticalSpeedRatio(v.Mach, v.Gamma), 0);
        MarkStates(canvas, {{f.ToPixel(free.X, free.Y), "1", +1}});
    }
    if (v.Answer.Reason)
        canvas.TextOut(box.Left + 8, box.Top + 24, NoAnswerCaption(*v.Answer.Reason));
    DrawLegend(canvas, box);
    DrawBoxFrame(canvas, box);
}

}  // namespace lambrika
