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

// The change per unit of beta of the ray behind the shock (its Ray part
// unused): the density ratio rises with the normal Mach number M1 sin beta.
ConicalRay RayChangeBehindShock(long double mach, long double beta, long double gamma)
{
    const long double v1 = FreeStreamSpeed(mach, gamma);
    const long double density = JumpAcross(mach, beta, gamma).DensityRatio;
    const long double s = std::sin(beta);
    const long double c = std::cos(beta);
    const long double normal2 = mach * mach * s * s;
    const long double under = 2.0L + (gamma - 1.0L) * normal2;
    const long double densityChange = fp::Div(4.0L * (gamma + 1.0L) * mach * mach * s * c, under * under);
    return {1.0L, -v1 * s, -v1 * fp::Div(c * density - s * densityChange, density * density)};
}

// The Mach cone is a singular point of the equation (0/0 on its ray); a
// shock whose normal Mach number exceeds 1 by no more than the rounding of
// its sine is taken as the Mach wave itself.
bool IsMachWave(long double mach, long double beta)
{
    return mach * std::sin(beta) - 1.0L <= 16.0L * std::numeric_limits<long double>::epsilon();
}

// The precision of a search's first iterations. Within 1e-6 of M1 = 1 the
// shock angles crowd below 90 degrees and the cones are slender, and a
// coarse step can carry the flow past the axis: the searches run at full
// precision there.
long double SearchPrecision(long double mach) { return mach - 1.0L < 1e-6L ? kFullPrecision : kSearchPrecision; }

// theta c of the shock angle beta, to the given precision; 0 at and below
// the Mach angle (the Mach cone).
long double ConeAngleOf(long double mach, long double beta, long double gamma, long double tolerance)
{
    if (IsMachWave(mach, beta))
        return 0.0L;
    const ConicalIntegration flow = IntegrateToSurface(RayBehindShock(mach, beta, gamma), gamma, nullptr, tolerance);
    return flow.Reached ? flow.Surface.Ray : 0.0L;
}

// The golden section's share of an interval.
constexpr long double kGolden = 0.381966011250105151795413165634361883L;

