#include "diagram/line_clip.h"

#include <algorithm>
#include <cmath>

namespace lambrika {

namespace {

// Products of two deltas of coordinates within +-2^40 need about 84 bits.
__extension__ typedef __int128 Wide;

// Lines with every coordinate inside this box are stepped exactly; others are
// first cut to it. 2^40 is far beyond any bitmap and keeps Wide products safe.
constexpr std::int64_t kExactLimit = std::int64_t{1} << 40;

std::uint64_t AbsDiff(std::int64_t a, std::int64_t b)
{
    // Unsigned wrap-around is defined and gives the exact distance.
    return a > b ? static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b)
                 : static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
}

std::uint64_t StepCount(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    return std::max(AbsDiff(x0, x1), AbsDiff(y0, y1));
}

bool Within(std::int64_t v, std::int64_t limit) { return v >= -limit && v <= limit; }

// Both arguments positive.
Wide CeilDiv(Wide p, Wide q) { return (p + q - 1) / q; }

// The exact clipped stepping of a line whose coordinates lie within about
// +-2^40. Pixel i (0 = start) sits at major offset i and minor offset
// k(i) = floor((2*i*adv + adu - 1) / (2*adu)), i.e. i*adv/adu rounded with
// ties towards the start, which is what the stepping loop produces.
ClippedLine ClipExact(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width, int height)
{
    ClippedLine line;
    const Wide dx = Wide{x1} - x0;
    const Wide dy = Wide{y1} - y0;
    const Wide adx = dx < 0 ? -dx : dx;
    const Wide ady = dy < 0 ? -dy : dy;
    line.xMajor = adx >= ady;
    line.stepX = dx < 0 ? -1 : 1;
    line.stepY = dy < 0 ? -1 : 1;

    // u is the major axis, v the minor one.
    const Wide u0 = line.xMajor ? x0 : y0;
    const Wide v0 = line.xMajor ? y0 : x0;
    const int su = line.xMajor ? line.stepX : line.stepY;
    const int sv = line.xMajor ? line.stepY : line.stepX;
    const Wide adu = line.xMajor ? adx : ady;
    const Wide adv = line.xMajor ? ady : adx;
    const Wide uSize = line.xMajor ? width : height;
    const Wide vSize = line.xMajor ? height : width;
    const Wide n = adu;
    if (n == 0 || width <= 0 || height <= 0) {
        return line;
    }

    // Steps whose major coordinate is on the bitmap.
    Wide first = su > 0 ? -u0 : u0 - (uSize - 1);
    Wide last = su > 0 ? (uSize - 1) - u0 : u0;
    first = std::max<Wide>(first, 0);
    last = std::min<Wide>(last, n - 1);

    // Minor offsets k on the bitmap: a <= k <= b. k(i) never decreases.
    const Wide a = sv > 0 ? -v0 : v0 - (vSize - 1);
    const Wide b = sv > 0 ? (vSize - 1) - v0 : v0;
    if (b < 0) {
        return line;
    }
    if (adv == 0) {
        if (a > 0) {
            return line;
        }
    } else {
        if (a > 0) {
            first = std::max(first, CeilDiv((2 * a - 1) * adu + 1, 2 * adv));
        }
        last = std::min(last, CeilDiv((2 * b + 1) * adu + 1, 2 * adv) - 1);
    }
    if (first > last) {
        return line;
    }

    const Wide k = (2 * first * adv + adu - 1) / (2 * adu);
    const Wide u = u0 + su * first;
    const Wide v = v0 + sv * k;
    line.count = static_cast<int>(last - first + 1);
    line.firstIndex = static_cast<std::uint64_t>(first);
    line.x = static_cast<int>(line.xMajor ? u : v);
    line.y = static_cast<int>(line.xMajor ? v : u);
    line.errorUp = static_cast<std::int64_t>(2 * adv);
    line.errorDown = static_cast<std::int64_t>(2 * adu);
    line.error = static_cast<std::int64_t>(2 * (first + 1) * adv - adu - 2 * k * adu);
    return line;
}

}  // namespace

bool ClipSegment(long double& x0, long double& y0, long double& x1, long double& y1, long double xMin, long double yMin,
                 long double xMax, long double yMax)
{
    const long double dx = x1 - x0;
    const long double dy = y1 - y0;
    const long double p[4] = {-dx, dx, -dy, dy};
    const long double q[4] = {x0 - xMin, xMax - x0, y0 - yMin, yMax - y0};
    long double t0 = 0.0L;
    long double t1 = 1.0L;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0L) {
            if (q[i] < 0.0L) {
                return false;
            }
            continue;
        }
        const long double r = q[i] / p[i];
        if (p[i] < 0.0L) {
            t0 = std::max(t0, r);
        } else {
            t1 = std::min(t1, r);
        }
        if (t0 > t1) {
            return false;
        }
    }
    // An endpoint that needs no cut keeps its exact value.
    const long double nx0 = t0 > 0.0L ? x0 + t0 * dx : x0;
    const long double ny0 = t0 > 0.0L ? y0 + t0 * dy : y0;
    const long double nx1 = t1 < 1.0L ? x0 + t1 * dx : x1;
    const long double ny1 = t1 < 1.0L ? y0 + t1 * dy : y1;
    x0 = nx0;
    y0 = ny0;
    x1 = nx1;
    y1 = ny1;
    return true;
}

ClippedLine ClipLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width, int height)
{
    const std::uint64_t length = StepCount(x0, y0, x1, y1);
    if (Within(x0, kExactLimit) && Within(y0, kExactLimit) && Within(x1, kExactLimit) && Within(y1, kExactLimit)) {
        ClippedLine line = ClipExact(x0, y0, x1, y1, width, height);
        line.length = length;
        return line;
    }

    // Cut to the exact box first; the cut ends are rounded to whole pixels,
    // which the bitmap, far inside the box, never sees.
    long double fx0 = static_cast<long double>(x0);
    long double fy0 = static_cast<long double>(y0);
    long double fx1 = static_cast<long double>(x1);
    long double fy1 = static_cast<long double>(y1);
    const auto limit = static_cast<long double>(kExactLimit);
    ClippedLine line;
    if (ClipSegment(fx0, fy0, fx1, fy1, -limit, -limit, limit, limit)) {
        auto toPixel = [limit](long double v) {
            return static_cast<std::int64_t>(std::llround(std::clamp(v, -limit, limit)));
        };
        const std::int64_t cx0 = toPixel(fx0);
        const std::int64_t cy0 = toPixel(fy0);
        const std::int64_t cx1 = toPixel(fx1);
        const std::int64_t cy1 = toPixel(fy1);
        line = ClipExact(cx0, cy0, cx1, cy1, width, height);
        line.firstIndex += StepCount(x0, y0, cx0, cy0);
    }
    line.length = length;
    return line;
}

}  // namespace lambrika
