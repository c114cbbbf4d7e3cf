#include "core/exact_shock.h"

#include "core/constants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lambrika {

namespace {

// M^2 - 1 and M^2 sin^2(beta) - 1 are formed as products of (x - 1)(x + 1):
// the subtraction is then exact, and the small differences near M = 1 and
// near the Mach angle keep their precision.
long double SquareLessOne(long double x) { return (x - 1.0L) * (x + 1.0L); }

// The shock angle whose sine squared and cosine squared are given; both are
// formed without cancellation, so the angle is right near 90 degrees too.
long double AngleOfSquares(long double sin2, long double cos2) { return std::atan2(std::sqrt(sin2), std::sqrt(cos2)); }

// theta of the shock angle with the given sine and cosine:
// tan(theta) = 2 cot(beta) (M^2 sin^2 beta - 1) / (M^2 (gamma + cos 2 beta) + 2),
// multiplied through by sin(beta); gamma + cos 2beta = (gamma - 1) + 2 cos^2 beta.
long double DeflectionOfSinCos(long double mach, long double s, long double c, long double gamma)
{
    const long double m2 = mach * mach;
    const long double num = 2.0L * c * SquareLessOne(mach * s);
    const long double den = s * (m2 * ((gamma - 1.0L) + 2.0L * c * c) + 2.0L);
    return std::atan2(num, den);
}

// Bisection down to adjacent long doubles of an angle on [lo, hi] over which
// the deflection rises.
template <class Deflection>
long double Bisect(Deflection deflection, long double theta, long double lo, long double hi)
{
    for (;;) {
        const long double mid = lo + (hi - lo) / 2.0L;
        if (mid <= lo || mid >= hi)
            break;
        if (deflection(mid) < theta)
            lo = mid;
        else
            hi = mid;
    }
    const long double dLo = std::fabs(deflection(lo) - theta);
    const long double dHi = std::fabs(deflection(hi) - theta);
    return dLo <= dHi ? lo : hi;
}

// sin^2 and cos^2 of a shock angle. Near 90 degrees the cosine squared
// cannot be had as 1 - sin^2 without losing its digits, so it is carried
// beside the sine squared, each to its own relative precision.
struct Squares {
    long double Sin2 = 0;
    long double Cos2 = 0;
};

long double AngleOf(Squares q) { return AngleOfSquares(q.Sin2, q.Cos2); }

// The two sides of the arctangent that gives theta of the shock angle with
// the given squares, M^2 sin^2 beta - 1 given apart: near M = 1 it is far
// smaller than either term and must come from a formula without the
// cancellation.
struct Sides {
    long double Num = 0;
    long double Den = 0;
};

Sides SidesOfSquares(long double mach, Squares q, long double normalLessOne, long double gamma)
{
    return {2.0L * std::sqrt(q.Cos2) * normalLessOne,
            std::sqrt(q.Sin2) * (mach * mach * ((gamma - 1.0L) + 2.0L * q.Cos2) + 2.0L)};
}

long double DeflectionOfSquares(long double mach, Squares q, long double normalLessOne, long double gamma)
{
    const Sides sides = SidesOfSquares(mach, q, normalLessOne, gamma);
    return std::atan2(sides.Num, sides.Den);
}

// The squares of beta* with M^2 sin^2 beta* - 1.
struct MaxSquares {
    Squares At;
    long double NormalLessOne = 0;
};

MaxSquares MaxSquaresOf(long double mach, long double gamma)
{
    // sin^2 beta* = ((gamma+1)/4 M^2 - 1 + R) / (gamma M^2),
    // R = sqrt((gamma+1)((gamma+1)/16 M^4 + (gamma-1)/2 M^2 + 1)); the cosine
    // squared is 1 less that, rewritten so that its factor M^2 - 1 stands out.
    const long double m = mach * mach;
    const long double r =
        std::sqrt((gamma + 1.0L) * ((gamma + 1.0L) / 16.0L * m * m + (gamma - 1.0L) / 2.0L * m + 1.0L));
    const long double sin2 = ((gamma + 1.0L) / 4.0L * m - 1.0L + r) / (gamma * m);
    const long double a = (3.0L * gamma - 1.0L) / 4.0L * m + 1.0L;
    const long double cos2 = SquareLessOne(mach) * ((gamma - 1.0L) * m + 2.0L) / (2.0L * m * (a + r));
    // M^2 sin^2 beta* - 1 = (R - b) / gamma, b = (gamma+1)(1 - M^2/4); while b > 0
    // (M < 2) that is (gamma+1)(M^2-1) / (R + b).
    const long double b = (gamma + 1.0L) * (1.0L - m / 4.0L);
    const long double normalLessOne = b > 0.0L ? (gamma + 1.0L) * SquareLessOne(mach) / (r + b) : (r - b) / gamma;
    return {{sin2, cos2}, normalLessOne};
}

long double MaxDeflectionOf(long double mach, const MaxSquares& max, long double gamma)
{
    return DeflectionOfSquares(mach, max.At, max.NormalLessOne, gamma);
}

// The maximum deflection with the squares of beta* it comes from. The
// deflection is taken from the squares, not from the rounded beta*, whose
// sine near 90 degrees has lost the digits of M sin(beta*) - 1.
struct MaxPoint {
    DeflectionPoint Point;
    Squares At;
};

MaxPoint MaxPointOf(long double mach, long double gamma)
{
    const MaxSquares max = MaxSquaresOf(mach, gamma);
    MaxPoint p;
    p.At = max.At;
    p.Point.ShockAngle = AngleOf(p.At);
    p.Point.Deflection = MaxDeflectionOf(mach, max, gamma);
    return p;
}

// d theta max / d ln(M^2 - 1). theta does not change with beta at beta*, so
// theta max moves with M as theta(beta*, M) does at fixed beta*:
// d theta / d M^2 = 2 sin(beta) cos(beta) (gamma + 1) / (Num^2 + Den^2).
long double MaxSlope(long double mach, const MaxSquares& max, long double gamma)
{
    const Sides sides = SidesOfSquares(mach, max.At, max.NormalLessOne, gamma);
    return 2.0L * std::sqrt(max.At.Sin2 * max.At.Cos2) * (gamma + 1.0L) * SquareLessOne(mach) /
           (sides.Num * sides.Num + sides.Den * sides.Den);
}

// The least attached Mach number by Newton's method in t = ln(M^2 - 1) on
// ln(theta max / (limit - theta max)). Near M = 1 theta max grows as
// (M^2 - 1)^(3/2), near its limit it closes in as 1/M^2: the function is
// nearly straight in t at both ends, and the steps settle within a few from
// the first of those laws. t itself, though, holds M only to some |t| units
// of its last place, so once a step is below 1e-9 the last one is taken in M.
// Its last units are left to the rounding of theta max, which need not rise
// with every unit of M: the crossing is bracketed around M and bisected to
// adjacent long doubles as the bisection from M = 1 would. Empty when the
// steps do not settle or theta max cannot be told from its limit, for that
// bisection to answer.
std::optional<long double> LeastAttachedMachByNewton(long double theta, long double gamma, long double limit)
{
    constexpr long double kSqrt27 = 5.196152422706631880582339024517617101L;
    const long double target = std::log(theta / (limit - theta));
    // theta max = 4 (M^2 - 1)^(3/2) / (3 sqrt(3) (gamma + 1)) near M = 1.
    long double t = 2.0L / 3.0L * std::log(kSqrt27 * (gamma + 1.0L) * theta / 4.0L);
    long double mach = std::sqrt(1.0L + std::exp(t));
    bool close = false;
    for (int i = 0;; ++i) {
        if (i == 30 || !std::isfinite(mach))
            return std::nullopt;
        const MaxSquares max = MaxSquaresOf(mach, gamma);
        const long double deflection = MaxDeflectionOf(mach, max, gamma);
        const long double gap = limit - deflection;
        if (!(deflection > 0.0L && gap > 0.0L))
            return std::nullopt;
        const long double slope = MaxSlope(mach, max, gamma);
        if (close) {
            mach -= (deflection - theta) * SquareLessOne(mach) / (2.0L * mach * slope);
            break;
        }
        const long double step = (std::log(deflection / gap) - target) / (slope * (1.0L / deflection + 1.0L / gap));
        t -= step;
        mach = std::sqrt(1.0L + std::exp(t));
        close = std::fabs(step) <= 1e-9L * std::max(1.0L, std::fabs(t));
    }
    if (!(mach > 1.0L && mach <= 1e30L))
        return std::nullopt;
    const auto carries = [&](long double m) { return MaxDeflectionOf(m, MaxSquaresOf(m, gamma), gamma) >= theta; };
    // Steps of 1, 2, 4, ... units away from M until they cross, then halving.
    long double lo = mach, hi = mach;
    const bool up = !carries(mach);
    for (long double unit = std::nextafter(mach, 2.0L * mach) - mach;; unit *= 2.0L) {
        if (unit > 1e-12L * mach)
            return std::nullopt;
        if (up) {
            lo = hi;
            hi = mach + unit;
            if (carries(hi))
                break;
        } else {
            hi = lo;
            lo = std::max(mach - unit, 1.0L);
            if (!carries(lo))
                break;
        }
    }
    for (;;) {
        const long double mid = lo + (hi - lo) / 2.0L;
        if (mid <= lo || mid >= hi)
            return hi;
        if (carries(mid))
            hi = mid;
        else
            lo = mid;
    }
}

// A shock angle with the squares the state behind is worked from.
struct BranchShock {
    long double Beta = 0;
    Squares At;
};

BranchShock ShockOfSquares(Squares q) { return {AngleOf(q), q}; }

BranchShock ShockOfSinCos(long double beta, long double s, long double c) { return {beta, {s * s, c * c}}; }

// Squaring tan(theta) = 2 cot(beta) (M^2 x - 1) / (M^2 (gamma + 1 - 2x) + 2),
// x = sin^2 beta, y = cos^2 beta = 1 - x, and dividing by M^4 gives the cubic
//   H = 4 cos^2(theta) y P^2 - sin^2(theta) x Q^2 = 0,
//   P = x - 1/M^2,  Q = (gamma - 1) + 2y + 2/M^2.
// Its largest root is the strong shock, the middle one the weak; the least
// lies below the Mach angle, where theta(beta) < 0, and only squaring made it
// a root. H > 0 exactly where the deflection exceeds theta, between the
// weak and the strong root.
struct Cubic {
    long double W = 0;         // 1/M^2
    long double OneLessW = 0;  // 1 - 1/M^2, from M^2 - 1 without cancellation
    long double Gamma = 0;
    long double SinTheta2 = 0;
    long double CosTheta2 = 0;
};

Cubic CubicOf(long double mach, long double theta, long double gamma)
{
    const long double m2 = mach * mach;
    const long double s = std::sin(theta), c = std::cos(theta);
    return {1.0L / m2, SquareLessOne(mach) / m2, gamma, s * s, c * c};
}

// H and its first two derivatives in x at the given squares, P taken from
// whichever of them is the smaller so that it keeps its digits, with the
// size of the two terms H is the difference of, for its rounding.
struct Residual {
    long double H = 0;
    long double Dx = 0;
    long double Dxx = 0;
    long double Size = 0;
};

Residual ResidualAt(const Cubic& k, Squares at)
{
    const long double x = at.Sin2, y = at.Cos2;
    const long double pp = x <= 0.5L ? x - k.W : k.OneLessW - y;
    const long double qq = (k.Gamma - 1.0L) + 2.0L * y + 2.0L * k.W;
    const long double left = 4.0L * k.CosTheta2 * y * pp * pp;
    const long double right = k.SinTheta2 * x * qq * qq;
    Residual r;
    r.H = left - right;
    r.Dx = 4.0L * k.CosTheta2 * pp * (2.0L * y - pp) - k.SinTheta2 * qq * (qq - 4.0L * x);
    r.Dxx = 8.0L * k.CosTheta2 * (y - 2.0L * pp) + 8.0L * k.SinTheta2 * (qq - x);
    r.Size = left + right;
    return r;
}

// The weak and the strong root from the trigonometric solution of the cubic
// in y = cos^2 beta, y^3 + b y^2 + c y + d with
//   b = -(2 cos^2(theta) P0 + sin^2(theta) (1 - Q0)),
//   c = cos^2(theta) P0^2 - sin^2(theta) Q0 (4 - Q0) / 4,
//   d = -sin^2(theta) Q0^2 / 4,
// P0 = 1 - 1/M^2 and Q0 = (gamma - 1) + 2/M^2 (P and Q at y = 0). Near M = 1
// the three roots add up to about 2 P0, and these coefficients keep their
// relative precision where those of the cubic in x would bury them next to 1.
// y = t - b/3 leaves t^3 + p t + q with p = -3 r^2, whose roots are
// 2 r cos(phi/3 - 2 pi k/3), cos(phi) = -q / (2 r^3): the spurious root, the
// weak, the strong. Absolute errors of a few units of the long double
// precision beside the largest root are left for Newton's method, but where
// two roots lie close together acos spreads them to the square root of that.
class TrigonometricRoots {
public:
    // Empty when the coefficients leave no three real roots.
    static std::optional<TrigonometricRoots> Of(const Cubic& k)
    {
        const long double s2 = k.SinTheta2, c2 = k.CosTheta2, p0 = k.OneLessW;
        const long double q0 = (k.Gamma - 1.0L) + 2.0L * k.W;
        const long double b = -(2.0L * c2 * p0 + s2 * (1.0L - q0));
        const long double c = c2 * p0 * p0 - s2 * q0 * (4.0L - q0) / 4.0L;
        const long double d = -s2 * q0 * q0 / 4.0L;
        const long double b3 = b / 3.0L;
        const long double p = c - b * b3;
        const long double q = b3 * (2.0L * b3 * b3 - c) + d;
        if (!(p < 0.0L))
            return std::nullopt;
        const long double r = std::sqrt(-p / 3.0L);
        // Rounding can carry cos(phi) past 1 where two roots meet; the pair
        // is then one double root, and the third stays right.
        const long double cosPhi = -q / (2.0L * r * r * r);
        if (std::isnan(cosPhi))
            return std::nullopt;
        return TrigonometricRoots(r, std::acos(std::clamp(cosPhi, -1.0L, 1.0L)) / 3.0L, b3);
    }

