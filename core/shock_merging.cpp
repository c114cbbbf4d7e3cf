#include "core/shock_merging.h"

#include "core/bracketed_root.h"
#include "core/constants.h"
#include "core/exact_shock.h"
#include "core/prandtl_meyer.h"

#include <algorithm>
#include <cmath>

namespace lambrika {

namespace {

long double PressureBehind(long double mach, long double beta, long double gamma)
{
    const long double normal = mach * std::sin(beta);
    return 1.0L + 2.0L * gamma / (gamma + 1.0L) * ((normal - 1.0L) * (normal + 1.0L));
}

// The weak shock turning a stream by 0 <= turn <= theta max up to rounding.
long double WeakAngle(long double mach, long double turn, long double gamma)
{
    if (const std::optional<long double> beta = ShockAngleFor(mach, turn, gamma, ShockBranch::Weak))
        return *beta;
    return MaxDeflection(mach, gamma).ShockAngle;
}

// The reflected wave from the stream behind the second shock (Mach number
// mach3): a shock for turn > 0 (turned back, against the wall's sense, into
// itself), a fan for turn < 0. Gives its pressure ratio and the Mach
// number behind it.
struct ReflectedState {
    long double PressureRatio = 1;
    long double Mach = 0;
};

ReflectedState ReflectedThrough(long double mach3, long double turn, long double gamma)
{
    if (turn > 0.0L) {
        const ShockJump jump = JumpAcross(mach3, WeakAngle(mach3, turn, gamma), gamma);
        return {jump.PressureRatio, jump.DownstreamMach};
    }
    if (turn == 0.0L)
        return {1.0L, mach3};
    const ExpansionFan fan = ExpandThrough(mach3, -turn, gamma);
    return {fan.Ratios.Pressure, fan.MachAfter.value_or(0.0L)};
}

long double ReflectedPressure(long double mach3, long double turn, long double gamma)
{
    if (turn > 0.0L)
        return PressureBehind(mach3, WeakAngle(mach3, turn, gamma), gamma);
    if (turn == 0.0L)
        return 1.0L;
    return ExpandThrough(mach3, -turn, gamma).Ratios.Pressure;
}

}  // namespace

MergingAnswer SolveShockMerging(const MergingProblem& problem)
{
    MergingAnswer answer;
    answer.Reason = FreeStreamFault<NoMergingReason>(problem.Stream);
    if (answer.Reason)
        return answer;
    const auto inRange = [](long double degrees) { return degrees >= 0.0L && degrees < 90.0L; };
    if (!inRange(problem.FirstTurnDegrees) || !inRange(problem.SecondTurnDegrees)) {
        answer.Reason = NoMergingReason::TurnOutOfRange;
        return answer;
    }
    const long double mach = MachOf(problem.Stream);
    const long double gamma = problem.Stream.Gamma;
    const long double first = problem.FirstTurnDegrees * kOneDegree;
    const long double second = problem.SecondTurnDegrees * kOneDegree;
    const std::optional<long double> firstBeta = ShockAngleFor(mach, first, gamma, ShockBranch::Weak);
    if (!firstBeta) {
        answer.Reason = NoMergingReason::FirstShockDetached;
        return answer;
    }
    const ShockJump firstJump = JumpAcross(mach, *firstBeta, gamma);
    const long double mach2 = firstJump.DownstreamMach;
    const std::optional<long double> secondBeta =
        mach2 > 1.0L ? ShockAngleFor(mach2, second, gamma, ShockBranch::Weak) : std::nullopt;
    if (!secondBeta) {
        answer.Reason = NoMergingReason::SecondShockDetached;
        return answer;
    }
    const ShockJump secondJump = JumpAcross(mach2, *secondBeta, gamma);
    const long double mach3 = secondJump.DownstreamMach;
    const long double pressure3 = firstJump.PressureRatio * secondJump.PressureRatio;
    // The turns are added as typed degrees, so that a zero turn leaves the
    // transmitted turn equal to the sum to the last digit.
    const long double total = (problem.FirstTurnDegrees + problem.SecondTurnDegrees) * kOneDegree;
    ShockMerging m;
    m.Mach = mach;
    m.Gamma = gamma;
    m.FirstTurn = first;
    m.SecondTurn = second;
    m.FirstShockAngle = *firstBeta;
    m.SecondShockAngle = *secondBeta + first;
    if (first == 0.0L || second == 0.0L) {
        // One of the two is a Mach wave: the other shock goes on alone, and
        // nothing is reflected.
        m.TransmittedTurn = total;
        m.TransmittedShockAngle = first == 0.0L ? m.SecondShockAngle : m.FirstShockAngle;
        m.PressureRatio = pressure3;
        m.MachBehindTransmitted = mach3;
        m.ReflectedWave = WaveKind::None;
        m.ReflectedTurn = 0.0L;
        m.MachBehindReflected = mach3;
        answer.Merging = m;
        return answer;
    }
    if (!(mach3 > 1.0L)) {
        answer.Reason = NoMergingReason::TransmittedShockDetached;
        return answer;
    }
    // t, the transmitted turn: the transmitted shock's pressure rises with
    // t, the reflected wave's falls (it turns the stream of region 3 back by
    // theta1 + theta2 - t). t runs from 0, or from where the reflected shock
    // detaches, to theta max(M1).
    const long double maxFree = MaxDeflection(mach, gamma).Deflection;
    const long double max3 = MaxDeflection(mach3, gamma).Deflection;
    const long double lo = std::max(0.0L, total - max3);
    // The reflected shock's turn; at the low end, where it detaches, exactly
    // its theta max rather than the rounded difference just below it, where
    // the weak and strong shocks are hard to tell apart.
    const auto reflectedTurn = [&](long double t) { return t <= lo && lo > 0.0L ? max3 : std::min(total - t, max3); };
    const long double hi = maxFree;
    const auto mismatch = [&](long double t) {
        return PressureBehind(mach, WeakAngle(mach, t, gamma), gamma) -
               pressure3 * ReflectedPressure(mach3, reflectedTurn(t), gamma);
    };
    if (!(lo <= hi)) {
        answer.Reason = NoMergingReason::TransmittedShockDetached;
        return answer;
    }
    // The root lies close to theta1 + theta2, on the side that the sign
    // there tells: the far ends, where a shock detaches, are steep, and
    // the search is quicker kept away from them.
    const long double middle = std::clamp(total, lo, hi);
    const long double fMiddle = mismatch(middle);
    const bool below = fMiddle >= 0.0L;
    const long double end = below ? lo : hi;
    const long double fEnd = mismatch(end);
    if (below ? fEnd > 0.0L : fEnd < 0.0L) {
        answer.Reason = NoMergingReason::TransmittedShockDetached;
        return answer;
    }
    const long double t = BracketedRoot(mismatch, end, fEnd, middle, fMiddle);
    const ShockJump transmitted = JumpAcross(mach, WeakAngle(mach, t, gamma), gamma);
    const ReflectedState reflected = ReflectedThrough(mach3, reflectedTurn(t), gamma);
    m.TransmittedTurn = t;
    m.TransmittedShockAngle = transmitted.ShockAngle;
    m.PressureRatio = transmitted.PressureRatio;
    m.MachBehindTransmitted = transmitted.DownstreamMach;
    m.ReflectedTurn = t - total;
    m.ReflectedWave = t < total ? WaveKind::Shock : (t > total ? WaveKind::Expansion : WaveKind::None);
    m.MachBehindReflected = reflected.Mach;
    answer.Merging = m;
    return answer;
}

}  // namespace lambrika
