// The scratch folder of one monkey run, made under $TMPDIR and removed at
// the end, with the awkward names a user may give a file dialog: existing
// parameter files, garbage, a 1 MB binary file, a directory, an unwritable
// path, a name in a missing folder, /dev/full, and where it can be made a
// small full file system (FullFolder).
#pragma once

#include "tests/monkey/full_folder.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace lambrika::monkey {

class ScratchFolder {
public:
    // Throws std::runtime_error when the folder cannot be made. With
    // `mayMount`, a small full file system is mounted in it where the
    // process is allowed to.
    explicit ScratchFolder(bool mayMount = false);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    QString path() const { return m_dir.path(); }

    // Names for a dialog that opens a file.
    const std::vector<QString>& OpenNames() const { return m_open; }
    // Names for a dialog that saves a file under the name as given.
    const std::vector<QString>& SaveNames() const { return m_save; }
    // Names for the picture dialog, whose command appends ".bmp": all stay
    // in the folder (so /dev/full is not offered), and one of them names a
    // directory once the suffix is on.
    const std::vector<QString>& PictureNames() const { return m_picture; }
    // Names for the theory window's table and chart, saved under the name
    // as given: new files in the folder and the awkward ones.
    const std::vector<QString>& ExportNames() const { return m_export; }
    // Where the PDF printer writes: the folder, or a missing folder.
    const std::vector<QString>& PrintNames() const { return m_print; }
    // Files to start the program with: good ones and hostile ones (numbers
    // no field can hold, garbage, empty, missing, a directory).
    const std::vector<QString>& CommandLineNames() const { return m_commandLine; }
    // Names for a real file dialog: in the folder only, with and without a
    // suffix, existing ones (the overwrite question) and a directory.
    const std::vector<QString>& DialogNames() const { return m_dialog; }
    // The small full file system, or an empty string where none could be
    // mounted.
    QString fullPath() const;

private:
    QString Make(const QString& name, const QByteArray& bytes);

    QTemporaryDir m_dir;
    QString m_readOnlyDir;
    std::vector<QString> m_open;
    std::vector<QString> m_save;
    std::vector<QString> m_picture;
    std::vector<QString> m_print;
    std::vector<QString> m_export;
    std::vector<QString> m_commandLine;
    std::vector<QString> m_dialog;
    std::unique_ptr<FullFolder> m_full;
};

}  // namespace lambrika::monkey
