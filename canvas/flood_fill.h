// Scanline flood fill over a 32-bit image, without recursion.
#pragma once

#include "diagram/canvas.h"

#include <QImage>
#include <QRgb>

namespace lambrika {

// Paints with `fill` the 4-connected region around (x, y): in Border mode the
// pixels whose colour differs from `colour`, in Surface mode the pixels of
// that colour. Colours compare without alpha. The image must be 32-bit; a
// start outside it does nothing.
void FloodFillImage(QImage& image, int x, int y, QRgb colour, FillMode mode, QRgb fill);

}  // namespace lambrika
