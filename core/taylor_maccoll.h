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

}  // namespace lambrika
