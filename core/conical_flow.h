// A circular cone at zero incidence in a supersonic stream of a perfect
// gas, with an attached conical shock: the Taylor-Maccoll flow between the
// shock and the cone, and the wedge of the same half-angle beside it.
//
// The flow is conical: the velocity is constant along each ray from the
// apex, with a radial component Vr and a component V theta across the ray
// (towards the axis negative). The oblique-shock relations at the shock
// angle beta give the state just behind the shock; the Taylor-Maccoll
// equation carries it inwards, isentropically, ray by ray, to the ray where
// V theta = 0, which is the cone's surface. For a given cone the shock
// angle is the root of theta c(beta). The integration uses an adaptive
// embedded Runge-Kutta pair of high order with its own error control, so
// that it reaches full long double accuracy in a bounded number of steps.
//
// Speeds are over a*, the critical speed of the free stream, which the
// shock keeps (the plane of the hodograph). Inputs are the angles in
// degrees, as they are typed; the results are in radians. All arithmetic in
// long double; accurate to about 1e-12 relative wherever well conditioned.
#pragma once

#include "core/free_stream.h"

#include <optional>
#include <vector>

namespace lambrika {

// The velocity on one ray of the conical flow.
struct ConicalRay {
    long double Ray = 0;          // the ray's angle from the axis, radians
    long double RadialSpeed = 0;  // Vr / a*
    long double NormalSpeed = 0;  // V theta / a*, <= 0 between shock and cone
};

// The state just behind the conical shock.
struct ConicalShock {
    long double ShockAngle = 0;     // beta, radians
    long double Deflection = 0;     // delta, the stream's turn through the shock, radians (< theta c)
    long double Mach = 0;           // M2
    long double PressureRatio = 1;  // p2 / p1
};

// The state on the cone's surface.
struct ConeSurface {
    long double Mach = 0;                 // Mc
    long double PressureRatio = 1;        // pc / p1
    long double TemperatureRatio = 1;     // Tc / T1
    long double DensityRatio = 1;         // rhoc / rho1
    long double PressureCoefficient = 0;  // (pc/p1 - 1) / (gamma M1^2 / 2)
};

// The wedge of the same half-angle, by the exact weak oblique shock.
struct WedgeBeside {
    long double ShockAngle = 0;  // radians
    long double PressureRatio = 1;
    long double Mach = 0;  // behind the shock
};

struct ConeFlow {
    long double Mach = 0;  // M1
    long double Gamma = 0;
    long double ConeAngle = 0;           // theta c, radians
    long double MaxConeAngle = 0;        // the largest cone with an attached shock at M1, radians
    bool Detached = false;               // theta c > MaxConeAngle
    std::optional<ConicalShock> Shock;   // empty when detached
    std::optional<ConeSurface> Surface;  // empty when detached
    std::optional<WedgeBeside> Wedge;    // empty when the wedge's shock detaches
    // Detached only: the least M1 at which this cone still has an attached
    // shock; empty when none does.
    std::optional<long double> LeastAttachedMach;
};

enum class NoConeReason {
    SoundSpeedNotPositive,  // a <= 0
    GammaNotAboveOne,       // gamma <= 1
    NotSupersonic,          // M1 <= 1
    ConeAngleOutOfRange,    // theta c < 0 or >= 90 degrees
    ShockDetached,          // theta c > the largest cone angle: Cone given with Detached
};

struct ConeAnswer {
    std::optional<ConeFlow> Cone;  // empty only for the first four reasons
    std::optional<NoConeReason> Reason;
};

struct ConeProblem {
    FreeStream Stream;
    long double ConeAngleDegrees = 0;  // theta c
};

// With M1 = V1 / a. a and gamma finite.
ConeAnswer SolveCone(const ConeProblem& problem);

// The largest cone angle with an attached shock, and its shock angle.
struct MaxCone {
    long double ConeAngle = 0;
    long double ShockAngle = 0;
};

// The cones of one stream, for a sweep over the cone angle: the largest
// cone, about 40 % of a solution, is found once, when the solver is made,
// and Solve(theta c) gives exactly what SolveCone gives for the same stream
// and angle. a and gamma finite.
class ConeStreamSolver {
public:
    explicit ConeStreamSolver(const FreeStream& stream);
    ConeAnswer Solve(long double coneAngleDegrees) const;

private:
    FreeStream m_stream;
    std::optional<MaxCone> m_largest;  // empty when the stream carries no cone
};

// The pieces, for the pictures and the charts; mach > 1, gamma > 1, finite.

// The cone carried by the shock of angle beta in (mu, pi/2): the rays from
// the shock (first) inwards to the cone's surface (last, NormalSpeed 0),
// at the integrator's own steps, enough for a smooth streamline.
std::vector<ConicalRay> ConicalFieldBehind(long double mach, long double beta, long double gamma);

// theta c of the shock angle beta, and the surface speed over a*: one point
// of the apple curve (U = speed cos theta c, V = speed sin theta c).
struct ConeOfShock {
    long double ConeAngle = 0;     // radians
    long double SurfaceSpeed = 0;  // Vc / a*
};
ConeOfShock ConeCarriedBy(long double mach, long double beta, long double gamma);

MaxCone MaxConeAngle(long double mach, long double gamma);

}  // namespace lambrika
