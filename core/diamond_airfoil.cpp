#include "core/diamond_airfoil.h"

#include "core/constants.h"
#include "core/exact_shock.h"
#include "core/prandtl_meyer.h"

#include <cmath>
#include <limits>

namespace lambrika {

namespace {

// A face whose stream turns away by -turn >= 0 from the stream ahead of it,
// given by its Mach number and its pressure over p1 (+inf and 0 when the
// face ahead is in vacuum).
FaceFlow FanFace(long double machAhead, long double pressureAhead, long double turn, long double gamma)
{
    FaceFlow f;
    f.Turn = turn;
    if (turn == 0.0L) {
        f.Vacuum = std::isinf(machAhead);
        if (!f.Vacuum)
            f.Mach = machAhead;
        f.PressureRatio = pressureAhead;
        return f;
    }
    const ExpansionFan fan = ExpandThrough(machAhead, -turn, gamma);
    f.Wave = WaveKind::Expansion;
    f.FanMachAngleBefore = fan.MachAngleBefore;
    f.FanMachAngleAfter = fan.MachAngleAfter;
    f.Mach = fan.MachAfter;
    f.Vacuum = fan.Vacuum;
    f.PressureRatio = pressureAhead * fan.Ratios.Pressure;
    return f;
}

// A front face; empty when its shock detaches.
std::optional<FaceFlow> FrontFace(long double mach, long double turn, long double gamma)
{
    if (turn <= 0.0L)
        return FanFace(mach, 1.0L, turn, gamma);
    const std::optional<long double> beta = ShockAngleFor(mach, turn, gamma, ShockBranch::Weak);
    if (!beta)
        return std::nullopt;
    const ShockJump jump = JumpAcross(mach, *beta, gamma);
    FaceFlow f;
    f.Wave = WaveKind::Shock;
    f.Turn = turn;
    f.ShockAngle = *beta;
    f.Mach = jump.DownstreamMach;
    f.PressureRatio = jump.PressureRatio;
    return f;
}

// Forces from the four face pressures, on axes fixed to the body: x along
// the chord from the leading edge (0, 0) to the trailing edge (1, 0), z up,
// shoulders at (1/2, +-t/2) with t = tan(epsilon). A face of length
// L = 1 / (2 cos epsilon) with outward normal n under a uniform excess
// pressure (p - p1) = q Cp takes the force -q Cp L n at its midpoint; the
// uniform p1 has no resultant on the closed contour. With L sin(epsilon) =
// t/2 and L cos(epsilon) = 1/2:
//   upper front  n = (-sin e,  cos e)  midpoint (1/4,  t/4)  force Cp (t/2, -1/2)
//   upper rear   n = ( sin e,  cos e)  midpoint (3/4,  t/4)  force Cp (-t/2, -1/2)
//   lower front  n = (-sin e, -cos e)  midpoint (1/4, -t/4)  force Cp (t/2, 1/2)
//   lower rear   n = ( sin e, -cos e)  midpoint (3/4, -t/4)  force Cp (-t/2, 1/2)
// which sum to the normal and axial coefficients
//   cn = (Cp_lf + Cp_lr - Cp_uf - Cp_ur) / 2,
//   ca = t (Cp_uf - Cp_ur + Cp_lf - Cp_lr) / 2.
// Nose up at incidence alpha, the free stream runs along (cos a, sin a) in
// body axes, so lift = cn cos a - ca sin a and drag = cn sin a + ca cos a.
// A nose-up moment turns the body clockwise with the stream left to right,
// z Fx - x Fz about the leading edge; summed over the midpoints
//   cm = ((1 + t^2)(Cp_uf - Cp_lf) + (3 - t^2)(Cp_ur - Cp_lr)) / 8.
// A flat plate in linear theory (Cp = -+2 alpha / B above and below) gives
// cm = -2 alpha / B, the moment of the lift 4 alpha / B at mid-chord.
AirfoilCoefficients ForcesOf(const DiamondAirfoil& d)
{
    const long double uf = d.UpperFront.PressureCoefficient, ur = d.UpperRear.PressureCoefficient;
    const long double lf = d.LowerFront.PressureCoefficient, lr = d.LowerRear.PressureCoefficient;
    const long double t = d.ThicknessRatio;
    // Grouped by surface, so that the mirrored body (alpha to -alpha) gives
    // the same numbers with the signs changed, to the last digit.
    const long double cn = ((lf + lr) - (uf + ur)) / 2.0L;
    const long double ca = t * ((uf - ur) + (lf - lr)) / 2.0L;
    const long double cosA = std::cos(d.Incidence), sinA = std::sin(d.Incidence);
    AirfoilCoefficients c;
    c.Lift = cn * cosA - ca * sinA;
    c.Drag = cn * sinA + ca * cosA;
    c.MomentLeadingEdge = ((1.0L + t * t) * (uf - lf) + (3.0L - t * t) * (ur - lr)) / 8.0L;
    return c;
}

AirfoilCoefficients LinearOf(long double mach, long double incidence, long double thicknessRatio)
{
    const long double b = std::sqrt((mach - 1.0L) * (mach + 1.0L));
    const long double a = incidence, t = thicknessRatio;
    return {4.0L * a / b, 4.0L * (a * a + t * t) / b, -2.0L * a / b};
}

}  // namespace

AirfoilAnswer SolveDiamondAirfoil(const AirfoilProblem& problem)
{
    AirfoilAnswer answer;
    answer.Reason = FreeStreamFault<NoAirfoilReason>(problem.Stream);
    if (answer.Reason)
        return answer;
    const long double mach = MachOf(problem.Stream);
    const long double gamma = problem.Stream.Gamma;
    const long double halfAngleDegrees = problem.HalfAngleDegrees;
    const long double incidenceDegrees = problem.IncidenceDegrees;
    if (!(halfAngleDegrees >= 0.0L && halfAngleDegrees < 90.0L)) {
        answer.Reason = NoAirfoilReason::HalfAngleOutOfRange;
        return answer;
    }
    DiamondAirfoil d;
    d.Mach = mach;
    d.HalfAngle = halfAngleDegrees * kOneDegree;
    d.Incidence = incidenceDegrees * kOneDegree;
    d.ThicknessRatio = std::tan(d.HalfAngle);
    // The turns are differences of the typed degrees, so alpha = +-epsilon
    // leaves a face with exactly no wave.
    const std::optional<FaceFlow> upper = FrontFace(mach, (halfAngleDegrees - incidenceDegrees) * kOneDegree, gamma);
    const std::optional<FaceFlow> lower = FrontFace(mach, (halfAngleDegrees + incidenceDegrees) * kOneDegree, gamma);
    if (!upper || !lower) {
        answer.Reason = NoAirfoilReason::ShockDetached;
        return answer;
    }
    // With epsilon = 0 there is no shoulder, and a subsonic stream runs on
    // along the plate.
    const auto subsonic = [&](const FaceFlow& f) { return d.HalfAngle > 0.0L && f.Mach && *f.Mach < 1.0L; };
    if (subsonic(*upper) || subsonic(*lower)) {
        answer.Reason = NoAirfoilReason::SubsonicBehindShock;
        return answer;
    }
    const long double rearTurn = -2.0L * d.HalfAngle;
    const long double vacuumMach = std::numeric_limits<long double>::infinity();
    const auto rear = [&](const FaceFlow& front) {
        return FanFace(front.Mach.value_or(vacuumMach), front.PressureRatio, rearTurn, gamma);
    };
    d.UpperFront = *upper;
    d.LowerFront = *lower;
    d.UpperRear = rear(*upper);
    d.LowerRear = rear(*lower);
    const long double q = gamma * mach * mach / 2.0L;
    for (FaceFlow* f : {&d.UpperFront, &d.UpperRear, &d.LowerFront, &d.LowerRear})
        f->PressureCoefficient = (f->PressureRatio - 1.0L) / q;
    d.ShockExpansion = ForcesOf(d);
    d.Linear = LinearOf(d.Mach, d.Incidence, d.ThicknessRatio);
    answer.Airfoil = d;
    return answer;
}

std::optional<AirfoilCoefficients> LinearTheoryOf(const AirfoilProblem& problem)
{
    if (FreeStreamFault<NoAirfoilReason>(problem.Stream) ||
        !(problem.HalfAngleDegrees >= 0.0L && problem.HalfAngleDegrees < 90.0L))
        return std::nullopt;
    return LinearOf(MachOf(problem.Stream), problem.IncidenceDegrees * kOneDegree,
                    std::tan(problem.HalfAngleDegrees * kOneDegree));
}

}  // namespace lambrika
