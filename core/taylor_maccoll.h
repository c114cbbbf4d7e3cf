// The Taylor-Maccoll equation of the conical flow behind a shock, carried
// from the shock's ray inwards to the ray where the velocity lies along the
// ray, which is the cone's surface. Speeds over a*, rays in radians.
#pragma once

#include "core/conical_flow.h"

#include <vector>

namespace lambrika {

struct ConicalIntegration {
    ConicalRay Surface;  // NormalSpeed exactly 0
    int Steps = 0;       // accepted steps, the last one onto the surface included
    // False when the state could not be carried to V theta = 0 (a cone
    // below the rounding, or a gas beyond it): Surface is where it ended.
    bool Reached = true;
};

// A step's error as a share of the speed: the full precision, and a coarse
// one for the first iterations of a search, which costs about a quarter.
inline constexpr long double kFullPrecision = 5e-19L;
inline constexpr long double kSearchPrecision = 1e-11L;

// From the ray just behind the shock (NormalSpeed < 0, its size below the
// speed of sound there) to the surface, for gamma > 1. rays, when given,
// gets the ray of every accepted step, the shock's first and the surface
// last.
ConicalIntegration IntegrateToSurface(const ConicalRay& behindShock, long double gamma,
                                      std::vector<ConicalRay>* rays = nullptr, long double tolerance = kFullPrecision);

// The surface of a shock of angle beta with its first derivatives in beta,
// from the variational equation carried along the flow.
struct ConicalSensitivity {
    ConicalIntegration Flow;
    long double RayPerShock = 0;    // d theta c / d beta
    long double SpeedPerShock = 0;  // d Vc / d beta, Vc / a*
};

// As IntegrateToSurface, with shockChange the change per unit of beta of
// the state just behind the shock (its Ray part unused: the shock's ray is
// beta itself), for a Newton step on beta.
ConicalSensitivity IntegrateWithSensitivity(const ConicalRay& behindShock, const ConicalRay& shockChange,
                                            long double gamma, long double tolerance = kFullPrecision);

}  // namespace lambrika
