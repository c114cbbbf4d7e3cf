/*
 * Words the reason an interaction solver gives for having no answer, one function for each kind of
 * interaction. The three faults of the free stream share their wording through StreamText; the
 * other reasons are worded in place, with the offending angle where the text names it. The results
 * carry no closing full stop, so a caller can build them into a longer text.
 */
#include "report/interaction_reasons.h"

#include "core/numbers.h"

namespace lambrika {

namespace {

// FloatToStr is given a double, so the long double is narrowed first; the angle then reads as a
// plain number, without a long tail of digits.
std::string Number(long double x, std::string_view sep) { return FloatToStr(static_cast<double>(x), sep); }

// The three faults of the stream, alike in every case.
std::string StreamText(int fault, const FreeStream& s, std::string_view sep)
{
    // The callers pass 0 for the sound speed, 1 for gamma and 2 for a stream that is not
    // supersonic. The first two texts quote the bad input itself and leave the Mach number alone,
    // which has no meaning without a positive sound speed.
    switch (fault) {
        case 0:
            return "Скорость звука a = " + Number(s.SoundSpeed, sep) +
                   " м/с не больше нуля: число Маха не имеет смысла, решения нет";
        case 1:
            return "Отношение теплоёмкостей γ = " + Number(s.Gamma, sep) +
                   " не больше 1: совершенного газа с таким γ нет, решения нет";
        default:
            // Rounding to three decimals keeps the sentence true: 0.9996 is shown as 1, which is
            // still "not greater than 1".
            return "Поток не сверхзвуковой: M₁ = " + FloatToStr(RoundTo(MachOf(s), -3), sep) +
                   " не больше 1, скачков нет";
    }
}

}  // namespace

std::string ReflectionReasonText(NoReflectionReason reason, const InteractionProblem& p, std::string_view sep)
{
    switch (reason) {
        case NoReflectionReason::SoundSpeedNotPositive:
            return StreamText(0, p.Stream, sep);
        case NoReflectionReason::GammaNotAboveOne:
            return StreamText(1, p.Stream, sep);
        case NoReflectionReason::NotSupersonic:
            return StreamText(2, p.Stream, sep);
        case NoReflectionReason::WedgeAngleOutOfRange:
            return "Угол клина θ = " + Number(p.FirstDegrees, sep) + "° вне промежутка от 0° до 90°";
        case NoReflectionReason::IncidentShockDetached:
            return "Падающий скачок отсоединён: клин θ = " + Number(p.FirstDegrees, sep) +
                   "° круче предельного при этом M₁, отражения нет";
        case NoReflectionReason::ReflectedShockDetached:
            return "Регулярного отражения нет: отражённый скачок отсоединился бы";
        case NoReflectionReason::NoTriplePoint:
            return "Трёхскачковая теория решения не даёт: поляра отражённого скачка не пересекает поляру падающего";
    }
    // Reached for a value outside the enumeration; the switch has no default, so a compiler can
    // warn when a new reason is left without words.
    return {};
}

std::string IntersectionReasonText(NoIntersectionReason reason, const InteractionProblem& p, std::string_view sep)
{
    switch (reason) {
        case NoIntersectionReason::SoundSpeedNotPositive:
            return StreamText(0, p.Stream, sep);
        case NoIntersectionReason::GammaNotAboveOne:
            return StreamText(1, p.Stream, sep);
        case NoIntersectionReason::NotSupersonic:
            return StreamText(2, p.Stream, sep);
        // Either of the two wedges may be the one out of range, so the text quotes no angle.
        case NoIntersectionReason::TurnOutOfRange:
            return "Угол клина вне промежутка от 0° до 90°";
        case NoIntersectionReason::IncidentShockDetached:
            return "Скачок клина отсоединён: клин круче предельного при этом M₁";
        case NoIntersectionReason::TransmittedShockDetached:
            return "Прошедшие скачки не могут повернуть оба потока на одно направление при одном давлении: "
                   "прошедший скачок отсоединился бы";
    }
    return {};
}

std::string MergingReasonText(NoMergingReason reason, const InteractionProblem& p, std::string_view sep)
{
    switch (reason) {
        case NoMergingReason::SoundSpeedNotPositive:
            return StreamText(0, p.Stream, sep);
        case NoMergingReason::GammaNotAboveOne:
            return StreamText(1, p.Stream, sep);
        case NoMergingReason::NotSupersonic:
            return StreamText(2, p.Stream, sep);
        case NoMergingReason::TurnOutOfRange:
            return "Угол поворота вне промежутка от 0° до 90°";
        case NoMergingReason::FirstShockDetached:
            return "Первый скачок отсоединён: поворот θ₁ = " + Number(p.FirstDegrees, sep) +
                   "° больше предельного при этом M₁";
        // The limit here is that of the stream behind the first shock, slower than the free
        // stream, so unlike the first shock's text this one does not refer to M₁.
        case NoMergingReason::SecondShockDetached:
            return "Второй скачок отсоединён: поворот θ₂ = " + Number(p.SecondDegrees, sep) +
                   "° больше предельного за первым скачком";
        case NoMergingReason::TransmittedShockDetached:
            return "Прошедший скачок или отражённая волна не имеют присоединённого решения";
    }
    return {};
}

}  // namespace lambrika
