// The exact theory of the oblique shock on a wedge for a perfect gas: the
// theta-beta-M relation with its weak and strong branches, the maximum and
// the sonic deflection, and the state behind the shock. It stands beside the
// graphical solution of Apply, which it never changes.
//
// The problem gives the wedge in degrees, as it is typed; every angle of the
// answer and of the pieces is in radians. All arithmetic in long double.
// Well-conditioned answers are accurate to a few units of the long double
// precision; the two shock angles close to the maximum deflection are not
// (they meet there).
#pragma once

#include "core/free_stream.h"

#include <cstdint>
#include <optional>

namespace lambrika {

// The state behind a shock of angle beta, as ratios to the state in front.
struct ShockJump {
    long double ShockAngle = 0;          // beta, radians
    long double PressureRatio = 0;       // p2/p1
    long double DensityRatio = 0;        // rho2/rho1
    long double TemperatureRatio = 0;    // T2/T1
    long double SpeedRatio = 0;          // |V2|/|V1|
    long double DownstreamMach = 0;      // M2
    long double TotalPressureRatio = 0;  // p02/p01
};

// A point of the theta-beta-M curve of one Mach number.
struct DeflectionPoint {
    long double Deflection = 0;  // theta, radians
    long double ShockAngle = 0;  // beta, radians
};

// The exact answer for one wedge in one free stream.
struct ExactShock {
    long double Mach = 0;
    long double Deflection = 0;       // theta asked for, radians
    long double MachAngle = 0;        // mu = arcsin(1/M)
    DeflectionPoint Max;              // the largest deflection and its shock angle
    DeflectionPoint Sonic;            // where M2 = 1 on the weak branch
    bool Detached = false;            // theta > theta max
    std::optional<ShockJump> Weak;    // empty when detached
    std::optional<ShockJump> Strong;  // empty when detached
    // Detached only: the least Mach number at which this wedge still carries
    // an attached shock; empty when none does (theta >= arcsin(1/gamma)).
    std::optional<long double> LeastAttachedMach;
};

// Why the theory gives no answer.
enum class NoShockReason {
    SoundSpeedNotPositive,  // a <= 0: the Mach number means nothing
    GammaNotAboveOne,       // gamma <= 1: no perfect gas
    NotSupersonic,          // M <= 1: no shock stands on the wedge
    NegativeWedgeAngle,     // theta < 0: the flow turns away, no shock
};

struct ExactAnswer {
    std::optional<ExactShock> Shock;  // empty when the theory has no answer
    std::optional<NoShockReason> Reason;
};

// A wedge of half-angle chi in a free stream.
struct WedgeProblem {
    FreeStream Stream;
    long double WedgeDegrees = 0;  // chi
};

// The exact answer for the wedge, with M = V1 / a and theta = chi in
// radians. a and gamma are finite.
ExactAnswer SolveExactShock(const WedgeProblem& problem);

// The pieces, for the chart. mach > 1 and gamma > 1 throughout.

// The answer of SolveExactShock once the stream has passed its checks, for
// a deflection theta >= 0 already in radians.
ExactShock ShockOnWedge(long double mach, long double theta, long double gamma);

// mu = arcsin(1/M).
long double MachAngle(long double mach);

// theta of the shock angle beta in [mu, pi/2] (the theta-beta-M relation);
// 0 at both ends.
long double DeflectionOf(long double mach, long double beta, long double gamma);

// The largest deflection theta max with its shock angle (closed form).
DeflectionPoint MaxDeflection(long double mach, long double gamma);

// The deflection at which M2 = 1 behind the weak shock (closed form).
DeflectionPoint SonicDeflection(long double mach, long double gamma);

// theta max as M grows without bound: arcsin(1/gamma).
long double LimitMaxDeflection(long double gamma);

enum class ShockBranch { Weak, Strong };

// beta on the branch for 0 <= theta <= theta max; empty beyond theta max.
std::optional<long double> ShockAngleFor(long double mach, long double theta, long double gamma, ShockBranch branch);

// The state behind the shock of angle beta (it follows from the normal
// component M sin(beta) alone). Near pi/2 the spacing of long doubles,
// 1.1e-19, is a sizeable part of cos(beta), and when gamma is near 1 it
// carries into a small V2/V1 and M2; SolveExactShock therefore works its
// shocks from sin^2(beta) and cos^2(beta) instead, each kept to its own
// relative precision.
ShockJump JumpAcross(long double mach, long double beta, long double gamma);

// The least M at which theta <= theta max(M); empty when theta is at or
// above arcsin(1/gamma), where no Mach number suffices (or so close below it
// that only a Mach number beyond 1e30 would).
std::optional<long double> LeastAttachedMach(long double theta, long double gamma);

// The Mach number whose curve passes through (theta, beta); empty when no
// supersonic stream has a shock there.
std::optional<long double> MachThrough(long double theta, long double beta, long double gamma);

}  // namespace lambrika
