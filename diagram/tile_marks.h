// Which tiles of a picture hold pixels that changed. The flight window's
// canvas marks a tile whenever a drawing call gives one of its pixels a new
// colour; most of what the ticks draw leaves pixels as they were (the scene
// drawn over itself, dots drawn in place), so the window repaints only the
// marked tiles. Plain C++.
#pragma once

#include <cstdint>
#include <vector>

namespace lambrika {

class TileMarks {
public:
    // Tiles are kTile x kTile pixels: small enough that scattered dots
    // repaint little, large enough that a frame has few rectangles.
    static constexpr int kShift = 4;
    static constexpr int kTile = 1 << kShift;

    // No tile marked. width and height are the picture's, in pixels.
    TileMarks(int width, int height);

    // The tile holding pixel (x, y), which lies on the picture.
    void Mark(int x, int y) { m_marks[static_cast<std::size_t>((y >> kShift) * m_columns + (x >> kShift))] = 1; }
    // Gives `pixel`, pixel (x, y) of the picture, `colour`, marking its tile
    // when that changes it.
    void Paint(std::uint32_t& pixel, std::uint32_t colour, int x, int y)
    {
        if (pixel != colour) {
            pixel = colour;
            Mark(x, y);
        }
    }
    // Every tile meeting the pixels [left, right] x [top, bottom], clipped to
    // the picture.
    void MarkArea(int left, int top, int right, int bottom);
    void MarkAll() { MarkArea(0, 0, m_width - 1, m_height - 1); }

    bool Marked(int x, int y) const
    {
        return m_marks[static_cast<std::size_t>((y >> kShift) * m_columns + (x >> kShift))] != 0;
    }

    struct Rect {
        int left, top, width, height;
        bool operator==(const Rect&) const = default;
    };
    // The marked tiles as rectangles, row of tiles by row of tiles, runs of
    // marked tiles merged, in order (each row's rectangles share top and
    // height, none touch); then no tile is marked.
    std::vector<Rect> Take();

private:
    int m_width;
    int m_height;
    int m_columns;
    int m_rows;
    std::vector<std::uint8_t> m_marks;
};

}  // namespace lambrika