// Brent's minimisation (golden sections and parabolas) of -theta c(beta) on
// [lo, hi] with the coarse integration, to a few parts in 1e6 of the
// interval.
long double RoughTopOfCone(long double mach, long double gamma, long double lo, long double hi)
{
    const auto cone = [&](long double beta) { return -ConeAngleOf(mach, beta, gamma, SearchPrecision(mach)); };
    // In parts of the interval, which close to M1 = 1 is a sliver below
    // 90 degrees.
    const long double tolerance = 2e-6L * (hi - lo);
    long double x = lo + kGolden * (hi - lo);
    long double w = x, v = x;
    long double fx = cone(x);
    long double fw = fx, fv = fx;
    long double d = 0, e = 0;
    for (int i = 0; i < 200; ++i) {
        const long double mid = (lo + hi) / 2.0L;
        const long double tol1 = tolerance;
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
    return x;
}

// The top of theta c(beta): the coarse search, then the vertex of the
// parabola through three full-precision points about it. The curve is flat
// there, so beta is good to about 1e-9 and theta c to the last digits.
MaxCone MaximiseCone(long double mach, long double gamma, long double lo, long double hi)
{
    const long double rough = RoughTopOfCone(mach, gamma, lo, hi);
    const long double d = 1e-5L * (hi - lo);
    const long double left = ConeAngleOf(mach, rough - d, gamma, kFullPrecision);
    const long double mid = ConeAngleOf(mach, rough, gamma, kFullPrecision);
    const long double right = ConeAngleOf(mach, rough + d, gamma, kFullPrecision);
    const long double curvature = (left - mid) + (right - mid);
    long double top = rough;
    if (curvature < 0.0L)
        top = rough + d * std::clamp((left - right) / (2.0L * curvature), -1.0L, 1.0L);
    const long double height = top == rough ? mid : ConeAngleOf(mach, top, gamma, kFullPrecision);
    if (height >= mid)
        return {height, top};
    return {mid, rough};
}

// The hypersonic similarity law of slender cones, sin beta = sin theta c
// sqrt((gamma + 1)/2 + 1/(M1 sin theta c)^2): within a few per cent of the
// shock angle, a start for the search.
long double SimilarShockAngle(long double mach, long double coneAngle, long double gamma)
{
    const long double s = std::sin(coneAngle);
    const long double k = mach * s;
    const long double sinBeta = s * std::sqrt((gamma + 1.0L) / 2.0L + 1.0L / (k * k));
    return sinBeta < 1.0L ? std::asin(sinBeta) : kHalfPi;
}

struct ConeRoot {
    long double ShockAngle = 0;
    long double Excess = 0;        // theta c(beta) less the cone asked for
    long double Slope = 0;         // d theta c / du from the last two points
    long double SurfaceSpeed = 0;  // Vc / a*
    long double Root = 0;          // u = (beta - mu)^(1/4)
};

// theta c grows like (beta - mu)^(1/4) from the Mach cone: in u = (beta -
// mu)^(1/4) the curve is smooth from u = 0 on, and the secant method needs
// a few steps for a slender cone where in beta it needed a dozen.
struct ConeOfRoot {
    long double Mach = 0;
    long double ConeAngle = 0;
    long double Gamma = 0;
    long double MachAngle = 0;

    // The search's variable: u, or beta itself at full precision, where the
    // last digits are those of beta.
    bool ByRoot = true;

    long double ShockAngleOf(long double u) const { return ByRoot ? MachAngle + (u * u) * (u * u) : u; }
    long double ShockStep(long double u, long double du) const
    {
        return ByRoot ? 4.0L * u * u * u * std::fabs(du) : std::fabs(du);
    }

    ConeRoot At(long double u, long double tolerance) const
    {
        const long double beta = ShockAngleOf(u);
        if (IsMachWave(Mach, beta))
            return ConeRoot{beta, -ConeAngle, 0, FreeStreamSpeed(Mach, Gamma), u};
        const ConicalIntegration flow =
            IntegrateToSurface(RayBehindShock(Mach, beta, Gamma), Gamma, nullptr, tolerance);
        return ConeRoot{beta, (flow.Reached ? flow.Surface.Ray : 0.0L) - ConeAngle, 0, flow.Surface.RadialSpeed, u};
    }
};

// The secant method on theta c(u) = theta c from two starting points, kept
// inside the bracket [lo, hi] (theta c(lo) < theta c <= theta c(hi)) by
// bisection whenever a step would leave it, until the step is below
// stop.InRoot times u or its step in beta (4 u^3 du) below stop.InShock
// times beta.
struct SecantStop {
    long double InRoot = 0;
    long double InShock = 0;
};
ConeRoot SecantOnCone(const ConeOfRoot& cone, long double& lo, long double& hi, long double x0, long double x1,
                      long double tolerance, SecantStop stop)
{
    const auto narrow = [&](const ConeRoot& r) { (r.Excess < 0.0L ? lo : hi) = r.Root; };
    ConeRoot a = cone.At(x0, tolerance);
    narrow(a);
    ConeRoot b = cone.At(x1, tolerance);
    narrow(b);
    const auto small = [&](const ConeRoot& at, long double du) {
        return std::fabs(du) <= stop.InRoot * at.Root || cone.ShockStep(at.Root, du) <= stop.InShock * at.ShockAngle;
    };
    for (int i = 0; i < 100 && b.Excess != 0.0L; ++i) {
        long double next = b.Root;
        const bool secant = b.Excess != a.Excess;
        if (secant)
            next -= b.Excess * (b.Root - a.Root) / (b.Excess - a.Excess);
        // A secant step this small ends the search even where it would
        // leave the bracket, which then has closed on b to the rounding.
        if (secant && small(b, next - b.Root)) {
            // The step's end is the better shock angle; the surface moves
            // with it by a part in 1e19, within its own rounding.
            if (next >= lo && next <= hi) {
                b.Root = next;
                b.ShockAngle = cone.ShockAngleOf(next);
            }
            break;
        }
        if (!(next > lo && next < hi))
            next = lo + (hi - lo) / 2.0L;
        if (small(b, hi - lo))
            break;
        a = b;
        b = cone.At(next, tolerance);
        narrow(b);
    }
    if (b.Root != a.Root)
        b.Slope = (b.Excess - a.Excess) / (b.Root - a.Root);
    return b;
}

// The farthest a single Newton step may go, as a share of beta - mu, for
// its end to be trusted to the rounding without a second integration (the
// error after it goes like the step squared).
constexpr long double kNewtonReach = 1e-7L;

// The weak shock of the cone theta c <= the largest, between the Mach angle
// and hi: the coarse search from the similarity law's shock, then one
// Newton step at full precision from its result, or where that step is
// long the secant method from it and one step further by its slope, down
// to the last digits.
ConeRoot ShockOfCone(long double mach, long double coneAngle, long double gamma, long double mu, long double hi)
{
    const ConeOfRoot cone{mach, coneAngle, gamma, mu};
    const auto rootOf = [mu](long double beta) { return std::sqrt(std::sqrt(std::max(beta - mu, 0.0L))); };
    long double lo = 0.0L;
    long double top = rootOf(hi);
    const long double guess =
        std::clamp(SimilarShockAngle(mach, coneAngle, gamma), mu + (hi - mu) / 1024.0L, hi - (hi - mu) / 1024.0L);
    const long double u0 = rootOf(guess);
    const ConeRoot rough = SecantOnCone(cone, lo, top, u0, 0.98L * u0, SearchPrecision(mach), {1e-9L, 0.0L});
    // At full precision in beta, from the coarse root and one step further
    // by its slope (d theta c / d beta = slope in u / (4 u^3)).
    ConeOfRoot fine = cone;
    fine.ByRoot = false;
    const long double from = rough.ShockAngle;
    long double next = from;
    const long double slope = rough.Slope / (4.0L * rough.Root * rough.Root * rough.Root);
    if (slope > 0.0L && std::isfinite(slope))
        next -= rough.Excess / slope;
    if (!(next > mu && next < hi) || next == from)
        next = from - std::min(1e-9L * from, (from - mu) / 2.0L);
    // One Newton step at full precision with the variational equation's
    // slope: the coarse root is good to some 1e-11, so the step's end is
    // good to the rounding, and so is the surface speed moved with it.
    if (!IsMachWave(mach, from)) {
        const ConicalSensitivity exact = IntegrateWithSensitivity(
            RayBehindShock(mach, from, gamma), RayChangeBehindShock(mach, from, gamma), gamma, kFullPrecision);
        const long double excess = exact.Flow.Surface.Ray - coneAngle;
        const long double step = exact.RayPerShock > 0.0L ? -excess / exact.RayPerShock : kHalfPi;
        if (exact.Flow.Reached && std::isfinite(step) && std::fabs(step) <= kNewtonReach * (from - mu) &&
            from + step < hi) {
            ConeRoot root;
            root.ShockAngle = from + step;
            root.Excess = 0.0L;
            root.Slope = rough.Slope;
            root.SurfaceSpeed = exact.Flow.Surface.RadialSpeed + exact.SpeedPerShock * step;
            root.Root = rootOf(root.ShockAngle);
            return root;
        }
    }
    // The coarse bracket holds only to the coarse precision: full precision
    // starts afresh.
    lo = mu;
    top = hi;
    const long double stop = 2.0L * std::numeric_limits<long double>::epsilon();
    return SecantOnCone(fine, lo, top, from, next, kFullPrecision, {0.0L, stop});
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
// cone reaches theta c, by regula falsi with the Illinois halving in
// ln(M1 - 1) from M1 = 1 + 1e-10, to about 1e-15 of M1; empty when even
// M1 = 1e6 does not carry it. The stream's own M1, whose largest cone
// (given) falls short of theta c, bounds the search from below.
// Regula falsi with the Illinois halving on [lo, hi], f(lo) < 0 <= f(hi),
// until the bracket is below width.
template <class Excess>
void NarrowBracket(const Excess& f, long double& lo, long double fLo, long double& hi, long double fHi,
                   long double width)
{
    int side = 0;
    for (int i = 0; i < 200 && hi - lo > width; ++i) {
        long double x = hi - fHi * (hi - lo) / (fHi - fLo);
        if (!(x > lo && x < hi))
            x = lo + (hi - lo) / 2.0L;
        const long double fx = f(x);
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
    }
}

// The largest cone to the coarse precision, its coarse top alone: good to
// some 1e-11, at a third of the full search's cost.
long double RoughLargestCone(long double mach, long double gamma)
{
    const long double mu = MachAngle(mach);
    const long double top = RoughTopOfCone(mach, gamma, mu, mu + (kHalfPi - mu) * 0.999L);
    return ConeAngleOf(mach, top, gamma, SearchPrecision(mach));
}

std::optional<long double> LeastAttachedMachOfCone(long double coneAngle, long double gamma, long double mach,
                                                   long double largestAtMach)
{
    const auto excess = [&](long double logExcess) {
        return MaxConeAngle(1.0L + std::exp(logExcess), gamma).ConeAngle - coneAngle;
    };
    const auto roughExcess = [&](long double logExcess) {
        return RoughLargestCone(1.0L + std::exp(logExcess), gamma) - coneAngle;
    };
    // Below M1 = 1 + 1e-10 (a largest cone of 0.00045 degrees) the shock angles
    // lie too close to 90 degrees for the equation's rounding.
    long double lo = std::log(1e-6L), hi = std::log(1e6L);
    long double fHi = excess(hi);
    if (fHi < 0.0L)
        return std::nullopt;
    const bool fromStream = mach - 1.0L > 1e-6L && mach < 1e6L;
    if (fromStream)
        lo = std::log(mach - 1.0L);
    long double fLo = fromStream ? largestAtMach - coneAngle : excess(lo);
    if (fLo >= 0.0L) {
        // Only a cone below 0.045 degrees: the searches there run at full
        // precision, so the sliver is opened only for it.
        hi = lo;
        fHi = fLo;
        lo = std::log(1e-10L);
        fLo = excess(lo);
        if (fLo >= 0.0L)
            return 1.0L + std::exp(lo);
    }
    // Coarse to 1e-9 of ln(M1 - 1), then at full precision in a bracket
    // of 2e-8 about it, wide enough for the coarse largest cone's error
    // (1e-11 of an angle that grows by a tenth per unit of ln(M1 - 1));
    // where that bracket does not hold the root, over the whole one.
    long double roughLo = lo, roughHi = hi;
    NarrowBracket(roughExcess, roughLo, fLo, roughHi, fHi, 1e-9L);
    const long double fineLo = std::max(lo, roughLo - 1e-8L);
    const long double fineHi = std::min(hi, roughHi + 1e-8L);
    const long double fFineLo = fineLo == lo ? fLo : excess(fineLo);
    const long double fFineHi = fineHi == hi ? fHi : excess(fineHi);
    if (fFineLo < 0.0L && fFineHi >= 0.0L) {
        lo = fineLo;
        hi = fineHi;
        NarrowBracket(excess, lo, fFineLo, hi, fFineHi, 1e-15L);
    } else {
        NarrowBracket(excess, lo, fLo, hi, fHi, 1e-15L);
    }
    return 1.0L + std::exp(hi);
}

// SolveCone with the stream's largest cone given, which a good stream and
// angle have.
ConeAnswer SolveWithLargest(const ConeProblem& problem, const std::optional<MaxCone>& largest);

}  // namespace

ConeOfShock ConeCarriedBy(long double mach, long double beta, long double gamma)
{
    if (IsMachWave(mach, beta))
        return {0.0L, FreeStreamSpeed(mach, gamma)};
    if (beta >= kHalfPi)
        return {0.0L, -RayBehindShock(mach, kHalfPi, gamma).NormalSpeed};
    const ConicalIntegration flow = IntegrateToSurface(RayBehindShock(mach, beta, gamma), gamma);
    return {flow.Reached ? flow.Surface.Ray : 0.0L, flow.Surface.RadialSpeed};
}

std::vector<ConicalRay> ConicalFieldBehind(long double mach, long double beta, long double gamma)
{
    std::vector<ConicalRay> rays;
    if (IsMachWave(mach, beta)) {
        const long double v1 = FreeStreamSpeed(mach, gamma);
        const long double mu = MachAngle(mach);
        rays.push_back({mu, v1 * std::cos(mu), -v1 * std::sin(mu)});
        rays.push_back({0.0L, v1, 0.0L});
        return rays;
    }
    // Behind the normal shock the flow is uniform again, along the axis.
    if (beta >= kHalfPi) {
        const long double v2 = -RayBehindShock(mach, kHalfPi, gamma).NormalSpeed;
        rays.push_back({kHalfPi, 0.0L, -v2});
        rays.push_back({0.0L, v2, 0.0L});
        return rays;
    }
    IntegrateToSurface(RayBehindShock(mach, beta, gamma), gamma, &rays);
    return rays;
}

MaxCone MaxConeAngle(long double mach, long double gamma)
{
    // The top lies well inside (mu, pi/2); close to pi/2 the cone is again
    // slender.
    const long double mu = MachAngle(mach);
    return MaximiseCone(mach, gamma, mu, mu + (kHalfPi - mu) * 0.999L);
}

ConeStreamSolver::ConeStreamSolver(const FreeStream& stream) : m_stream(stream)
{
    if (!FreeStreamFault<NoConeReason>(stream))
        m_largest = MaxConeAngle(MachOf(stream), stream.Gamma);
}

ConeAnswer SolveCone(const ConeProblem& problem)
{
    // The stream's faults first, so that a bad stream costs no largest cone.
    if (FreeStreamFault<NoConeReason>(problem.Stream) ||
        !(problem.ConeAngleDegrees >= 0.0L && problem.ConeAngleDegrees < 90.0L))
        return SolveWithLargest(problem, std::nullopt);
    return ConeStreamSolver(problem.Stream).Solve(problem.ConeAngleDegrees);
}

ConeAnswer ConeStreamSolver::Solve(long double coneAngleDegrees) const
{
    return SolveWithLargest({m_stream, coneAngleDegrees}, m_largest);
}

namespace {

ConeAnswer SolveWithLargest(const ConeProblem& problem, const std::optional<MaxCone>& largest)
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
    const MaxCone max = largest.value();
    flow.MaxConeAngle = max.ConeAngle;
    flow.Detached = flow.ConeAngle > max.ConeAngle;
    flow.Wedge = WedgeOf(mach, flow.ConeAngle, gamma);
    if (flow.Detached) {
        flow.LeastAttachedMach = LeastAttachedMachOfCone(flow.ConeAngle, gamma, mach, max.ConeAngle);
        answer.Reason = NoConeReason::ShockDetached;
        answer.Cone = flow;
        return answer;
    }
    const long double mu = MachAngle(mach);
    if (flow.ConeAngle == 0.0L) {
        // The Mach cone: the free stream itself, exactly, on both sides.
        flow.Shock = ConicalShock{mu, 0.0L, mach, 1.0L};
        flow.Surface = ConeSurface{mach, 1.0L, 1.0L, 1.0L, 0.0L};
        answer.Cone = flow;
        return answer;
    }
    // The cone's shock is weaker than the wedge's of the same half-angle.
    long double hi = max.ShockAngle;
    if (flow.Wedge && flow.Wedge->ShockAngle > mu)
        hi = std::min(hi, flow.Wedge->ShockAngle);
    const ConeRoot root = ShockOfCone(mach, flow.ConeAngle, gamma, mu, hi);
    const long double beta = root.ShockAngle;
    if (IsMachWave(mach, beta)) {
        // A cone below the precision of its shock angle: the Mach cone.
        flow.Shock = ConicalShock{beta, 0.0L, mach, 1.0L};
        flow.Surface = ConeSurface{mach, 1.0L, 1.0L, 1.0L, 0.0L};
        answer.Cone = flow;
        return answer;
    }
    const ShockJump jump = JumpAcross(mach, beta, gamma);
    ConicalShock shock;
    shock.ShockAngle = beta;
    shock.Deflection = DeflectionOf(mach, beta, gamma);
    shock.Mach = jump.DownstreamMach;
    shock.PressureRatio = jump.PressureRatio;
    const long double surfaceSpeed = root.SurfaceSpeed;
    flow.Shock = shock;
    flow.Surface = SurfaceOf(mach, gamma, shock, jump, surfaceSpeed);
    answer.Cone = flow;
    return answer;
}

}  // namespace

}  // namespace lambrika
