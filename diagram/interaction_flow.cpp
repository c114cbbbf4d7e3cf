#include "diagram/interaction_flow.h"

#include "core/constants.h"
#include "core/exact_shock.h"
#include "core/numbers.h"
#include "core/shown_number.h"
#include "diagram/airfoil_body.h"
#include "diagram/airfoil_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace lambrika {

namespace {

constexpr int kLegendHeight = 24;      // the strip along the bottom that the legend owns
constexpr long double kHeadRoom = 50;  // the title and the caption above the flow
constexpr long double kFootRoom = 14;  // under the lowest wall, for its hatching
constexpr long double kFarAway = 1e4L;
constexpr int kFanRays = 3;
constexpr int kLabelLineHeight = 14;
// Stand-in shock angles where a shock has none (it detached), so the walls
// are still laid out.
constexpr long double kDetachedLayoutAngle = 0.75L;

struct Wall {
    PixelPoint From, To;
};

// The point `length` pixels from p in direction phi (counter-clockwise from
// the free stream, y up).
PixelPoint Along(PixelPoint p, long double phi, long double length)
{
    return {p.X + length * std::cos(phi), p.Y - length * std::sin(phi)};
}

PixelPoint Mid(PixelPoint a, PixelPoint b, long double t = 0.5L)
{
    return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
}

PixelPoint Centroid(PixelPoint a, PixelPoint b, PixelPoint c) { return {(a.X + b.X + c.X) / 3, (a.Y + b.Y + c.Y) / 3}; }

// The point of the segment at most `most` pixels from `from`: a label
// beside a shock that runs off the picture stays near its start.
PixelPoint Near(PixelPoint from, PixelPoint to, long double most = 180)
{
    const long double length = std::hypot(to.X - from.X, to.Y - from.Y);
    return length > most ? Mid(from, to, most / length) : to;
}

// A label's place lifted off the wall below it.
PixelPoint Above(PixelPoint p) { return {p.X, p.Y - 14}; }

void SetPen(Canvas& canvas, Colour colour, int width, PenStyle style)
{
    canvas.SetPenColor(colour);
    canvas.SetPenWidth(width);
    canvas.SetPenStyle(style);
}

// How far a ray from p in direction phi runs before it meets a wall (not
// one that starts at p), or kFarAway.
long double RayLength(PixelPoint p, long double phi, const std::vector<Wall>& walls)
{
    const long double dx = std::cos(phi), dy = -std::sin(phi);
    long double best = kFarAway;
    for (const Wall& w : walls) {
        const long double ex = w.To.X - w.From.X, ey = w.To.Y - w.From.Y;
        const long double denominator = dx * ey - dy * ex;
        if (std::fabs(denominator) < 1e-12L)
            continue;
        const long double qx = w.From.X - p.X, qy = w.From.Y - p.Y;
        const long double t = (qx * ey - qy * ex) / denominator;
        const long double s = (qx * dy - qy * dx) / denominator;
        if (t > 0.5L && s >= -1e-9L && s <= 1 + 1e-9L)
            best = std::min(best, t);
    }
    return best;
}

PixelPoint RayEnd(PixelPoint p, long double phi, const std::vector<Wall>& walls)
{
    return Along(p, phi, RayLength(p, phi, walls));
}

// A solid wall with short hatching on the side away from the stream
// (side +1 hatches above, -1 below).
void DrawWall(Canvas& canvas, const PictureBox& box, const std::vector<Wall>& walls, int side)
{
    SetPen(canvas, kBodyColour, 3, PenStyle::Solid);
    for (const Wall& w : walls)
        DrawCutSegment(canvas, box, w.From, w.To);
    SetPen(canvas, kBodyColour, 1, PenStyle::Solid);
    for (const Wall& w : walls) {
        const long double length = std::hypot(w.To.X - w.From.X, w.To.Y - w.From.Y);
        for (long double s = 6; s < length; s += 12) {
            const PixelPoint at = Mid(w.From, w.To, s / length);
            DrawCutSegment(canvas, box, at, {at.X - 6, at.Y - side * 7.0L});
        }
    }
}

void DrawShock(Canvas& canvas, const PictureBox& box, PixelPoint from, PixelPoint to)
{
    SetPen(canvas, kShockColour, 2, PenStyle::Solid);
    DrawCutSegment(canvas, box, from, to);
}

void DrawSlipLine(Canvas& canvas, const PictureBox& box, PixelPoint from, PixelPoint to)
{
    SetPen(canvas, kSlipLineColour, 1, PenStyle::Dash);
    DrawCutSegment(canvas, box, from, to);
}

// A detached shock sketched ahead of a corner: a curve standing off it,
// normal at the wall and leaning back away from it (side +1: the wall
// below, the curve rising from it).
void DrawDetachedShock(Canvas& canvas, const PictureBox& box, PixelPoint corner, long double height, int side)
{
    SetPen(canvas, kShockColour, 2, PenStyle::Solid);
    std::vector<PixelPoint> curve;
    for (int k = 0; k <= 24; ++k) {
        const long double y = height * k / 24;
        curve.push_back({corner.X - 14 + 0.6L * y * y / height, corner.Y - side * y});
    }
    DrawCutCurve(canvas, box, curve);
}

void DrawStreamArrow(Canvas& canvas, const PictureBox& box, long double y)
{
    const long double x0 = box.Left + 10, x1 = box.Left + 46;
    SetPen(canvas, kBodyColour, 2, PenStyle::Solid);
    DrawCutSegment(canvas, box, {x0, y}, {x1, y});
    DrawCutSegment(canvas, box, {x1, y}, {x1 - 8, y - 5});
    DrawCutSegment(canvas, box, {x1, y}, {x1 - 8, y + 5});
}

// The regions' labels of one flow: each number with its M and p/p1
// centred in its region; where the flow is too low for two lines of text
// (a weak shock's small angles), only the number stands in the region and
// the values are listed under the title, two to a row.
class RegionLabels {
public:
    explicit RegionLabels(std::string_view decimalSeparator) : m_separator(decimalSeparator) {}

