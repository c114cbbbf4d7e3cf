#include "canvas/flood_fill.h"

#include <algorithm>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace lambrika {

void FloodFillImage(QImage& image, int x, int y, QRgb colour, FillMode mode, QRgb fill)
{
    const int w = image.width();
    const int h = image.height();
    if (x < 0 || y < 0 || x >= w || y >= h) {
        return;
    }
    const QRgb key = colour & RGB_MASK;
    if (mode == FillMode::Surface && key == (fill & RGB_MASK)) {
        return;  // the region already has the fill colour
    }
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const std::ptrdiff_t stride = image.bytesPerLine() / 4;

    // A border colour that occurs nowhere bounds nothing: the fill reaches
    // every pixel. (Clearing the diagram relies on this; one pass over the
    // image is far cheaper than the scanline walk.)
    if (mode == FillMode::Border) {
        bool borderSeen = false;
        for (int row = 0; row < h && !borderSeen; ++row) {
            const QRgb* line = bits + row * stride;
            for (int col = 0; col < w; ++col)
                if ((line[col] & RGB_MASK) == key) {
                    borderSeen = true;
                    break;
                }
        }
        if (!borderSeen) {
            for (int row = 0; row < h; ++row)
                std::fill(bits + row * stride, bits + row * stride + w, fill);
            return;
        }
    }
    // In Border mode filled pixels still differ from the border colour, so
    // the fill remembers where it has been.
    std::vector<std::uint8_t> done(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    auto at = [&](int px, int py) -> QRgb& { return bits[py * stride + px]; };
    auto fillable = [&](int px, int py) {
        if (done[static_cast<std::size_t>(py) * static_cast<std::size_t>(w) + static_cast<std::size_t>(px)] != 0) {
            return false;
        }
        const bool same = (at(px, py) & RGB_MASK) == key;
        return mode == FillMode::Border ? !same : same;
    };

    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        const auto [sx, sy] = seeds.back();
        seeds.pop_back();
        if (!fillable(sx, sy)) {
            continue;
        }
        int left = sx;
        while (left > 0 && fillable(left - 1, sy)) {
            --left;
        }
        int right = sx;
        while (right < w - 1 && fillable(right + 1, sy)) {
            ++right;
        }
        for (int i = left; i <= right; ++i) {
            at(i, sy) = fill;
            done[static_cast<std::size_t>(sy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(i)] = 1;
        }
        // One seed per run of fillable pixels in the rows above and below.
        for (const int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) {
                continue;
            }
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                if (fillable(i, ny)) {
                    if (!inRun) {
                        seeds.emplace_back(i, ny);
                    }
                    inRun = true;
                } else {
                    inRun = false;
                }
            }
        }
    }
}

}  // namespace lambrika
