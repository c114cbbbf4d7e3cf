#include "core/taylor_maccoll.h"

#include "core/fp_check.h"
#include "core/verner_pair.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lambrika {

namespace {

using State = verner::State<4>;

// A cone needs a few tens of steps at most; far more means the equation was
// given a state it cannot carry, which is a fault of the caller.
constexpr int kMaxSteps = 2000;

// The equation in the ray theta, with the sine and cosine of the ray carried
// along (they follow s' = c, c' = -s to the same precision as the speeds,
// and spare a sine and cosine per stage):
//   Vr' = V theta,
//   V theta' = (V theta^2 Vr - a^2 (2 Vr + V theta cot theta)) / (a^2 - V theta^2),
// with a^2 = (gamma + 1)/2 - (gamma - 1)/2 (Vr^2 + V theta^2) over a*^2.
struct Equation {
    long double HalfGammaPlus = 0;
    long double HalfGammaLess = 0;

    // V theta' at a state (Vr, V theta, sin, cos) is Rise / Run, with
    // cot theta = cos / sin multiplied through.
    long double Rise(long double vr, long double vt, long double s, long double c) const
    {
        const long double a2 = HalfGammaPlus - HalfGammaLess * (vr * vr + vt * vt);
        return vt * vt * vr * s - a2 * (2.0L * vr * s + vt * c);
    }
    long double Run(long double vr, long double vt, long double s) const
    {
        const long double a2 = HalfGammaPlus - HalfGammaLess * (vr * vr + vt * vt);
        return (a2 - vt * vt) * s;
    }
    long double NormalSlope(long double vr, long double vt, long double s, long double c) const
    {
        return fp::Div(Rise(vr, vt, s, c), Run(vr, vt, s));
    }

    // d/d theta of (Vr, V theta, sin, cos).
    State InRay(const State& y) const { return {y[1], NormalSlope(y[0], y[1], y[2], y[3]), y[3], -y[2]}; }

    // d/d V theta of (theta, Vr, sin, cos): the same equation with V theta
    // as the variable, which ends the integration on V theta = 0 exactly.
    State InNormalSpeed(long double vt, const State& z) const
    {
        const long double dtheta = fp::Div(Run(z[1], vt, z[2]), Rise(z[1], vt, z[2], z[3]));
        return {dtheta, vt * dtheta, z[3] * dtheta, -z[2] * dtheta};
    }
};

// The error of a step over its tolerance (kFullPrecision: a few units of
// the long double precision, 1.08e-19, above which the error estimate is no
// longer swamped by the stages' own rounding): speeds measured against the
// speed, the sine and cosine against 1 (angles then too).
long double ErrorRatio(const State& error, long double speed, std::size_t speedFirst, long double tolerance)
{
    long double worst = 0;
    for (std::size_t n = 0; n < 4; ++n) {
        const bool isSpeed = n == speedFirst || n == speedFirst + 1;
        const long double scale = isSpeed ? speed : 1.0L;
        worst = std::max(worst, std::fabs(error[n]) / scale);
    }
    return worst / tolerance;
}

// The next step's size from this one's error ratio (0.2 to 4 times the step).
long double Resized(long double h, long double ratio)
{
    if (ratio == 0.0L)
        return 4.0L * h;
    // The size needs no extended precision, and the double power is several
    // times cheaper.
    const double factor = 0.9 * std::pow(static_cast<double>(ratio), -1.0 / verner::kOrder);
    return h * std::clamp(static_cast<long double>(factor), 0.2L, 4.0L);
}

void CountStep(int& steps)
{
    if (++steps > kMaxSteps)
        throw std::logic_error("Taylor-Maccoll integration does not converge");
}

}  // namespace

ConicalIntegration IntegrateToSurface(const ConicalRay& behindShock, long double gamma, std::vector<ConicalRay>* rays,
                                      long double tolerance)
{
    const Equation eq{(gamma + 1.0L) / 2.0L, (gamma - 1.0L) / 2.0L};
    const auto inRay = [&eq](long double, const State& y) { return eq.InRay(y); };
    const auto inNormalSpeed = [&eq](long double vt, const State& z) { return eq.InNormalSpeed(vt, z); };
    const long double speed =
        fp::Sqrt(behindShock.RadialSpeed * behindShock.RadialSpeed + behindShock.NormalSpeed * behindShock.NormalSpeed);
    ConicalIntegration result;
    if (rays)
        rays->push_back(behindShock);

    long double theta = behindShock.Ray;
    State y{behindShock.RadialSpeed, behindShock.NormalSpeed, std::sin(theta), std::cos(theta)};
    long double h = -theta / 4.0L;
    // V theta falls steadily to 0 from a shock near the Mach cone, where in
    // theta the equation is near 0/0 at the shock (its normal speed near
    // sonic): there V theta is the variable from the start, which also takes
    // fewer steps. Close to the normal shock V theta barely moves at first,
    // and theta stays the variable until the last step.
    const bool normalSpeedFirst = eq.Run(y[0], y[1], y[2]) * speed < -4.0L * eq.Rise(y[0], y[1], y[2], y[3]);
    // Rays inwards until the step that would carry V theta through 0.
    while (!normalSpeedFirst) {
        const State k1 = eq.InRay(y);
        if (theta + h <= 0.0L)
            h = -theta / 2.0L;
        const verner::Step<4> step = verner::TakeStep(inRay, theta, y, k1, h);
        const long double ratio = ErrorRatio(step.Error, speed, 0, tolerance);
        CountStep(result.Steps);
        if (ratio <= 1.0L) {
            if (step.Next[1] >= 0.0L)
                break;
            theta += h;
            y = step.Next;
            if (rays)
                rays->push_back({theta, y[0], y[1]});
        }
        h = Resized(h, ratio);
    }

    // The rest in V theta, from its value at the last ray up to 0.
    long double vt = y[1];
    State z{theta, y[0], y[2], y[3]};
    long double hv = -vt;
    for (;;) {
        const bool last = vt + hv >= 0.0L;
        if (last)
            hv = -vt;
        const State k1 = eq.InNormalSpeed(vt, z);
        const verner::Step<4> step = verner::TakeStep(inNormalSpeed, vt, z, k1, hv);
        const long double ratio = ErrorRatio(step.Error, speed, 1, tolerance);
        CountStep(result.Steps);
        if (ratio <= 1.0L) {
            z = step.Next;
            if (last)
                break;
            vt += hv;
            if (rays)
                rays->push_back({z[0], z[1], vt});
        }
        hv = Resized(hv, ratio);
    }
    result.Surface = {z[0], z[1], 0.0L};
    if (rays)
        rays->push_back(result.Surface);
    return result;
}

}  // namespace lambrika
