#include "core/shock_reflection.h"

#include "core/bracketed_root.h"
#include "core/constants.h"
#include "core/exact_shock.h"

#include <algorithm>
#include <cmath>

namespace lambrika {

namespace {

// p/p1 behind a shock of angle beta, from the normal Mach number alone;
// (Mn - 1)(Mn + 1) keeps the digits of a weak shock.
long double PressureBehind(long double mach, long double beta, long double gamma)
{
    const long double normal = mach * std::sin(beta);
    return 1.0L + 2.0L * gamma / (gamma + 1.0L) * ((normal - 1.0L) * (normal + 1.0L));
}

long double NormalShockPressure(long double mach, long double gamma)
{
    return 1.0L + 2.0L * gamma / (gamma + 1.0L) * ((mach - 1.0L) * (mach + 1.0L));
}

FlowRegion RegionBehind(const FlowRegion& ahead, const ShockJump& jump)
{
    FlowRegion r;
    r.Mach = jump.DownstreamMach;
    r.PressureRatio = ahead.PressureRatio * jump.PressureRatio;
    r.TemperatureRatio = ahead.TemperatureRatio * jump.TemperatureRatio;
    r.DensityRatio = ahead.DensityRatio * jump.DensityRatio;
    r.StagnationPressureRatio = ahead.StagnationPressureRatio * jump.TotalPressureRatio;
    return r;
}

// The weak reflected shock that turns a stream of Mach number mach2 by
// theta. Callers have theta <= theta D, so a theta past theta max(M2) is
// past it by rounding only, and the shock is the one at its detachment.
long double ReflectedAngle(long double mach2, long double theta, long double gamma)
{
    if (const std::optional<long double> beta = ShockAngleFor(mach2, theta, gamma, ShockBranch::Weak))
        return *beta;
    return MaxDeflection(mach2, gamma).ShockAngle;
}

// Region 2 behind the incident weak shock at theta <= theta max(M1).
ShockJump IncidentJump(long double mach, long double theta, long double gamma)
{
    const std::optional<long double> beta = ShockAngleFor(mach, theta, gamma, ShockBranch::Weak);
    return JumpAcross(mach, beta.value_or(MaxDeflection(mach, gamma).ShockAngle), gamma);
}

// theta - theta max(M2(theta)), rising through 0 at theta D; a subsonic or
// sonic region 2 has no reflected shock at all.
long double DetachmentGap(long double mach, long double theta, long double gamma)
{
    const long double mach2 = IncidentJump(mach, theta, gamma).DownstreamMach;
    if (!(mach2 > 1.0L))
        return theta;
    return theta - MaxDeflection(mach2, gamma).Deflection;
}

// p3/p1 of the regular reflection at theta <= theta D.
long double RegularPressure(long double mach, long double theta, long double gamma)
{
    const ShockJump incident = IncidentJump(mach, theta, gamma);
    const long double mach2 = incident.DownstreamMach;
    return incident.PressureRatio * PressureBehind(mach2, ReflectedAngle(mach2, theta, gamma), gamma);
}

// Three-shock theory: the reflected polar from state 2, followed from its
// Mach wave (the weakest reflected shock) towards the normal shock, against
// the strong branch of the incident polar at the slip line's direction
// delta = theta - (the reflected shock's turn). In a dual reflection the
// reflected polar is followed only to where delta reaches 0, at the
// regular reflection's shock, beyond which delta < 0; in a Mach reflection
// the reflected polar never turns the stream back by theta, delta stays
// above 0, and it is followed to the normal shock. The first crossing is
// the weakest reflected shock; the polars are sampled to find it, then the
// crossing is closed in on.
std::optional<ThreeShockSolution> ThreeShockOf(long double mach, long double theta, long double gamma,
                                               const ShockJump& incident, std::optional<long double> regularAngle)
{
    const long double mach2 = incident.DownstreamMach;
    if (!(mach2 > 1.0L))
        return std::nullopt;
    const long double maxIncident = MaxDeflection(mach, gamma).Deflection;
    const auto slipLine = [&](long double reflectedBeta) {
        return std::clamp(theta - DeflectionOf(mach2, reflectedBeta, gamma), 0.0L, std::min(theta, maxIncident));
    };
    const auto stemAngle = [&](long double delta) {
        return ShockAngleFor(mach, delta, gamma, ShockBranch::Strong).value_or(MaxDeflection(mach, gamma).ShockAngle);
    };
    const auto mismatch = [&](long double reflectedBeta) {
        return incident.PressureRatio * PressureBehind(mach2, reflectedBeta, gamma) -
               PressureBehind(mach, stemAngle(slipLine(reflectedBeta)), gamma);
    };
    const long double from = MachAngle(mach2);
    const long double to = regularAngle.value_or(kHalfPi);
    constexpr int kSamples = 64;
    long double lo = from, fLo = mismatch(from);
    std::optional<long double> root;
    if (fLo >= 0.0L)
        root = from;
    for (int i = 1; i <= kSamples && !root; ++i) {
        const long double hi = i == kSamples ? to : from + (to - from) * i / kSamples;
        const long double fHi = mismatch(hi);
        if (fHi >= 0.0L)
            root = BracketedRoot(mismatch, lo, fLo, hi, fHi);
        lo = hi;
        fLo = fHi;
    }
    if (!root)
        return std::nullopt;
    ThreeShockSolution s;
    s.ReflectedShockAngle = *root;
    s.SlipLineAngle = slipLine(*root);
    s.StemShockAngle = stemAngle(s.SlipLineAngle);
    const ShockJump reflected = JumpAcross(mach2, *root, gamma);
    s.PressureRatio = incident.PressureRatio * reflected.PressureRatio;
    s.MachBehindReflected = reflected.DownstreamMach;
    s.MachBehindStem = JumpAcross(mach, s.StemShockAngle, gamma).DownstreamMach;
    return s;
}

}  // namespace

ReflectionCriteria CriteriaOfReflection(long double mach, long double gamma)
{
    ReflectionCriteria c;
    // The gap is -theta max(M1) at theta = 0 and theta itself where region 2
    // turns sonic.
    const long double sonic = SonicDeflection(mach, gamma).Deflection;
    c.DetachmentWedgeAngle =
        BracketedRoot([&](long double theta) { return DetachmentGap(mach, theta, gamma); }, 0.0L, sonic);
    const long double normal = NormalShockPressure(mach, gamma);
    const auto excess = [&](long double theta) { return RegularPressure(mach, theta, gamma) - normal; };
    const long double atDetachment = excess(c.DetachmentWedgeAngle);
    // p3 rises with theta from 1 at theta = 0; the normal shock's pressure is
    // reached before the reflected shock detaches only for strong enough
    // incident shocks.
    if (atDetachment >= 0.0L)
        c.VonNeumannWedgeAngle = BracketedRoot(excess, 0.0L, 1.0L - normal, c.DetachmentWedgeAngle, atDetachment);
    return c;
}

ReflectionAnswer SolveWallReflection(const ReflectionProblem& problem)
{
    ReflectionAnswer answer;
    answer.Reason = FreeStreamFault<NoReflectionReason>(problem.Stream);
    if (answer.Reason)
        return answer;
    const long double degrees = problem.WedgeDegrees;
    if (!(degrees >= 0.0L && degrees < 90.0L)) {
        answer.Reason = NoReflectionReason::WedgeAngleOutOfRange;
        return answer;
    }
    const long double mach = MachOf(problem.Stream);
    const long double gamma = problem.Stream.Gamma;
    WallReflection r;
    r.Mach = mach;
    r.Gamma = gamma;
    r.WedgeAngle = degrees * kOneDegree;
    r.Criteria = CriteriaOfReflection(mach, gamma);
    const long double theta = r.WedgeAngle;
    const std::optional<long double> incidentAngle = ShockAngleFor(mach, theta, gamma, ShockBranch::Weak);
    if (!incidentAngle) {
        r.Regime = ReflectionRegime::Detached;
        answer.Reflection = r;
        answer.Reason = NoReflectionReason::IncidentShockDetached;
        return answer;
    }
    const ShockJump incident = JumpAcross(mach, *incidentAngle, gamma);
    r.Incident = IncidentShock{*incidentAngle, RegionBehind(FlowRegion{mach}, incident)};
    std::optional<long double> regularAngle;
    if (theta <= r.Criteria.DetachmentWedgeAngle) {
        const long double mach2 = incident.DownstreamMach;
        regularAngle = ReflectedAngle(mach2, theta, gamma);
        RegularReflection regular;
        regular.ShockAngle = *regularAngle;
        regular.AngleToWall = *regularAngle - theta;
        regular.Behind = RegionBehind(r.Incident->Behind, JumpAcross(mach2, *regularAngle, gamma));
        r.Regular = regular;
        const std::optional<long double> vonNeumann = r.Criteria.VonNeumannWedgeAngle;
        r.Regime = vonNeumann && theta > *vonNeumann ? ReflectionRegime::Dual : ReflectionRegime::Regular;
    } else {
        r.Regime = ReflectionRegime::Mach;
        answer.Reason = NoReflectionReason::ReflectedShockDetached;
    }
    if (r.Regime != ReflectionRegime::Regular) {
        r.MachReflection = ThreeShockOf(mach, theta, gamma, incident, regularAngle);
        if (!r.MachReflection)
            answer.Reason = NoReflectionReason::NoTriplePoint;
    }
    answer.Reflection = r;
    return answer;
}

}  // namespace lambrika
