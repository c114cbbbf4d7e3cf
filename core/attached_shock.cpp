/*
 * Locates point C, where the wedge ray meets the shock polar, on whole values of Vx and turns it
 * into a shock angle. SetUpAttachedShock comes first: it needs Gamma and SoundSpeed in the flow,
 * resets the earlier solution and returns the PolarWork that the ordinate and the scan share.
 * ComputePolarEndX then bounds the scan, ScanForPointC leaves point C in the flow, and
 * SolveShockAngle reads it from there.
 */
#include "core/attached_shock.h"

#include "core/constants.h"
#include "core/errors.h"
#include "core/fp_check.h"
#include "core/numbers.h"
#include "core/polar_scan.h"

#include <cmath>

namespace lambrika {

namespace {

// Point A qualifies i when ((V1 - c) * K) - (V1 - i) > 0 does not hold. The
// computed difference is monotone in i, so the qualifying i form a prefix of
// 0 ... V1 and the last one can be found by bisection.
bool QualifiesForPointA(long double d, std::int32_t v1, std::int64_t i)
{
    const long double t = static_cast<long double>(v1 - i);
    return !(d - t > 0.0L);
}

}  // namespace

PolarWork SetUpAttachedShock(FlowSolution& flow, std::int32_t chi, std::int32_t v1, SolveTrace& trace)
{
    flow.WedgeAngle = fp::Store(Radians(static_cast<long double>(chi)));
    flow.ShockAngle = 0.0;
    flow.FreeStreamSpeed = v1;
    flow.PolarScaleY = fp::Store(fp::Div(330.0L, v1));
    flow.PolarScaleX = fp::Store(fp::Div(330.0L, v1));
    // Zero means "no point C" to HasAttachedSolution; without this reset an earlier run's point
    // would still count.
    flow.PointCx = 0;

    PolarWork work;
    work.V1 = v1;
    work.K = fp::Div(2.0L, static_cast<long double>(flow.Gamma) + 1.0L);
    const long double a = flow.SoundSpeed;
    work.c = fp::Div(a * a, v1);

    // Point A is the last i with V1 - i >= d. For V1 = 700, a = 340, gamma = 1.4, c is 165.14 and
    // d is 445.71, so i = 254.
    const long double d = (v1 - work.c) * work.K;
    if (v1 < 0 || !QualifiesForPointA(d, v1, 0))
        throw FloatError(FloatError::Kind::Invalid);
    std::int64_t lo = 0, hi = v1;  // lo qualifies; find the last that does
    while (lo < hi) {
        // Rounded up, since with hi = lo + 1 a mid equal to lo would loop forever.
        const std::int64_t mid = lo + (hi - lo + 1) / 2;
        if (QualifiesForPointA(d, v1, mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    work.PointAx = static_cast<std::int32_t>(lo);
    trace.PointAx = work.PointAx;
    flow.ShockDetached = false;
    return work;
}

long double PolarOrdinate(const PolarWork& work, std::int32_t i)
{
    long double t = static_cast<long double>(static_cast<std::int64_t>(work.V1) - i);
    const long double kc = work.K * work.c;
    // At i = V1 + K c the denominator vanishes; moving t by one keeps the division finite.
    if (kc + t == 0.0L)
        t = t + 1.0L;
    // The radicand turns negative below point A and past V1 + K c, where fabs keeps the root real.
    const long double radicand = ((t * t) * ((work.V1 - work.c) * work.K - t)) / (kc + t);
    return std::sqrt(std::fabs(radicand));
}

std::int32_t ComputePolarEndX(const FlowSolution& flow, const PolarWork& work, SolveTrace& trace)
{
    const long double mach = fp::Div(work.V1, flow.SoundSpeed);
    const std::int64_t end = Round(work.V1 + fp::Div(100.0L, mach));
    const auto result = static_cast<std::int32_t>(static_cast<std::uint32_t>(end));
    trace.PolarEndX = result;
    return result;
}

long double TangentOf(long double angle) { return fp::Div(std::sin(angle), std::cos(angle)); }

void ScanForPointC(FlowSolution& flow, const PolarWork& work, std::int32_t polarEndX)
{
    ScanPolarAgainstRay(flow, work, TangentOf(flow.WedgeAngle), work.PointAx, polarEndX, false);
}

long double InterceptY(long double angle, std::int32_t cx, std::int32_t v1)
{
    // The product starts in long double, so cx * v1 is never formed as an int.
    const long double rise = (TangentOf(angle) * cx) * v1;
    return fp::Div(rise, static_cast<long double>(v1 - cx));
}

double ShockAngleFromIntercept(const FlowSolution& flow, long double interceptY)
{
    const long double v1 = flow.FreeStreamSpeed;
    // The equal scales cancel but for rounding, leaving V1 / interceptY: an intercept equal to V1
    // gives 45 degrees.
    const long double q = fp::Div(fp::Div(v1 * flow.PolarScaleX, interceptY), flow.PolarScaleY);
    return fp::Store(std::atan2(q, 1.0L));
}

long double SolveShockAngle(FlowSolution& flow)
{
    // A zero wedge or cx = 0 would give a zero intercept, which ShockAngleFromIntercept divides
    // by.
    if (!HasAttachedSolution(flow))
        return 0.0L;
    const long double iy = InterceptY(flow.WedgeAngle, flow.PointCx, flow.FreeStreamSpeed);
    flow.ShockAngle = ShockAngleFromIntercept(flow, iy);
    return iy;
}

}  // namespace lambrika
