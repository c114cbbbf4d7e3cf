// Whole-file reading and writing for every file the program opens or saves
// (parameter files, pictures, tables), with failures reported as the
// program's I/O error codes (InOutError).
#pragma once

#include "core/errors.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lambrika {

// A file the system refused to read or write. what() is the program's I/O
// text, as the windows show it ("Disk full"); the system's own error and the
// file as it was named let the command line say which file and why in full.
class FileError : public InOutError {
public:
    FileError(int code, int systemError, std::string file);
    int systemError() const { return m_systemError; }
    const std::string& file() const { return m_file; }

private:
    int m_systemError;
    std::string m_file;
};

// The system's words for an errno, in English whatever the locale: "No space
// left on device".
std::string SystemErrorText(int err);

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
// Throws FileError with the code of the failure (InOutCodeFromErrno); a
// missing folder on the way is "Invalid filename" (3), not "File not found".
void ReplaceFileContents(const std::string& path, std::string_view bytes);

struct FileBytes {
    std::string Path;
    std::string_view Bytes;
};

// Writes several files as one save: all of them or none. Each is first
// written beside its target as ReplaceFileContents does; a device or a pipe
// is written in place once the others are ready; then they are all renamed
// into place. A failure before the renames removes every temporary file and
// leaves the targets as they were (a device already written stays written).
// The names must lead to different files (SaveTarget), or the last one wins.
// Throws FileError naming the file that failed, as it was given.
void WriteFilesTogether(const std::vector<FileBytes>& files);

// Where a save lands, so that two names of one file can be told: the same
// file through symbolic links and different spellings of its folder, also a
// file that does not exist yet (its folder and name then).
struct FileIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;       // of the file, or of its folder when the file is still to be made
    std::string Name;              // empty when the file exists
    bool CharacterDevice = false;  // a terminal, /dev/null: written in place by any number of writers
    bool operator==(const FileIdentity&) const = default;
};

// The file a save of `path` writes; nullopt when no file can be written
// there (a missing folder, a loop of links), which the save itself reports.
std::optional<FileIdentity> SaveTarget(const std::string& path);

// The open file of a descriptor (standard output's, say); nullopt when it
// is not open.
std::optional<FileIdentity> OpenFileIdentity(int fd);

}  // namespace lambrika
