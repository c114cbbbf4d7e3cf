// The fonts of the program are fixed in pixels, so that its windows and
// pictures keep their layout whatever the screen's DPI; they are all built
// here. The canvas font is shared so the bitmap and the vector picture lay
// out the same boxes.
#pragma once

#include <QFont>
#include <QString>

#include <optional>

namespace lambrika {

// The family at a size in pixels. Bold and italic are set only when given:
// left out, they stay unset and come from where the font is used (a
// widget's parent, or the application), as with any QFont.
QFont PixelFont(const QString& family, int pixelSize, std::optional<bool> bold = std::nullopt,
                std::optional<bool> italic = std::nullopt);

// DejaVu Sans, 11 pixels, not smoothed. Needs the application object.
QFont CanvasFont();

// Liberation Serif (or another serif face) for a figure's symbols and
// captions, upright or italic.
QFont FigureSerifFont(int pixelSize, bool italic);

}  // namespace lambrika
