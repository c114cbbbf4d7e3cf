// The picture window's reference figure (diagram/polar_figure.h) as an
// image for the screen.
#pragma once

#include <QImage>

namespace lambrika {

// Drawn anew on each call. On a screen with finer device pixels the figure
// is drawn at the screen's resolution: devicePixelRatio times as many pixels
// each way, carrying that ratio, the same 402 x 320 logical pixels. Needs
// the application object (fonts).
QImage PolarFigureImage(qreal devicePixelRatio = 1.0);

}  // namespace lambrika