    // k = 2: 2 r cos(phi/3 + 2 pi/3) = -2 r cos(phi/3 - pi/3).
    Squares Strong() const { return Of(-2.0L * m_r * std::cos(m_third - kPi / 3.0L) - m_b3); }

    // k = 1: 2 r cos(phi/3 - 2 pi/3) = 2 r sin(phi/3 - pi/6).
    Squares Weak() const { return Of(2.0L * m_r * std::sin(m_third - kPi / 6.0L) - m_b3); }

private:
    TrigonometricRoots(long double r, long double third, long double b3) : m_r(r), m_third(third), m_b3(b3) {}

    static Squares Of(long double y) { return {1.0L - y, y}; }

    long double m_r, m_third, m_b3;
};

// The weak root's x from the strong one, which leaves a quadratic for the
// weak and the spurious root; in z = x - 1/M^2 (the roots either side of the
// Mach angle) the cubic reads z^3 + bz z^2 + cz z + dz with
//   bz = -(cos^2(theta) (1 - 1/M^2) + sin^2(theta) (gamma + 1 - 1/M^2)),
//   cz = sin^2(theta) (gamma+1) (gamma + 1 - 4/M^2) / 4,
//   dz = sin^2(theta) (gamma+1)^2 / (4 M^2).
// At small theta the weak and the spurious root close in on the Mach angle,
// a pair the trigonometric solution cannot tell apart; their product
// -dz/zs and, while cz > 0, their sum (cz - product)/zs carry no
// cancellation, and the weak root is the positive root of that quadratic.
long double WeakFromStrong(const Cubic& k, Squares strong)
{
    const long double g1 = k.Gamma + 1.0L;
    const long double zs = k.OneLessW - strong.Cos2;
    const long double cz = k.SinTheta2 * g1 * (g1 - 4.0L * k.W) / 4.0L;
    const long double product = -k.SinTheta2 * g1 * g1 * k.W / 4.0L / zs;
    const long double sum = cz > 0.0L ? (cz - product) / zs : k.CosTheta2 * k.OneLessW + k.SinTheta2 * (g1 - k.W) - zs;
    const long double root = std::sqrt(sum * sum - 4.0L * product);
    const long double zw = sum > 0.0L ? (sum + root) / 2.0L : -2.0L * product / (root - sum);
    return k.W + zw;
}

// Both roots from the parabola through H at beta*, where they stand either
// side of it: close to the maximum deflection the trigonometric solution
// loses them to the double root, while the parabola gets closer the closer
// they are.
struct Pair {
    Squares Weak;
    Squares Strong;
};

Pair PairNearMax(const Cubic& k, Squares max)
{
    const Residual r = ResidualAt(k, max);
    // H + Dx dx + Dxx dx^2 / 2 = 0 with H > 0 > Dxx: one root each way, each
    // taken in the form without cancellation and the other from their product.
    const long double root = std::sqrt(r.Dx * r.Dx - 2.0L * r.H * r.Dxx);
    const long double first = (r.Dx >= 0.0L ? -r.Dx - root : root - r.Dx) / r.Dxx;
    const long double second = 2.0L * r.H / r.Dxx / first;
    const long double dWeak = std::min(first, second), dStrong = std::max(first, second);
    return {{max.Sin2 + dWeak, max.Cos2 - dWeak}, {max.Sin2 + dStrong, max.Cos2 - dStrong}};
}

// Newton's method on H, in x when the start's x is at most one half and in y
// otherwise, so that the smaller square, and with it the angle near 0 or 90
// degrees, keeps its relative precision. The root is known to lie between lo
// and hi, and the other roots beyond them. A root at an end (y = 0 for a
// strong shock at a tiny theta) can be overshot by the rounding of the step,
// so one step out is brought back to the end; a second one, or steps that do
// not settle, give up, and the caller falls back to bisection. Steps stop at
// the last few units of the variable, or, where the root is ill-conditioned
// (near the maximum), once H is within its own rounding and the step is
// still small beside the distance to either end. Near a double root H is
// within its rounding over a whole stretch holding both roots, and the
// Newton step across it means nothing.
std::optional<Squares> Polish(const Cubic& k, Squares start, Squares lo, Squares hi)
{
    constexpr long double kEps = std::numeric_limits<long double>::epsilon();
    const bool inCos = !(start.Sin2 <= 0.5L);
    const long double from = inCos ? hi.Cos2 : lo.Sin2;
    const long double to = inCos ? lo.Cos2 : hi.Sin2;
    long double u = inCos ? start.Cos2 : start.Sin2;
    if (std::isnan(u))
        return std::nullopt;
    bool broughtBack = false;
    if (!(u >= from && u <= to)) {
        broughtBack = true;
        u = u > to ? to : from;
    }
    for (int i = 0; i < 12; ++i) {
        const Residual r = ResidualAt(k, inCos ? Squares{1.0L - u, u} : Squares{u, 1.0L - u});
        const long double step = r.H / (inCos ? -r.Dx : r.Dx);
        const long double next = u - step;
        if (!(next >= from && next <= to)) {
            if (broughtBack || std::isnan(next))
                return std::nullopt;
            broughtBack = true;
            u = next > to ? to : from;
            continue;
        }
        const bool settled =
            std::fabs(step) <= 4.0L * kEps * next ||
            (std::fabs(r.H) <= 16.0L * kEps * r.Size && std::fabs(step) <= 0x1p-16L * std::min(next - from, to - next));
        if (settled)
            return inCos ? Squares{1.0L - next, next} : Squares{next, 1.0L - next};
        u = next;
    }
    return std::nullopt;
}

// The fallback of the weak branch: bisection over beta.
BranchShock BisectWeak(long double mach, long double theta, long double gamma, const MaxPoint& max)
{
    const auto deflection = [&](long double beta) { return DeflectionOf(mach, beta, gamma); };
    const long double beta = Bisect(deflection, theta, MachAngle(mach), max.Point.ShockAngle);
    return ShockOfSinCos(beta, std::sin(beta), std::cos(beta));
}

// The fallback of the strong branch, bisected as its complement
// pi/2 - beta. Long doubles near pi/2 lie 1.1e-19 apart: as gamma nears 1 the
// strong shock can stand within 1e-13 of normal, where the nearest beta
// leaves cos(beta) wrong by a part in a million, and with it V2/V1 and M2 once
// the normal part of V2 has shrunk to the same order. The complement is
// resolved relative to its own size.
BranchShock BisectStrong(long double mach, long double theta, long double gamma, const MaxPoint& max)
{
    const auto deflection = [&](long double complement) {
        return DeflectionOfSinCos(mach, std::cos(complement), std::sin(complement), gamma);
    };
    const long double complement = Bisect(deflection, theta, 0.0L, AngleOfSquares(max.At.Cos2, max.At.Sin2));
    return ShockOfSinCos(kHalfPi - complement, std::cos(complement), std::sin(complement));
}

// Both shocks for 0 <= theta <= theta max.
struct ShockPair {
    BranchShock Weak;
    BranchShock Strong;
};

ShockPair AttachedShocks(long double mach, long double theta, long double gamma, const MaxPoint& max)
{
    if (theta == 0.0L) {
        const long double m2 = mach * mach;
        return {{MachAngle(mach), {1.0L / m2, SquareLessOne(mach) / m2}}, {kHalfPi, {1.0L, 0.0L}}};
    }
    if (theta == max.Point.Deflection) {
        const BranchShock at = ShockOfSquares(max.At);
        return {at, at};
    }
    std::optional<Squares> weak, strong;
    const Cubic k = CubicOf(mach, theta, gamma);
    // Squaring forgets the sign of theta; below 0 the bisection answers as before.
    const std::optional<TrigonometricRoots> roots = theta > 0.0L ? TrigonometricRoots::Of(k) : std::nullopt;
    if (roots) {
        const Squares machWave{k.W, k.OneLessW};
        const Squares normal{1.0L, 0.0L};
        strong = Polish(k, roots->Strong(), max.At, normal);
        if (strong) {
            const long double weakX = WeakFromStrong(k, *strong);
            weak = Polish(k, {weakX, 1.0L - weakX}, machWave, max.At);
        }
        if (!weak)
            weak = Polish(k, roots->Weak(), machWave, max.At);
        if (!weak || !strong) {
            const Pair near = PairNearMax(k, max.At);
            if (!strong)
                strong = Polish(k, near.Strong, max.At, normal);
            if (!weak)
                weak = Polish(k, near.Weak, machWave, max.At);
        }
    }
    return {weak ? ShockOfSquares(*weak) : BisectWeak(mach, theta, gamma, max),
            strong ? ShockOfSquares(*strong) : BisectStrong(mach, theta, gamma, max)};
}

// The state behind the shock, from the squares of the sine and the cosine of
// its angle: Mn^2 = M^2 sin^2 beta, and Mn^2 - 1 is exact where it is small.
ShockJump JumpOf(long double mach, const BranchShock& shock, long double gamma)
{
    const Squares q = shock.At;
    const long double mn2 = mach * mach * q.Sin2;
    const long double mn2LessOne = mn2 - 1.0L;
    ShockJump j;
    j.ShockAngle = shock.Beta;
    j.PressureRatio = 1.0L + 2.0L * gamma / (gamma + 1.0L) * mn2LessOne;
    j.DensityRatio = (gamma + 1.0L) * mn2 / ((gamma - 1.0L) * mn2 + 2.0L);
    j.TemperatureRatio = j.PressureRatio / j.DensityRatio;
    // The tangential component passes unchanged, the normal one falls by the
    // density ratio.
    j.SpeedRatio = std::sqrt(q.Cos2 + q.Sin2 / (j.DensityRatio * j.DensityRatio));
    j.DownstreamMach = mach * j.SpeedRatio / std::sqrt(j.TemperatureRatio);
    // ln(p02/p01) = (gamma ln(rho2/rho1) - ln(p2/p1)) / (gamma - 1). With
    // a = (gamma-1)(Mn^2-1)/(gamma+1) the jump relations read
    // rho2/rho1 = Mn^2 / (1 + a) and p2/p1 = Mn^2 (1 + a/Mn^2): the ln Mn^2 both
    // logarithms hold drops out, and the numerator is
    // (gamma-1) ln(rho2/rho1) - log1p(a) - log1p(a/Mn^2), whose last two terms
    // have one sign and vanish with gamma - 1, so dividing them by it costs
    // nothing. Taken apart, the two logarithms leave their rounding, divided by
    // gamma - 1, in the answer: at gamma = 1 + 2^-52 it outweighs the loss itself.
    // The two log1p are one of (1 + a)(1 + a/Mn^2) - 1, whose terms share a sign.
    // rho2/rho1 multiplies the exponential rather than joining its exponent
    // as a logarithm, unless the exponential alone would leave the normal range.
    const long double gm1 = gamma - 1.0L;
    const long double a = gm1 * mn2LessOne / (gamma + 1.0L);
    const long double aOverMn2 = a / mn2;
    const long double loss = std::log1p(a + aOverMn2 * (1.0L + a)) / gm1;
    j.TotalPressureRatio =
        loss < 11000.0L ? j.DensityRatio * std::exp(-loss) : std::exp(std::log(j.DensityRatio) - loss);
    return j;
}

}  // namespace

