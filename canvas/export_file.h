// Pictures and exported tables are made in memory and then put in place by
// the program's one file writer (ReplaceFileContents). Their commands report
// every failure with the one message they have always given, "Cannot create
// file <name>", whatever its I/O code; the parameter file shows the code's
// own text instead.
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QIODevice;

namespace lambrika {

// Writes the bytes as the file `fileName`. Throws UserError "Cannot create
// file " + fileName when they cannot be written.
void WriteExportFile(const QString& fileName, std::string_view bytes);
// The same for a name in the file system's bytes, as a command line gives
// it: not every such name has a QString that encodes back to it.
void WriteExportFile(const std::string& path, std::string_view bytes);

// Calls encode() with a device in memory for the file's bytes and writes
// them as WriteExportFile does; encode() returning false is the same error,
// and nothing is written.
void SaveEncodedFile(const QString& fileName, const std::function<bool(QIODevice&)>& encode);
void SaveEncodedFile(const std::string& path, const std::function<bool(QIODevice&)>& encode);

}  // namespace lambrika
