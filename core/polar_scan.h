// One scan of the polar against a ray for point C: the samples Vx = first
// ... last that lie within one pixel of the ray, of which the last one wins.
// Shared by the search of the attached solution and by each step of the
// detached shock's angle search.
#pragma once

#include "core/attached_shock.h"

#include <cstdint>

namespace lambrika {

// Scans i = first ... last against the ray of slope tanRay with the hit
// test IsPolarHit (so only i < V1 can hit); with realPartOnly an i counts
// only where ((V1 - c) K) - (V1 - i) >= 0. The hit with the largest i sets
// PointCx <- i and PointCy <- Round(PolarOrdinate(i)); without a hit both
// keep their values. The outcome, a floating-point error included, is that
// of testing every i in turn and letting each hit overwrite the last.
void ScanPolarAgainstRay(FlowSolution& flow, const PolarWork& work, long double tanRay, std::int64_t first,
                         std::int64_t last, bool realPartOnly);

}  // namespace lambrika
