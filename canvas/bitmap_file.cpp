#include "canvas/bitmap_file.h"

#include "canvas/export_file.h"

#include <QIODevice>

#include <functional>

namespace lambrika {

namespace {

// Qt's writers store 32-bit images as 24 bits per pixel, the form every
// viewer reads; anything else is converted to that source first.
QImage Rgb32(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

std::function<bool(QIODevice&)> Encoder(const QImage& image, const char* format)
{
    return [source = Rgb32(image), format](QIODevice& file) { return source.save(&file, format); };
}

}  // namespace

void SaveBitmapFile(const QImage& image, const QString& fileName) { SaveEncodedFile(fileName, Encoder(image, "BMP")); }

void SavePngFile(const QImage& image, const QString& fileName) { SaveEncodedFile(fileName, Encoder(image, "PNG")); }

std::optional<QByteArray> BitmapFileBytes(const QImage& image) { return EncodeInMemory(Encoder(image, "BMP")); }

std::optional<QByteArray> PngFileBytes(const QImage& image) { return EncodeInMemory(Encoder(image, "PNG")); }

}  // namespace lambrika
