// Writing the diagram's bitmap to a file: a Windows bitmap (the "файл bmp"
// command) or a PNG (the "файл png" command).
#pragma once

#include <QImage>
#include <QString>

#include <string>

namespace lambrika {

// Writes `image` to `fileName` as a 24-bit Windows BMP, replacing a file of
// that name. The file is written aside and renamed into place, so a failed
// save leaves an earlier file intact. Throws UserError "Cannot create file "
// + fileName when the file cannot be written.
void SaveBitmapFile(const QImage& image, const QString& fileName);
// The same for a name in the file system's bytes (WriteExportFile).
void SaveBitmapFile(const QImage& image, const std::string& path);

// The same as a PNG file, which keeps every pixel as it is (lossless).
void SavePngFile(const QImage& image, const QString& fileName);
void SavePngFile(const QImage& image, const std::string& path);

}  // namespace lambrika
