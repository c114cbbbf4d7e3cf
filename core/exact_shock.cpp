#include "core/exact_shock.h"

#include "core/constants.h"
#include "core/numbers.h"

#include <cmath>

namespace lambrika {

namespace {

// M^2 - 1 and M^2 sin^2(beta) - 1 are formed as products of (x - 1)(x + 1):
// the subtraction is then exact, and the small differences near M = 1 and
// near the Mach angle keep their precision.
long double SquareLessOne(long double x)
{
    return (x - 1.0L) * (x + 1.0L);
}

// The shock angle whose sine squared and cosine squared are given; both are
// formed without cancellation, so the angle is right near 90 degrees too.
long double AngleOfSquares(long double sin2, long double cos2)
{
    return std::atan2(std::sqrt(sin2), std::sqrt(cos2));
}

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

// theta of the shock angle whose sine and cosine squared are given,
// M^2 sin^2 beta - 1 given apart: near M = 1 it is far smaller than either
// term and must come from a formula without the cancellation, where the
// sine of a rounded beta near 90 degrees has already lost its digits.
long double DeflectionOfSquares(long double mach, long double sin2, long double cos2, long double normalLessOne,
                                long double gamma)
{
    const long double num = 2.0L * std::sqrt(cos2) * normalLessOne;
    const long double den = std::sqrt(sin2) * (mach * mach * ((gamma - 1.0L) + 2.0L * cos2) + 2.0L);
    return std::atan2(num, den);
}

// The maximum deflection with pi/2 - beta* beside it, from the same squares.
struct MaxPoint {
    DeflectionPoint Point;
    long double Complement = 0;
};

MaxPoint MaxPointOf(long double mach, long double gamma)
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
    const long double normalLessOne =
        b > 0.0L ? (gamma + 1.0L) * SquareLessOne(mach) / (r + b) : (r - b) / gamma;
    MaxPoint p;
    p.Point.ShockAngle = AngleOfSquares(sin2, cos2);
    p.Point.Deflection = DeflectionOfSquares(mach, sin2, cos2, normalLessOne, gamma);
    p.Complement = AngleOfSquares(cos2, sin2);
    return p;
}

// The strong shock is sought as its complement pi/2 - beta. Long doubles near
// pi/2 lie 1.1e-19 apart: as gamma nears 1 the strong shock can stand within
// 1e-13 of normal, where the nearest beta leaves cos(beta) wrong by a part in
// a million, and with it V2/V1 and M2 once the normal part of V2 has shrunk
// to the same order. The complement is resolved relative to its own size.
struct StrongAngle {
    long double Beta = 0;
    long double Complement = 0;  // pi/2 - beta
};

std::optional<StrongAngle> StrongShock(long double mach, long double theta, long double gamma)
{
    if (theta == 0.0L)
        return StrongAngle{kHalfPi, 0.0L};
    const MaxPoint max = MaxPointOf(mach, gamma);
    if (theta > max.Point.Deflection)
        return std::nullopt;
    if (theta == max.Point.Deflection)
        return StrongAngle{max.Point.ShockAngle, max.Complement};
    const auto deflection = [&](long double complement) {
        return DeflectionOfSinCos(mach, std::cos(complement), std::sin(complement), gamma);
    };
    const long double complement = Bisect(deflection, theta, 0.0L, max.Complement);
    return StrongAngle{kHalfPi - complement, complement};
}

// The state behind the shock of angle beta, given with its sine and cosine.
ShockJump JumpOf(long double mach, long double beta, long double s, long double c, long double gamma)
{
    const long double mn = mach * s;
    const long double mn2 = mn * mn;
    ShockJump j;
    j.ShockAngle = beta;
    j.PressureRatio = 1.0L + 2.0L * gamma / (gamma + 1.0L) * SquareLessOne(mn);
    j.DensityRatio = (gamma + 1.0L) * mn2 / ((gamma - 1.0L) * mn2 + 2.0L);
    j.TemperatureRatio = j.PressureRatio / j.DensityRatio;
    // The tangential component passes unchanged, the normal one falls by the
    // density ratio.
    const long double normal = s / j.DensityRatio;
    j.SpeedRatio = std::sqrt(c * c + normal * normal);
    j.DownstreamMach = mach * j.SpeedRatio / std::sqrt(j.TemperatureRatio);
    // ln(p02/p01) = (gamma ln(rho2/rho1) - ln(p2/p1)) / (gamma - 1). With
    // a = (gamma-1)(Mn^2-1)/(gamma+1) the jump relations read
    // rho2/rho1 = Mn^2 / (1 + a) and p2/p1 = Mn^2 (1 + a/Mn^2): the ln Mn^2 both
    // logarithms hold drops out, and the numerator is
    // (gamma-1) ln(rho2/rho1) - log1p(a) - log1p(a/Mn^2), whose last two terms
    // have one sign and vanish with gamma - 1, so dividing them by it costs
    // nothing. Taken apart, the two logarithms leave their rounding, divided by
    // gamma - 1, in the answer: at gamma = 1 + 2^-52 it outweighs the loss itself.
    const long double gm1 = gamma - 1.0L;
    const long double a = gm1 * SquareLessOne(mn) / (gamma + 1.0L);
    j.TotalPressureRatio =
        std::exp(std::log(j.DensityRatio) - (std::log1p(a) + std::log1p(a / mn2)) / gm1);
    return j;
}

std::string Number(long double x, std::string_view sep)
{
    return FloatToStr(static_cast<double>(x), sep);
}

// Three decimals, as the Mach-number label shows it, while that rounding
// stays in range.
std::string ShortNumber(long double x, std::string_view sep)
{
    return std::fabs(x) < 1e9L ? FloatToStr(RoundTo(x, -3), sep) : Number(x, sep);
}

}  // namespace

