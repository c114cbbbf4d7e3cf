#include "io/io_error_codes.h"

#include "core/errors.h"

#include <cerrno>
#include <string>

namespace lambrika {

namespace {

// Whether a code has a text of its own rather than "I/O error <code>";
// asked of the texts themselves, so that a code given a text later is
// kept apart as well.
bool HasOwnText(int code) { return InOutError::MessageFor(code) != "I/O error " + std::to_string(code); }

}  // namespace

int InOutCodeFromErrno(int err)
{
    switch (err) {
        case ENOENT:
            return 2;
        case ENAMETOOLONG:
        case EINVAL:
        case ENOTDIR:
            return 3;
        case EMFILE:
        case ENFILE:
            return 4;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return 5;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return 101;
        default:
            return HasOwnText(err) ? err + 1000 : err;
    }
}

}  // namespace lambrika
