#include "diagram/airfoil_body.h"

#include "core/constants.h"
#include "core/exact_shock.h"
#include "core/numbers.h"
#include "core/shown_number.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lambrika {

namespace {

constexpr int kFanRays = 5;
constexpr int kLegendHeight = 24;  // the strip along the bottom that the legend owns

// World coordinates (chord 1, y up) to pixels of the box.
struct BodyFrame {
    PixelPoint centre;
    long double scale = 0;  // pixels per chord
    long double alpha = 0;  // radians

    // A point of the body on body axes (x along the chord from the nose, z
    // up), turned nose up by alpha about the nose.
    PixelPoint Body(long double x, long double z) const
    {
        const long double ca = std::cos(alpha), sa = std::sin(alpha);
        const long double wx = x * ca + z * sa - 0.5L * ca;
        const long double wy = -x * sa + z * ca + 0.5L * sa;
        return {centre.X + wx * scale, centre.Y - wy * scale};
    }
};

// The point `length` pixels from p in direction phi (counter-clockwise from
// the free stream, y up).
PixelPoint Along(PixelPoint p, long double phi, long double length)
{
    return {p.X + length * std::cos(phi), p.Y - length * std::sin(phi)};
}

void SetPen(Canvas& canvas, Colour colour, int width, PenStyle style)
{
    canvas.SetPenColor(colour);
    canvas.SetPenWidth(width);
    canvas.SetPenStyle(style);
}

void DrawFan(Canvas& canvas, const PictureBox& box, PixelPoint at, long double first, long double last,
             long double length)
{
    SetPen(canvas, kFanColour, 1, PenStyle::Solid);
    for (int k = 0; k < kFanRays; ++k) {
        const long double phi = first + (last - first) * k / (kFanRays - 1);
        DrawCutSegment(canvas, box, at, Along(at, phi, length));
    }
}

// The wave at the nose of a front face; side +1 above the body, -1 below.
void DrawNoseWave(Canvas& canvas, const PictureBox& box, PixelPoint nose, const FaceFlow& f, int side,
                  long double fanLength)
{
    if (f.Wave == WaveKind::Shock && f.ShockAngle) {
        SetPen(canvas, kShockColour, 2, PenStyle::Solid);
        DrawCutSegment(canvas, box, nose, Along(nose, side * *f.ShockAngle, 4.0L * box.Width));
    } else if (f.Wave == WaveKind::Expansion && f.FanMachAngleBefore && f.FanMachAngleAfter) {
        // The stream ahead runs along 0, the stream behind along side * turn.
        DrawFan(canvas, box, nose, side * *f.FanMachAngleBefore, side * (f.Turn + *f.FanMachAngleAfter), fanLength);
    }
}

// The fan at a shoulder, from the front face's stream (direction `before`)
// to the rear face's.
void DrawShoulderFan(Canvas& canvas, const PictureBox& box, PixelPoint shoulder, const FaceFlow& front,
                     const FaceFlow& rear, long double before, long double after, int side, long double length)
{
    if (front.Vacuum || rear.Wave != WaveKind::Expansion || !rear.FanMachAngleBefore || !rear.FanMachAngleAfter)
        return;
    DrawFan(canvas, box, shoulder, before + side * *rear.FanMachAngleBefore, after + side * *rear.FanMachAngleAfter,
            length);
}

// The trailing edge, sketched: both streams turn back to about the free
// stream's direction, through a shock where that turns a stream into
// itself and a fan where it turns it away; the slip line between them.
void SketchTrailingEdge(Canvas& canvas, const PictureBox& box, PixelPoint edge, const AirfoilView& view,
                        const FaceDirections& dir, long double length)
{
    const DiamondAirfoil& d = *view.Answer.Airfoil;
    const long double mu = MachAngle(view.Mach);
    SetPen(canvas, kSketchColour, 1, PenStyle::Dot);
    DrawCutSegment(canvas, box, edge, Along(edge, 0, length));
    const auto wave = [&](const FaceFlow& rear, long double direction, int side) {
        if (rear.Vacuum || direction == 0.0L)
            return;
        // side * direction < 0: the stream leans towards the slip line and
        // turns back into itself.
        if (side * direction < 0.0L) {
            SetPen(canvas, kSketchColour, 1, PenStyle::Dash);
            DrawCutSegment(canvas, box, edge, Along(edge, side * mu, 4.0L * box.Width));
        } else {
            SetPen(canvas, kSketchColour, 1, PenStyle::Dot);
            for (int k = -1; k <= 1; ++k)
                DrawCutSegment(canvas, box, edge, Along(edge, side * (mu + k * 4.0L * kOneDegree), length));
        }
    };
    wave(d.UpperRear, dir.UpperRear, +1);
    wave(d.LowerRear, dir.LowerRear, -1);
}

// p/p1 beside a face, off its midpoint along the outward normal.
void LabelFace(Canvas& canvas, const FaceFlow& f, PixelPoint a, PixelPoint b, int side, std::string_view sep)
{
    const PixelPoint mid{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    const long double dx = b.X - a.X, dy = b.Y - a.Y;
    const long double length = std::hypot(dx, dy);
    // The normal on the face's side of the body; pixels have y down.
    PixelPoint normal{0, -static_cast<long double>(side)};
    if (length > 0) {
        normal = {dy / length, -dx / length};
        if (normal.Y * side > 0)
            normal = {-normal.X, -normal.Y};
    }
    const std::string text =
        f.Vacuum ? "вакуум, p = 0" : "p/p₁ = " + ShownNumber(f.PressureRatio, kPressureRatioDigits, sep);
    DrawCentredText(canvas, {mid.X + 24 * normal.X, mid.Y + 16 * normal.Y - 4 * side}, text);
}

// A detached bow shock: normal ahead of the nose, leaning back towards the
// Mach angle mu far out, and ahead of every corner of the body, so it never
// seems to touch the shoulders.
void DrawBowShock(Canvas& canvas, const PictureBox& box, PixelPoint nose, const std::vector<PixelPoint>& corners,
                  long double mach)
{
    const long double standoff = 16, bluntness = 40, clearance = 10;
    long double apex = nose.X - standoff;
    for (const PixelPoint& c : corners)
        apex = std::min(apex, c.X - standoff);
    const auto bend = [&](long double y) { return std::sqrt(bluntness * bluntness + y * y) - bluntness; };
    // x - apex = slope * bend(y) runs along the Mach lines far out; no
    // flatter than the corners behind the shock allow.
    long double slope = mach > 1 ? 1 / std::tan(MachAngle(mach)) : 0.5L;
    for (const PixelPoint& c : corners)
        if (const long double b = bend(c.Y - nose.Y); b > 0)
            slope = std::min(slope, (c.X - clearance - apex) / b);
    SetPen(canvas, kShockColour, 2, PenStyle::Solid);
    std::vector<PixelPoint> curve;
    for (int k = -40; k <= 40; ++k) {
        const long double y = k * 6.0L;
        curve.push_back({apex + slope * bend(y), nose.Y + y});
    }
    DrawCutCurve(canvas, box, curve);
}

void DrawStreamArrow(Canvas& canvas, const PictureBox& box, const AirfoilView& view, long double y)
{
    const long double x0 = box.Left + 14, x1 = box.Left + 70;
    SetPen(canvas, kBodyColour, 2, PenStyle::Solid);
    DrawCutSegment(canvas, box, {x0, y}, {x1, y});
    DrawCutSegment(canvas, box, {x1, y}, {x1 - 8, y - 5});
    DrawCutSegment(canvas, box, {x1, y}, {x1 - 8, y + 5});
    const std::string mach = view.Mach > 0 && std::isfinite(view.Mach)
                                 ? "M₁ = " + DrawnNumber(view.Mach, view.DecimalSeparator)
                                 : std::string("M₁ —");
    canvas.TextOut(box.Left + 12, std::llround(y) - 22, mach);
}

void DrawLegend(Canvas& canvas, const PictureBox& box)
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
    item(kFanColour, 1, PenStyle::Solid, "волна разрежения");
    item(kSketchColour, 1, PenStyle::Dash, "у задней кромки — эскиз");
}

BodyFrame FrameOf(const AirfoilView& view, const PictureBox& box)
{
    return {{box.Left + 0.47L * box.Width, box.Top + 0.5L * box.Height + 6.0L},
            static_cast<long double>(BodyChordPixels(box)),
            view.IncidenceDegrees * kOneDegree};
}

}  // namespace

