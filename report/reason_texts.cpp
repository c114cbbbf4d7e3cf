/*
 * Turns a solver's reason code, together with the problem that was being solved, into one Russian
 * sentence that names the quantity at fault and its value. The reason carries no numbers, so
 * limits such as θmax or θD and the Mach number behind a shock are computed again here from the
 * same problem, which must therefore be the one the reason came from. The sentences have no final
 * full stop, so a caller can embed them or close them itself. The small helpers above the public
 * functions hold the number formats and the openings shared by the reflection, intersection and
 * merging texts.
 */
#include "report/reason_texts.h"

#include "core/constants.h"
#include "core/numbers.h"

#include <cmath>

namespace lambrika {

namespace {

// Applies no rounding of its own. It serves the given inputs and sums of them, while computed
// values such as M and θmax go through ShortNumber.
std::string Number(long double x, std::string_view sep) { return FloatToStr(static_cast<double>(x), sep); }

// Three decimals, as the result column shows M and the angles, while that
// rounding stays in range.
std::string ShortNumber(long double x, std::string_view sep)
{
    // The second argument of RoundTo is a power of ten, so −3 keeps thousandths: 2.34567 becomes
    // 2.346. A NaN fails the comparison and takes the unrounded branch too.
    return std::fabs(x) < 1e9L ? FloatToStr(RoundTo(x, -3), sep) : Number(x, sep);
}

// The front face that turns the stream most, named for the texts, and its
// turn in degrees: the lower one at positive incidence, the upper one at
// negative, both at zero.
struct SteeperFace {
    // Both pointers refer to string literals, so the struct owns nothing and can be copied freely.
    const char* Where;
    const char* Turn;
    long double TurnDegrees;
};

// In effect the turn is ε + |α|: with ε = 5° and α = 2° the lower face turns the stream by 7°, and
// with α = −2° the upper face gives 5 − (−2) = 7° as well. The formula in Turn must stay in step
// with the sum beside it, since the text prints them as an equation.
SteeperFace SteeperFrontFace(long double epsilon, long double alpha)
{
    if (alpha > 0.0L)
        return {"на нижней передней грани", "ε + α", epsilon + alpha};
    if (alpha < 0.0L)
        return {"на верхней передней грани", "ε − α", epsilon - alpha};
    return {"на передних гранях", "ε", epsilon};
}

// theta max of the stream in degrees, three decimals, as the reasons show it.
std::string MaxTurnText(long double mach, long double gamma, std::string_view sep)
{
    // The mach passed need not be the free stream's: NoMergingText also asks for the limit behind
    // the first shock. The conversion to degrees comes before the rounding, so the three decimals
    // are decimals of a degree.
    return ShortNumber(DegreesByStep(MaxDeflection(mach, gamma).Deflection), sep);
}

// Zero is inside the range and 90° is outside it; a NaN counts as outside. The result only picks
// which angle a sentence names, as the solver has already decided that one is out of range.
bool TurnInRange(long double degrees) { return degrees >= 0.0L && degrees < 90.0L; }

// Ends with a comma and a space: the caller must append the clause that says what is not
// calculated.
std::string SoundSpeedText(long double soundSpeed, std::string_view sep)
{
    return "Скорость звука a = " + Number(soundSpeed, sep) + " м/с не больше нуля: число Маха не имеет смысла, ";
}

// An unfinished sentence like SoundSpeedText's, to be completed by the caller in the same way.
std::string GammaText(long double gamma, std::string_view sep)
{
    return "Отношение теплоёмкостей γ = " + Number(gamma, sep) + " не больше 1: совершенного газа с таким γ нет, ";
}

// A complete sentence that takes no ending. Rounding cannot contradict it: M = 0.9996 is shown as
// 1, which still fits "не больше 1".
std::string NotSupersonicText(long double mach, std::string_view sep)
{
    return "Поток не сверхзвуковой: M = " + ShortNumber(mach, sep) + " не больше 1, косой скачок не образуется";
}

}  // namespace

// Says why the wedge problem has no exact shock. A detached shock is not among these reasons,
// because it still counts as an answer and is described by the theory table's summary.
std::string NoShockText(NoShockReason reason, const WedgeProblem& problem, std::string_view sep)
{
    const FreeStream& s = problem.Stream;
    switch (reason) {
        case NoShockReason::SoundSpeedNotPositive:
            return "Скорость звука a = " + Number(s.SoundSpeed, sep) +
                   " м/с не больше нуля: число Маха не имеет смысла, точного решения нет";
        case NoShockReason::GammaNotAboveOne:
            return "Отношение теплоёмкостей γ = " + Number(s.Gamma, sep) +
                   " не больше 1: совершенного газа с таким γ нет, точного решения нет";
        case NoShockReason::NotSupersonic:
            // The Mach number is computed only in this case, so the sound speed case never asks
            // for it.
            return "Поток не сверхзвуковой: M = " + ShortNumber(MachOf(s), sep) +
                   " не больше 1, косой скачок не образуется";
        case NoShockReason::NegativeWedgeAngle:
            return "Угол клина χ = " + Number(problem.WedgeDegrees, sep) + "° меньше нуля: скачка нет";
    }
    // With no default label above, a compiler can warn about an enumerator left out of the switch;
    // a value outside the enumeration yields an empty string.
    return {};
}

// The Mach number and the steeper face are prepared for every reason, but the sound speed and
// gamma sentences leave them out, as they may mean nothing there.
std::string NoAirfoilText(NoAirfoilReason reason, const AirfoilProblem& problem, std::string_view sep)
{
    const long double soundSpeed = problem.Stream.SoundSpeed;
    const long double gamma = problem.Stream.Gamma;
    const long double halfAngleDegrees = problem.HalfAngleDegrees;
    const long double mach = MachOf(problem.Stream);
    const SteeperFace face = SteeperFrontFace(halfAngleDegrees, problem.IncidenceDegrees);
    switch (reason) {
        case NoAirfoilReason::SoundSpeedNotPositive:
            return "Скорость звука a = " + Number(soundSpeed, sep) +
                   " м/с не больше нуля: число Маха не имеет смысла, обтекание ромба не рассчитывается";
        case NoAirfoilReason::GammaNotAboveOne:
            return "Отношение теплоёмкостей γ = " + Number(gamma, sep) +
                   " не больше 1: совершенного газа с таким γ нет, обтекание ромба не рассчитывается";
        case NoAirfoilReason::NotSupersonic:
            return "Поток не сверхзвуковой: M = " + ShortNumber(mach, sep) +
                   " не больше 1, теория скачков и волн разрежения неприменима";
        case NoAirfoilReason::HalfAngleOutOfRange:
            return "Полуугол ромба ε = " + Number(halfAngleDegrees, sep) +
                   "° вне промежутка от 0° до 90°: такого профиля нет";
        case NoAirfoilReason::ShockDetached:
            // The leading std::string is required, since two plain C strings cannot be joined with
            // +. For ε = 10° and α = 4° the sentence opens with "Поворот потока на нижней передней
            // грани ε + α = 14°".
            return std::string("Поворот потока ") + face.Where + " " + face.Turn + " = " +
                   Number(face.TurnDegrees, sep) + "° больше предельного θmax = " +
                   ShortNumber(DegreesByStep(MaxDeflection(mach, gamma).Deflection), sep) +
                   "° при M = " + ShortNumber(mach, sep) +
                   ": скачок отходит от носка, теория скачков и волн разрежения неприменима";
        // The steeper face has the stronger shock and so the lower Mach number behind it, which is
        // why the subsonic flow is reported there. The braces give the local string its own scope
        // within the switch.
        case NoAirfoilReason::SubsonicBehindShock: {
            std::string behind;
            // The reason does not bring the Mach number behind the shock, so it is found again
            // from the weak branch, with the turn converted from degrees by kOneDegree. If no
            // shock angle comes back, the parenthesis is left out and the sentence still reads
            // correctly.
            if (const auto beta = ShockAngleFor(mach, face.TurnDegrees * kOneDegree, gamma, ShockBranch::Weak))
                behind = " (M = " + ShortNumber(JumpAcross(mach, *beta, gamma).DownstreamMach, sep) + ")";
            return std::string("За скачком ") + face.Where + " поток дозвуковой" + behind +
                   ": у плеча нет волны разрежения Прандтля — Майера, теория скачков и волн разрежения неприменима";
        }
    }
    return {};
}

// Covers both a reflection that does not exist at all and one whose regular or Mach part could not
// be found.
std::string NoReflectionText(NoReflectionReason reason, const ReflectionProblem& problem, std::string_view sep)
{
    const FreeStream& s = problem.Stream;
    const long double mach = MachOf(s);
    const std::string theta = Number(problem.WedgeDegrees, sep);
    const std::string atMach = " при M = " + ShortNumber(mach, sep);
    switch (reason) {
        case NoReflectionReason::SoundSpeedNotPositive:
            return SoundSpeedText(s.SoundSpeed, sep) + "отражение скачка не рассчитывается";
        case NoReflectionReason::GammaNotAboveOne:
            return GammaText(s.Gamma, sep) + "отражение скачка не рассчитывается";
        case NoReflectionReason::NotSupersonic:
            return NotSupersonicText(mach, sep);
        case NoReflectionReason::WedgeAngleOutOfRange:
            return "Угол клина θ = " + theta + "° вне промежутка от 0° до 90°: такого клина нет";
        case NoReflectionReason::IncidentShockDetached:
            return "Угол клина θ = " + theta + "° больше предельного θmax = " + MaxTurnText(mach, s.Gamma, sep) + "°" +
                   atMach + ": падающий скачок отходит от клина, отражения от стенки нет";
        case NoReflectionReason::ReflectedShockDetached:
            // θD is a stricter limit than θmax: the reflected shock has to turn the stream back by
            // the same θ, but at the lower Mach number behind the incident shock. The incident
            // shock is therefore still attached in this case.
            return "Угол клина θ = " + theta + "° больше θD = " +
                   ShortNumber(DegreesByStep(CriteriaOfReflection(mach, s.Gamma).DetachmentWedgeAngle), sep) + "°" +
                   atMach +
                   ": отражённый скачок не может повернуть поток обратно на θ, регулярного отражения нет, "
                   "отражение маховское";
        case NoReflectionReason::NoTriplePoint:
            // No limiting angle is quoted, because here the failure is that two polars do not
            // meet, not that θ passes a known bound.
            return "Поляра отражённого скачка не пересекает поляру падающего" + atMach + ", θ = " + theta +
                   "°: у трёхскачковой теории нет решения, маховское отражение не рассчитывается";
    }
    return {};
}

// Some reasons blame one wedge and others the pair, so the wedge to name is settled before the
// switch.
std::string NoIntersectionText(NoIntersectionReason reason, const IntersectionProblem& problem, std::string_view sep)
{
    const FreeStream& s = problem.Stream;
    const long double mach = MachOf(s);
    const long double upper = problem.UpperTurnDegrees;
    const long double lower = problem.LowerTurnDegrees;
    // The wedge named is the one at fault: out of range first, else the one
    // that turns the stream more.
    const bool upperAtFault = reason == NoIntersectionReason::TurnOutOfRange ? !TurnInRange(upper) : upper >= lower;
    // The words are in the genitive to follow "Угол". With 10° above and 95° below, an
    // out-of-range reason names the lower wedge with 95°; with 20° and 15°, a detached shock names
    // the upper one. Equal angles, or two angles out of range, also name the upper wedge.
    const std::string wedge = std::string(upperAtFault ? "верхнего" : "нижнего") + " клина " +
                              Number(upperAtFault ? upper : lower, sep) + "°";
    switch (reason) {
        case NoIntersectionReason::SoundSpeedNotPositive:
            return SoundSpeedText(s.SoundSpeed, sep) + "пересечение скачков не рассчитывается";
        case NoIntersectionReason::GammaNotAboveOne:
            return GammaText(s.Gamma, sep) + "пересечение скачков не рассчитывается";
        case NoIntersectionReason::NotSupersonic:
            return NotSupersonicText(mach, sep);
        case NoIntersectionReason::TurnOutOfRange:
            return "Угол " + wedge + " вне промежутка от 0° до 90°: такого клина нет";
        case NoIntersectionReason::IncidentShockDetached:
            return "Угол " + wedge + " больше предельного θmax = " + MaxTurnText(mach, s.Gamma, sep) +
                   "° при M = " + ShortNumber(mach, sep) + ": скачок отходит от клина, пересечения скачков нет";
        case NoIntersectionReason::TransmittedShockDetached:
            // Both angles are given, since the failure belongs to the pair: the two transmitted
            // shocks must bring the streams to one direction and one pressure.
            return "При M = " + ShortNumber(mach, sep) + " и углах клиньев " + Number(upper, sep) + "° и " +
                   Number(lower, sep) +
                   "° прошедшие скачки не сводят потоки к одному направлению при одном давлении: прошедший скачок "
                   "отходит, пересечение скачков не рассчитывается";
    }
    return {};
}

std::string NoMergingText(NoMergingReason reason, const MergingProblem& problem, std::string_view sep)
{
    const FreeStream& s = problem.Stream;
    const long double mach = MachOf(s);
    const long double first = problem.FirstTurnDegrees;
    const long double second = problem.SecondTurnDegrees;
    switch (reason) {
        case NoMergingReason::SoundSpeedNotPositive:
            return SoundSpeedText(s.SoundSpeed, sep) + "слияние скачков не рассчитывается";
        case NoMergingReason::GammaNotAboveOne:
            return GammaText(s.Gamma, sep) + "слияние скачков не рассчитывается";
        case NoMergingReason::NotSupersonic:
            return NotSupersonicText(mach, sep);
        case NoMergingReason::TurnOutOfRange: {
            // If the first turn is in range, the second is taken to be the faulty one without a
            // test, which relies on the reason being right.
            const bool firstAtFault = !TurnInRange(first);
            return std::string("Угол ") + (firstAtFault ? "первого" : "второго") + " поворота стенки " +
                   Number(firstAtFault ? first : second, sep) + "° вне промежутка от 0° до 90°: такой стенки нет";
        }
        case NoMergingReason::FirstShockDetached:
            return "Угол первого поворота стенки θ1 = " + Number(first, sep) +
                   "° больше предельного θmax = " + MaxTurnText(mach, s.Gamma, sep) +
                   "° при M = " + ShortNumber(mach, sep) + ": первый скачок отходит от стенки, слияния скачков нет";
        // The second shock stands in the stream already slowed by the first one, so its θmax must
        // be taken at that lower Mach number; the free stream's value would be too large.
        case NoMergingReason::SecondShockDetached: {
            std::string behind;
            // Should the first shock's angle not be found, behind stays empty and the sentence
            // mentions θmax without a number.
            if (const auto beta = ShockAngleFor(mach, first * kOneDegree, s.Gamma, ShockBranch::Weak)) {
                const long double machBehind = JumpAcross(mach, *beta, s.Gamma).DownstreamMach;
                behind = " = " + MaxTurnText(machBehind, s.Gamma, sep) +
                         "° за первым скачком (M = " + ShortNumber(machBehind, sep) + ")";
            }
            return "Угол второго поворота стенки θ2 = " + Number(second, sep) + "° больше предельного θmax" + behind +
                   ": второй скачок отходит от стенки, слияния скачков нет";
        }
        case NoMergingReason::TransmittedShockDetached:
            // The sum is shown because the transmitted shock has to provide roughly the whole turn
            // of both corners at once: 10° and 12° are reported as 22°.
            return "При M = " + ShortNumber(mach, sep) + " поворот θ1 + θ2 = " + Number(first + second, sep) +
                   "° слишком велик: у прошедшего скачка или отражённой волны нет присоединённого решения, слияние "
                   "скачков не рассчитывается";
    }
    return {};
}

std::string ReflectionRegimeName(ReflectionRegime regime)
{
    switch (regime) {
        case ReflectionRegime::Regular:
            return "регулярное";
        case ReflectionRegime::Dual:
            return "двойное (возможны оба)";
        case ReflectionRegime::Mach:
            return "маховское";
        case ReflectionRegime::Detached:
            break;
    }
    // Reached by Detached, and by a value outside the enumeration, so the name is never empty.
    return "скачок отошёл";
}

}  // namespace lambrika
