// The font every canvas writes its texts in, shared so the bitmap and the
// vector picture lay out the same boxes.
#pragma once

#include <QFont>

namespace lambrika {

// DejaVu Sans, 11 pixels, not smoothed. Needs the application object.
QFont CanvasFont();

}  // namespace lambrika
