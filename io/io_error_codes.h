// The program's I/O error codes for failures reported by the operating
// system, so that a failed open, read, write or close shows the same texts
// ("File not found", "Disk full", ...) on every platform.
#pragma once

namespace lambrika {

// Maps the errno of a failed file operation to an InOutError code:
// ENOENT 2; ENAMETOOLONG, EINVAL, ENOTDIR 3; EMFILE, ENFILE 4;
// EACCES, EPERM, EISDIR, EROFS 5; ENOSPC, EDQUOT, EFBIG 101. Any other errno
// is its own code, shown as "I/O error <errno>"; one that would coincide with
// a code of its own text (EIO is 5 on Linux) is moved up by 1000 so that it
// still gets the generic text.
int InOutCodeFromErrno(int err);

}  // namespace lambrika
