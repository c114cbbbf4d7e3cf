#include "core/taylor_maccoll.h"

#include "core/fp_check.h"
#include "core/verner_pair.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lambrika {

namespace {

// (Vr, V theta, cot theta) in theta, (Vr, cot theta) in V theta.
using RayState = verner::State<3>;
using NormalState = verner::State<2>;

// A cone needs a few tens of steps at most; far more means the state lies
// beyond what the long double resolves (a gas of gamma near 1e10 and above,
// whose speeds over a* differ from 1 by less than the rounding), and the
// integration ends where it stands rather than failing the command.
constexpr int kMaxSteps = 2000;

// Rays this close to the axis, as a share of the shock's, are reached only
// by a shock whose cone is below the precision of the shock angle (its
// excess over the Mach angle goes like theta c^4): its cone is the axis.
constexpr long double kAxisShare = 1e-12L;

// The stages divide by a^2 - V theta^2 or by the numerator of V theta';
// a divisor below this is taken as the singular point. Above it the
// quotient stays far inside the long double range (the numerators stay
// below 1e330 even for gamma at the top of the double range and cot theta
// at the axis's 1e12), so that the division needs no check.
constexpr long double kLeastDivisor = 1e-4000L;

// The equation in the ray theta, with q = cot theta carried along (it
// follows q' = -(1 + q^2) to the same precision as the speeds, and spares a
// sine and cosine per stage):
//   Vr' = V theta,
//   V theta' = (V theta^2 Vr - a^2 (2 Vr + V theta q)) / (a^2 - V theta^2),
// with a^2 = (gamma + 1)/2 - (gamma - 1)/2 (Vr^2 + V theta^2) over a*^2.
struct Equation {
    long double HalfGammaPlus = 0;
    long double HalfGammaLess = 0;
    // Set by a stage whose state has left the region between shock and cone
    // (its normal speed sonic, or V theta no longer rising inwards), which
    // only a step too long or a state beyond the rounding reaches; the step
    // is then taken again shorter.
    mutable bool Singular = false;

    // V theta' is Rise / Run.
    long double Rise(long double vr, long double vt, long double q) const
    {
        const long double a2 = HalfGammaPlus - HalfGammaLess * (vr * vr + vt * vt);
        return vt * vt * vr - a2 * (2.0L * vr + vt * q);
    }
    long double Run(long double vr, long double vt) const
    {
        const long double a2 = HalfGammaPlus - HalfGammaLess * (vr * vr + vt * vt);
        return a2 - vt * vt;
    }

    // d/d theta of (Vr, V theta, q).
    RayState InRay(const RayState& y) const
    {
        const long double run = Run(y[0], y[1]);
        if (!(std::fabs(run) >= kLeastDivisor)) {
            Singular = true;
            return {0.0L, 0.0L, 0.0L};
        }
        return {y[1], Rise(y[0], y[1], y[2]) / run, -(1.0L + y[2] * y[2])};
    }

