/*
 * Each function draws the interaction picture afresh on a canvas of its own, so the calls share no
 * state: the screen image and the SVG come from the vector canvas, the PNG from the bitmap canvas.
 */
#include "canvas/interaction_picture_file.h"

#include "canvas/bitmap_file.h"
#include "canvas/export_file.h"
#include "canvas/raster_canvas.h"
#include "canvas/svg_canvas.h"
#include "diagram/interaction_picture.h"

#include <QIODevice>
#include <QPainter>

namespace lambrika {

QImage RenderInteractionImage(const InteractionView& view, qreal pixelRatio)
{
    SvgCanvas canvas(kInteractionPictureWidth, kInteractionPictureHeight);
    DrawInteractionPicture(canvas, view);
    // Rounded up so that a fractional ratio cuts nothing off: a width of 101 at ratio 1.5 gives
    // 152 pixels, not 151.
    QImage image(QSize(qCeil(kInteractionPictureWidth * pixelRatio), qCeil(kInteractionPictureHeight * pixelRatio)),
                 QImage::Format_RGB32);
    // Must be set before the painter opens, as the painter takes its scale from picture to device
    // pixels from it.
    image.setDevicePixelRatio(pixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    canvas.Paint(painter);
    return image;
}

void SaveInteractionPng(const InteractionView& view, const QString& fileName)
{
    RasterCanvas canvas(kInteractionPictureWidth, kInteractionPictureHeight);
    DrawInteractionPicture(canvas, view);
    SavePngFile(canvas.image(), fileName);
}

void SaveInteractionSvg(const InteractionView& view, const QString& fileName)
{
    SvgCanvas canvas(kInteractionPictureWidth, kInteractionPictureHeight);
    DrawInteractionPicture(canvas, view);
    SaveEncodedFile(fileName, [&canvas](QIODevice& file) {
        canvas.Write(file, QStringLiteral("Ламбрика"),
                     QStringLiteral("Отражение и пересечение скачков: течение, годограф и диаграмма p–θ"));
        return true;
    });
}

}  // namespace lambrika
