#include "core/shock_intersection.h"

#include "core/bracketed_root.h"
#include "core/constants.h"
#include "core/exact_shock.h"

#include <algorithm>
#include <cmath>

namespace lambrika {

namespace {

// The stream behind one wedge's shock.
struct SideStream {
    long double ShockAngle = 0;
    long double Mach = 0;
    long double Pressure = 1;  // p / p1
    long double Turn = 0;      // the wedge's turn, radians
    long double MaxTurn = 0;   // theta max of this stream; 0 when it is not supersonic
};

SideStream SideOf(long double mach, long double turn, long double beta, long double gamma)
{
    const ShockJump jump = JumpAcross(mach, beta, gamma);
    SideStream s;
    s.ShockAngle = beta;
    s.Mach = jump.DownstreamMach;
    s.Pressure = jump.PressureRatio;
    s.Turn = turn;
    s.MaxTurn = s.Mach > 1.0L ? MaxDeflection(s.Mach, gamma).Deflection : 0.0L;
    return s;
}

// The weak shock turning a side's stream by turn, 0 <= turn <= theta max up
// to rounding.
long double TransmittedAngle(const SideStream& side, long double turn, long double gamma)
{
    if (const std::optional<long double> beta = ShockAngleFor(side.Mach, turn, gamma, ShockBranch::Weak))
        return *beta;
    return MaxDeflection(side.Mach, gamma).ShockAngle;
}

// p4 / p1 behind the transmitted shock of one side.
long double PressureAfter(const SideStream& side, long double turn, long double gamma)
{
    const long double normal = side.Mach * std::sin(TransmittedAngle(side, turn, gamma));
    return side.Pressure * (1.0L + 2.0L * gamma / (gamma + 1.0L) * ((normal - 1.0L) * (normal + 1.0L)));
}

}  // namespace

IntersectionAnswer SolveShockIntersection(const IntersectionProblem& problem)
{
    IntersectionAnswer answer;
    answer.Reason = FreeStreamFault<NoIntersectionReason>(problem.Stream);
    if (answer.Reason)
        return answer;
    const auto inRange = [](long double degrees) { return degrees >= 0.0L && degrees < 90.0L; };
    if (!inRange(problem.UpperTurnDegrees) || !inRange(problem.LowerTurnDegrees)) {
        answer.Reason = NoIntersectionReason::TurnOutOfRange;
        return answer;
    }
    const long double mach = MachOf(problem.Stream);
    const long double gamma = problem.Stream.Gamma;
    const long double upperTurn = problem.UpperTurnDegrees * kOneDegree;
    const long double lowerTurn = problem.LowerTurnDegrees * kOneDegree;
    const std::optional<long double> upperBeta = ShockAngleFor(mach, upperTurn, gamma, ShockBranch::Weak);
    const std::optional<long double> lowerBeta = ShockAngleFor(mach, lowerTurn, gamma, ShockBranch::Weak);
    if (!upperBeta || !lowerBeta) {
        answer.Reason = NoIntersectionReason::IncidentShockDetached;
        return answer;
    }
    const SideStream upper = SideOf(mach, upperTurn, *upperBeta, gamma);
    const SideStream lower = SideOf(mach, lowerTurn, *lowerBeta, gamma);
    // The slip line's direction phi (positive downwards): the upper stream,
    // running at +theta u, is turned up by theta u - phi, the lower one,
    // at -theta l, down by theta l + phi. Both transmitted shocks compress,
    // so both turns lie between 0 and their stream's theta max.
    const long double lo = std::max(upperTurn - upper.MaxTurn, -lowerTurn);
    const long double hi = std::min(upperTurn, lower.MaxTurn - lowerTurn);
    const bool supersonic = upper.Mach > 1.0L && lower.Mach > 1.0L;
    // The transmitted turns; at an end where one of them detaches, exactly
    // its theta max rather than the rounded difference just below it, where
    // the weak and strong shocks are hard to tell apart.
    const bool upperDetachesAtLo = lo == upperTurn - upper.MaxTurn;
    const bool lowerDetachesAtHi = hi == lower.MaxTurn - lowerTurn;
    const auto upperTurnAt = [&](long double phi) {
        return phi <= lo && upperDetachesAtLo ? upper.MaxTurn : std::max(upperTurn - phi, 0.0L);
    };
    const auto lowerTurnAt = [&](long double phi) {
        return phi >= hi && lowerDetachesAtHi ? lower.MaxTurn : std::max(lowerTurn + phi, 0.0L);
    };
    // The upper stream's pressure falls as phi grows, the lower one's rises.
    const auto mismatch = [&](long double phi) {
        return PressureAfter(upper, upperTurnAt(phi), gamma) - PressureAfter(lower, lowerTurnAt(phi), gamma);
    };
    // A wedge that does not turn the stream sends out a Mach wave, which the
    // other shock crosses unchanged; the root then lies at an end of the
    // bracket, where rounding could leave no sign change.
    std::optional<long double> phi;
    if (supersonic && lowerTurn == 0.0L) {
        phi = upperTurn;
    } else if (supersonic && upperTurn == 0.0L) {
        phi = -lowerTurn;
    } else if (supersonic && lo <= hi) {
        const long double fLo = mismatch(lo), fHi = mismatch(hi);
        if (fLo >= 0.0L && fHi <= 0.0L)
            phi = lo == hi ? lo : BracketedRoot(mismatch, lo, fLo, hi, fHi);
    }
    if (!phi) {
        answer.Reason = NoIntersectionReason::TransmittedShockDetached;
        return answer;
    }
    ShockIntersection x;
    x.Mach = mach;
    x.Gamma = gamma;
    x.UpperTurn = upperTurn;
    x.LowerTurn = lowerTurn;
    x.SlipLineAngle = *phi;
    const auto sideAnswer = [&](const SideStream& side, long double turn) {
        IntersectionSide s;
        s.IncidentShockAngle = side.ShockAngle;
        s.MachBehindIncident = side.Mach;
        s.TransmittedShockAngle = TransmittedAngle(side, turn, gamma);
        s.MachBehindTransmitted = JumpAcross(side.Mach, s.TransmittedShockAngle, gamma).DownstreamMach;
        return s;
    };
    x.Upper = sideAnswer(upper, upperTurnAt(*phi));
    x.Lower = sideAnswer(lower, lowerTurnAt(*phi));
    // The two pressures agree to the root's precision; their mean halves
    // what is left.
    x.PressureRatio =
        (PressureAfter(upper, upperTurnAt(*phi), gamma) + PressureAfter(lower, lowerTurnAt(*phi), gamma)) / 2.0L;
    answer.Intersection = x;
    return answer;
}

}  // namespace lambrika
