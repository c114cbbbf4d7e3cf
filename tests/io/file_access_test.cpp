// Reading and replacing files as the open and save commands do (the
// parameter file, pictures and tables alike), with the awkward files a user
// may pick.
#include "core/errors.h"
#include "core/records.h"
#include "io/file_access.h"
#include "io/parameter_open.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lambrika {
namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        char pattern[] = "/tmp/lambrika-files-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    static std::string Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

int CodeOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const InOutError& e) {
        return e.code();
    }
    return 0;
}

TEST_F(Files, OpeningWhatIsNoParameterFile)
{
    FlowSolution flow;
    EXPECT_EQ(CodeOf([&] { ReadWholeFile(dir.string(), kMostParameterFileBytes); }), 5) << "a directory";
    EXPECT_EQ(CodeOf([&] { ReadWholeFile((dir / "missing.lmb").string(), kMostParameterFileBytes); }), 2)
        << "a missing file";
    EXPECT_EQ(CodeOf([&] { ReadWholeFile((dir / "no-such-dir" / "x.lmb").string(), kMostParameterFileBytes); }), 3)
        << "a missing folder";
    EXPECT_EQ(CodeOf([&] { ReadWholeFile("relative-missing.lmb", kMostParameterFileBytes); }), 2)
        << "a missing file in the current folder";

    // An empty file reads four zeros without an error.
    flow.SoundSpeed = 340;
    EXPECT_EQ(ReadParametersInto(ReadWholeFile(Write("empty.lmb", ""), kMostParameterFileBytes), flow), 0.0);
    EXPECT_EQ(flow.SoundSpeed, 0.0);
    EXPECT_EQ(flow.Gamma, 0.0);
    EXPECT_EQ(flow.FreeStreamSpeed, 0);

    // Binary noise is invalid numeric input (or, where it happens to start
    // with blanks only, zeros) — never a crash.
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    EXPECT_EQ(
        CodeOf([&] { ReadParametersInto(ReadWholeFile(Write("noise.lmb", noise), kMostParameterFileBytes), flow); }),
        106);
}

// Devices and pipes have no end a parameter file could have: /dev/full and
// /dev/zero read NUL bytes for ever, and a pipe without a writer blocks the
// open. They are refused like a directory. The alarm ends the test process
// instead of letting it hang if a read does not return.
TEST_F(Files, DevicesAndPipesAreRefusedNotReadForEver)
{
    const std::string fifo = (dir / "pipe.lmb").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path :
         {fifo, std::string("/dev/null"), std::string("/dev/full"), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        alarm(3);
        EXPECT_EQ(CodeOf([&] { ReadWholeFile(path, kMostParameterFileBytes); }), 5);
        alarm(0);
    }
}

// What a parameter file may hold beyond its values, padding and notes, is
// read to its end up to the bound; one byte more is no parameter file, and
// a huge file is refused before it is read (a sparse file of 100 GB has no
// blocks, so only its reading would cost).
TEST_F(Files, ALongFileIsReadToItsEndUpToTheBound)
{
    std::string padded = "340\r\n140\r\n680\r\n20";
    padded.append(kMostParameterFileBytes - padded.size() - 3, ' ');
    padded += "x\r\n";
    ASSERT_EQ(padded.size(), kMostParameterFileBytes);
    FlowSolution flow;
    const double wedge = ReadParametersInto(ReadWholeFile(Write("padded.lmb", padded), kMostParameterFileBytes), flow);
    EXPECT_EQ(wedge, 20.0);
    EXPECT_EQ(flow.FreeStreamSpeed, 680);

    // One run of digits without a line break: its first 64 characters are
    // the speed of sound, the rest goes with the line, and the file ends.
    const std::string oneRun(1u << 20, '7');
    EXPECT_EQ(ReadParametersInto(ReadWholeFile(Write("run.lmb", oneRun), kMostParameterFileBytes), flow), 0.0);
    EXPECT_DOUBLE_EQ(flow.SoundSpeed, 7.777777777777777777e63);
    EXPECT_EQ(flow.FreeStreamSpeed, 0);

    const std::string sparse = Write("sparse.lmb", "340\r\n140\r\n680\r\n20\r\n");
    for (const std::uintmax_t size : {std::uintmax_t{kMostParameterFileBytes} + 1, std::uintmax_t{100} << 30}) {
        SCOPED_TRACE(size);
        fs::resize_file(sparse, size);
        try {
            ReadWholeFile(sparse, kMostParameterFileBytes);
            ADD_FAILURE() << "read a file beyond the bound";
        } catch (const FileTooLarge& e) {
            EXPECT_STREQ(e.what(), "Файл больше 1 МиБ — это не файл параметров");
        }
    }
}

