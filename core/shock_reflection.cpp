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

// theta - theta max(M2) for the incident shock of angle beta (on the weak
// branch, where theta rises with beta), rising through 0 at theta D; a
// subsonic or sonic region 2 has no reflected shock at all. Taken along
// beta, it needs no cubic solved for the incident shock.
long double DetachmentGap(long double mach, long double beta, long double gamma)
{
    const long double theta = DeflectionOf(mach, beta, gamma);
    const long double mach2 = JumpAcross(mach, beta, gamma).DownstreamMach;
    if (!(mach2 > 1.0L))
        return theta;
    return theta - MaxDeflection(mach2, gamma).Deflection;
}

// p3/p1 of the regular reflection behind the incident shock of angle beta,
// up to theta D; along beta, as the gap above.
long double RegularPressure(long double mach, long double beta, long double gamma)
{
    // At the Mach wave the deflection can round below 0.
    const long double theta = std::max(DeflectionOf(mach, beta, gamma), 0.0L);
    const ShockJump incident = JumpAcross(mach, beta, gamma);
    const long double mach2 = incident.DownstreamMach;
    return incident.PressureRatio * PressureBehind(mach2, ReflectedAngle(mach2, theta, gamma), gamma);
}

// The strong branch of the incident polar as the deflection at a given
// pressure: the pressure fixes the normal Mach number and with it the shock
// angle, so no cubic is solved. Below the pressure of theta max the
// pressure lies under the whole branch, above the normal shock's over it;
// there the branch is carried on by straight lines, beyond theta max and
// below 0, so that the difference to another polar keeps its sign and is
// continuous.
class StrongBranch {
public:
    StrongBranch(long double mach, long double gamma)
        : m_mach(mach),
          m_gamma(gamma),
          m_scale((gamma + 1.0L) / (2.0L * gamma)),
          m_normal(NormalShockPressure(mach, gamma))
    {
        const DeflectionPoint max = MaxDeflection(mach, gamma);
        m_maxDeflection = max.Deflection;
        m_maxPressure = PressureBehind(mach, max.ShockAngle, gamma);
    }

    long double DeflectionAt(long double pressure) const
    {
        if (pressure <= m_maxPressure)
            return m_maxDeflection + (m_maxPressure - pressure);
        if (pressure >= m_normal)
            return m_normal - pressure;
        return DeflectionOf(m_mach, AngleAt(pressure), m_gamma);
    }

    // The shock angle of a pressure between theta max's and the normal
    // shock's; its cosine squared from the distance to the normal shock, so
    // that it keeps its digits near 90 degrees.
    long double AngleAt(long double pressure) const
    {
        const long double m2 = m_mach * m_mach;
        const long double sin2 = (1.0L + m_scale * (pressure - 1.0L)) / m2;
        const long double cos2 = std::max(m_scale * (m_normal - pressure), 0.0L) / m2;
        return std::atan2(std::sqrt(sin2), std::sqrt(cos2));
    }

private:
    long double m_mach, m_gamma, m_scale, m_normal;
    long double m_maxDeflection = 0, m_maxPressure = 0;
};

// Three-shock theory: the reflected polar from state 2, followed from its
// Mach wave (the weakest reflected shock) towards the normal shock, against
// the strong branch of the incident polar at the same pressure. A point of
// the reflected polar sends the stream along delta = theta - (its turn). In
// a dual reflection it is followed only to the regular reflection's shock,
// where delta reaches 0 and beyond which delta < 0; in a Mach reflection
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
    const StrongBranch stem(mach, gamma);
    const auto pressureAt = [&](long double reflectedBeta) {
        return incident.PressureRatio * PressureBehind(mach2, reflectedBeta, gamma);
    };
    // Positive while the reflected polar runs under the incident one.
    const auto gap = [&](long double reflectedBeta) {
        return stem.DeflectionAt(pressureAt(reflectedBeta)) - (theta - DeflectionOf(mach2, reflectedBeta, gamma));
    };
    const long double from = MachAngle(mach2);
    const long double to = regularAngle.value_or(kHalfPi);
    constexpr int kSamples = 64;
    long double lo = from, gLo = gap(from);
    std::optional<long double> root;
    if (gLo <= 0.0L)
        root = from;
    for (int i = 1; i <= kSamples && !root; ++i) {
        const long double hi = i == kSamples ? to : from + (to - from) * i / kSamples;
        const long double gHi = gap(hi);
        if (gHi <= 0.0L)
            root = BracketedRoot(gap, lo, gLo, hi, gHi);
        lo = hi;
        gLo = gHi;
    }
    // A dual reflection always has its crossing, at the latest where the
    // slip line reaches 0; only rounding at theta just above theta N can
    // hide it there.
    if (!root && regularAngle)
        root = to;
    if (!root)
        return std::nullopt;
    ThreeShockSolution s;
    const ShockJump reflected = JumpAcross(mach2, *root, gamma);
    s.ReflectedShockAngle = *root;
    s.PressureRatio = incident.PressureRatio * reflected.PressureRatio;
    s.SlipLineAngle = std::clamp(theta - DeflectionOf(mach2, *root, gamma), 0.0L, theta);
    // The stem's angle from its turn, not from the pressure: close to the
    // normal shock the pressure hardly changes with the angle, and the turn
    // does.
    s.StemShockAngle = ShockAngleFor(mach, s.SlipLineAngle, gamma, ShockBranch::Strong).value_or(kHalfPi);
    s.MachBehindReflected = reflected.DownstreamMach;
    s.MachBehindStem = JumpAcross(mach, s.StemShockAngle, gamma).DownstreamMach;
    return s;
}

}  // namespace

ReflectionCriteria CriteriaOfReflection(long double mach, long double gamma)
{
    ReflectionCriteria c;
    // The gap is -theta max(M1) at the Mach wave and theta itself where
    // region 2 turns sonic.
    const long double sonic = SonicDeflection(mach, gamma).ShockAngle;
    const long double beta =
        BracketedRoot([&](long double b) { return DetachmentGap(mach, b, gamma); }, MachAngle(mach), sonic);
    c.DetachmentWedgeAngle = DeflectionOf(mach, beta, gamma);
    const long double normal = NormalShockPressure(mach, gamma);
    const auto excess = [&](long double b) { return RegularPressure(mach, b, gamma) - normal; };
    const long double atDetachment = excess(beta);
    // p3 rises with theta from 1 at theta = 0; the normal shock's pressure is
    // reached before the reflected shock detaches only for strong enough
    // incident shocks.
    if (atDetachment >= 0.0L) {
        const long double machWave = MachAngle(mach);
        const long double root = BracketedRoot(excess, machWave, 1.0L - normal, beta, atDetachment);
        c.VonNeumannWedgeAngle = DeflectionOf(mach, root, gamma);
    }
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