long double MachAngle(long double mach) { return std::atan2(1.0L, std::sqrt(SquareLessOne(mach))); }

long double DeflectionOf(long double mach, long double beta, long double gamma)
{
    return DeflectionOfSinCos(mach, std::sin(beta), std::cos(beta), gamma);
}

DeflectionPoint MaxDeflection(long double mach, long double gamma) { return MaxPointOf(mach, gamma).Point; }

DeflectionPoint SonicDeflection(long double mach, long double gamma)
{
    // sin^2 beta = ((gamma+1)/4 M^2 - (3-gamma)/4 + R) / (gamma M^2),
    // R = sqrt((gamma+1)((gamma+1)/16 M^4 - (3-gamma)/8 M^2 + (9+gamma)/16)).
    const long double m = mach * mach;
    const long double r = std::sqrt(
        (gamma + 1.0L) * ((gamma + 1.0L) / 16.0L * m * m - (3.0L - gamma) / 8.0L * m + (9.0L + gamma) / 16.0L));
    const long double sin2 = ((gamma + 1.0L) / 4.0L * m - (3.0L - gamma) / 4.0L + r) / (gamma * m);
    const long double a = (3.0L * gamma - 1.0L) / 4.0L * m + (3.0L - gamma) / 4.0L;
    const long double cos2 = SquareLessOne(mach) * ((gamma - 1.0L) * m + 2.0L) / (2.0L * m * (a + r));
    // M^2 sin^2 beta - 1 = (R - b) / gamma, b = (gamma+1)(3 - M^2)/4; while b > 0
    // (M^2 < 3) that is (gamma+1)(M^2-1) / (2 (R + b)).
    const long double b = (gamma + 1.0L) * (3.0L - m) / 4.0L;
    const long double normalLessOne =
        b > 0.0L ? (gamma + 1.0L) * SquareLessOne(mach) / (2.0L * (r + b)) : (r - b) / gamma;
    DeflectionPoint p;
    p.ShockAngle = AngleOfSquares(sin2, cos2);
    p.Deflection = DeflectionOfSquares(mach, {sin2, cos2}, normalLessOne, gamma);
    return p;
}

