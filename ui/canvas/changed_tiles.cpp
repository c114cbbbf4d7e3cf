#include "ui/canvas/changed_tiles.h"

#include <algorithm>
#include <cstring>

namespace lambrika {

namespace {

// Whether n pixels differ: a loop without early exits, which the compiler
// turns into a few vector instructions for a tile's row.
bool Differ(const QRgb* a, const QRgb* b, int n)
{
    QRgb any = 0;
    for (int i = 0; i < n; ++i)
        any |= a[i] ^ b[i];
    return any != 0;
}

}  // namespace

void ChangedTiles::Shown(const QImage& image)
{
    m_shown = image.convertToFormat(QImage::Format_RGB32);
    m_shown.detach();
    m_drawn.Take();
}

std::vector<TileMarks::Rect> ChangedTiles::Take(const QImage& image)
{
    const std::vector<TileMarks::Rect> drawn = m_drawn.Take();
    if (m_shown.size() != image.size() || image.format() != QImage::Format_RGB32) {
        Shown(image);
        return {{0, 0, image.width(), image.height()}};
    }
    const uchar* nowBits = image.constBits();
    uchar* shownBits = m_shown.bits();
    const qsizetype nowStride = image.bytesPerLine();
    const qsizetype shownStride = m_shown.bytesPerLine();
    TileMarks changed(image.width(), image.height());
    std::vector<char> differs;
    // A row of tiles at a time, and within it row by row of pixels, so the
    // pixels are read in the order they lie in memory.
    for (auto band = drawn.begin(); band != drawn.end();) {
        const int top = band->top;
        const int height = band->height;
        auto end = band;
        while (end != drawn.end() && end->top == top)
            ++end;
        differs.assign(static_cast<std::size_t>(image.width() / TileMarks::kTile + 1), 0);
        for (int y = top; y < top + height; ++y) {
            const auto* now = reinterpret_cast<const QRgb*>(nowBits + y * nowStride);
            auto* shown = reinterpret_cast<QRgb*>(shownBits + y * shownStride);
            for (auto run = band; run != end; ++run) {
                for (int left = run->left; left < run->left + run->width; left += TileMarks::kTile) {
                    const int n = std::min(TileMarks::kTile, run->left + run->width - left);
                    char& tile = differs[static_cast<std::size_t>(left / TileMarks::kTile)];
                    // Rows of a tile above the first that differs are equal,
                    // so copying from there on brings the whole tile up to date.
                    if (tile || (n == TileMarks::kTile ? Differ(now + left, shown + left, TileMarks::kTile)
                                                       : Differ(now + left, shown + left, n))) {
                        tile = 1;
                        std::memcpy(shown + left, now + left, static_cast<std::size_t>(n) * sizeof(QRgb));
                    }
                }
            }
        }
        for (auto run = band; run != end; ++run)
            for (int left = run->left; left < run->left + run->width; left += TileMarks::kTile)
                if (differs[static_cast<std::size_t>(left / TileMarks::kTile)])
                    changed.Mark(left, top);
        band = end;
    }
    return changed.Take();
}

}  // namespace lambrika
