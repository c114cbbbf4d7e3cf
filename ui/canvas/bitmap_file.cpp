#include "ui/canvas/bitmap_file.h"

#include "core/errors.h"

#include <QSaveFile>

namespace lambrika {

void SaveBitmapFile(const QImage& image, const QString& fileName)
{
    // Qt's BMP writer stores 32-bit images as 24 bits per pixel, the form
    // every viewer reads; convert anything else to that source first.
    const QImage source =
        image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    QSaveFile file(fileName);
    const bool written = file.open(QIODevice::WriteOnly) && source.save(&file, "BMP");
    if (!written || !file.commit()) {
        // Without commit() the temporary file is removed and the target kept.
        throw UserError("Cannot create file " + fileName.toStdString());
    }
}

}  // namespace lambrika
