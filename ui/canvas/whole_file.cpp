#include "ui/canvas/whole_file.h"

#include "core/errors.h"

#include <QBuffer>
#include <QByteArray>
#include <QSaveFile>

namespace lambrika {

void WriteWholeFile(const QString& fileName, const std::function<bool(QIODevice&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool made = write(buffer);
    // The bytes go into the file in one write and are flushed before the
    // commit: commit() misses a failure of data still buffered when it
    // closes the file, and would put a cut-off file in place.
    QSaveFile file(fileName);
    const bool written = made && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    // Without commit() the temporary file is removed and the target kept.
    if (!written || !file.commit())
        throw UserError("Cannot create file " + fileName.toStdString());
}

}  // namespace lambrika
