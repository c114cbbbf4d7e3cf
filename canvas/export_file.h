// Pictures and exported tables are made in memory and then put in place by
// the program's one file writer (ReplaceFileContents). The main window's
// commands report every failure with the one message they have always given,
// "Cannot create file <name>", whatever its I/O code; the airfoil and
// variants windows say it in Russian with the reason; the parameter file
// shows the code's own text instead.
#pragma once

#include "core/errors.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <string_view>

class QIODevice;

namespace lambrika {

// A save that failed: what() is the message the main window has always
// given; the code (0 when the bytes could not be made) lets the windows that
// speak Russian say it in their words.
class ExportFileError : public UserError {
public:
    ExportFileError(const QString& fileName, int code);
    const QString& fileName() const { return m_fileName; }
    int code() const { return m_code; }

private:
    QString m_fileName;
    int m_code;
};

// Runs save(); an ExportFileError leaving it becomes a UserError in Russian
// that names the file and why ("Не удалось сохранить файл «…»: нет такой
// папки").
void SaveInRussian(const std::function<void()>& save);

// Writes the bytes as the file `fileName`. Throws ExportFileError "Cannot
// create file " + fileName when they cannot be written.
void WriteExportFile(const QString& fileName, std::string_view bytes);

// Calls encode() with a device in memory for the file's bytes and writes
// them as WriteExportFile does; encode() returning false is the same error,
// and nothing is written.
void SaveEncodedFile(const QString& fileName, const std::function<bool(QIODevice&)>& encode);

// The bytes encode() writes to a device in memory; nullopt when it returns
// false.
std::optional<QByteArray> EncodeInMemory(const std::function<bool(QIODevice&)>& encode);

}  // namespace lambrika
