#include "core/prandtl_meyer.h"

#include "core/constants.h"
#include "core/exact_shock.h"

#include <cfloat>
#include <cmath>

namespace lambrika {

namespace {

// With a^2 = (g-1)/(g+1) and x = sqrt(M^2 - 1), nu = atan(a x)/a - atan(x).
// 1 - a^2 = 2/(g+1) and 1 - a are formed directly: from a rounded a^2 they
// would lose their digits when gamma is large and a nears 1.
struct Gas {
    long double A2 = 0;
    long double A = 0;
    long double OneLessA2 = 0;
    long double OneLessA = 0;
    long double NuMax = 0;
};

Gas GasOf(long double gamma)
{
    Gas g;
    g.A2 = (gamma - 1.0L) / (gamma + 1.0L);
    g.A = std::sqrt(g.A2);
    g.OneLessA2 = 2.0L / (gamma + 1.0L);
    g.OneLessA = g.OneLessA2 / (1.0L + g.A);
    g.NuMax = kHalfPi * g.OneLessA / g.A;
    return g;
}

// The two arctangents cancel to nu ~ (1 - a^2) x^3 / 3 as x shrinks, so
// small x takes the series sum (-1)^(k+1) (1 - a^2k) x^(2k+1) / (2k+1), whose
// coefficients 1 - a^2k = (1 - a^2) + a^2 (1 - a^2(k-1)) are built without
// cancellation. Above x = 0.1 the cancellation costs at most a few hundred
// units of the last place. When a nears 1 (large gamma) the two arctangents
// also cancel at large x; writing nu as
// ((1-a)/a) (atan x - atan((1-a) x / (1 + a x^2)) / (1-a))
// leaves a difference that does not grow with gamma.
long double NuOfX(long double x, const Gas& g)
{
    if (std::isinf(x))
        return g.NuMax;
    if (x <= 0.1L) {
        const long double x2 = x * x;
        long double power = x * x2;
        long double coefficient = g.OneLessA2;
        long double sum = 0.0L;
        for (int k = 1;; ++k) {
            const long double term = coefficient * power / (2 * k + 1);
            sum += (k % 2 == 1) ? term : -term;
            if (term <= sum * (LDBL_EPSILON / 16.0L))
                break;
            power *= x2;
            coefficient = g.OneLessA2 + g.A2 * coefficient;
        }
        return sum;
    }
    if (g.A2 <= 1.0L / 3.0L)
        return std::atan(g.A * x) / g.A - std::atan(x);
    const long double b = g.OneLessA;
    return b / g.A * (std::atan(x) - std::atan(b * x / (1.0L + g.A * x * x)) / b);
}

// d nu / d ln x = (1 - a^2) x^3 / ((1 + a^2 x^2)(1 + x^2)).
long double SlopeOfX(long double x, const Gas& g)
{
    return g.OneLessA2 * x * x * x / ((1.0L + g.A2 * x * x) * (1.0L + x * x));
}

// d ln(slope) / d ln x = 3 - 2 a^2 x^2 / (1 + a^2 x^2) - 2 x^2 / (1 + x^2):
// the curvature of nu in ln x, relative to the slope.
long double SlopeGrowthOfX(long double x, const Gas& g)
{
    const long double x2 = x * x;
    return 3.0L - 2.0L * g.A2 * x2 / (1.0L + g.A2 * x2) - 2.0L * x2 / (1.0L + x2);
}

// x = sqrt(M^2 - 1) of 0 < nu < nu max.
//
// nu <= (1 - a^2) x^3 / 3 and nu max - nu <= (1/a^2 - 1) / x hold for every
// x (the slope is below both bounds' slopes), so the root lies between
// xs = (3 nu / (1 - a^2))^(1/3) and xl = (1/a^2 - 1) / (nu max - nu), and
// each bound is the root's asymptote at its end. Where the root stands
// between them, measured in ln x, hardly depends on gamma: close to
// 1 - (1 - nu/nu max)^3 for gamma from 1.01 to 1e6. From that start the
// steps in ln x, on ln nu up to nu max / 2 and on ln(nu max - nu) above,
// are Halley's: each residual is nearly linear in ln x over its half, and
// its curvature costs no further arctangent, so the error shrinks to its
// cube at each step and three evaluations of nu are usually all. A step
// that would leave the bracket kept from the evaluations falls back to
// halving it, and one whose curvature term is out of hand to Newton's.
long double XOfNu(long double nu, const Gas& g)
{
    const long double remaining = g.NuMax - nu;
    const long double xs = std::cbrt(3.0L * nu / g.OneLessA2);
    // Below this x, M = sqrt(1 + x^2) rounds to 1 whatever x is.
    if (xs < 1e-10L)
        return xs;
    const long double xl = g.OneLessA2 / g.A2 / remaining;
    const long double share = nu / g.NuMax;
    const long double w = 1.0L - (1.0L - share) * (1.0L - share) * (1.0L - share);
    long double x = std::exp((1.0L - w) * std::log(xs) + w * std::log(xl));
    long double lo = xs / 2.0L, hi = 2.0L * xl;
    const bool upper = share > 0.5L;
    // A Halley step of s leaves an error of about s^3, a Newton step s^2.
    // Close to nu max the rounding of nu max - nu, relative to that
    // difference, is noise in the residual that no step can remove.
    const long double noise = upper ? 64.0L * LDBL_EPSILON * g.NuMax / remaining : 0.0L;
    for (int i = 0; i < 64; ++i) {
        const long double v = NuOfX(x, g);
        if (v == nu)
            return x;
        if (v < nu)
            lo = x;
        else
            hi = x;
        const long double slope = SlopeOfX(x, g);
        // Newton's step on the residual and the residual's second derivative
        // over its first, both in ln x.
        long double newton, bend;
        if (upper) {
            const long double left = g.NuMax - v;
            newton = std::log1p((nu - v) / remaining) * left / slope;
            bend = SlopeGrowthOfX(x, g) + slope / left;
        } else {
            newton = -std::log1p((v - nu) / nu) * v / slope;
            bend = SlopeGrowthOfX(x, g) - slope / v;
        }
        const long double damping = 1.0L + newton * bend / 2.0L;
        const bool halley = damping > 0.5L && damping < 2.0L;
        const long double step = halley ? newton / damping : newton;
        const long double next = x * std::exp(step);
        if (!(next >= lo && next <= hi)) {
            x = std::sqrt(lo) * std::sqrt(hi);
            continue;
        }
        x = next;
        if (std::fabs(step) < (halley ? 1e-8L : 1e-11L) + noise)
            break;
    }
    return x;
}

}  // namespace

long double PrandtlMeyerAngle(long double mach, long double gamma)
{
    return NuOfX(std::sqrt((mach - 1.0L) * (mach + 1.0L)), GasOf(gamma));
}

long double MaxPrandtlMeyerAngle(long double gamma) { return GasOf(gamma).NuMax; }

std::optional<long double> MachOfPrandtlMeyer(long double nu, long double gamma)
{
    const Gas g = GasOf(gamma);
    if (!(nu >= 0.0L && nu < g.NuMax))
        return std::nullopt;
    if (nu == 0.0L)
        return 1.0L;
    return std::hypot(1.0L, XOfNu(nu, g));
}

IsentropicRatios IsentropicChange(long double mach1, long double mach2, long double gamma)
{
    if (std::isinf(mach2))
        return {0.0L, 0.0L, 0.0L};
    // ln(T2/T1) = ln(1 + k M1^2) - ln(1 + k M2^2) with k = (gamma-1)/2; the
    // logarithms keep their digits as k shrinks, so the exponents
    // 1/(gamma-1) and gamma/(gamma-1) do not magnify a rounding of 1 + k M^2.
    const long double gm1 = gamma - 1.0L;
    const long double k = gm1 / 2.0L;
    const long double lnT = std::log1p(k * mach1 * mach1) - std::log1p(k * mach2 * mach2);
    IsentropicRatios r;
    r.Temperature = std::exp(lnT);
    r.Density = std::exp(lnT / gm1);
    // p = rho T for a perfect gas: one exponential fewer, two roundings more.
    r.Pressure = r.Density * r.Temperature;
    return r;
}

ExpansionFan ExpandThrough(long double mach, long double turn, long double gamma)
{
    ExpansionFan fan;
    fan.MachBefore = mach;
    fan.MachAngleBefore = MachAngle(mach);
    // No turn leaves the stream as it is, without the round trip through nu.
    if (turn == 0.0L && std::isfinite(mach)) {
        fan.MachAfter = mach;
        fan.MachAngleAfter = fan.MachAngleBefore;
        return fan;
    }
    const std::optional<long double> after = MachOfPrandtlMeyer(PrandtlMeyerAngle(mach, gamma) + turn, gamma);
    if (!after) {
        fan.Vacuum = true;
        fan.Ratios = {0.0L, 0.0L, 0.0L};
        return fan;
    }
    fan.MachAfter = *after;
    fan.MachAngleAfter = MachAngle(*after);
    fan.Ratios = IsentropicChange(mach, *after, gamma);
    return fan;
}

}  // namespace lambrika
