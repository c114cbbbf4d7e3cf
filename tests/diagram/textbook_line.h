// The textbook integer Bresenham loop, unclipped: the pixels every 1-pixel
// line of the canvas must light. Test reference only; meant for coordinates
// of a few tens of thousands at most.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace lambrika::reference {

// Pixels from (x0, y0) towards (x1, y1) in drawing order, end pixel excluded.
inline std::vector<std::pair<std::int64_t, std::int64_t>> TextbookLine(std::int64_t x0, std::int64_t y0,
                                                                       std::int64_t x1, std::int64_t y1)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> pixels;
    const std::int64_t dx = std::llabs(x1 - x0);
    const std::int64_t dy = std::llabs(y1 - y0);
    const std::int64_t sx = x1 < x0 ? -1 : 1;
    const std::int64_t sy = y1 < y0 ? -1 : 1;
    std::int64_t x = x0;
    std::int64_t y = y0;
    if (dx >= dy) {
        std::int64_t d = 2 * dy - dx;
        for (std::int64_t i = 0; i < dx; ++i, x += sx) {
            pixels.emplace_back(x, y);
            if (d > 0) {
                y += sy;
                d -= 2 * dx;
            }
            d += 2 * dy;
        }
    } else {
        std::int64_t d = 2 * dx - dy;
        for (std::int64_t i = 0; i < dy; ++i, y += sy) {
            pixels.emplace_back(x, y);
            if (d > 0) {
                x += sx;
                d -= 2 * dy;
            }
            d += 2 * dx;
        }
    }
    return pixels;
}

}  // namespace lambrika::reference
