#include "flight/flight_simulation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "flight/pixel.h"

namespace lambrika {

namespace {

constexpr std::int64_t kAxisRow = 250;
constexpr double kFieldRight = 600.0;
constexpr double kFieldTop = 250.0;

// The table holds 500 entries; a larger count must not index past it.
int ParticlesInUse(const FlightState& flight)
{
    return std::clamp<std::int32_t>(flight.ParticleCount, 0, kMaxParticles);
}

double RandomHeight(FlightRandom& random) { return static_cast<double>(random.Next(250)); }

// The particle at height Y is shown above the axis row and mirrored below
// it, each as a 3-pixel pen's outline of a 2 x 2 box. The pair is skipped
// whole when one of its corners cannot be expressed.
void DrawDotPair(Canvas& canvas, const Particle& p)
{
    const auto x = TryRound(p.X);
    const auto y = TryRound(p.Y);
    const auto x2 = AddPixels(x, 2);
    const auto upper = SubtractPixels(kAxisRow, y);
    const auto upper2 = AddPixels(upper, -2);
    const auto lower = AddPixels(y, kAxisRow);
    const auto lower2 = AddPixels(lower, 2);
    if (!x || !x2 || !upper || !upper2 || !lower || !lower2)
        return;
    canvas.Ellipse(*x, *upper, *x2, *upper2);
    canvas.Ellipse(*x, *lower, *x2, *lower2);
}

// The trigonometry of one tick: the snapshot does not change during it.
struct Deflection {
    double shockSlope;   // tan β
    double turnedVX;     // S cos θ k
    double turnedVYMax;  // S sin θ k
};

Deflection DeflectionOf(const FlightState& flight)
{
    const double theta = flight.FlightWedgeAngle;
    const double s = std::sqrt(flight.FlightCx * flight.FlightCx + flight.FlightCy * flight.FlightCy);
    const double k = 1.0 - flight.FlightBowRadius / 200.0;
    return {std::tan(flight.FlightShockAngle), s * std::cos(theta) * k, s * std::sin(theta) * k};
}

// The attached shock is, for the particles, the straight line that leaves
// the axis at column 197 with slope tan β; a particle still in the free
// stream (VY = 0) that lies on or below it takes the velocity of point C.
void ApplyAttachedShock(const FlightState& flight, const Deflection& d, Particle& p)
{
    if (d.shockSlope * (p.X - 197.0) >= p.Y && p.VY == 0.0) {
        p.VX = flight.FlightCx;
        p.VY = flight.FlightCy;
    }
}

// The bow rules: 0 keeps the chord of rule A from being vertical, A turns
// the particles between the nose and the end of the bow arc (VY growing
// with the height), B those from the apex column on and those behind the
// straight branch. B is applied after A and wins where both hold.
void ApplyBow(FlightState& flight, const Deflection& d, Particle& p)
{
    const std::int32_t r = flight.FlightBowRadius;
    if (r == flight.FlightBowEndX) {
        // Wraps like the 32-bit field it is stored in; converting back to a
        // signed value is modular, so an end of INT32_MAX is not undefined.
        flight.FlightBowEndX = static_cast<std::int32_t>(static_cast<std::uint32_t>(flight.FlightBowEndX) + 1u);
    }
    const std::int32_t ex = flight.FlightBowEndX;
    const std::int32_t ey = flight.FlightBowEndY;
    // Whole-number differences and products taken in 64 bits are exact, and
    // R - Ex is never 0 after rule 0.
    const double run = static_cast<double>(std::int64_t{r} - ex);
    const double noseTerm = static_cast<double>(std::int64_t{r} * ey);

    if (p.Y <= ey && p.Y <= ey * (p.X - 200.0) / run + noseTerm / run) {
        p.VX = d.turnedVX;
        // On the axis with the bow ending on the axis the height ratio is
        // 0 / 0; taking it as 0 keeps the particle on the axis.
        p.VY = (p.Y == 0.0 && ey == 0) ? 0.0 : d.turnedVYMax * p.Y / ey;
    }
    if ((p.Y <= ey && p.X >= 200.0) || (p.Y > ey && p.Y <= d.shockSlope * (ex + p.X - 200.0) + ey)) {
        p.VX = d.turnedVX;
        p.VY = d.turnedVYMax;
    }
}

}  // namespace

void SetFlightDefaults(FlightState& flight) { flight.FlightSpeedFactor = kDefaultFlightSpeedFactor; }

void ActivateFlight(const FlowSolution& flow, FlightState& flight, FlightRandom& random)
{
    TakeFlightSnapshot(flow, flight);
    const int count = ParticlesInUse(flight);
    for (int i = 0; i < count; ++i) {
        Particle& p = flight.Particles[i];
        p.X = static_cast<double>(random.Next(600)) - 600.0;
        p.Y = RandomHeight(random);
        p.VX = flight.FlightV1;
        p.VY = 0.0;
    }
}

void TickParticles(FlightState& flight, FlightRandom& random, int sliderPosition, Canvas& canvas)
{
    const int count = ParticlesInUse(flight);
    if (count == 0)
        return;
    const Deflection deflection = DeflectionOf(flight);
    for (int i = 0; i < count; ++i) {
        Particle& p = flight.Particles[i];
        canvas.SetPenWidth(3);
        if (sliderPosition != 0) {
            if (p.X >= 0.0) {
                canvas.SetPenColor(colours::White);
                DrawDotPair(canvas, p);
            }
            p.X = p.X + flight.FlightSpeedFactor * p.VX / flight.FlightV1;
            p.Y = p.Y + flight.FlightSpeedFactor * p.VY / flight.FlightV1;
            if (!flight.FlightDetached)
                ApplyAttachedShock(flight, deflection, p);
            else
                ApplyBow(flight, deflection, p);
            if (p.X > kFieldRight || p.Y > kFieldTop) {
                p.VX = flight.FlightV1;
                p.VY = 0.0;
                p.X = 0.0;
                p.Y = RandomHeight(random);
            }
        }
        if (p.X >= 0.0) {
            canvas.SetPenColor(colours::Black);
            DrawDotPair(canvas, p);
        }
    }
}

}  // namespace lambrika
