/*
 * Finds what to repaint by comparing an image, tile by tile, with a private copy of what was last
 * shown. Take() brings that copy up to date as it compares, so each call reports changes since the
 * one before; Shown() replaces the copy outright.
 */
#include "ui/canvas/image_damage.h"

#include <QRect>

#include <algorithm>
#include <cstring>
#include <vector>

namespace lambrika {

void ImageDamage::Shown(const QImage& image)
{
    m_shown = image.convertToFormat(QImage::Format_RGB32);
    // An image already in RGB32 comes back from the conversion sharing its pixels. Without the
    // detach, writes through a pointer the caller holds could reach this copy too and go
    // unnoticed.
    m_shown.detach();
}

QRegion ImageDamage::Take(const QImage& image)
{
    // Before the first call m_shown is null with size 0 x 0, so a real image is reported whole.
    // The comparison below assumes 4 bytes per pixel, hence the format test.
    if (m_shown.size() != image.size() || image.format() != QImage::Format_RGB32) {
        Shown(image);
        return QRegion(image.rect());
    }
    const int width = image.width();
    const int height = image.height();
    // Rounded up to include a partial last tile: a width of 40 gives 55 / 16 = 3 columns, the last
    // 8 pixels wide.
    const int columns = (width + kTile - 1) / kTile;
    std::vector<QRect> rects;
    std::vector<bool> changed(static_cast<std::size_t>(columns));
    for (int top = 0; top < height; top += kTile) {
        const int rows = std::min(kTile, height - top);
        std::fill(changed.begin(), changed.end(), false);
        for (int column = 0; column < columns; ++column) {
            const int left = column * kTile;
            const std::size_t bytes = static_cast<std::size_t>(std::min(kTile, width - left)) * 4;
            bool differs = false;
            for (int y = top; y < top + rows; ++y) {
                const uchar* now = image.constScanLine(y) + left * 4;
                uchar* was = m_shown.scanLine(y) + left * 4;
                // Once a row differs, the rest of the tile is copied without comparing; the rows
                // above were equal already.
                if (differs || std::memcmp(now, was, bytes) != 0) {
                    differs = true;
                    std::memcpy(was, now, bytes);
                }
            }
            changed[static_cast<std::size_t>(column)] = differs;
        }
        // Runs of changed tiles, one rectangle each. Every rectangle of a
        // row of tiles has the same top and height, none touch, and they
        // come in order: the banded form QRegion::setRects takes as it is.
        for (int column = 0; column < columns;) {
            if (!changed[static_cast<std::size_t>(column)]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && changed[static_cast<std::size_t>(column)])
                ++column;
            const int left = first * kTile;
            // Cut at the image's edge: with width 40 and columns 1 and 2 changed, left is 16 and
            // the width min(48, 40) - 16 = 24.
            rects.emplace_back(left, top, std::min(column * kTile, width) - left, rows);
        }
    }
    QRegion region;
    if (!rects.empty())
        region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

}  // namespace lambrika
