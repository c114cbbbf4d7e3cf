#include "io/io_error_codes.h"

#include "core/errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace lambrika {
namespace {

TEST(InOutCodeFromErrno, NamedFailuresGetTheirCodes)
{
    const struct {
        int err;
        int code;
    } cases[] = {
        {ENOENT, 2},  {ENAMETOOLONG, 3}, {EINVAL, 3},  {ENOTDIR, 3}, {EMFILE, 4},
        {ENFILE, 4},  {EACCES, 5},       {EPERM, 5},   {EISDIR, 5},  {EROFS, 5},
        {ENOSPC, 101}, {EDQUOT, 101},    {EFBIG, 101},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        EXPECT_EQ(InOutCodeFromErrno(c.err), c.code);
    }
}

// Every other errno must reach the user as "I/O error <n>", never as the text
// of an unrelated named code (EIO is 5 on Linux, "File access denied").
TEST(InOutCodeFromErrno, OtherErrorsShowTheGenericText)
{
    const int named[] = {ENOENT, ENAMETOOLONG, EINVAL, ENOTDIR, EMFILE, ENFILE, EACCES,
                         EPERM,  EISDIR,       EROFS,  ENOSPC,  EDQUOT, EFBIG};
    for (int err = 1; err < 200; ++err) {
        bool isNamed = false;
        for (int n : named)
            isNamed = isNamed || n == err;
        if (isNamed)
            continue;
        SCOPED_TRACE(err);
        const int code = InOutCodeFromErrno(err);
        EXPECT_EQ(InOutError::MessageFor(code), "I/O error " + std::to_string(code));
    }
    EXPECT_EQ(InOutCodeFromErrno(EBADF), EBADF);
}

}  // namespace
}  // namespace lambrika