long double LimitMaxDeflection(long double gamma) { return std::atan2(1.0L, std::sqrt(SquareLessOne(gamma))); }

std::optional<long double> ShockAngleFor(long double mach, long double theta, long double gamma, ShockBranch branch)
{
    const MaxPoint max = MaxPointOf(mach, gamma);
    if (theta > max.Point.Deflection)
        return std::nullopt;
    const ShockPair shocks = AttachedShocks(mach, theta, gamma, max);
    return branch == ShockBranch::Weak ? shocks.Weak.Beta : shocks.Strong.Beta;
}

ShockJump JumpAcross(long double mach, long double beta, long double gamma)
{
    return JumpOf(mach, ShockOfSinCos(beta, std::sin(beta), std::cos(beta)), gamma);
}

std::optional<long double> LeastAttachedMach(long double theta, long double gamma)
{
    const long double limit = LimitMaxDeflection(gamma);
    if (theta >= limit)
        return std::nullopt;
    if (theta <= 0.0L)
        return 1.0L;
    if (const std::optional<long double> mach = LeastAttachedMachByNewton(theta, gamma, limit))
        return mach;
    // Beyond M = 1e30 theta max equals its limit to the last digit; a wedge
    // still steeper than that is counted as one no Mach number carries.
    long double lo = 1.0L, hi = 2.0L;
    while (MaxDeflection(hi, gamma).Deflection < theta) {
        if (hi > 1e30L)
            return std::nullopt;
        lo = hi;
        hi *= 2.0L;
    }
    for (;;) {
        const long double mid = lo + (hi - lo) / 2.0L;
        if (mid <= lo || mid >= hi)
            break;
        if (MaxDeflection(mid, gamma).Deflection < theta)
            lo = mid;
        else
            hi = mid;
    }
    return hi;
}

