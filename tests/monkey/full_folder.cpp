/*
 * Mounts a small tmpfs, writes a ballast file until no more goes in, then shortens it by
 * kRoomLeft; the destructor detaches the mount if one was made. PrivateMounts has to run before
 * the constructor for the mount to stay private.
 */
#include "tests/monkey/full_folder.h"

#include <QDir>
#include <QFile>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace lambrika::monkey {

namespace {
constexpr const char* kSize = "size=64k";
// Left free: room for a parameter file, not for a picture.
constexpr qint64 kRoomLeft = 6 * 1024;
}  // namespace

FullFolder::FullFolder(const QString& path) : m_path(path)
{
    if (::geteuid() != 0 || !QDir().mkpath(path))
        return;
    const std::string where = QFile::encodeName(path).toStdString();
    if (::mount("tmpfs", where.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, kSize) != 0) {
        QDir().rmdir(path);
        return;
    }
    m_mounted = true;
    // Fill it to the last byte, then give back a little.
    QFile ballast(path + QStringLiteral("/ballast"));
    // Unbuffered, so that write reports what the file system took and the loop sees it fill up.
    if (!ballast.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(1024, 'x');
    qint64 written = 0;
    for (qint64 n = 0; (n = ballast.write(block)) > 0;)
        written += n;
    // With 65536 bytes written, 59392 stay; the max stops a short fill from giving a negative
    // size.
    ballast.resize(std::max<qint64>(0, written - kRoomLeft));
}

FullFolder::~FullFolder()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}

bool PrivateMounts()
{
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0)
        return false;
    // A new namespace copies shared propagation, so without this later mounts would still spread
    // back.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

}  // namespace lambrika::monkey
