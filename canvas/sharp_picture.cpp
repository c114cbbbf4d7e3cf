/*
 * Records the drawing callback on a vector canvas of the logical size, then replays the recorded
 * shapes, smoothed, onto an image of device pixels.
 */
#include "canvas/sharp_picture.h"

#include "canvas/svg_canvas.h"

#include <QPainter>

#include <cmath>

namespace lambrika {

QImage SharpPicture(QSize size, double devicePixelRatio, const DrawPicture& draw)
{
    SvgCanvas canvas(size.width(), size.height());
    draw(canvas);
    // Rounded up, so a fractional ratio leaves no unpainted device row.
    const QSize device(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(size.height() * devicePixelRatio)));
    QImage image(device, QImage::Format_RGB32);
    // Set before the painter opens, so painting uses logical coordinates and the shapes need no
    // scaling.
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    canvas.Paint(painter);
    painter.end();
    return image;
}

}  // namespace lambrika
