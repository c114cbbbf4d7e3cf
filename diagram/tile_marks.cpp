/*
 * Keeps one byte per tile, row after row, and turns the marked ones into pixel rectangles.
 * MarkArea sets bytes, Take reads them and clears them, so each Take reports what was marked since
 * the one before.
 */
#include "diagram/tile_marks.h"

#include <algorithm>

namespace lambrika {

// Sizes below 1 become 1, and partial tiles count as whole ones: width 609 gives 624 / 16 = 39
// columns.
TileMarks::TileMarks(int width, int height)
    : m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_columns((m_width + kTile - 1) / kTile),
      m_rows((m_height + kTile - 1) / kTile),
      m_marks(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows))
{
}

void TileMarks::MarkArea(int left, int top, int right, int bottom)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_width - 1);
    bottom = std::min(bottom, m_height - 1);
    if (left > right || top > bottom)
        return;
    for (int row = top >> kShift; row <= bottom >> kShift; ++row)
        std::fill_n(m_marks.begin() + row * m_columns + (left >> kShift), (right >> kShift) - (left >> kShift) + 1,
                    std::uint8_t{1});
}

std::vector<TileMarks::Rect> TileMarks::Take()
{
    std::vector<Rect> rects;
    for (int row = 0; row < m_rows; ++row) {
        const std::uint8_t* marks = m_marks.data() + row * m_columns;
        const int top = row * kTile;
        // The bottom tiles may be cut off: at height 449 the row starting at 448 is 1 pixel high.
        const int height = std::min(kTile, m_height - top);
        for (int column = 0; column < m_columns;) {
            if (!marks[column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < m_columns && marks[column])
                ++column;
            const int left = first * kTile;
            // Marked columns 2 and 3 give left 32 and width 32.
            rects.push_back({left, top, std::min(column * kTile, m_width) - left, height});
        }
    }
    std::fill(m_marks.begin(), m_marks.end(), std::uint8_t{0});
    return rects;
}

}  // namespace lambrika
