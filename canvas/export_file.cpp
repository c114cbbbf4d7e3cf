#include "canvas/export_file.h"

#include "core/errors.h"
#include "io/file_access.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>

namespace lambrika {

namespace {

UserError CannotCreate(const std::string& path) { return UserError("Cannot create file " + path); }

std::string Path(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

}  // namespace

void WriteExportFile(const QString& fileName, std::string_view bytes) { WriteExportFile(Path(fileName), bytes); }

void WriteExportFile(const std::string& path, std::string_view bytes)
{
    try {
        ReplaceFileContents(path, bytes);
    } catch (const InOutError&) {
        throw CannotCreate(path);
    }
}

void SaveEncodedFile(const QString& fileName, const std::function<bool(QIODevice&)>& encode)
{
    SaveEncodedFile(Path(fileName), encode);
}

void SaveEncodedFile(const std::string& path, const std::function<bool(QIODevice&)>& encode)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!encode(buffer))
        throw CannotCreate(path);
    buffer.close();
    WriteExportFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace lambrika
