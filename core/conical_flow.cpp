#include "core/conical_flow.h"

#include "core/constants.h"
#include "core/exact_shock.h"
#include "core/fp_check.h"
#include "core/prandtl_meyer.h"
#include "core/taylor_maccoll.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lambrika {

namespace {

// V1 / a*: M^2 (gamma + 1) / (2 + (gamma - 1) M^2) under the root, which
// stays below its limit (gamma + 1)/(gamma - 1) without cancelling.
long double FreeStreamSpeed(long double mach, long double gamma)
{
    const long double m2 = mach * mach;
    return fp::Sqrt(fp::Div(m2 * (gamma + 1.0L), 2.0L + (gamma - 1.0L) * m2));
}

// The ray just behind the shock of angle beta: the tangential speed passes
// unchanged, the normal one falls by the density ratio.
ConicalRay RayBehindShock(long double mach, long double beta, long double gamma)
{
    const long double v1 = FreeStreamSpeed(mach, gamma);
    const ShockJump jump = JumpAcross(mach, beta, gamma);
    return {beta, v1 * std::cos(beta), -fp::Div(v1 * std::sin(beta), jump.DensityRatio)};
}

// The golden section's share of an interval.
constexpr long double kGolden = 0.381966011250105151795413165634361883L;

// Brent's minimisation (golden sections and parabolas) of -theta c(beta) on
// [lo, hi]; beta to a few parts in 1e10, theta c then to the last digits,
// as the curve is flat at its top.
MaxCone MaximiseCone(long double mach, long double gamma, long double lo, long double hi)
{
    const auto cone = [&](long double beta) { return -ConeCarriedBy(mach, beta, gamma).ConeAngle; };
    const long double tolerance = 1e-10L;
    long double x = lo + kGolden * (hi - lo);
    long double w = x, v = x;
    long double fx = cone(x);
    long double fw = fx, fv = fx;
    long double d = 0, e = 0;
    for (int i = 0; i < 200; ++i) {
        const long double mid = (lo + hi) / 2.0L;
        const long double tol1 = tolerance * std::fabs(x) + 1e-20L;
        const long double tol2 = 2.0L * tol1;
        if (std::fabs(x - mid) <= tol2 - (hi - lo) / 2.0L)
            break;
        bool golden = true;
        if (std::fabs(e) > tol1) {
            const long double r = (x - w) * (fx - fv);
            long double q = (x - v) * (fx - fw);
            long double p = (x - v) * q - (x - w) * r;
            q = 2.0L * (q - r);
            if (q > 0.0L)
                p = -p;
            q = std::fabs(q);
            const long double eOld = e;
            e = d;
            if (std::fabs(p) < std::fabs(q * eOld / 2.0L) && p > q * (lo - x) && p < q * (hi - x)) {
                d = p / q;
                const long double u = x + d;
                if (u - lo < tol2 || hi - u < tol2)
                    d = x < mid ? tol1 : -tol1;
                golden = false;
            }
        }
        if (golden) {
            e = (x >= mid ? lo : hi) - x;
            d = kGolden * e;
        }
        const long double u = std::fabs(d) >= tol1 ? x + d : x + (d > 0.0L ? tol1 : -tol1);
        const long double fu = cone(u);
        if (fu <= fx) {
            (u >= x ? lo : hi) = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            (u < x ? lo : hi) = u;
            if (fu <= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
    return {-fx, x};
}

// The weak shock of the cone theta c <= the largest: the root of
// theta c(beta) - theta c between the Mach angle and hi, by regula falsi
// with the Illinois halving, down to adjacent long doubles.
long double ShockAngleOfCone(long double mach, long double coneAngle, long double gamma, long double lo, long double hi)
{
    const auto excess = [&](long double beta) { return ConeCarriedBy(mach, beta, gamma).ConeAngle - coneAngle; };
    long double fLo = -coneAngle;
    long double fHi = excess(hi);
    if (fHi <= 0.0L)
        return hi;
    int side = 0;
    for (int i = 0; i < 200; ++i) {
        long double x = hi - fHi * (hi - lo) / (fHi - fLo);
        if (!(x > lo && x < hi))
            x = lo + (hi - lo) / 2.0L;
        if (x <= lo || x >= hi)
            break;
        const long double fx = excess(x);
        if (fx == 0.0L)
            return x;
        if (fx < 0.0L) {
            lo = x;
            fLo = fx;
            if (side == -1)
                fHi /= 2.0L;
            side = -1;
        } else {
            hi = x;
            fHi = fx;
            if (side == 1)
                fLo /= 2.0L;
            side = 1;
        }
        if (hi - lo <= 2.0L * std::numeric_limits<long double>::epsilon() * hi)
            break;
    }
    return std::fabs(fLo) <= std::fabs(fHi) ? lo : hi;
}

// The state on the surface, isentropic from the state behind the shock.
ConeSurface SurfaceOf(long double mach, long double gamma, const ConicalShock& shock, const ShockJump& jump,
                      long double surfaceSpeed)
{
    // a^2 / a*^2 = (gamma + 1)/2 - (gamma - 1)/2 V^2 on the surface; in the
    // free stream (gamma + 1) / (2 + (gamma - 1) M1^2), without cancelling.
    const long double a2Surface = (gamma + 1.0L) / 2.0L - (gamma - 1.0L) / 2.0L * surfaceSpeed * surfaceSpeed;
    const long double a2Free = fp::Div(gamma + 1.0L, 2.0L + (gamma - 1.0L) * mach * mach);
    ConeSurface s;
    s.Mach = fp::Div(surfaceSpeed, fp::Sqrt(a2Surface));
    const IsentropicRatios fromShock = IsentropicChange(shock.Mach, s.Mach, gamma);
    s.PressureRatio = jump.PressureRatio * fromShock.Pressure;
    s.DensityRatio = jump.DensityRatio * fromShock.Density;
    s.TemperatureRatio = fp::Div(a2Surface, a2Free);
    s.PressureCoefficient = fp::Div(s.PressureRatio - 1.0L, gamma * mach * mach / 2.0L);
    return s;
}

std::optional<WedgeBeside> WedgeOf(long double mach, long double halfAngle, long double gamma)
{
    const std::optional<long double> beta = ShockAngleFor(mach, halfAngle, gamma, ShockBranch::Weak);
    if (!beta)
        return std::nullopt;
    const ShockJump jump = JumpAcross(mach, *beta, gamma);
    return WedgeBeside{*beta, jump.PressureRatio, jump.DownstreamMach};
}

// theta c max grows with M1 towards its limit; the least M1 whose largest
// cone reaches theta c, by bisection in ln(M1 - 1); empty when even M1 =
// 1e6 does not carry it.
std::optional<long double> LeastAttachedMachOfCone(long double coneAngle, long double gamma)
{
    const auto reaches = [&](long double logExcess) {
        return MaxConeAngle(1.0L + std::exp(logExcess), gamma).ConeAngle >= coneAngle;
    };
    long double lo = -40.0L, hi = std::log(1e6L);
    if (!reaches(hi))
        return std::nullopt;
    if (reaches(lo))
        return 1.0L + std::exp(lo);
    while (hi - lo > 1e-16L * std::fabs(hi) + 1e-18L) {
        const long double mid = lo + (hi - lo) / 2.0L;
        if (mid <= lo || mid >= hi)
            break;
        (reaches(mid) ? hi : lo) = mid;
    }
    return 1.0L + std::exp(hi);
}

}  // namespace

ConeOfShock ConeCarriedBy(long double mach, long double beta, long double gamma)
{
    const long double mu = MachAngle(mach);
    if (beta <= mu)
        return {0.0L, FreeStreamSpeed(mach, gamma)};
    const ConicalRay surface = IntegrateToSurface(RayBehindShock(mach, beta, gamma), gamma).Surface;
    return {surface.Ray, surface.RadialSpeed};
}

std::vector<ConicalRay> ConicalFieldBehind(long double mach, long double beta, long double gamma)
{
    std::vector<ConicalRay> rays;
    if (beta <= MachAngle(mach)) {
        const long double v1 = FreeStreamSpeed(mach, gamma);
        const long double mu = MachAngle(mach);
        rays.push_back({mu, v1 * std::cos(mu), -v1 * std::sin(mu)});
        return rays;
    }
    IntegrateToSurface(RayBehindShock(mach, beta, gamma), gamma, &rays);
    return rays;
}

MaxCone MaxConeAngle(long double mach, long double gamma)
{
    return MaximiseCone(mach, gamma, MachAngle(mach), kHalfPi * 0.999L);
}

ConeAnswer SolveCone(const ConeProblem& problem)
{
    ConeAnswer answer;
    answer.Reason = FreeStreamFault<NoConeReason>(problem.Stream);
    if (answer.Reason)
        return answer;
    if (!(problem.ConeAngleDegrees >= 0.0L && problem.ConeAngleDegrees < 90.0L)) {
        answer.Reason = NoConeReason::ConeAngleOutOfRange;
        return answer;
    }
    const long double mach = MachOf(problem.Stream);
    const long double gamma = problem.Stream.Gamma;
    ConeFlow flow;
    flow.Mach = mach;
    flow.Gamma = gamma;
    flow.ConeAngle = Radians(problem.ConeAngleDegrees);
    const MaxCone max = MaxConeAngle(mach, gamma);
    flow.MaxConeAngle = max.ConeAngle;
    flow.Detached = flow.ConeAngle > max.ConeAngle;
    flow.Wedge = WedgeOf(mach, flow.ConeAngle, gamma);
    if (flow.Detached) {
        flow.LeastAttachedMach = LeastAttachedMachOfCone(flow.ConeAngle, gamma);
        answer.Reason = NoConeReason::ShockDetached;
        answer.Cone = flow;
        return answer;
    }
    const long double mu = MachAngle(mach);
    // The cone's shock is weaker than the wedge's of the same half-angle.
    const long double hi = flow.Wedge ? std::min(flow.Wedge->ShockAngle, max.ShockAngle) : max.ShockAngle;
    const long double beta = flow.ConeAngle == 0.0L ? mu : ShockAngleOfCone(mach, flow.ConeAngle, gamma, mu, hi);
    const ShockJump jump = JumpAcross(mach, beta, gamma);
    ConicalShock shock;
    shock.ShockAngle = beta;
    shock.Deflection = DeflectionOf(mach, beta, gamma);
    shock.Mach = jump.DownstreamMach;
    shock.PressureRatio = jump.PressureRatio;
    const long double surfaceSpeed = ConeCarriedBy(mach, beta, gamma).SurfaceSpeed;
    flow.Shock = shock;
    flow.Surface = SurfaceOf(mach, gamma, shock, jump, surfaceSpeed);
    answer.Cone = flow;
    return answer;
}

}  // namespace lambrika
