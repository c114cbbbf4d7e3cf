// The default font of the small windows: an 8-point sans serif at 96 dots
// per inch, fixed in pixels.
#pragma once

#include "canvas/canvas_font.h"

namespace lambrika {

inline QFont DialogFont() { return PixelFont(QStringLiteral("DejaVu Sans"), 11); }

}  // namespace lambrika
