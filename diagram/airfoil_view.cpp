/*
 * Supplies the angles, speeds and texts the drawings share, computed from the given problem rather
 * than its answer, so they also serve a view without one. The functions keep no state and can be
 * called in any order.
 */
#include "diagram/airfoil_view.h"

#include "core/constants.h"
#include "core/numbers.h"

#include <cmath>

namespace lambrika {

FaceDirections FaceDirectionsOf(const AirfoilView& view)
{
    const long double epsilon = view.HalfAngleDegrees * kOneDegree;
    // As the solver takes them: differences of the typed degrees.
    const long double upper = (view.HalfAngleDegrees - view.IncidenceDegrees) * kOneDegree;
    const long double lower = (view.HalfAngleDegrees + view.IncidenceDegrees) * kOneDegree;
    // For epsilon 5 and alpha 2 degrees: 3, 3 - 10 = -7, -7 and -7 + 10 = 3.
    return {upper, upper - 2.0L * epsilon, -lower, -lower + 2.0L * epsilon};
}

long double CriticalSpeedRatio(long double mach, long double gamma)
{
    // The general formula would divide infinity by infinity here.
    if (std::isinf(mach))
        return std::sqrt((gamma + 1.0L) / (gamma - 1.0L));
    const long double m2 = mach * mach;
    // M = 1 gives 1 for any gamma above 1; M = 2 with gamma 1.4 gives sqrt(9.6 / 3.6) = 1.633.
    return std::sqrt((gamma + 1.0L) * m2 / (2.0L + (gamma - 1.0L) * m2));
}

std::string NoAnswerCaption(NoAirfoilReason reason)
{
    switch (reason) {
        case NoAirfoilReason::SoundSpeedNotPositive:
            return "Скорость звука не больше нуля — решения нет";
        case NoAirfoilReason::GammaNotAboveOne:
            return "γ не больше 1 — решения нет";
        case NoAirfoilReason::NotSupersonic:
            return "Поток не сверхзвуковой — решения нет";
        case NoAirfoilReason::HalfAngleOutOfRange:
            return "ε вне 0…90° — такого профиля нет";
        case NoAirfoilReason::ShockDetached:
            return "Скачок отошёл от носка — решения нет";
        case NoAirfoilReason::SubsonicBehindShock:
            return "За скачком поток дозвуковой — решения нет";
    }
    return {};
}

std::string DrawnNumber(long double x, std::string_view sep)
{
    // Magnitudes from 1e9 up, and NaN, skip the rounding.
    return std::fabs(x) < 1e9L ? FloatToStr(RoundTo(x, -3), sep) : FloatToStr(static_cast<double>(x), sep);
}

}  // namespace lambrika
