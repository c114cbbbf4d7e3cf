// The reflection of a wedge's oblique shock from a flat wall parallel to the
// free stream, for a perfect gas: the regular reflection, the two criteria
// that bound it (detachment and von Neumann), the regime they give, and the
// Mach reflection by three-shock theory at the triple point.
//
// The wedge turns the free stream (region 1) by theta towards the wall
// through the incident weak shock (region 2 behind it); a regular
// reflection turns the stream of region 2 back by theta through a weak
// reflected shock (region 3 behind it, parallel to the wall again). Where
// the reflected shock cannot turn region 2 by theta (theta > theta max(M2))
// the reflection is a Mach reflection: a strong-branch stem stands on the
// wall and meets the incident and reflected shocks at the triple point,
// from which a slip line runs downstream.
//
// Inputs are the angles in degrees, as they are typed; the results are in
// radians. All arithmetic in long double; accurate to about 1e-12 relative
// wherever well conditioned.
#pragma once

#include "core/free_stream.h"

#include <optional>

namespace lambrika {

// The state of one region, as ratios to the free stream (region 1).
struct FlowRegion {
    long double Mach = 0;
    long double PressureRatio = 1;            // p / p1
    long double TemperatureRatio = 1;         // T / T1
    long double DensityRatio = 1;             // rho / rho1
    long double StagnationPressureRatio = 1;  // p0 / p01
};

// The incident shock and region 2 behind it.
struct IncidentShock {
    long double ShockAngle = 0;  // beta1 to the free stream, radians
    FlowRegion Behind;           // region 2
};

// The reflected weak shock of a regular reflection and region 3 behind it.
struct RegularReflection {
    long double ShockAngle = 0;   // beta2, from the stream of region 2, radians
    long double AngleToWall = 0;  // Phi = beta2 - theta, radians
    FlowRegion Behind;            // region 3, on the free stream
};

// Three-shock theory at the triple point.
struct ThreeShockSolution {
    // The slip line's direction from the free stream's, positive in the
    // sense of the incident turn (towards the wall); 0 <= delta < theta.
    long double SlipLineAngle = 0;
    long double StemShockAngle = 0;       // the stem at the triple point, strong branch, to the free stream
    long double ReflectedShockAngle = 0;  // from the stream of region 2
    long double PressureRatio = 1;        // p3 / p1 at the triple point, equal on both sides of the slip line
    long double MachBehindReflected = 0;
    long double MachBehindStem = 0;  // subsonic
};

enum class ReflectionRegime {
    Regular,   // theta <= theta N, or theta <= theta D where theta N does not exist
    Dual,      // theta N < theta <= theta D: both reflections are possible
    Mach,      // theta > theta D: only a Mach reflection
    Detached,  // the incident shock itself detaches from the wedge
};

// The two criteria at one Mach number.
struct ReflectionCriteria {
    // theta D: the largest theta at which the reflected shock stays
    // attached, theta = theta max(M2(M1, theta)). Exists for every M1 > 1.
    long double DetachmentWedgeAngle = 0;
    // theta N: the theta at which the regular reflection's p3/p1 equals
    // the normal shock's p/p1 at M1; empty for weak incident shocks (at
    // gamma = 1.4 below M1 of about 2.2), where no such theta exists.
    std::optional<long double> VonNeumannWedgeAngle;
};

struct WallReflection {
    long double Mach = 0;  // M1
    long double Gamma = 0;
    long double WedgeAngle = 0;  // theta, radians
    ReflectionRegime Regime = ReflectionRegime::Regular;
    ReflectionCriteria Criteria;
    std::optional<IncidentShock> Incident;             // empty when detached
    std::optional<RegularReflection> Regular;          // empty where it does not exist (theta > theta D)
    std::optional<ThreeShockSolution> MachReflection;  // empty for Regular, Detached, or with no triple point
};

// Why there is no reflection, or why a part of it that the regime calls
// for is missing.
enum class NoReflectionReason {
    SoundSpeedNotPositive,   // a <= 0
    GammaNotAboveOne,        // gamma <= 1
    NotSupersonic,           // M1 <= 1
    WedgeAngleOutOfRange,    // theta < 0 or >= 90 degrees
    IncidentShockDetached,   // theta > theta max(M1): Regime Detached
    ReflectedShockDetached,  // theta > theta D: no regular reflection (a Mach reflection is given)
    NoTriplePoint,           // three-shock theory has no solution here (weak incident shocks)
};

struct ReflectionAnswer {
    // Empty only for the first four reasons.
    std::optional<WallReflection> Reflection;
    // Set whenever Reflection is empty, and when a part the regime calls
    // for is missing (the incident shock when detached, the regular
    // reflection for Mach, three-shock theory for Dual or Mach); then
    // NoTriplePoint wins over ReflectedShockDetached.
    std::optional<NoReflectionReason> Reason;
};

struct ReflectionProblem {
    FreeStream Stream;
    long double WedgeDegrees = 0;  // theta
};

// The whole answer with M1 = V1 / a. a and gamma finite.
ReflectionAnswer SolveWallReflection(const ReflectionProblem& problem);

// The pieces, for the charts; mach > 1 and gamma > 1, both finite.
ReflectionCriteria CriteriaOfReflection(long double mach, long double gamma);

}  // namespace lambrika
