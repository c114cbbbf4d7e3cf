// The Prandtl-Meyer expansion of a perfect gas: the angle nu(M) through
// which a sonic stream must turn to reach the Mach number M, its inverse,
// and the centred fan that turns a supersonic stream away from itself. The
// flow through a fan is isentropic, so the state behind it follows from the
// two Mach numbers alone.
//
// Angles are in radians, all arithmetic in long double; gamma > 1
// throughout. Mach angles are MachAngle of core/exact_shock.h.
#pragma once

#include <optional>

namespace lambrika {

// nu(M) = sqrt((g+1)/(g-1)) atan sqrt((g-1)/(g+1) (M^2-1)) - atan sqrt(M^2-1)
// for M >= 1: 0 at M = 1, rising to MaxPrandtlMeyerAngle as M grows
// (and equal to it at M = +inf). Accurate to a few units of the long double
// precision relative to nu, also just above M = 1 where nu vanishes like
// (M^2 - 1)^(3/2).
long double PrandtlMeyerAngle(long double mach, long double gamma);

// nu max = pi/2 (sqrt((gamma+1)/(gamma-1)) - 1): the turn that expands a
// sonic stream all the way to vacuum. 130.454 degrees at gamma = 1.4; it
// grows without bound as gamma nears 1.
long double MaxPrandtlMeyerAngle(long double gamma);

// The Mach number M >= 1 with nu(M) = nu, for 0 <= nu < nu max; empty below
// 0 and at or beyond nu max, where the stream has expanded to vacuum. Close
// to nu max, M grows like 1 / (nu max - nu) and carries that difference's
// relative rounding.
std::optional<long double> MachOfPrandtlMeyer(long double nu, long double gamma);

// The state after an isentropic change from Mach number M1 to M2, as ratios
// to the state before. M2 = +inf is vacuum: all three ratios 0.
struct IsentropicRatios {
    long double Pressure = 1;     // p2/p1
    long double Density = 1;      // rho2/rho1
    long double Temperature = 1;  // T2/T1
};

IsentropicRatios IsentropicChange(long double mach1, long double mach2, long double gamma);

// A centred fan that turns a stream of Mach number M >= 1 by turn >= 0
// radians away from itself. M = +inf is a stream already expanded to
// vacuum, which stays so.
struct ExpansionFan {
    long double MachBefore = 0;
    long double MachAngleBefore = 0;       // mu1, the fan's first ray to the stream ahead
    std::optional<long double> MachAfter;  // empty in vacuum
    long double MachAngleAfter = 0;        // mu2, the last ray to the stream behind; 0 in vacuum
    IsentropicRatios Ratios;               // behind / ahead; all 0 in vacuum
    // The turn reaches nu max - nu(M1): the stream has expanded to p = 0
    // before it runs along the wall, and a vacuum lies between them.
    bool Vacuum = false;
};

ExpansionFan ExpandThrough(long double mach, long double turn, long double gamma);

}  // namespace lambrika
