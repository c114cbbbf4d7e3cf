// Which parts of a picture changed since a window last showed it. Drawing
// marks the tiles it draws into (TileMarks, filled by the raster canvas
// without reading pixels); most of what the flight window's ticks draw leaves
// pixels as they were, so only the marked tiles are compared with a copy of
// what was shown, and the window repaints the ones that differ.
#pragma once

#include "ui/canvas/tile_marks.h"

#include <QImage>

#include <vector>

namespace lambrika {

class ChangedTiles {
public:
    ChangedTiles(int width, int height) : m_drawn(width, height) {}

    // Where the canvas marks what it draws into.
    TileMarks& drawn() { return m_drawn; }

    // The window now shows `image` as it is; the marks are cleared.
    void Shown(const QImage& image);

    // The marked tiles of `image` that differ from what was last shown, as
    // TileMarks::Take gives rectangles; they count as shown from now on, and
    // the marks are cleared. Everything when nothing was shown yet.
    std::vector<TileMarks::Rect> Take(const QImage& image);

private:
    TileMarks m_drawn;
    QImage m_shown;  // a deep copy, Format_RGB32
};

}  // namespace lambrika