    // d/d V theta of (Vr, q): the same equation with V theta as the
    // variable, which ends the integration on V theta = 0 exactly.
    NormalState InNormalSpeed(long double vt, const NormalState& z) const
    {
        const long double rise = Rise(z[0], vt, z[1]);
        if (!(std::fabs(rise) >= kLeastDivisor)) {
            Singular = true;
            return {0.0L, 0.0L};
        }
        const long double dtheta = Run(z[0], vt) / rise;
        return {vt * dtheta, -(1.0L + z[1] * z[1]) * dtheta};
    }
};

// The error of a step over its tolerance (kFullPrecision: a few units of
// the long double precision, 1.08e-19, above which the error estimate is no
// longer swamped by the stages' own rounding), each part of the state
// measured against its own scale: the speeds against the speed, q against
// 1 + q^2, which holds the ray to the same absolute precision.
template <std::size_t N>
long double ErrorRatio(const verner::State<N>& error, const verner::State<N>& scale, long double tolerance)
{
    long double worst = 0;
    for (std::size_t n = 0; n < N; ++n)
        worst = std::max(worst, std::fabs(error[n]) / scale[n]);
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

// Counts a step; false once there were too many.
bool CountStep(int& steps) { return ++steps <= kMaxSteps; }

// The error ratio of a step, or a rejection (ratio 1e6, a fifth of the step
// next) when a stage left the region the equation holds in.
template <std::size_t N>
long double CheckedRatio(const Equation& eq, const verner::State<N>& error, const verner::State<N>& scale,
                         long double tolerance)
{
    if (eq.Singular) {
        eq.Singular = false;
        return 1e6L;
    }
    return ErrorRatio<N>(error, scale, tolerance);
}

// The ray of cot theta = q > 0.
long double RayOf(long double q) { return std::atan2(1.0L, q); }

// An integration that could not reach V theta = 0: the surface is taken
// where it stood.
ConicalIntegration EndedEarly(ConicalIntegration result, const ConicalRay& surface, std::vector<ConicalRay>* rays)
{
    result.Surface = surface;
    result.Reached = false;
    if (rays && !(rays->size() >= 2 && rays->back().Ray <= surface.Ray))
        rays->push_back(surface);
    return result;
}

}  // namespace

ConicalIntegration IntegrateToSurface(const ConicalRay& behindShock, long double gamma, std::vector<ConicalRay>* rays,
                                      long double tolerance)
{
    const Equation eq{(gamma + 1.0L) / 2.0L, (gamma - 1.0L) / 2.0L, false};
    const auto inRay = [&eq](long double, const RayState& y) { return eq.InRay(y); };
    const auto inNormalSpeed = [&eq](long double vt, const NormalState& z) { return eq.InNormalSpeed(vt, z); };
    const long double speed =
        fp::Sqrt(behindShock.RadialSpeed * behindShock.RadialSpeed + behindShock.NormalSpeed * behindShock.NormalSpeed);
    ConicalIntegration result;
    if (rays)
        rays->push_back(behindShock);

    long double theta = behindShock.Ray;
    RayState y{behindShock.RadialSpeed, behindShock.NormalSpeed, fp::Div(std::cos(theta), std::sin(theta))};
    long double h = -theta / 4.0L;
    // V theta falls steadily to 0 from a shock near the Mach cone, where in
    // theta the equation is near 0/0 at the shock (its normal speed near
    // sonic): there V theta is the variable from the start, which also takes
    // fewer steps. Close to the normal shock V theta barely moves at first,
    // and theta stays the variable until the last step.
    const bool normalSpeedFirst = eq.Run(y[0], y[1]) * speed < -4.0L * eq.Rise(y[0], y[1], y[2]);
    // Rays inwards until the step that would carry V theta through 0.
    const long double axis = kAxisShare * behindShock.Ray;
    while (!normalSpeedFirst) {
        const RayState k1 = eq.InRay(y);
        if (theta + h <= 0.0L)
            h = -theta / 2.0L;
        const verner::Step<3> step = verner::TakeStep(inRay, theta, y, k1, h);
        const long double ratio = CheckedRatio<3>(eq, step.Error, {speed, speed, 1.0L + y[2] * y[2]}, tolerance);
        if (!CountStep(result.Steps) || theta <= axis)
            return EndedEarly(result, {theta <= axis ? 0.0L : theta, y[0], 0.0L}, rays);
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
    NormalState z{y[0], y[2]};
    long double hv = -vt;
    for (;;) {
        const bool last = vt + hv >= 0.0L;
        if (last)
            hv = -vt;
        const NormalState k1 = eq.InNormalSpeed(vt, z);
        const verner::Step<2> step = verner::TakeStep(inNormalSpeed, vt, z, k1, hv);
        const long double ratio = CheckedRatio<2>(eq, step.Error, {speed, 1.0L + z[1] * z[1]}, tolerance);
        if (!CountStep(result.Steps))
            return EndedEarly(result, {RayOf(z[1]), z[0], 0.0L}, rays);
        if (ratio <= 1.0L) {
            z = step.Next;
            if (last)
                break;
            vt += hv;
            if (rays)
                rays->push_back({RayOf(z[1]), z[0], vt});
        }
        hv = Resized(hv, ratio);
    }
    result.Surface = {RayOf(z[1]), z[0], 0.0L};
    if (rays)
        rays->push_back(result.Surface);
    return result;
}

}  // namespace lambrika

namespace lambrika {

namespace {

// (Vr, V theta, cot theta, dVr/d beta, dV theta/d beta) in theta, and
// (Vr, cot theta, dVr/d beta, d cot theta/d beta) in V theta; cot theta
// itself does not depend on beta at a fixed ray.
using SensitiveRayState = verner::State<5>;
using SensitiveNormalState = verner::State<4>;

// A part of a state left out of the step's error control: the derivatives
// follow the flow's own steps, and a Newton step needs only a few of their
// digits.
constexpr long double kUncontrolled = std::numeric_limits<long double>::infinity();

// The equation's Rise and Run with their changes along (dvr, dvt, dq).
struct Changed {
    long double Value = 0;
    long double Change = 0;
};
struct RiseAndRun {
    Changed Rise;
    Changed Run;
};
RiseAndRun ChangedTerms(const Equation& eq, long double vr, long double vt, long double q, long double dvr,
                        long double dvt, long double dq)
{
    const long double a2 = eq.HalfGammaPlus - eq.HalfGammaLess * (vr * vr + vt * vt);
    const long double da2 = -2.0L * eq.HalfGammaLess * (vr * dvr + vt * dvt);
    const long double along = 2.0L * vr + vt * q;
    RiseAndRun terms;
    terms.Rise.Value = vt * vt * vr - a2 * along;
    terms.Rise.Change = 2.0L * vt * dvt * vr + vt * vt * dvr - da2 * along - a2 * (2.0L * dvr + dvt * q + vt * dq);
    terms.Run.Value = a2 - vt * vt;
    terms.Run.Change = da2 - 2.0L * vt * dvt;
    return terms;
}

SensitiveRayState SensitiveInRay(const Equation& eq, const SensitiveRayState& y)
{
    const RiseAndRun t = ChangedTerms(eq, y[0], y[1], y[2], y[3], y[4], 0.0L);
    if (!(std::fabs(t.Run.Value) >= kLeastDivisor)) {
        eq.Singular = true;
        return {};
    }
    const long double slope = t.Rise.Value / t.Run.Value;
    return {y[1], slope, -(1.0L + y[2] * y[2]), y[4], (t.Rise.Change - slope * t.Run.Change) / t.Run.Value};
}

SensitiveNormalState SensitiveInNormalSpeed(const Equation& eq, long double vt, const SensitiveNormalState& z)
{
    const RiseAndRun t = ChangedTerms(eq, z[0], vt, z[1], z[2], 0.0L, z[3]);
    if (!(std::fabs(t.Rise.Value) >= kLeastDivisor)) {
        eq.Singular = true;
        return {};
    }
    const long double dtheta = t.Run.Value / t.Rise.Value;
    const long double change = (t.Run.Change - dtheta * t.Rise.Change) / t.Rise.Value;
    const long double rayScale = 1.0L + z[1] * z[1];
    return {vt * dtheta, -rayScale * dtheta, vt * change, -2.0L * z[1] * z[3] * dtheta - rayScale * change};
}

// The derivatives in beta at a fixed ray turned into those at a fixed V
// theta: a change of beta moves the ray of this V theta by -dV theta/d beta
// over V theta's slope.
SensitiveNormalState AtFixedNormalSpeed(const Equation& eq, const SensitiveRayState& y)
{
    const long double slope = eq.Rise(y[0], y[1], y[2]) / eq.Run(y[0], y[1]);
    const long double rayShift = -y[4] / slope;
    return {y[0], y[2], y[3] + y[1] * rayShift, -(1.0L + y[2] * y[2]) * rayShift};
}

}  // namespace

ConicalSensitivity IntegrateWithSensitivity(const ConicalRay& behindShock, const ConicalRay& shockChange,
                                            long double gamma, long double tolerance)
{
    const Equation eq{(gamma + 1.0L) / 2.0L, (gamma - 1.0L) / 2.0L, false};
    const auto inRay = [&eq](long double, const SensitiveRayState& y) { return SensitiveInRay(eq, y); };
    const auto inNormalSpeed = [&eq](long double vt, const SensitiveNormalState& z) {
        return SensitiveInNormalSpeed(eq, vt, z);
    };
    const long double speed =
        fp::Sqrt(behindShock.RadialSpeed * behindShock.RadialSpeed + behindShock.NormalSpeed * behindShock.NormalSpeed);
    ConicalSensitivity result;
    ConicalIntegration& flow = result.Flow;

    long double theta = behindShock.Ray;
    const long double q0 = fp::Div(std::cos(theta), std::sin(theta));
    // The shock's ray is beta itself: at a fixed ray the state behind the
    // shock changes by its own change less the flow's slope there.
    const long double slope0 = eq.Rise(behindShock.RadialSpeed, behindShock.NormalSpeed, q0) /
                               eq.Run(behindShock.RadialSpeed, behindShock.NormalSpeed);
    SensitiveRayState y{behindShock.RadialSpeed, behindShock.NormalSpeed, q0,
                        shockChange.RadialSpeed - behindShock.NormalSpeed, shockChange.NormalSpeed - slope0};
    long double h = -theta / 4.0L;
    const bool normalSpeedFirst = eq.Run(y[0], y[1]) * speed < -4.0L * eq.Rise(y[0], y[1], y[2]);
    const long double axis = kAxisShare * behindShock.Ray;
    const auto endedEarly = [&](long double ray, long double radialSpeed) {
        flow.Surface = {ray, radialSpeed, 0.0L};
        flow.Reached = false;
        return result;
    };
    while (!normalSpeedFirst) {
        const SensitiveRayState k1 = SensitiveInRay(eq, y);
        if (theta + h <= 0.0L)
            h = -theta / 2.0L;
        const verner::Step<5> step = verner::TakeStep(inRay, theta, y, k1, h);
        const long double ratio = CheckedRatio<5>(
            eq, step.Error, {speed, speed, 1.0L + y[2] * y[2], kUncontrolled, kUncontrolled}, tolerance);
        if (!CountStep(flow.Steps) || theta <= axis)
            return endedEarly(theta <= axis ? 0.0L : theta, y[0]);
        if (ratio <= 1.0L) {
            if (step.Next[1] >= 0.0L)
                break;
            theta += h;
            y = step.Next;
        }
        h = Resized(h, ratio);
    }

    long double vt = y[1];
    SensitiveNormalState z = AtFixedNormalSpeed(eq, y);
    long double hv = -vt;
    for (;;) {
        const bool last = vt + hv >= 0.0L;
        if (last)
            hv = -vt;
        const SensitiveNormalState k1 = SensitiveInNormalSpeed(eq, vt, z);
        const verner::Step<4> step = verner::TakeStep(inNormalSpeed, vt, z, k1, hv);
        const long double ratio =
            CheckedRatio<4>(eq, step.Error, {speed, 1.0L + z[1] * z[1], kUncontrolled, kUncontrolled}, tolerance);
        if (!CountStep(flow.Steps))
            return endedEarly(RayOf(z[1]), z[0]);
        if (ratio <= 1.0L) {
            z = step.Next;
            if (last)
                break;
            vt += hv;
        }
        hv = Resized(hv, ratio);
    }
    flow.Surface = {RayOf(z[1]), z[0], 0.0L};
    result.RayPerShock = -z[3] / (1.0L + z[1] * z[1]);
    result.SpeedPerShock = z[2];
    return result;
}

}  // namespace lambrika
