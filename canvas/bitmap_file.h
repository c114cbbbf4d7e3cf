// Writing the diagram's bitmap to a file: a Windows bitmap (the "файл bmp"
// command) or a PNG (the "файл png" command).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace lambrika {

// Writes `image` to `fileName` as a 24-bit Windows BMP, replacing a file of
// that name. The file is written aside and renamed into place, so a failed
// save leaves an earlier file intact. Throws UserError "Cannot create file "
// + fileName when the file cannot be written.
void SaveBitmapFile(const QImage& image, const QString& fileName);

// The same as a PNG file, which keeps every pixel as it is (lossless).
void SavePngFile(const QImage& image, const QString& fileName);

// The bytes of those files, for a caller that writes several files as one;
// nullopt when the image cannot be encoded.
std::optional<QByteArray> BitmapFileBytes(const QImage& image);
std::optional<QByteArray> PngFileBytes(const QImage& image);

}  // namespace lambrika
