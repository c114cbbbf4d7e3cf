/*
 * Records the reference figure on a vector canvas and paints that record, smoothed, into an image
 * enlarged by the device pixel ratio.
 */
#include "canvas/polar_figure_image.h"

#include "canvas/svg_canvas.h"
#include "diagram/polar_figure.h"

#include <QPainter>
#include <QtMath>

namespace lambrika {

QImage PolarFigureImage(qreal devicePixelRatio)
{
    SvgCanvas canvas(kPolarFigureWidth, kPolarFigureHeight);
    DrawPolarFigure(canvas);
    QImage image(QSize(qCeil(kPolarFigureWidth * devicePixelRatio), qCeil(kPolarFigureHeight * devicePixelRatio)),
                 QImage::Format_RGB32);
    // Set before painting starts, so the painter scales the logical coordinates up.
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    canvas.Paint(painter);
    return image;
}

}  // namespace lambrika
