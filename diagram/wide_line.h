// Lines wider than one pixel, rasterised straight into a 32-bit pixel buffer:
// the pen is a disc of the line's width swept along the segment, so the line
// is a solid band with round ends. Plain C++; the raster canvas hands in its
// image's pixels.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lambrika {

class TileMarks;

// A width x height block of 32-bit pixels, `stride` pixels from one row to
// the next; when `marks` is set, the tiles in which a pixel gets a new colour
// are marked there.
struct PixelTarget {
    std::uint32_t* bits = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
    TileMarks* marks = nullptr;
};

// Paints with `colour` every pixel of the target whose centre lies within
// penWidth / 2 of the segment from (x0, y0) to (x1, y1); pixel (x, y) has
// its centre at (x, y). An odd width is centred on the segment; an even one
// is centred half a pixel up and to the left of it, so a horizontal line of
// width 2 at row y covers rows y - 1 and y. Any 64-bit endpoints are
// accepted: the segment is first cut to a margin around the target, and the
// work grows with the painted area, not with the line's length. Both
// directions of a segment paint the same pixels. Widths below 2 paint
// nothing (1-pixel lines have their own stepping).
void DrawWideLine(const PixelTarget& target, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                  int penWidth, std::uint32_t colour);

}  // namespace lambrika
