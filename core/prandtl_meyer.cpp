#include "core/prandtl_meyer.h"

#include "core/constants.h"
#include "core/exact_shock.h"

#include <cmath>
#include <limits>

namespace lambrika {

namespace {

// The functions below come in two precisions: double, to find the root
// quickly, and long double, to polish it and for every answer given out.
template <typename Real>
constexpr Real kEpsilon = std::numeric_limits<Real>::epsilon();

// With a^2 = (g-1)/(g+1) and x = sqrt(M^2 - 1), nu = atan(a x)/a - atan(x).
// 1 - a^2 = 2/(g+1) and 1 - a are formed directly: from a rounded a^2 they
// would lose their digits when gamma is large and a nears 1.
template <typename Real>
struct Gas {
    Real A2 = 0;
    Real A = 0;
    Real OneLessA2 = 0;
    Real OneLessA = 0;
    Real NuMax = 0;
};

template <typename Real>
Gas<Real> GasOf(Real gamma)
{
    Gas<Real> g;
    g.A2 = (gamma - 1) / (gamma + 1);
    g.A = std::sqrt(g.A2);
    g.OneLessA2 = 2 / (gamma + 1);
    g.OneLessA = g.OneLessA2 / (1 + g.A);
    g.NuMax = static_cast<Real>(kHalfPi) * g.OneLessA / g.A;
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
template <typename Real>
Real NuOfX(Real x, const Gas<Real>& g)
{
    if (std::isinf(x))
        return g.NuMax;
    if (x <= static_cast<Real>(0.1L)) {
        const Real x2 = x * x;
        Real power = x * x2;
        Real coefficient = g.OneLessA2;
        Real sum = 0;
        for (int k = 1;; ++k) {
            const Real term = coefficient * power / (2 * k + 1);
            sum += (k % 2 == 1) ? term : -term;
            if (term <= sum * (kEpsilon<Real> / 16))
                break;
            power *= x2;
            coefficient = g.OneLessA2 + g.A2 * coefficient;
        }
        return sum;
    }
    if (g.A2 <= static_cast<Real>(1.0L / 3.0L))
        return std::atan(g.A * x) / g.A - std::atan(x);
    const Real b = g.OneLessA;
    return b / g.A * (std::atan(x) - std::atan(b * x / (1 + g.A * x * x)) / b);
}

// d nu / d ln x = (1 - a^2) x^3 / ((1 + a^2 x^2)(1 + x^2)).
template <typename Real>
Real SlopeOfX(Real x, const Gas<Real>& g)
{
    return g.OneLessA2 * x * x * x / ((1 + g.A2 * x * x) * (1 + x * x));
}

// d ln(slope) / d ln x = 3 - 2 a^2 x^2 / (1 + a^2 x^2) - 2 x^2 / (1 + x^2):
// the curvature of nu in ln x, relative to the slope.
template <typename Real>
Real SlopeGrowthOfX(Real x, const Gas<Real>& g)
{
    const Real x2 = x * x;
    return 3 - 2 * g.A2 * x2 / (1 + g.A2 * x2) - 2 * x2 / (1 + x2);
}

// nu <= (1 - a^2) x^3 / 3 and nu max - nu <= (1/a^2 - 1) / x hold for every
// x (the slope is below both bounds' slopes), so the root of nu(x) = nu lies
// between xs = (3 nu / (1 - a^2))^(1/3) and xl = (1/a^2 - 1) / (nu max - nu),
// and each bound is the root's asymptote at its end.
template <typename Real>
struct Bracket {
    Real Small = 0;
    Real Large = 0;
};

template <typename Real>
Bracket<Real> BracketOf(Real nu, const Gas<Real>& g)
{
    return {std::cbrt(3 * nu / g.OneLessA2), g.OneLessA2 / g.A2 / (g.NuMax - nu)};
}

// Where the root stands between the bounds, measured in ln x, hardly
// depends on gamma: close to 1 - (1 - nu/nu max)^3 for gamma from 1.01 to
// 1e6.
template <typename Real>
Real BlendedStart(Real nu, const Gas<Real>& g, const Bracket<Real>& b)
{
    const Real share = nu / g.NuMax;
    const Real w = 1 - (1 - share) * (1 - share) * (1 - share);
    return std::exp((1 - w) * std::log(b.Small) + w * std::log(b.Large));
}

// x = sqrt(M^2 - 1) of 0 < nu < nu max, from the start x within the bounds.
//
// The steps in ln x, on ln nu up to nu max / 2 and on ln(nu max - nu)
// above, are Halley's: each residual is nearly linear in ln x over its
// half, and its curvature costs no further arctangent, so the error shrinks
// to its cube at each step. A step that would leave the bracket kept from
// the evaluations falls back to halving it, and one whose curvature term is
// out of hand to Newton's.
template <typename Real>
Real PolishX(Real nu, const Gas<Real>& g, const Bracket<Real>& b, Real x)
{
    const Real remaining = g.NuMax - nu;
    Real lo = b.Small / 2, hi = 2 * b.Large;
    const bool upper = nu > g.NuMax / 2;
    // A Halley step of s leaves an error of about s^3, a Newton step s^2,
    // and steps below these leave one below the precision. Close to nu max
    // the rounding of nu max - nu, relative to that difference, is noise in
    // the residual that no step can remove.
    const Real enough = std::cbrt(kEpsilon<Real>) / 16;
    const Real noise = upper ? 64 * kEpsilon<Real> * g.NuMax / remaining : 0;
    for (int i = 0; i < 64; ++i) {
        const Real v = NuOfX(x, g);
        if (v == nu)
            return x;
        if (v < nu)
            lo = x;
        else
            hi = x;
        const Real slope = SlopeOfX(x, g);
        // Newton's step on the residual and the residual's second derivative
        // over its first, both in ln x.
        Real newton, bend;
        if (upper) {
            const Real left = g.NuMax - v;
            newton = std::log1p((nu - v) / remaining) * left / slope;
            bend = SlopeGrowthOfX(x, g) + slope / left;
        } else {
            newton = -std::log1p((v - nu) / nu) * v / slope;
            bend = SlopeGrowthOfX(x, g) - slope / v;
        }
        const Real damping = 1 + newton * bend / 2;
        const bool halley = damping > static_cast<Real>(0.5) && damping < 2;
        const Real step = halley ? newton / damping : newton;
        const Real next = x * std::exp(step);
        if (!(next >= lo && next <= hi)) {
            x = std::sqrt(lo) * std::sqrt(hi);
            continue;
        }
        x = next;
        if (std::fabs(step) < (halley ? enough : std::sqrt(kEpsilon<Real>) / 32) + noise)
            break;
    }
    return x;
}

// The root is found in double, where the arctangents cost a fraction of
// theirs in long double, and polished in long double, which then takes one
// step, or two close to nu max where the double's nu max - nu is coarse.
// Should the double go astray (an x beyond its range), the long double
// starts afresh from the blended start.
long double XOfNu(long double nu, const Gas<long double>& g)
{
    const Bracket<long double> b = BracketOf(nu, g);
    // Below this x, M = sqrt(1 + x^2) rounds to 1 whatever x is.
    if (b.Small < 1e-10L)
        return b.Small;
    long double start = 0;
    const auto roughNu = static_cast<double>(nu);
    const Gas<double> rough{static_cast<double>(g.A2), static_cast<double>(g.A), static_cast<double>(g.OneLessA2),
                            static_cast<double>(g.OneLessA), static_cast<double>(g.NuMax)};
    if (roughNu > 0 && roughNu < rough.NuMax) {
        const Bracket<double> roughBracket = BracketOf(roughNu, rough);
        if (roughBracket.Small > 0 && std::isfinite(roughBracket.Large))
            start = PolishX(roughNu, rough, roughBracket, BlendedStart(roughNu, rough, roughBracket));
    }
    if (!(start >= b.Small / 2 && start <= 2 * b.Large))
        start = BlendedStart(nu, g, b);
    return PolishX(nu, g, b, start);
}

}  // namespace

long double PrandtlMeyerAngle(long double mach, long double gamma)
{
    return NuOfX(std::sqrt((mach - 1.0L) * (mach + 1.0L)), GasOf(gamma));
}

long double MaxPrandtlMeyerAngle(long double gamma) { return GasOf(gamma).NuMax; }

std::optional<long double> MachOfPrandtlMeyer(long double nu, long double gamma)
{
    const Gas<long double> g = GasOf(gamma);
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
