// Writing a whole file (a picture, an exported table) so that a failed save
// leaves an earlier file of that name intact: the file is written aside and
// renamed into place. A device or a pipe is written as it is.
#pragma once

#include <QString>

#include <functional>

class QIODevice;

namespace lambrika {

// Calls write() with a device for the file's bytes and puts them in place
// as the file. Throws UserError "Cannot create file " + fileName when
// write() returns false or the file cannot be opened, written or renamed.
void WriteWholeFile(const QString& fileName, const std::function<bool(QIODevice&)>& write);

}  // namespace lambrika
