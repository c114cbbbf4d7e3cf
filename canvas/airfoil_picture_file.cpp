/*
 * Draws the airfoil view on a canvas in memory and turns the result into a screen image, a PNG or
 * an SVG. The screen image and the SVG share the vector route through SvgCanvas; only the PNG is
 * rasterised by RasterCanvas.
 */
#include "canvas/airfoil_picture_file.h"

#include "canvas/bitmap_file.h"
#include "canvas/export_file.h"
#include "canvas/raster_canvas.h"
#include "canvas/svg_canvas.h"
#include "diagram/airfoil_picture.h"

#include <QIODevice>
#include <QPainter>

namespace lambrika {

QImage RenderAirfoilImage(const AirfoilView& view, qreal pixelRatio)
{
    SvgCanvas canvas(kAirfoilPictureWidth, kAirfoilPictureHeight);
    DrawAirfoilPicture(canvas, view);
    // Rounding up keeps a fractional last column or row: 101 picture pixels at ratio 1.5 give
    // 151.5, so 152 image pixels.
    QImage image(QSize(qCeil(kAirfoilPictureWidth * pixelRatio), qCeil(kAirfoilPictureHeight * pixelRatio)),
                 QImage::Format_RGB32);
    // Must precede the painter, which then works in picture pixels and scales by the ratio itself.
    image.setDevicePixelRatio(pixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    canvas.Paint(painter);
    return image;
}

void SaveAirfoilPng(const AirfoilView& view, const QString& fileName)
{
    RasterCanvas canvas(kAirfoilPictureWidth, kAirfoilPictureHeight);
    DrawAirfoilPicture(canvas, view);
    SavePngFile(canvas.image(), fileName);
}

void SaveAirfoilSvg(const AirfoilView& view, const QString& fileName)
{
    SvgCanvas canvas(kAirfoilPictureWidth, kAirfoilPictureHeight);
    DrawAirfoilPicture(canvas, view);
    SaveEncodedFile(fileName, [&canvas](QIODevice& file) {
        canvas.Write(file, QStringLiteral("Ламбрика"),
                     QStringLiteral("Ромбовидный профиль: обтекание и годограф скоростей"));
        return true;
    });
}

}  // namespace lambrika
