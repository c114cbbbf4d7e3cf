// Cutting 1-pixel lines with 64-bit endpoints down to the visible pixels of
// a bitmap. The pixels are those of the Bresenham line between the two
// endpoints (end pixel excluded); clipping only decides where stepping starts
// and stops, so a clipped line lights exactly the pixels the whole line would.
#pragma once

#include <cstdint>

namespace lambrika {

// The visible part of a 1-pixel line and the state to step through it.
struct ClippedLine {
    // Pixels of the whole line, end pixel excluded: max(|dx|, |dy|).
    std::uint64_t length = 0;
    // Position along the whole line of the first visible pixel (0 = the
    // start pixel); modulo 2^64, only its remainder for a dash period counts.
    std::uint64_t firstIndex = 0;
    // Visible pixels, in drawing order from (x, y); 0 when none is visible.
    int count = 0;
    int x = 0;
    int y = 0;
    // Bresenham stepping: the major axis moves by one every pixel, the minor
    // one whenever the error is positive.
    bool xMajor = true;
    int stepX = 1;
    int stepY = 1;
    std::int64_t error = 0;
    std::int64_t errorUp = 0;    // 2 * |minor delta|
    std::int64_t errorDown = 0;  // 2 * |major delta|

    // Calls plot(x, y) for each visible pixel in drawing order.
    template <class Plot>
    void ForEach(Plot&& plot) const
    {
        int px = x;
        int py = y;
        std::int64_t e = error;
        for (int i = 0; i < count; ++i) {
            plot(px, py);
            if (xMajor) {
                if (e > 0) {
                    py += stepY;
                    e -= errorDown;
                }
                px += stepX;
            } else {
                if (e > 0) {
                    px += stepX;
                    e -= errorDown;
                }
                py += stepY;
            }
            e += errorUp;
        }
    }
};

// The pixels of the line from (x0, y0) to (x1, y1), end pixel excluded, that
// fall in [0, width) x [0, height). Any 64-bit endpoints are accepted; the
// work does not depend on the line's length. Ties of the minor coordinate
// round towards the start point (the textbook "error > 0" rule). Lines with
// all coordinates within +-2^40 are exact; longer ones are first cut to that
// box in long double, which can move their visible pixels by one at most.
ClippedLine ClipLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width, int height);

// Cuts the segment to the rectangle [xMin, xMax] x [yMin, yMax] (Liang-Barsky).
// Returns false, leaving the points unchanged, when no part of it is inside.
bool ClipSegment(long double& x0, long double& y0, long double& x1, long double& y1, long double xMin, long double yMin,
                 long double xMax, long double yMax);

}  // namespace lambrika
