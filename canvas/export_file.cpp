#include "canvas/export_file.h"

#include "core/errors.h"
#include "io/file_access.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>

namespace lambrika {

namespace {

UserError CannotCreate(const QString& fileName) { return UserError("Cannot create file " + fileName.toStdString()); }

}  // namespace

void WriteExportFile(const QString& fileName, std::string_view bytes)
{
    try {
        ReplaceFileContents(QFile::encodeName(fileName).toStdString(), bytes);
    } catch (const InOutError&) {
        throw CannotCreate(fileName);
    }
}

std::optional<QByteArray> EncodeInMemory(const std::function<bool(QIODevice&)>& encode)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!encode(buffer))
        return std::nullopt;
    buffer.close();
    return bytes;
}

void SaveEncodedFile(const QString& fileName, const std::function<bool(QIODevice&)>& encode)
{
    const std::optional<QByteArray> bytes = EncodeInMemory(encode);
    if (!bytes)
        throw CannotCreate(fileName);
    WriteExportFile(fileName, std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
}

}  // namespace lambrika
