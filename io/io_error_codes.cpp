#include "io/io_error_codes.h"

#include <cerrno>

namespace lambrika {

namespace {

// Codes whose text is not "I/O error <code>".
bool HasOwnText(int code)
{
    switch (code) {
    case 2: case 3: case 4: case 5: case 100: case 101: case 106: return true;
    default: return false;
    }
}

}  // namespace

int InOutCodeFromErrno(int err)
{
    switch (err) {
    case ENOENT: return 2;
    case ENAMETOOLONG:
    case EINVAL:
    case ENOTDIR: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return 5;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return 101;
    default: return HasOwnText(err) ? err + 1000 : err;
    }
}

}  // namespace lambrika
