// A folder on a file system of its own, tiny and nearly full: a 64 KB tmpfs
// filled but for a few kilobytes, so that a parameter file still fits and a
// picture or a worksheet runs out of room halfway through its temporary
// file. Mounting needs the superuser (as in CI); elsewhere the folder is not
// made and the monkey leaves it out. The monkey mounts it in a mount
// namespace of its own (PrivateMounts), so that nothing stays mounted
// whatever way the run ends.
#pragma once

#include <QString>

namespace lambrika::monkey {

class FullFolder {
public:
    // Mounts and fills the file system at `path`, which must not exist yet.
    explicit FullFolder(const QString& path);
    ~FullFolder();
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_path; }

private:
    QString m_path;
    bool m_mounted = false;
};

// Gives this process mounts of its own (a new mount namespace, nothing
// propagated back), so that a mount it makes is gone when it ends. Only
// before any thread starts; false where that is not allowed.
bool PrivateMounts();

}  // namespace lambrika::monkey
