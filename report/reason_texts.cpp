#include "report/reason_texts.h"

#include "core/constants.h"
#include "core/numbers.h"

#include <cmath>

namespace lambrika {

namespace {

std::string Number(long double x, std::string_view sep) { return FloatToStr(static_cast<double>(x), sep); }

// Three decimals, as the result column shows M and the angles, while that
// rounding stays in range.
std::string ShortNumber(long double x, std::string_view sep)
{
    return std::fabs(x) < 1e9L ? FloatToStr(RoundTo(x, -3), sep) : Number(x, sep);
}

// The front face that turns the stream most, named for the texts, and its
// turn in degrees: the lower one at positive incidence, the upper one at
// negative, both at zero.
struct SteeperFace {
    const char* Where;
    const char* Turn;
    long double TurnDegrees;
};

SteeperFace SteeperFrontFace(long double epsilon, long double alpha)
{
    if (alpha > 0.0L)
        return {"на нижней передней грани", "ε + α", epsilon + alpha};
    if (alpha < 0.0L)
        return {"на верхней передней грани", "ε − α", epsilon - alpha};
    return {"на передних гранях", "ε", epsilon};
}

}  // namespace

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
            return "Поток не сверхзвуковой: M = " + ShortNumber(MachOf(s), sep) +
                   " не больше 1, косой скачок не образуется";
        case NoShockReason::NegativeWedgeAngle:
            return "Угол клина χ = " + Number(problem.WedgeDegrees, sep) + "° меньше нуля: скачка нет";
    }
    return {};
}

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
            return std::string("Поворот потока ") + face.Where + " " + face.Turn + " = " +
                   Number(face.TurnDegrees, sep) + "° больше предельного θmax = " +
                   ShortNumber(DegreesByStep(MaxDeflection(mach, gamma).Deflection), sep) +
                   "° при M = " + ShortNumber(mach, sep) +
                   ": скачок отходит от носка, теория скачков и волн разрежения неприменима";
        case NoAirfoilReason::SubsonicBehindShock: {
            std::string behind;
            if (const auto beta = ShockAngleFor(mach, face.TurnDegrees * kOneDegree, gamma, ShockBranch::Weak))
                behind = " (M = " + ShortNumber(JumpAcross(mach, *beta, gamma).DownstreamMach, sep) + ")";
            return std::string("За скачком ") + face.Where + " поток дозвуковой" + behind +
                   ": у плеча нет волны разрежения Прандтля — Майера, теория скачков и волн разрежения неприменима";
        }
    }
    return {};
}

std::string NoConeText(NoConeReason reason, const ConeProblem& problem, std::string_view sep,
                       const std::optional<ConeFlow>& cone)
{
    const FreeStream& s = problem.Stream;
    const std::string angle = "Полуугол конуса θк = " + Number(problem.ConeAngleDegrees, sep) + "°";
    switch (reason) {
        case NoConeReason::SoundSpeedNotPositive:
            return "Скорость звука a = " + Number(s.SoundSpeed, sep) +
                   " м/с не больше нуля: число Маха не имеет смысла, обтекание конуса не рассчитывается";
        case NoConeReason::GammaNotAboveOne:
            return "Отношение теплоёмкостей γ = " + Number(s.Gamma, sep) +
                   " не больше 1: совершенного газа с таким γ нет, обтекание конуса не рассчитывается";
        case NoConeReason::NotSupersonic:
            return "Поток не сверхзвуковой: M = " + ShortNumber(MachOf(s), sep) +
                   " не больше 1, конический скачок не образуется";
        case NoConeReason::ConeAngleOutOfRange:
            return angle + " вне промежутка от 0° до 90°: такого конуса нет";
        case NoConeReason::ShockDetached: {
            std::string text = angle;
            if (cone)
                text += " больше предельного θк,max = " + ShortNumber(Degrees(cone->MaxConeAngle), sep) + "°";
            else
                text += " слишком велик";
            text += " при M = " + ShortNumber(MachOf(s), sep) + ": скачок отходит от вершины конуса";
            if (cone) {
                // Beyond the cone of the infinite Mach number no stream holds the shock.
                text += cone->LeastAttachedMach
                            ? "; присоединённый скачок у этого конуса — при M больше " +
                                  ShortNumber(*cone->LeastAttachedMach, sep)
                            : std::string("; присоединённого скачка у этого конуса нет ни при каком M");
            }
            return text;
        }
    }
    return {};
}

}  // namespace lambrika
