/*
 * Turns a solved FlowSolution into the numbers Apply reports, each stored unrounded and again as
 * rounded for display. RecordMachNumber needs only the two speeds, while RecordResults reads the
 * stored shock angle and point C, so the attached-shock search must come before it. The jump
 * ratios are taken only when an attached solution exists; the remaining values are recorded either
 * way.
 */
#include "core/apply_result.h"

#include "core/attached_shock.h"
#include "core/constants.h"
#include "core/fp_check.h"
#include "core/numbers.h"

#include <cmath>

namespace lambrika {

namespace {
double ThreeDecimals(long double x) { return RoundTo(x, -3); }
}  // namespace

long double MachNumber(std::int32_t v1, double soundSpeed) { return fp::Div(v1, soundSpeed); }

void RecordMachNumber(std::int32_t v1, double soundSpeed, ApplyResult& result)
{
    // Stored before rounding, so a rounding that throws leaves Mach set and Rounded.Mach empty.
    result.Mach = MachNumber(v1, soundSpeed);
    result.Rounded.Mach = ThreeDecimals(*result.Mach);
}

JumpRatios ComputeJumpRatios(const FlowSolution& flow)
{
    const long double gamma = flow.Gamma;
    const long double mach = fp::Div(flow.FreeStreamSpeed, flow.SoundSpeed);
    const long double normal = std::sin(static_cast<long double>(flow.ShockAngle)) * mach;
    JumpRatios r;
    r.Pressure = (normal * normal) * fp::Div(2.0L * gamma, gamma + 1.0L);
    // Density comes from the pressure ratio, so a change to Pressure also moves Temperature below.
    r.InverseDensity =
        fp::Div((gamma - 1.0L) * r.Pressure + (gamma + 1.0L), (gamma + 1.0L) * r.Pressure + (gamma - 1.0L));
    const std::int64_t cx = flow.PointCx, cy = flow.PointCy;
    r.Speed = fp::Div(fp::Sqrt(static_cast<long double>(cx * cx + cy * cy)), flow.FreeStreamSpeed);
    r.Temperature = r.Pressure * r.InverseDensity;
    return r;
}

long double MaxWedgeAngleDegrees(double gamma)
{
    // The arcsine is formed as atan2(x, sqrt(1 - x^2)): gamma = 1.4 gives x = 0.714 and about
    // 45.58 degrees. A gamma below 1 would make the radicand negative.
    const long double x = fp::Div(1.0L, gamma);
    return Degrees(std::atan2(x, fp::Sqrt(1.0L - x * x)));
}

void RecordResults(const FlowSolution& flow, ApplyResult& result)
{
    RoundedResults& rounded = result.Rounded;
    if (HasAttachedSolution(flow)) {
        // Nothing is recorded until all four ratios exist, so an error here leaves Attached empty,
        // not true.
        const JumpRatios r = ComputeJumpRatios(flow);
        result.Ratios = r;
        result.ShockAngle = flow.ShockAngle;
        result.Attached = true;
        rounded.Speed = ThreeDecimals(r.Speed);
        rounded.InverseDensity = ThreeDecimals(r.InverseDensity);
        rounded.Pressure = ThreeDecimals(r.Pressure);
        rounded.Temperature = ThreeDecimals(r.Temperature);
    } else {
        result.Attached = false;
    }
    result.SoundSpeed = flow.SoundSpeed;
    rounded.SoundSpeed = Round(flow.SoundSpeed);
    result.Gamma = flow.Gamma;
    rounded.Gamma = RoundTo(flow.Gamma, -1);
    result.MaxWedgeAngleDegrees = MaxWedgeAngleDegrees(flow.Gamma);
    rounded.MaxWedgeAngleDegrees = RoundTo(*result.MaxWedgeAngleDegrees, -1);
}

}  // namespace lambrika
