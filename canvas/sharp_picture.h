// A picture for a screen whose device pixels are finer than the program's
// pixels (a scale of 150 % or 200 %): the drawing made once more on the
// vector canvas and painted at the screen's own resolution, instead of the
// bitmap blown up pixel by pixel.
#pragma once

#include "diagram/canvas.h"

#include <QImage>
#include <QSize>

#include <functional>

namespace lambrika {

// Draws a picture on the canvas it is given.
using DrawPicture = std::function<void(Canvas&)>;

// The picture `draw` makes on a `size` canvas, painted smoothly on an image
// of size x devicePixelRatio device pixels that carries that ratio, so a
// painter puts it at `size` logical pixels. Needs the application object
// (fonts).
QImage SharpPicture(QSize size, double devicePixelRatio, const DrawPicture& draw);

}  // namespace lambrika
