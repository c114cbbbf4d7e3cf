// Guaranteed enclosures of the polar's samples and of a ray over a run of
// consecutive Vx. They let the scans and the drawing skip whole runs of
// samples without evaluating them: a run is skipped only when its enclosure
// proves that no sample in it could change the outcome.
//
// An enclosure holds every value the program computes sample by sample, not
// just the exact mathematical one: the bounds are widened by a relative and
// an absolute margin (1e-9 each) that are some ten orders of magnitude larger
// than the rounding of the extended-precision expressions (a few units of
// 2^-64 relative), so rounding can never put a computed sample outside.
#pragma once

#include "core/attached_shock.h"

#include <cstdint>
#include <optional>

namespace lambrika {

// A closed interval [Lo, Hi].
struct ValueRange {
    long double Lo = 0;
    long double Hi = 0;
};

// Encloses PolarOrdinate(work, i) * scale, as computed in extended
// precision, for every i in first ... last (first <= last, scale > 0 and
// finite). Nothing when the run cannot be bounded: its denominator K c + t
// vanishes or changes sign within the run, or a bound is not finite.
std::optional<ValueRange> BoundPolarPixels(const PolarWork& work, long double scale, std::int64_t first,
                                           std::int64_t last);

// Encloses (tanRay * i) * scale, as IsPolarHit computes it, for every i in
// first ... last.
ValueRange BoundRayPixels(long double tanRay, long double scale, std::int64_t first, std::int64_t last);

}  // namespace lambrika