// A file that grows beyond the bound while it is read, or one whose size
// the file system does not tell, is refused once the bound is passed: the
// bound holds for what is read, not only for what the size says.
TEST_F(Files, TheBoundHoldsForTheBytesRead)
{
    const std::string path = Write("small.lmb", std::string(4096, ' '));
    for (const std::size_t bound : {std::size_t{4095}, std::size_t{100}, std::size_t{0}}) {
        SCOPED_TRACE(bound);
        EXPECT_THROW(ReadWholeFile(path, bound), FileTooLarge);
    }
    EXPECT_EQ(ReadWholeFile(path, 4096).size(), 4096u);
    // /proc's files have the size 0 and hold more.
    EXPECT_THROW(ReadWholeFile("/proc/self/status", 16), FileTooLarge);
}

TEST_F(Files, ReplacingKeepsTheEarlierFileWhenWritingFails)
{
    const std::string target = Write("kept.lmb", "earlier");
    EXPECT_EQ(CodeOf([&] { ReplaceFileContents((dir / "no-such-dir" / "x.lmb").string(), "new"); }), 3)
        << "a folder on the way is missing: an invalid name, not a missing file";
    EXPECT_EQ(CodeOf([&] { ReplaceFileContents(dir.string(), "new"); }), 5) << "a directory's name";
    EXPECT_EQ(CodeOf([&] { ReplaceFileContents("/dev/full", "340\r\n"); }), 101);

    // A write that fails half-way: the file size limit binds every user.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 3;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int code = CodeOf([&] { ReplaceFileContents(target, "340\r\n"); });
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(code, 101);
    EXPECT_EQ(Contents(target), "earlier");

    ReplaceFileContents(target, "340\r\n");
    EXPECT_EQ(Contents(target), "340\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "no temporary file left behind";
}

// Folder and file permissions do not bind the superuser; the file size limit
// above covers the same path for every user.
TEST_F(Files, ReplacingRefusesWhatTheUserMayNotWrite)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    const std::string readOnlyFile = Write("read-only.lmb", "earlier");
    ASSERT_EQ(chmod(readOnlyFile.c_str(), 0444), 0);
    EXPECT_EQ(CodeOf([&] { ReplaceFileContents(readOnlyFile, "new"); }), 5);
    EXPECT_EQ(Contents(readOnlyFile), "earlier");

    const std::string inReadOnlyFolder = Write("kept.lmb", "earlier");
    ASSERT_EQ(chmod(dir.c_str(), 0500), 0);
    const int code = CodeOf([&] { ReplaceFileContents(inReadOnlyFolder, "new"); });
    chmod(dir.c_str(), 0700);
    EXPECT_EQ(code, 5);
    EXPECT_EQ(Contents(inReadOnlyFolder), "earlier");
}

// A save through a symbolic link replaces the file it names and keeps the
// link; a replaced file keeps its permissions, a new one gets the usual ones.
TEST_F(Files, ReplacingFollowsLinksAndKeepsPermissions)
{
    fs::create_directory(dir / "real");
    const std::string real = Write("real/p.lmb", "earlier");
    ASSERT_EQ(chmod(real.c_str(), 0640), 0);
    const fs::path link = dir / "link.lmb";
    fs::create_symlink("real/p.lmb", link);
    const fs::path linkToLink = dir / "link2.lmb";
    fs::create_symlink(link.string(), linkToLink);

    ReplaceFileContents(linkToLink.string(), "340\r\n");
    EXPECT_TRUE(fs::is_symlink(linkToLink));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(real), "340\r\n");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms(0640));

    // A link to a file not made yet makes the file.
    const fs::path dangling = dir / "dangling.lmb";
    fs::create_symlink("real/new.lmb", dangling);
    const mode_t mask = umask(022);
    ReplaceFileContents(dangling.string(), "1");
    umask(mask);
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(Contents((dir / "real" / "new.lmb").string()), "1");
    EXPECT_EQ(fs::status(dir / "real" / "new.lmb").permissions(), fs::perms(0644));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 2)
        << "no temporary file left behind";

    // Links that lead round in a circle name no file at all.
    const fs::path loop = dir / "loop.lmb";
    fs::create_symlink("loop.lmb", loop);
    EXPECT_EQ(CodeOf([&] { ReplaceFileContents(loop.string(), "1"); }), ELOOP);
    EXPECT_TRUE(fs::is_symlink(loop));
}

