// Writing a picture to a Windows bitmap file (the "файл bmp" command).
#pragma once

#include <QImage>
#include <QString>

namespace lambrika {

// Writes `image` to `fileName` as a 24-bit Windows BMP, replacing a file of
// that name. The file is written aside and renamed into place, so a failed
// save leaves an earlier file intact. Throws UserError "Cannot create file "
// + fileName when the file cannot be written.
void SaveBitmapFile(const QImage& image, const QString& fileName);

}  // namespace lambrika
