// Which parts of a picture changed since the window last showed it. The
// flight window draws into its image many times a frame (every dot erased
// and drawn again, the scene drawn over itself); most of that leaves pixels
// as they were, so the window repaints only the tiles whose pixels differ
// from what it last showed.
#pragma once

#include <QImage>
#include <QRegion>

namespace lambrika {

class ImageDamage {
public:
    // Tiles are kTile x kTile pixels: small enough that scattered dots
    // repaint little, large enough that a frame has few rectangles.
    static constexpr int kTile = 16;

    // The window now shows `image` as it is.
    void Shown(const QImage& image);

    // The tiles of `image` that differ from what was last shown, as
    // rectangles (runs of tiles per row of tiles), and takes them as shown.
    // Everything when nothing was shown yet or the size changed.
    QRegion Take(const QImage& image);

private:
    QImage m_shown;  // a deep copy, Format_RGB32
};

}  // namespace lambrika