// A pipe, like a device, is written as it stands, never replaced by a plain
// file: for the superuser, a file renamed over /dev/full would replace the
// device. Without a reader the save fails at once instead of waiting.
TEST_F(Files, APipeIsWrittenInPlaceNeverReplaced)
{
    const std::string fifo = (dir / "pipe.lmb").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ReplaceFileContents(fifo, "340\r\n140\r\n");
    char received[64] = {};
    const ssize_t n = ::read(reader, received, sizeof received);
    ::close(reader);
    EXPECT_EQ(std::string(received, n > 0 ? static_cast<std::size_t>(n) : 0), "340\r\n140\r\n");

    alarm(3);
    EXPECT_EQ(CodeOf([&] { ReplaceFileContents(fifo, "340\r\n"); }), ENXIO) << "no reader";
    alarm(0);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// Several files saved as one: when one cannot be written, wherever it stands
// among them, none of the others is put in place, every earlier file keeps
// its bytes, no temporary file is left, and the error names the file that
// failed as it was given, with the system's own error.
TEST_F(Files, FilesWrittenTogetherAreAllOrNothing)
{
    Write("plain", "");
    struct Case {
        const char* what;
        std::vector<std::string> names;  // under dir unless absolute
        std::size_t failing;
        int systemError;
    };
    const Case cases[] = {
        {"the last under a plain file", {"kept.lmb", "new.png", "plain/x.svg"}, 2, ENOTDIR},
        {"the first under a plain file", {"plain/x.svg", "kept.lmb", "new.png"}, 0, ENOTDIR},
        {"a directory in the middle", {"kept.lmb", "sub", "new.png"}, 1, EISDIR},
        {"a full device, written after the others are ready", {"/dev/full", "kept.lmb", "new.png"}, 0, ENOSPC},
    };
    fs::create_directory(dir / "sub");
    for (const Case& c : cases) {
        const std::string kept = Write("kept.lmb", "earlier");
        std::vector<FileBytes> files;
        for (const std::string& name : c.names)
            files.push_back({name.front() == '/' ? name : (dir / name).string(), "new bytes"});
        try {
            WriteFilesTogether(files);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), files[c.failing].Path) << c.what;
            EXPECT_EQ(e.systemError(), c.systemError) << c.what;
        }
        EXPECT_EQ(Contents(kept), "earlier") << c.what;
        EXPECT_FALSE(fs::exists(dir / "new.png")) << c.what;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3)
            << c.what << ": kept.lmb, plain and sub only";
    }

    // A pipe is written only once the files are ready: a file that fails
    // leaves its reader nothing.
    const std::string fifo = (dir / "pipe").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_THROW(WriteFilesTogether({{fifo, "bytes"}, {(dir / "plain" / "x").string(), "b"}}), FileError);
    char received[8];
    EXPECT_LE(::read(reader, received, sizeof received), 0);
    ::close(reader);

    WriteFilesTogether({{(dir / "kept.lmb").string(), "a"}, {(dir / "new.png").string(), "b"}});
    EXPECT_EQ(Contents((dir / "kept.lmb").string()), "a");
    EXPECT_EQ(Contents((dir / "new.png").string()), "b");
}

// Two names of one file are one save target, whether the file exists or is
// still to be made; a device is marked, as any number of writers share it.
TEST_F(Files, SaveTargetsTellNamesOfOneFile)
{
    Write("x", "1");
    fs::create_directory(dir / "sub");
    fs::create_symlink("x", dir / "link-x");
    fs::create_symlink("sub/new", dir / "link-new");
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"x", "./x", true},
        {"x", "sub/../x", true},
        {"x", "link-x", true},
        {"sub/new", "link-new", true},
        {"sub/new", "sub//new", true},
        {"new", "sub/new", false},
        {"x", "sub/x", false},
        {"x", "new", false},
    };
    for (const auto& c : cases) {
        const auto a = SaveTarget((dir / c.a).string());
        const auto b = SaveTarget((dir / c.b).string());
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        EXPECT_EQ(*a == *b, c.same) << c.a << " " << c.b;
    }
    EXPECT_FALSE(SaveTarget((dir / "no-such-dir" / "x").string())) << "no file can be made there";
    EXPECT_TRUE(SaveTarget("/dev/null")->CharacterDevice);
    EXPECT_FALSE(SaveTarget((dir / "x").string())->CharacterDevice);
}

}  // namespace
}  // namespace lambrika
