#include "core/polar_scan.h"

#include "core/numbers.h"
#include "core/polar_bounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace lambrika {

// How the scan avoids testing a million samples yet finds what testing
// every one finds:
//
// - Only the last hit counts and a hit needs i < V1, so the samples are
//   visited from min(last, V1 - 1) downwards and the first hit met is the
//   answer.
// - Runs of consecutive samples are skipped when the enclosures of
//   polar_bounds.h prove that every sample in the run lies at least one
//   pixel (plus a margin) off the ray; a run that cannot be proven empty is
//   halved, upper half first, down to short runs that are tested sample by
//   sample with the very expressions of the plain scan (PolarOrdinate,
//   IsPolarHit and the real-part condition). The enclosures hold for any
//   shape of the polar, whatever the gas and the speeds.
// - The plain scan rounds the ordinate of every hit, and that rounding fails
//   for ordinates beyond the 64-bit range. Skipping earlier hits is safe
//   only when none of them can fail; otherwise every sample is tested.

namespace {

// Runs shorter than this are tested sample by sample: bounding them costs
// about as much as testing them.
constexpr std::int64_t kLeafRun = 32;

// How far beyond one pixel an enclosure must lie to skip a run: covers the
// rounding of the subtraction that compares the two enclosures.
constexpr long double kPixelMargin = 1e-9L;

struct Hit {
    std::int32_t Vx;
    long double Ordinate;
};

// The detached search's condition for i: ((V1 - c) K) - (V1 - i) >= 0. The
// computed difference never decreases as i grows, so the i that count form
// a suffix of the range.
bool CountsAsReal(long double realLimit, const PolarWork& work, std::int64_t i)
{
    const long double t = static_cast<long double>(work.V1 - i);
    return realLimit - t >= 0.0L;
}

void SetPointC(FlowSolution& flow, std::int32_t vx, long double p)
{
    flow.PointCx = vx;
    flow.PointCy = static_cast<std::int32_t>(static_cast<std::uint32_t>(Round(p)));
}

// With K > 0 and c >= 0 the denominator K c + t is at least t >= 1 wherever
// a hit is possible, so the radicand is at most t (|d| + t) with t <= V1 -
// first; when that stays below 2^120 every ordinate that can hit rounds
// without failing.
bool HitsRoundSafely(const PolarWork& work, std::int64_t first)
{
    if (!(work.K > 0.0L) || !(work.c >= 0.0L))
        return false;
    const long double tMax = static_cast<long double>(static_cast<std::int64_t>(work.V1) - first);
    const long double d = (work.V1 - work.c) * work.K;
    const long double radicandBound = tMax * (std::fabs(d) + tMax);
    return std::isfinite(radicandBound) && radicandBound < 0x1p120L;
}

void ScanEverySample(FlowSolution& flow, const PolarWork& work, long double tanRay, std::int64_t first,
                     std::int64_t last, bool realPartOnly)
{
    const double scale = flow.PolarScaleY;
    const long double realLimit = (work.V1 - work.c) * work.K;
    for (std::int64_t i = first; i <= last; ++i) {
        if (realPartOnly && !CountsAsReal(realLimit, work, i))
            continue;
        const auto vx = static_cast<std::int32_t>(i);
        const long double p = PolarOrdinate(work, vx);
        if (IsPolarHit(p, vx, tanRay, scale, work.V1))
            SetPointC(flow, vx, p);
    }
}

// True when the enclosures prove that no i in lo ... hi is a hit.
bool RunMissesRay(const PolarWork& work, long double tanRay, long double scale, std::int64_t lo, std::int64_t hi)
{
    const std::optional<ValueRange> polar = BoundPolarPixels(work, scale, lo, hi);
    if (!polar)
        return false;
    const ValueRange ray = BoundRayPixels(tanRay, scale, lo, hi);
    return polar->Lo - ray.Hi >= 1.0L + kPixelMargin || ray.Lo - polar->Hi >= 1.0L + kPixelMargin;
}

std::optional<Hit> FindLastHit(const FlowSolution& flow, const PolarWork& work, long double tanRay, std::int64_t first,
                               std::int64_t top, bool realPartOnly)
{
    const double scale = flow.PolarScaleY;
    const long double realLimit = (work.V1 - work.c) * work.K;
    struct Run {
        std::int64_t lo, hi;
    };
    // Each halving replaces one run by two, so at most two runs per level
    // of halving wait here.
    std::array<Run, 2 * 64> pending;
    std::size_t count = 0;
    pending[count++] = {first, top};
    while (count > 0) {
        const Run run = pending[--count];
        if (realPartOnly && !CountsAsReal(realLimit, work, run.hi))
            continue;
        if (run.hi - run.lo < kLeafRun) {
            for (std::int64_t i = run.hi; i >= run.lo; --i) {
                if (realPartOnly && !CountsAsReal(realLimit, work, i))
                    break;
                const auto vx = static_cast<std::int32_t>(i);
                const long double p = PolarOrdinate(work, vx);
                if (IsPolarHit(p, vx, tanRay, scale, work.V1))
                    return Hit{vx, p};
            }
            continue;
        }
        if (RunMissesRay(work, tanRay, scale, run.lo, run.hi))
            continue;
        const std::int64_t mid = run.lo + (run.hi - run.lo) / 2;
        pending[count++] = {run.lo, mid};
        pending[count++] = {mid + 1, run.hi};
    }
    return std::nullopt;
}

}  // namespace

void ScanPolarAgainstRay(FlowSolution& flow, const PolarWork& work, long double tanRay, std::int64_t first,
                         std::int64_t last, bool realPartOnly)
{
    const long double scale = flow.PolarScaleY;
    if (!HitsRoundSafely(work, first) || !std::isfinite(tanRay) || !(scale > 0.0L) || !std::isfinite(scale)) {
        ScanEverySample(flow, work, tanRay, first, last, realPartOnly);
        return;
    }
    const std::int64_t top = std::min<std::int64_t>(last, static_cast<std::int64_t>(work.V1) - 1);
    if (first > top)
        return;
    if (const std::optional<Hit> hit = FindLastHit(flow, work, tanRay, first, top, realPartOnly))
        SetPointC(flow, hit->Vx, hit->Ordinate);
}

}  // namespace lambrika
