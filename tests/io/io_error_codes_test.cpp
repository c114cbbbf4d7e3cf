// The I/O codes and texts a failed file operation reaches the user with:
// the mapping itself over every errno, and real failures of the reader and
// the writer the commands use.
#include "io/io_error_codes.h"

#include "core/errors.h"
#include "io/file_access.h"
#include "io/parameter_open.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lambrika {
namespace {

namespace fs = std::filesystem;

// The failures with a text of their own; every other errno is "I/O error".
const struct {
    int err;
    int code;
} kNamed[] = {
    {ENOENT, 2}, {ENAMETOOLONG, 3}, {EINVAL, 3}, {ENOTDIR, 3},  {EMFILE, 4},   {ENFILE, 4},  {EACCES, 5},
    {EPERM, 5},  {EISDIR, 5},       {EROFS, 5},  {ENOSPC, 101}, {EDQUOT, 101}, {EFBIG, 101},
};

// Every other errno must reach the user as "I/O error <n>", never as the
// text of an unrelated named code (EIO is 5 on Linux, "File access denied").
TEST(InOutCodeFromErrno, EveryErrnoGetsItsCodeOrTheGenericText)
{
    for (int err = 1; err < 200; ++err) {
        SCOPED_TRACE(err);
        const int code = InOutCodeFromErrno(err);
        bool named = false;
        for (const auto& n : kNamed) {
            if (n.err == err) {
                EXPECT_EQ(code, n.code);
                named = true;
            }
        }
        if (!named) {
            EXPECT_EQ(InOutError::MessageFor(code), "I/O error " + std::to_string(code));
        }
    }
    EXPECT_EQ(InOutCodeFromErrno(EBADF), EBADF);
    EXPECT_EQ(InOutCodeFromErrno(EIO), 1000 + EIO);
}

// A resource limit lowered for one call, also one that throws (SIGXFSZ
// ignored, so that a write beyond the file size limit fails with EFBIG
// instead of ending the test).
void UnderLimit(int resource, rlim_t value, const std::function<void()>& call)
{
    struct Lowered {
        int resource;
        rlimit saved{};
        void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        ~Lowered()
        {
            setrlimit(resource, &saved);
            std::signal(SIGXFSZ, oldHandler);
        }
    } lowered{resource};
    ASSERT_EQ(getrlimit(resource, &lowered.saved), 0);
    rlimit limit = lowered.saved;
    limit.rlim_cur = value;
    ASSERT_EQ(setrlimit(resource, &limit), 0);
    call();
}

// The text a failure shows, empty when there is none.
std::string ShownFor(const std::function<void()>& call)
{
    try {
        call();
    } catch (const InOutError& e) {
        return e.what();
    }
    return {};
}

// Real failures of the open and save commands' reader and writer, one for
// each errno the system gives them, reach the user with their code's text.
TEST(InOutCodeFromErrno, FailedOpensAndSavesShowTheTextOfTheirCode)
{
    char pattern[] = "/tmp/lambrika-codes-XXXXXX";
    const fs::path dir = mkdtemp(pattern);
    const std::string file = (dir / "file.lmb").string();
    std::ofstream(file) << "340\r\n";
    const std::string fifo = (dir / "pipe.lmb").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string loop = (dir / "loop.lmb").string();
    ASSERT_EQ(symlink("loop.lmb", loop.c_str()), 0);

    const struct {
        const char* what;
        std::function<void()> call;
        const char* shown;
    } cases[] = {
        {"ENOENT", [&] { ReadWholeFile((dir / "missing.lmb").string(), kMostParameterFileBytes); }, "File not found"},
        {"ENOTDIR", [&] { ReadWholeFile(file + "/x.lmb", kMostParameterFileBytes); }, "Invalid filename"},
        {"ENAMETOOLONG", [&] { ReplaceFileContents((dir / std::string(300, 'x')).string(), "1"); }, "Invalid filename"},
        {"EMFILE", [&] { UnderLimit(RLIMIT_NOFILE, 0, [&] { ReadWholeFile(file, kMostParameterFileBytes); }); },
         "Too many open files"},
        {"EISDIR", [&] { ReplaceFileContents(dir.string(), "1"); }, "File access denied"},
        {"ENOSPC", [&] { ReplaceFileContents("/dev/full", "340\r\n"); }, "Disk full"},
        {"EFBIG", [&] { UnderLimit(RLIMIT_FSIZE, 2, [&] { ReplaceFileContents(file, "340\r\n"); }); }, "Disk full"},
        {"ENXIO, a pipe without a reader", [&] { ReplaceFileContents(fifo, "1"); }, "I/O error 6"},
        {"ELOOP", [&] { ReadWholeFile(loop, kMostParameterFileBytes); }, "I/O error 40"},
    };
    // The alarm ends the test instead of letting it hang if a save waits
    // for the pipe's reader.
    alarm(10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShownFor(c.call), c.shown);
    }
    alarm(0);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace lambrika
