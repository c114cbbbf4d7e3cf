/*
 * Renders one cone picture to three outputs: each function gives DrawConePicture a fresh canvas of
 * the same size, and the canvas type decides the result. The on-screen image is painted from a
 * vector canvas, so it can be enlarged.
 */
#include "canvas/cone_picture_file.h"

#include "canvas/bitmap_file.h"
#include "canvas/export_file.h"
#include "canvas/raster_canvas.h"
#include "canvas/svg_canvas.h"
#include "diagram/cone_picture.h"

#include <QIODevice>
#include <QPainter>

namespace lambrika {

QImage RenderConeImage(const ConeView& view, qreal pixelRatio)
{
    SvgCanvas canvas(kConePictureWidth, kConePictureHeight);
    DrawConePicture(canvas, view);
    // Rounded up so that a fractional ratio keeps the last partial pixel: 101 units at 1.25 need
    // 126.25, hence 127.
    QImage image(QSize(qCeil(kConePictureWidth * pixelRatio), qCeil(kConePictureHeight * pixelRatio)),
                 QImage::Format_RGB32);
    // Set before the painter opens, so that painting stays in unscaled picture units.
    image.setDevicePixelRatio(pixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    canvas.Paint(painter);
    return image;
}

void SaveConePng(const ConeView& view, const QString& fileName)
{
    RasterCanvas canvas(kConePictureWidth, kConePictureHeight);
    DrawConePicture(canvas, view);
    SavePngFile(canvas.image(), fileName);
}

void SaveConeSvg(const ConeView& view, const QString& fileName)
{
    SvgCanvas canvas(kConePictureWidth, kConePictureHeight);
    DrawConePicture(canvas, view);
    SaveEncodedFile(fileName, [&canvas](QIODevice& file) {
        canvas.Write(file, QStringLiteral("Ламбрика"),
                     QStringLiteral("Конус в сверхзвуковом потоке: течение и годограф скоростей"));
        return true;
    });
}

}  // namespace lambrika
