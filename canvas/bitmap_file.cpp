#include "canvas/bitmap_file.h"

#include "canvas/export_file.h"

#include <QIODevice>

namespace lambrika {

namespace {

// Qt's writers store 32-bit images as 24 bits per pixel, the form every
// viewer reads; anything else is converted to that source first.
QImage Rgb32(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

void SaveAs(const QImage& image, const QString& fileName, const char* format)
{
    const QImage source = Rgb32(image);
    SaveEncodedFile(fileName, [&](QIODevice& file) { return source.save(&file, format); });
}

}  // namespace

void SaveBitmapFile(const QImage& image, const QString& fileName) { SaveAs(image, fileName, "BMP"); }

void SavePngFile(const QImage& image, const QString& fileName) { SaveAs(image, fileName, "PNG"); }

}  // namespace lambrika
