#include "flight/flight_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "core/constants.h"
#include "core/numbers.h"
#include "flight/pixel.h"

namespace lambrika {

namespace {

constexpr std::int64_t kApexX = 200;
constexpr std::int64_t kAxisRow = 250;
constexpr std::int64_t kSceneRight = 600;

// Whole degrees of an angle in radians, as the captions show them.
std::optional<std::string> DegreesText(double angle)
{
    const auto degrees = TryRound(DegreesDouble(angle));
    if (!degrees)
        return std::nullopt;
    return IntToStr(*degrees) + " град";
}

// The angle arc of radius r from the axis to angle a in six chords; for a
// negative angle it lies below the axis. Skipped when a is not finite.
void DrawAngleArc(Canvas& canvas, std::int64_t r, double a)
{
    std::array<std::int64_t, 6> xs{};
    std::array<std::int64_t, 6> ys{};
    const double radius = static_cast<double>(r);
    for (int k = 1; k <= 6; ++k) {
        const auto x = TryRound(200.0 + radius * std::cos(k * a / 6));
        const auto y = TryRound(250.0 - radius * std::sin(k * a / 6));
        if (!x || !y)
            return;
        xs[k - 1] = *x;
        ys[k - 1] = *y;
    }
    canvas.MoveTo(kApexX + r, kAxisRow);
    for (int k = 0; k < 6; ++k)
        canvas.LineTo(xs[k], ys[k]);
}

// A straight line from the apex to column 600; skipped when its end row is
// missing (tan of a NaN angle, or a row beyond 64 bits).
void DrawFromApex(Canvas& canvas, std::optional<std::int64_t> endRow)
{
    if (!endRow)
        return;
    canvas.MoveTo(kApexX, kAxisRow);
    canvas.LineTo(kSceneRight, *endRow);
}

void DrawPointerRay(Canvas& canvas, double angle)
{
    DrawFromApex(canvas, SubtractPixels(kAxisRow, TryRound(400.0 * std::tan(angle))));
    DrawAngleArc(canvas, 100, angle);
}

// The first hatching stroke stands at the first multiple of 10 from i0 on.
// i0 lies between 2 and 400 for the wedge angles the program produces (0 to
// 180 degrees); for others it is held within [-200, 410]: strokes left of
// i = -200 lie wholly left of the window, and from 410 on there are none.
std::int64_t FirstStroke(std::int64_t i0)
{
    const std::int64_t from = std::clamp<std::int64_t>(i0, -200, 410);
    return from >= 0 ? (from + 9) / 10 * 10 : -(-from / 10 * 10);
}

void DrawHatching(Canvas& canvas, double theta)
{
    const auto i0 = TryRound(400.0 / (DegreesDouble(theta) + 1.0));
    if (!i0)
        return;
    const double slope = std::tan(theta);
    for (std::int64_t i = FirstStroke(*i0); i <= 400; i += 10) {
        const double offset = static_cast<double>(i) * slope;
        const auto yl = TryRound(250.0 + offset);
        const auto yu = TryRound(250.0 - offset);
        const auto ylEnd = AddPixels(yl, -8);
        const auto yuEnd = AddPixels(yu, 8);
        if (!ylEnd || !yuEnd)
            continue;  // this stroke's rows do not fit 64 bits
        canvas.MoveTo(kApexX + i, *yl);
        canvas.LineTo(204 + i, *ylEnd);
        canvas.MoveTo(kApexX + i, *yu);
        canvas.LineTo(204 + i, *yuEnd);
    }
}

void DrawWedge(Canvas& canvas, double theta)
{
    canvas.SetPenColor(colours::Black);
    canvas.SetPenWidth(1);
    canvas.MoveTo(kApexX, kAxisRow);
    canvas.LineTo(kSceneRight, kAxisRow);

    const double slope = std::tan(theta);
    canvas.SetPenWidth(3);
    DrawFromApex(canvas, TryRound(250.0 + 400.0 * slope));
    DrawFromApex(canvas, TryRound(250.0 - 400.0 * slope));

    canvas.SetPenWidth(2);
    DrawAngleArc(canvas, 200, theta);

    // Caption skipped with a NaN or infinite angle.
    const auto x = TryRound(210.0 + 200.0 * std::cos(2 * theta / 3));
    const auto y = TryRound(240.0 - 200.0 * std::sin(2 * theta / 3));
    const auto text = DegreesText(theta);
    if (x && y && text)
        canvas.TextOut(*x, *y, *text);

    DrawHatching(canvas, theta);
}

// A streamline at row y0 (height h above or below the axis): level from the
// left edge to the straight shock line through the apex, then parallel to
// the wedge face to column 600. Skipped when tan β is 0 (h / tan β infinite)
// or an angle is not finite.
void DrawStreamline(Canvas& canvas, std::int64_t y0, double h, bool upper, double shockSlope, double wedgeSlope)
{
    const double run = h / shockSlope;
    const double rise = (400.0 - run) * wedgeSlope;
    const double y = static_cast<double>(y0);
    const auto bend = TryRound(200.0 + run);
    const auto end = TryRound(upper ? y - rise : y + rise);
    if (!bend || !end)
        return;
    canvas.MoveTo(0, y0);
    canvas.LineTo(*bend, y0);
    canvas.LineTo(kSceneRight, *end);
}

void DrawStreamlines(Canvas& canvas, bool checked, double beta, double theta)
{
    canvas.SetPenColor(checked ? colours::Blue : colours::White);
    canvas.SetPenWidth(1);
    const double shockSlope = std::tan(beta);
    const double wedgeSlope = std::tan(theta);
    DrawStreamline(canvas, 80, 170.0, true, shockSlope, wedgeSlope);
    DrawStreamline(canvas, 160, 90.0, true, shockSlope, wedgeSlope);
    DrawStreamline(canvas, 240, 10.0, true, shockSlope, wedgeSlope);
    DrawStreamline(canvas, 260, 10.0, false, shockSlope, wedgeSlope);
    DrawStreamline(canvas, 340, 90.0, false, shockSlope, wedgeSlope);
    DrawStreamline(canvas, 420, 170.0, false, shockSlope, wedgeSlope);
}

void DrawAttachedShock(Canvas& canvas, double beta)
{
    // The two shock lines and the closing segment beyond the client area,
    // skipped together when tan β is not finite.
    const double slope = std::tan(beta);
    const auto top = TryRound(250.0 - 400.0 * slope);
    const auto bottom = TryRound(250.0 + 400.0 * slope);
    if (top && bottom) {
        canvas.MoveTo(198, kAxisRow);
        canvas.LineTo(kSceneRight, *top);
        canvas.LineTo(kSceneRight, *bottom);
        canvas.LineTo(198, kAxisRow);
    }
    DrawAngleArc(canvas, 300, beta);

    // Written whatever the shock colour; skipped with a NaN or infinite β.
    const auto x = TryRound(210.0 + 300.0 * std::cos(2 * beta / 3));
    const auto y = TryRound(250.0 - 300.0 * std::sin(2 * beta / 3));
    const auto text = DegreesText(beta);
    if (x && y && text)
        canvas.TextOut(*x, *y, "fi= " + *text);
}

// Below this shock angle the bow's arc would run more than once around its
// circle (the arc angle stays below 2π + 0.1 from -3π/2 on); such a bow and
// a NaN angle, which would never end the arc, are skipped.
constexpr double kLowestBowShockAngle = -1.5 * kPiDouble;

// One half of the bow: chords of 0.1 radian along the circle of radius R
// around the apex, from the nose on the axis until the arc angle plus β
// passes π/2 (at least one chord), then the straight branch of slope tan β
// to column 600. upper selects the half above the axis.
void DrawBowHalf(FlightState& flight, Canvas& canvas, bool upper)
{
    const double beta = flight.FlightShockAngle;
    flight.ArcAngle = 0.0;
    if (!(beta >= kLowestBowShockAngle))
        return;
    const double radius = flight.FlightBowRadius;
    canvas.MoveTo(kApexX - flight.FlightBowRadius, kAxisRow);
    do {
        flight.ArcAngle = flight.ArcAngle + 0.1;
        const double rise = radius * std::sin(flight.ArcAngle);
        const auto x = TryRound(200.0 - radius * std::cos(flight.ArcAngle));
        const auto y = TryRound(upper ? 250.0 - rise : 250.0 + rise);
        if (!x || !y)
            return;  // not reached: |R| < 2^31 keeps every chord end finite
        canvas.LineTo(*x, *y);
    } while (flight.ArcAngle + beta <= kPiDouble / 2);

    // The branch leaves the end of the bow arc (200 - Ex, 250 -+ Ey); it is
    // skipped when its end row does not fit 64 bits (β within a hair of
    // 90 degrees with a large Ex).
    const double spread = std::tan(beta) * static_cast<double>(std::int64_t{flight.FlightBowEndX} + 400);
    const double ey = flight.FlightBowEndY;
    const auto end = TryRound(upper ? 250.0 - spread - ey : 250.0 + spread + ey);
    if (end)
        canvas.LineTo(kSceneRight, *end);
}

}  // namespace

void TickFlightScene(FlightState& flight, FlightCheckBoxes& boxes, Canvas& canvas)
{
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.SetPenColor(colours::White);
    canvas.SetPenWidth(1);
    DrawPointerRay(canvas, flight.PrevPointerAngle);

    // Outside the field the pen stays white, so the ray is drawn unseen.
    canvas.SetPenStyle(PenStyle::Dot);
    if (flight.PointerInField)
        canvas.SetPenColor(colours::MedGray);
    canvas.SetPenWidth(1);
    DrawPointerRay(canvas, flight.PointerAngle);

    canvas.SetPenStyle(PenStyle::Solid);
    flight.PrevPointerAngle = flight.PointerAngle;

    const double theta = flight.FlightWedgeAngle;
    const double beta = flight.FlightShockAngle;
    if (theta != 0.0)
        DrawWedge(canvas, theta);

    DrawStreamlines(canvas, boxes.StreamlinesChecked, beta, theta);

    canvas.SetPenColor(boxes.ShockChecked ? colours::Red : colours::White);
    if (!flight.FlightDetached) {
        DrawAttachedShock(canvas, beta);
        boxes.StreamlinesEnabled = true;
    } else {
        boxes.StreamlinesChecked = false;
        boxes.StreamlinesEnabled = false;
        canvas.SetPenWidth(2);
        DrawBowHalf(flight, canvas, true);
        DrawBowHalf(flight, canvas, false);
    }
}

}  // namespace lambrika