    bool Compact = false;

    void Add(PixelPoint p, const std::optional<DrawnState>& state)
    {
        if (state)
            m_labels.push_back({p, *state});
    }

    void Draw(Canvas& canvas, const PictureBox& box) const
    {
        for (std::size_t k = 0; k < m_labels.size(); ++k) {
            const auto& [p, state] = m_labels[k];
            const std::string mach = state.Name + ": M = " + DrawnNumber(state.Mach, m_separator);
            const std::string pressure =
                "p/p₁ = " + ShownNumber(state.PressureRatio, kPressureRatioDigits, m_separator);
            if (Compact) {
                const long double x = box.Left + 8 + (k % 2) * (box.Width / 2.0L);
                const std::size_t row = k / 2;
                const long double y = box.Top + kHeadRoom + static_cast<long double>(row) * kLabelLineHeight;
                std::string listed = mach;
                listed += ", ";
                listed += pressure;
                canvas.TextOut(std::llround(x), std::llround(y), listed);
                const long double half = ApproximateTextWidth(state.Name) / 2.0L + 2;
                DrawCentredText(canvas,
                                {std::clamp(p.X, box.Left + half, box.Left + box.Width - half),
                                 std::clamp(p.Y, box.Top + kHeadRoom + 3 * kLabelLineHeight,
                                            static_cast<long double>(box.Top + box.Height - kLabelLineHeight))},
                                state.Name);
                continue;
            }
            const long double half = std::max(ApproximateTextWidth(mach), ApproximateTextWidth(pressure)) / 2.0L + 2;
            const long double x = std::clamp(p.X, box.Left + half, box.Left + box.Width - half);
            const long double y = std::clamp(p.Y, box.Top + kHeadRoom + kLabelLineHeight,
                                             static_cast<long double>(box.Top + box.Height - kLabelLineHeight));
            DrawCentredText(canvas, {x, y - kLabelLineHeight / 2.0L}, mach);
            DrawCentredText(canvas, {x, y + kLabelLineHeight / 2.0L}, pressure);
        }
    }

private:
    struct Label {
        PixelPoint At;
        DrawnState State;
    };
    std::string m_separator;
    std::vector<Label> m_labels;
};

// Below this height in pixels a flow's regions hold their numbers only.
constexpr long double kLowFlow = 120;

void DrawLegend(Canvas& canvas, const PictureBox& box, bool fan)
{
    const long double y = box.Top + box.Height - 12;
    long double x = box.Left + 10;
    const auto item = [&](Colour colour, int width, PenStyle style, std::string_view text) {
        SetPen(canvas, colour, width, style);
        DrawCutSegment(canvas, box, {x, y}, {x + 24, y});
        canvas.TextOut(std::llround(x) + 30, std::llround(y) - 7, text);
        x += 40 + ApproximateTextWidth(text);
    };
    item(kShockColour, 2, PenStyle::Solid, "скачок");
    item(kSlipLineColour, 1, PenStyle::Dash, "линия скольжения");
    if (fan)
        item(kFanColour, 1, PenStyle::Solid, "волна разрежения");
}

// The band the flow is drawn in, in the box above the legend: from under
// the title to the lowest wall.
struct Band {
    long double Top = 0, Bottom = 0;
};

Band BandOf(const PictureBox& box) { return {box.Top + kHeadRoom + 8, box.Top + box.Height - kFootRoom}; }

std::string Degrees(long double degrees, std::string_view sep)
{
    return ShownSign(FloatToStr(static_cast<double>(degrees), sep)) + "°";
}

long double WeakShockAngleOr(long double mach, long double turn, long double gamma, long double fallback)
{
    if (!(mach > 1) || !std::isfinite(mach) || !(gamma > 1) || !std::isfinite(gamma) || turn < 0)
        return fallback;
    return ShockAngleFor(mach, turn, gamma, ShockBranch::Weak).value_or(fallback);
}

// The wedge below turns the stream up by theta towards the wall above.
void DrawReflection(Canvas& canvas, const PictureBox& box, const InteractionView& v, RegionLabels& labels)
{
    const std::vector<DrawnState> states = DrawnStatesOf(v);
    const std::optional<WallReflection>& r = v.Reflection.Reflection;
    const long double theta = r ? r->WedgeAngle : 0.0L;
    const bool attached = r && r->Incident;
    const long double beta = attached ? r->Incident->ShockAngle : kDetachedLayoutAngle;
    const Band band = BandOf(box);
    const long double noseX = box.Left + 60;
    // The incident shock meets the wall before the middle of the box.
    const long double height = std::min(band.Bottom - band.Top, (0.6L * box.Width - 60) * std::tan(beta));
    // A low channel sits in the middle of the band.
    const long double bottom = (band.Top + band.Bottom + height) / 2, wallY = bottom - height;
    const PixelPoint nose{noseX, bottom};
    labels.Compact = height < kLowFlow;
    const long double rise = 0.3L * height;
    const PixelPoint shoulder = theta > 0 ? PixelPoint{noseX + std::min(rise / std::tan(theta), 0.8L * box.Width),
                                                       bottom - std::min(rise, 0.8L * box.Width * std::tan(theta))}
                                          : PixelPoint{noseX + 0.8L * box.Width, bottom};
    const std::vector<Wall> body{{nose, shoulder}, {shoulder, {box.Left + box.Width + 10.0L, shoulder.Y}}};
    const std::vector<Wall> wall{{{box.Left - 10.0L, wallY}, {box.Left + box.Width + 10.0L, wallY}}};
    std::vector<Wall> walls = body;
    walls.insert(walls.end(), wall.begin(), wall.end());

    DrawStreamArrow(canvas, box, Mid(nose, {noseX, wallY}).Y);
    SetPen(canvas, kSketchColour, 1, PenStyle::Dot);
    DrawCutSegment(canvas, box, {static_cast<long double>(box.Left), bottom}, nose);
    DrawWall(canvas, box, body, -1);
    DrawWall(canvas, box, wall, +1);

    const PixelPoint regionOne = labels.Compact ? PixelPoint{box.Left + 30.0L, wallY + 0.25L * (bottom - wallY)}
                                                : PixelPoint{box.Left + 70.0L, wallY + 22};
    labels.Add(regionOne, FindState(states, "1"));
    if (!attached) {
        if (r)
            DrawDetachedShock(canvas, box, nose, height, +1);
        return;
    }
    const std::optional<ThreeShockSolution>& mach = r->MachReflection;
    const bool drawMach = mach && !r->Regular;
    if (r->Regular || !mach) {
        // Regular reflection, or the incident shock alone where there is none.
        const PixelPoint hit = RayEnd(nose, beta, wall);
        DrawShock(canvas, box, nose, hit);
        if (r->Regular) {
            const PixelPoint end = RayEnd(hit, -r->Regular->AngleToWall, body);
            DrawShock(canvas, box, hit, end);
            const PixelPoint near = Near(hit, end);
            labels.Add(Above(Centroid(nose, hit, near)), FindState(states, "2"));
            // Under the wall, clear of the reflected shock by its lower line.
            const long double down = 20;
            labels.Add({hit.X + (down + 16) / std::tan(r->Regular->AngleToWall) + 62, wallY + down},
                       FindState(states, "3"));
        } else {
            labels.Add({Mid(nose, hit).X + 60, Mid(nose, hit).Y + 25}, FindState(states, "2"));
        }
    }
    if (drawMach) {
        const long double stem = 0.3L * height;
        const PixelPoint triple{noseX + (height - stem) / std::tan(beta), wallY + stem};
        DrawShock(canvas, box, nose, triple);
        // The stem: at the triple point at its angle, normal to the wall at
        // its foot.
        const PixelPoint control = Along(triple, mach->StemShockAngle, 0.6L * stem);
        const PixelPoint foot{control.X, wallY};
        std::vector<PixelPoint> curve;
        for (int k = 0; k <= 12; ++k) {
            const long double t = k / 12.0L;
            curve.push_back({(1 - t) * (1 - t) * triple.X + 2 * t * (1 - t) * control.X + t * t * foot.X,
                             (1 - t) * (1 - t) * triple.Y + 2 * t * (1 - t) * control.Y + t * t * foot.Y});
        }
        SetPen(canvas, kShockColour, 2, PenStyle::Solid);
        DrawCutCurve(canvas, box, curve);
        const PixelPoint slipEnd = RayEnd(triple, mach->SlipLineAngle, walls);
        DrawSlipLine(canvas, box, triple, slipEnd);
        const PixelPoint end = RayEnd(triple, theta - mach->ReflectedShockAngle, body);
        DrawShock(canvas, box, triple, end);
        const PixelPoint near = Near(triple, end);
        labels.Add(Above(Centroid(nose, triple, near)), FindState(states, "2"));
        labels.Add({Mid(triple, near).X + 100, Mid(triple, near).Y + 10}, FindState(states, "3"));
        labels.Add({foot.X + 90, wallY + 0.5L * stem}, FindState(states, "4"));
    }
}

// The upper wedge turns the stream down by theta u, the lower one up by
// theta l; their noses stand one above the other.
void DrawIntersection(Canvas& canvas, const PictureBox& box, const InteractionView& v, RegionLabels& labels)
{
    const std::vector<DrawnState> states = DrawnStatesOf(v);
    const std::optional<ShockIntersection>& x = v.Intersection.Intersection;
    const bool inRange = v.FirstDegrees >= 0 && v.FirstDegrees < 90 && v.SecondDegrees >= 0 && v.SecondDegrees < 90;
    const long double upperTurn = inRange ? Radians(v.FirstDegrees) : 0.0L;
    const long double lowerTurn = inRange ? Radians(v.SecondDegrees) : 0.0L;
    const long double upperBeta = WeakShockAngleOr(v.Mach, upperTurn, v.Gamma, -1);
    const long double lowerBeta = WeakShockAngleOr(v.Mach, lowerTurn, v.Gamma, -1);
    const long double upperLayout = upperBeta > 0 ? upperBeta : kDetachedLayoutAngle;
    const long double lowerLayout = lowerBeta > 0 ? lowerBeta : kDetachedLayoutAngle;
    const Band band = BandOf(box);
    const long double noseX = box.Left + 60;
    const long double spread = std::tan(upperLayout) + std::tan(lowerLayout);
    const long double height = std::min(band.Bottom - band.Top, (0.45L * box.Width) * spread);
    const long double top = (band.Top + band.Bottom - height) / 2, bottom = top + height;
    labels.Compact = height < kLowFlow;
    const PixelPoint upperNose{noseX, top}, lowerNose{noseX, bottom};
    const long double rise = 0.2L * height, right = box.Left + box.Width + 10.0L;
    const auto shoulder = [&](PixelPoint nose, long double turn, int side) {
        if (turn <= 0)
            return PixelPoint{right, nose.Y};
        const long double run = std::min(rise / std::tan(turn), 0.8L * box.Width);
        return PixelPoint{nose.X + run, nose.Y - side * run * std::tan(turn)};
    };
    const PixelPoint upperShoulder = shoulder(upperNose, upperTurn, -1);
    const PixelPoint lowerShoulder = shoulder(lowerNose, lowerTurn, +1);
    const std::vector<Wall> upperBody{{upperNose, upperShoulder}, {upperShoulder, {right, upperShoulder.Y}}};
    const std::vector<Wall> lowerBody{{lowerNose, lowerShoulder}, {lowerShoulder, {right, lowerShoulder.Y}}};

    DrawStreamArrow(canvas, box, (top + bottom) / 2);
    SetPen(canvas, kSketchColour, 1, PenStyle::Dot);
    DrawCutSegment(canvas, box, {static_cast<long double>(box.Left), top}, upperNose);
    DrawCutSegment(canvas, box, {static_cast<long double>(box.Left), bottom}, lowerNose);
    DrawWall(canvas, box, upperBody, +1);
    DrawWall(canvas, box, lowerBody, -1);

    const long double run = height / spread;
    const PixelPoint cross{noseX + run, top + run * std::tan(upperLayout)};
    labels.Add({(box.Left + cross.X) / 2 + 10, cross.Y}, FindState(states, "1"));
    if (states.size() < 3) {
        // One wedge's shock detached: the other runs on to the far wall.
        if (upperBeta > 0)
            DrawShock(canvas, box, upperNose, RayEnd(upperNose, -upperBeta, lowerBody));
        else if (!states.empty())
            DrawDetachedShock(canvas, box, upperNose, 0.4L * height, -1);
        if (lowerBeta > 0)
            DrawShock(canvas, box, lowerNose, RayEnd(lowerNose, lowerBeta, upperBody));
        else if (!states.empty())
            DrawDetachedShock(canvas, box, lowerNose, 0.4L * height, +1);
        return;
    }
    DrawShock(canvas, box, upperNose, cross);
    DrawShock(canvas, box, lowerNose, cross);
    if (!x) {
        // Right of each shock's middle, between it and its wedge.
        const PixelPoint upperMid = Mid(upperNose, cross), lowerMid = Mid(lowerNose, cross);
        labels.Add({upperMid.X + 75, upperMid.Y}, FindState(states, "2"));
        labels.Add({lowerMid.X + 75, lowerMid.Y}, FindState(states, "3"));
        return;
    }
    const long double upperTransmitted = -x->UpperTurn + x->Upper.TransmittedShockAngle;
    const long double lowerTransmitted = x->LowerTurn - x->Lower.TransmittedShockAngle;
    const long double slip = -x->SlipLineAngle;
    const PixelPoint upperEnd = RayEnd(cross, upperTransmitted, upperBody);
    const PixelPoint lowerEnd = RayEnd(cross, lowerTransmitted, lowerBody);
    DrawShock(canvas, box, cross, upperEnd);
    DrawShock(canvas, box, cross, lowerEnd);
    std::vector<Wall> walls = upperBody;
    walls.insert(walls.end(), lowerBody.begin(), lowerBody.end());
    DrawSlipLine(canvas, box, cross, RayEnd(cross, slip, walls));
    labels.Add(Centroid(upperNose, cross, Near(cross, upperEnd)), FindState(states, "2"));
    labels.Add(Centroid(lowerNose, cross, Near(cross, lowerEnd)), FindState(states, "3"));
    const long double reach = std::min(130.0L, box.Left + box.Width - cross.X - 60);
    labels.Add(Along(cross, (slip + upperTransmitted) / 2, reach), FindState(states, "4"));
    labels.Add(Along(cross, (slip + lowerTransmitted) / 2, reach), FindState(states, "4" + std::string(kPrime)));
}

// The wall below turns the stream up by theta1 at one corner and by theta2
// at the next; the corners are placed so that the shocks meet at about
// two thirds of the band's height.
void DrawMerging(Canvas& canvas, const PictureBox& box, const InteractionView& v, RegionLabels& labels)
{
    const std::vector<DrawnState> states = DrawnStatesOf(v);
    const std::optional<ShockMerging>& m = v.Merging.Merging;
    const bool inRange = v.FirstDegrees >= 0 && v.FirstDegrees < 90 && v.SecondDegrees >= 0 && v.SecondDegrees < 90;
    const long double first = inRange ? Radians(v.FirstDegrees) : 0.0L;
    const long double second = inRange ? Radians(v.SecondDegrees) : 0.0L;
    const std::optional<DrawnState> two = FindState(states, "2"), three = FindState(states, "3");
    const long double firstBeta = WeakShockAngleOr(v.Mach, first, v.Gamma, -1);
    const long double secondBeta = two ? WeakShockAngleOr(two->Mach, second, v.Gamma, -1) + first : -1;
    const long double firstLayout = firstBeta > 0 ? firstBeta : kDetachedLayoutAngle;
    // The second shock leans steeper than the first, whatever it is.
    const long double secondLayout = secondBeta > 0 ? secondBeta : std::min(firstLayout + 0.3L, 1.5L);
    const Band band = BandOf(box);
    const PixelPoint corner{box.Left + 50.0L, band.Bottom};
    long double meet = 0.65L * (band.Bottom - band.Top);
    meet = std::min(meet, (0.6L * box.Width - 50) * std::tan(firstLayout));
    const PixelPoint point{corner.X + meet / std::tan(firstLayout), corner.Y - meet};
    labels.Compact = meet < kLowFlow;
    const long double run =
        ((point.X - corner.X) * std::tan(secondLayout) - meet) / (std::tan(secondLayout) - std::tan(first));
    const PixelPoint secondCorner{corner.X + run, corner.Y - run * std::tan(first)};
    const long double total = first + second;
    const PixelPoint farEnd = Along(secondCorner, total, kFarAway);
    const std::vector<Wall> wall{
        {{box.Left - 10.0L, corner.Y}, corner}, {corner, secondCorner}, {secondCorner, farEnd}};

    DrawStreamArrow(canvas, box, band.Top + 0.45L * (band.Bottom - band.Top));
    DrawWall(canvas, box, wall, -1);
    labels.Add(
        labels.Compact ? PixelPoint{box.Left + 24.0L, corner.Y - 24} : PixelPoint{box.Left + 70.0L, band.Top + 16},
        FindState(states, "1"));
    if (!two) {
        if (!states.empty())
            DrawDetachedShock(canvas, box, corner, 0.6L * (band.Bottom - band.Top), +1);
        return;
    }
    if (!three) {
        DrawShock(canvas, box, corner, Along(corner, firstLayout, kFarAway));
        labels.Add({point.X + 45, point.Y + 40}, two);
        DrawDetachedShock(canvas, box, secondCorner, 0.4L * (band.Bottom - band.Top), +1);
        return;
    }
    DrawShock(canvas, box, corner, point);
    DrawShock(canvas, box, secondCorner, point);
    if (!m) {
        labels.Add(Centroid(corner, point, secondCorner), two);
        labels.Add({point.X + 80, point.Y + 40}, three);
        return;
    }
    DrawShock(canvas, box, point, Along(point, m->TransmittedShockAngle, kFarAway));
    DrawSlipLine(canvas, box, point, Along(point, m->TransmittedTurn, kFarAway));
    long double reflected = total;  // the direction of the reflected wave's (middle) line
    if (m->ReflectedWave == WaveKind::Shock) {
        const long double beta = WeakShockAngleOr(three->Mach, -m->ReflectedTurn, v.Gamma, 0);
        reflected = total - beta;
        DrawShock(canvas, box, point, RayEnd(point, reflected, wall));
    } else if (m->ReflectedWave == WaveKind::Expansion) {
        // The fan's rays run downstream at the Mach angle below the stream
        // ahead of them, from the stream of region 3 to that of region 5.
        const long double firstRay = total - MachAngle(three->Mach);
        const long double lastRay = m->TransmittedTurn - MachAngle(m->MachBehindReflected);
        SetPen(canvas, kFanColour, 1, PenStyle::Solid);
        for (int k = 0; k < kFanRays; ++k) {
            const long double phi = firstRay + (lastRay - firstRay) * k / (kFanRays - 1);
            DrawCutSegment(canvas, box, point, RayEnd(point, phi, wall));
        }
        reflected = (firstRay + lastRay) / 2;
    }
    const PixelPoint wallHit = Near(point, RayEnd(point, reflected, wall));
    const long double reach = std::min(120.0L, box.Left + box.Width - point.X - 60);
    labels.Add(Centroid(corner, point, secondCorner), two);
    labels.Add(Centroid(secondCorner, point, wallHit), three);
    labels.Add(Along(point, (m->TransmittedShockAngle + m->TransmittedTurn) / 2, reach), FindState(states, "4"));
    if (m->ReflectedWave != WaveKind::None)
        labels.Add(Along(point, (m->TransmittedTurn + reflected) / 2, reach), FindState(states, "5"));
}

std::string TitleOf(const InteractionView& v)
{
    const std::string_view sep = v.DecimalSeparator;
    switch (v.Case) {
        case InteractionCase::WallReflection:
            return "Отражение от стенки: θ = " + Degrees(v.FirstDegrees, sep);
        case InteractionCase::OppositeFamilies:
            return "Скачки разных семейств: θв = " + Degrees(v.FirstDegrees, sep) +
                   ", θн = " + Degrees(v.SecondDegrees, sep);
        case InteractionCase::SameFamily:
            return "Скачки одного семейства: θ₁ = " + Degrees(v.FirstDegrees, sep) +
                   ", θ₂ = " + Degrees(v.SecondDegrees, sep);
    }
    return {};
}

}  // namespace

void DrawInteractionFlow(Canvas& canvas, const PictureBox& box, const InteractionView& view)
{
    // The waves stop above the legend.
    const PictureBox flow{box.Left, box.Top, box.Width, box.Height - kLegendHeight};
    RegionLabels labels(view.DecimalSeparator);
    switch (view.Case) {
        case InteractionCase::WallReflection:
            DrawReflection(canvas, flow, view, labels);
            break;
        case InteractionCase::OppositeFamilies:
            DrawIntersection(canvas, flow, view, labels);
            break;
        case InteractionCase::SameFamily:
            DrawMerging(canvas, flow, view, labels);
            break;
    }
    labels.Draw(canvas, flow);
    canvas.TextOut(box.Left + 8, box.Top + 6, TitleOf(view));
    if (const std::string caption = InteractionCaption(view); !caption.empty())
        canvas.TextOut(box.Left + 8, box.Top + 24, caption);
    const bool fan = view.Case == InteractionCase::SameFamily && view.Merging.Merging &&
                     view.Merging.Merging->ReflectedWave == WaveKind::Expansion;
    DrawLegend(canvas, box, fan);
    DrawBoxFrame(canvas, box);
}

}  // namespace lambrika