std::optional<long double> MachThrough(long double theta, long double beta, long double gamma)
{
    // M^2 = 2 (cot beta + tan theta) / (sin 2beta - tan theta (gamma + cos 2beta)),
    // multiplied through by sin(beta) cos(theta).
    if (!(theta >= 0.0L && theta < kHalfPi && beta > 0.0L && beta <= kHalfPi))
        return std::nullopt;
    const long double sb = std::sin(beta), cb = std::cos(beta);
    const long double st = std::sin(theta), ct = std::cos(theta);
    const long double den = sb * (2.0L * sb * cb * ct - st * ((gamma - 1.0L) + 2.0L * cb * cb));
    const long double num = 2.0L * std::cos(beta - theta);
    if (!(den > 0.0L))
        return std::nullopt;
    const long double m2 = num / den;
    if (!(m2 > 1.0L) || !std::isfinite(m2))
        return std::nullopt;
    return std::sqrt(m2);
}

ExactShock ShockOnWedge(long double mach, long double theta, long double gamma)
{
    ExactShock shock;
    shock.Mach = mach;
    shock.Deflection = theta;
    shock.MachAngle = MachAngle(mach);
    const MaxPoint max = MaxPointOf(mach, gamma);
    shock.Max = max.Point;
    shock.Sonic = SonicDeflection(mach, gamma);
    shock.Detached = theta > shock.Max.Deflection;
    if (shock.Detached) {
        shock.LeastAttachedMach = LeastAttachedMach(theta, gamma);
    } else {
        const ShockPair shocks = AttachedShocks(mach, theta, gamma, max);
        shock.Weak = JumpOf(mach, shocks.Weak, gamma);
        shock.Strong = JumpOf(mach, shocks.Strong, gamma);
    }
    return shock;
}

ExactAnswer SolveExactShock(const WedgeProblem& problem)
{
    ExactAnswer answer;
    answer.Reason = FreeStreamFault<NoShockReason>(problem.Stream);
    if (answer.Reason)
        return answer;
    // The sign is asked of the radians, as the solver has always been given them.
    const long double theta = Radians(problem.WedgeDegrees);
    if (!(theta >= 0.0L)) {
        answer.Reason = NoShockReason::NegativeWedgeAngle;
        return answer;
    }
    answer.Shock = ShockOnWedge(MachOf(problem.Stream), theta, problem.Stream.Gamma);
    return answer;
}

}  // namespace lambrika
