#include "canvas/bitmap_file.h"

#include "canvas/export_file.h"

#include <QFile>
#include <QIODevice>

namespace lambrika {

namespace {

// Qt's writers store 32-bit images as 24 bits per pixel, the form every
// viewer reads; anything else is converted to that source first.
QImage Rgb32(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

void SaveAs(const QImage& image, const std::string& path, const char* format)
{
    const QImage source = Rgb32(image);
    SaveEncodedFile(path, [&](QIODevice& file) { return source.save(&file, format); });
}

std::string Path(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

}  // namespace

void SaveBitmapFile(const QImage& image, const QString& fileName) { SaveAs(image, Path(fileName), "BMP"); }

void SaveBitmapFile(const QImage& image, const std::string& path) { SaveAs(image, path, "BMP"); }

void SavePngFile(const QImage& image, const QString& fileName) { SaveAs(image, Path(fileName), "PNG"); }

void SavePngFile(const QImage& image, const std::string& path) { SaveAs(image, path, "PNG"); }

}  // namespace lambrika
