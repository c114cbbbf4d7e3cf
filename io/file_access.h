// Whole-file reading and replacing for the parameter file, with failures
// reported as the program's I/O error codes (InOutError).
#pragma once

#include <string>
#include <string_view>

namespace lambrika {

bool FileExists(const std::string& path);

// The whole contents of a regular file. A missing file is "File not found"
// (2). A directory, a device, a pipe or a socket is "File access denied"
// (5): only a regular file is read, since a device such as /dev/zero or
// /dev/full never ends and a pipe may never deliver.
std::string ReadWholeFile(const std::string& path);

// Writes the bytes to a new file beside the target and renames it over the
// target, so a failed save leaves an earlier file of that name as it was.
void ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace lambrika
