/*
 * Encodes a file completely in memory before touching the disk, so an encoder that fails leaves
 * any existing file alone. Failures travel as ExportFileError with a code, which SaveInRussian
 * turns into a sentence.
 */
#include "canvas/export_file.h"

#include "core/errors.h"
#include "io/file_access.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>

#include <string>

namespace lambrika {

namespace {

// The program's I/O codes (io_error_codes) in words.
std::string RussianReason(int code)
{
    // A code not listed still reaches the user as a number: 103 gives "ошибка ввода-вывода 103".
    switch (code) {
        case 0:
            return "файл не удалось составить";
        case 2:
            return "нет такой папки";
        case 3:
            return "нет такой папки или имя файла недопустимо";
        case 4:
            return "открыто слишком много файлов";
        case 5:
            return "нет доступа";
        case 101:
            return "на диске нет места";
        default:
            return "ошибка ввода-вывода " + std::to_string(code);
    }
}

}  // namespace

ExportFileError::ExportFileError(const QString& fileName, int code)
    : UserError("Cannot create file " + fileName.toStdString()), m_fileName(fileName), m_code(code)
{
}

void SaveInRussian(const std::function<void()>& save)
{
    try {
        save();
    } catch (const ExportFileError& e) {
        // Only ExportFileError is reworded; other exceptions pass through unchanged. The result is
        // a plain UserError, so the code is no longer available to callers.
        throw UserError("Не удалось сохранить файл «" + e.fileName().toStdString() + "»: " + RussianReason(e.code()));
    }
}

void WriteExportFile(const QString& fileName, std::string_view bytes)
{
    try {
        ReplaceFileContents(QFile::encodeName(fileName).toStdString(), bytes);
    } catch (const InOutError& e) {
        throw ExportFileError(fileName, e.code());
    }
}

std::optional<QByteArray> EncodeInMemory(const std::function<bool(QIODevice&)>& encode)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!encode(buffer))
        return std::nullopt;
    // The buffer writes straight into bytes, so it is closed before they are handed out.
    buffer.close();
    return bytes;
}

void SaveEncodedFile(const QString& fileName, const std::function<bool(QIODevice&)>& encode)
{
    const std::optional<QByteArray> bytes = EncodeInMemory(encode);
    if (!bytes)
        throw ExportFileError(fileName, 0);
    // The view borrows from bytes, which outlives the call; the explicit size keeps zero bytes
    // inside binary formats.
    WriteExportFile(fileName, std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
}

}  // namespace lambrika
