// Whole-file reading and writing for every file the program opens or saves
// (parameter files, pictures, tables), with failures reported as the
// program's I/O error codes (InOutError).
#pragma once

#include "core/errors.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace lambrika {

bool FileExists(const std::string& path);

// A file longer than its reader can need; what() says so in words.
class FileTooLarge : public UserError {
public:
    explicit FileTooLarge(std::size_t mostBytes);
};

// The whole contents of a regular file of at most `mostBytes` bytes. A
// missing file is "File not found" (2). A directory, a device, a pipe or a
// socket is "File access denied" (5): only a regular file is read, since a
// device such as /dev/zero or /dev/full never ends and a pipe may never
// deliver. A longer file, also one that grows while it is read or one whose
// size the file system does not tell (/proc), is FileTooLarge after at most
// mostBytes + 1 bytes read: a huge file costs neither its memory nor its
// reading time.
std::string ReadWholeFile(const std::string& path, std::size_t mostBytes);

// The program's one file writer: puts `bytes` in place as the file `path`.
//
// A file is written to a new file beside it and renamed over it, so a failed
// save leaves an earlier file of that name as it was and no temporary file.
// A symbolic link is followed and the file it names is replaced (also one
// that does not exist yet); the link stays. A replaced file keeps its
// permissions, and one the user may not write is refused, as writing into it
// would be. A device or a pipe is written in place: there is no file to put
// in its place, and for the superuser a renamed file would replace the device
// itself. The open does not wait for a pipe's reader; without one the save
// fails at once.
//
// Throws InOutError with the code of the failure (InOutCodeFromErrno); a
// missing folder on the way is "Invalid filename" (3), not "File not found".
void ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace lambrika
