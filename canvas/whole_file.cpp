#include "canvas/whole_file.h"

#include "core/errors.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace lambrika {

namespace {

// A device or a pipe takes the bytes as they come: there is no file to put
// in its place, and for the superuser a renamed file would replace the
// device itself (/dev/full would become a plain file). The open does not
// wait for a pipe's reader; without one the save fails at once.
bool WriteInPlace(const QString& fileName, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const int flags = ::fcntl(fd, F_GETFL);
    QFile file;
    const bool ok = flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 &&
                    file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle) &&
                    file.write(bytes) == bytes.size();
    if (!file.isOpen())
        ::close(fd);
    return ok;
}

}  // namespace

void WriteWholeFile(const QString& fileName, const std::function<bool(QIODevice&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool made = write(buffer);
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        if (!made || !WriteInPlace(fileName, bytes))
            throw UserError("Cannot create file " + fileName.toStdString());
        return;
    }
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