long double MachAngle(long double mach)
{
    return std::atan2(1.0L, std::sqrt(SquareLessOne(mach)));
}

long double DeflectionOf(long double mach, long double beta, long double gamma)
{
    return DeflectionOfSinCos(mach, std::sin(beta), std::cos(beta), gamma);
}

DeflectionPoint MaxDeflection(long double mach, long double gamma)
{
    return MaxPointOf(mach, gamma).Point;
}

DeflectionPoint SonicDeflection(long double mach, long double gamma)
{
    // sin^2 beta = ((gamma+1)/4 M^2 - (3-gamma)/4 + R) / (gamma M^2),
    // R = sqrt((gamma+1)((gamma+1)/16 M^4 - (3-gamma)/8 M^2 + (9+gamma)/16)).
    const long double m = mach * mach;
    const long double r = std::sqrt((gamma + 1.0L) * ((gamma + 1.0L) / 16.0L * m * m -
                                                      (3.0L - gamma) / 8.0L * m + (9.0L + gamma) / 16.0L));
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
    p.Deflection = DeflectionOfSquares(mach, sin2, cos2, normalLessOne, gamma);
    return p;
}

long double LimitMaxDeflection(long double gamma)
{
    return std::atan2(1.0L, std::sqrt(SquareLessOne(gamma)));
}

std::optional<long double> ShockAngleFor(long double mach, long double theta, long double gamma, ShockBranch branch)
{
    if (branch == ShockBranch::Strong) {
        const std::optional<StrongAngle> strong = StrongShock(mach, theta, gamma);
        if (!strong)
            return std::nullopt;
        return strong->Beta;
    }
    if (theta == 0.0L)
        return MachAngle(mach);
    const DeflectionPoint max = MaxDeflection(mach, gamma);
    if (theta > max.Deflection)
        return std::nullopt;
    if (theta == max.Deflection)
        return max.ShockAngle;
    const auto deflection = [&](long double beta) { return DeflectionOf(mach, beta, gamma); };
    return Bisect(deflection, theta, MachAngle(mach), max.ShockAngle);
}

ShockJump JumpAcross(long double mach, long double beta, long double gamma)
{
    return JumpOf(mach, beta, std::sin(beta), std::cos(beta), gamma);
}

std::optional<long double> LeastAttachedMach(long double theta, long double gamma)
{
    if (theta >= LimitMaxDeflection(gamma))
        return std::nullopt;
    if (theta <= 0.0L)
        return 1.0L;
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

ExactAnswer SolveExactShock(long double soundSpeed, long double v1, long double theta, long double gamma)
{
    ExactAnswer answer;
    if (!(soundSpeed > 0.0L)) {
        answer.Reason = NoShockReason::SoundSpeedNotPositive;
        return answer;
    }
    if (!(gamma > 1.0L)) {
        answer.Reason = NoShockReason::GammaNotAboveOne;
        return answer;
    }
    const long double mach = v1 / soundSpeed;
    if (!(mach > 1.0L)) {
        answer.Reason = NoShockReason::NotSupersonic;
        return answer;
    }
    if (!(theta >= 0.0L)) {
        answer.Reason = NoShockReason::NegativeWedgeAngle;
        return answer;
    }
    ExactShock shock;
    shock.Mach = mach;
    shock.Deflection = theta;
    shock.MachAngle = MachAngle(mach);
    shock.Max = MaxDeflection(mach, gamma);
    shock.Sonic = SonicDeflection(mach, gamma);
    shock.Detached = theta > shock.Max.Deflection;
    if (shock.Detached) {
        shock.LeastAttachedMach = LeastAttachedMach(theta, gamma);
    } else {
        shock.Weak = JumpAcross(mach, *ShockAngleFor(mach, theta, gamma, ShockBranch::Weak), gamma);
        const StrongAngle strong = *StrongShock(mach, theta, gamma);
        shock.Strong =
            JumpOf(mach, strong.Beta, std::cos(strong.Complement), std::sin(strong.Complement), gamma);
    }
    answer.Shock = shock;
    return answer;
}

std::string NoShockText(NoShockReason reason, long double soundSpeed, long double v1, long double gamma,
                        long double thetaDegrees, std::string_view sep)
{
    switch (reason) {
    case NoShockReason::SoundSpeedNotPositive:
        return "Скорость звука a = " + Number(soundSpeed, sep) +
               " м/с не больше нуля: число Маха не имеет смысла, точного решения нет";
    case NoShockReason::GammaNotAboveOne:
        return "Отношение теплоёмкостей γ = " + Number(gamma, sep) +
               " не больше 1: совершенного газа с таким γ нет, точного решения нет";
    case NoShockReason::NotSupersonic:
        return "Поток не сверхзвуковой: M = " + ShortNumber(v1 / soundSpeed, sep) +
               " не больше 1, косой скачок не образуется";
    case NoShockReason::NegativeWedgeAngle:
        return "Угол клина χ = " + Number(thetaDegrees, sep) + "° меньше нуля: скачка нет";
    }
    return {};
}

}  // namespace lambrika