int BodyChordPixels(const PictureBox& box) { return static_cast<int>(std::lround(0.40 * box.Width)); }

PixelPoint BodyLeadingEdge(const AirfoilView& view, const PictureBox& box) { return FrameOf(view, box).Body(0, 0); }

void DrawAirfoilBody(Canvas& canvas, const PictureBox& box, const AirfoilView& view)
{
    const BodyFrame frame = FrameOf(view, box);
    const std::string_view sep = view.DecimalSeparator;
    const bool body = view.HalfAngleDegrees >= 0 && view.HalfAngleDegrees < 90;
    const long double t = body ? std::tan(view.HalfAngleDegrees * kOneDegree) : 0.0L;
    const PixelPoint nose = frame.Body(0, 0), top = frame.Body(0.5L, t / 2), tail = frame.Body(1, 0),
                     bottom = frame.Body(0.5L, -t / 2);
    const long double fanLength = 0.55L * frame.scale;

    DrawStreamArrow(canvas, box, view, nose.Y);
    // The waves stop above the legend.
    const PictureBox waves{box.Left, box.Top, box.Width, box.Height - kLegendHeight};
    if (view.Answer.Airfoil) {
        const DiamondAirfoil& d = *view.Answer.Airfoil;
        const FaceDirections dir = FaceDirectionsOf(view);
        DrawNoseWave(canvas, waves, nose, d.UpperFront, +1, fanLength);
        DrawNoseWave(canvas, waves, nose, d.LowerFront, -1, fanLength);
        DrawShoulderFan(canvas, waves, top, d.UpperFront, d.UpperRear, dir.UpperFront, dir.UpperRear, +1, fanLength);
        DrawShoulderFan(canvas, waves, bottom, d.LowerFront, d.LowerRear, dir.LowerFront, dir.LowerRear, -1, fanLength);
        SketchTrailingEdge(canvas, waves, tail, view, dir, fanLength);
    } else if (view.Answer.Reason == NoAirfoilReason::ShockDetached ||
               view.Answer.Reason == NoAirfoilReason::SubsonicBehindShock) {
        DrawBowShock(canvas, waves, nose, {top, tail, bottom}, view.Mach);
    }
    if (body) {
        SetPen(canvas, kBodyColour, 3, PenStyle::Solid);
        DrawCutPolyline(canvas, box, {nose, top, tail, bottom, nose});
    }
    if (view.Answer.Airfoil) {
        const DiamondAirfoil& d = *view.Answer.Airfoil;
        LabelFace(canvas, d.UpperFront, nose, top, +1, sep);
        LabelFace(canvas, d.UpperRear, top, tail, +1, sep);
        LabelFace(canvas, d.LowerFront, nose, bottom, -1, sep);
        LabelFace(canvas, d.LowerRear, bottom, tail, -1, sep);
    }

    canvas.TextOut(box.Left + 8, box.Top + 6,
                   "Ромб в потоке: ε = " + ShownSign(FloatToStr(static_cast<double>(view.HalfAngleDegrees), sep)) +
                       "°, α = " + ShownSign(FloatToStr(static_cast<double>(view.IncidenceDegrees), sep)) + "°");
    if (view.Answer.Reason)
        canvas.TextOut(box.Left + 8, box.Top + 24, NoAnswerCaption(*view.Answer.Reason));
    DrawLegend(canvas, box);
    DrawBoxFrame(canvas, box);
}

}  // namespace lambrika
