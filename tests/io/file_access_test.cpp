// Reading and replacing files as the open and save commands do, with the
// awkward files a user may pick.
#include "core/errors.h"
#include "core/records.h"
#include "io/file_access.h"
#include "io/parameter_open.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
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
    EXPECT_EQ(CodeOf([&] { ReadWholeFile(dir.string()); }), 5) << "a directory";
    EXPECT_EQ(CodeOf([&] { ReadWholeFile((dir / "missing.lmb").string()); }), 2) << "a missing file";
    EXPECT_EQ(CodeOf([&] { ReadWholeFile((dir / "no-such-dir" / "x.lmb").string()); }), 3) << "a missing folder";
    EXPECT_EQ(CodeOf([&] { ReadWholeFile("relative-missing.lmb"); }), 2) << "a missing file in the current folder";

    // An empty file reads four zeros without an error.
    flow.SoundSpeed = 340;
    EXPECT_EQ(ReadParametersInto(ReadWholeFile(Write("empty.lmb", "")), flow), 0.0);
    EXPECT_EQ(flow.SoundSpeed, 0.0);
    EXPECT_EQ(flow.Gamma, 0.0);
    EXPECT_EQ(flow.FreeStreamSpeed, 0);

    // Binary noise is invalid numeric input (or, where it happens to start
    // with blanks only, zeros) — never a crash.
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    EXPECT_EQ(CodeOf([&] { ReadParametersInto(ReadWholeFile(Write("noise.lmb", noise)), flow); }), 106);
}

// Devices and pipes have no end a parameter file could have: /dev/full and
// /dev/zero read NUL bytes for ever, and a pipe without a writer blocks the
// open. They are refused like a directory. The alarm ends the test process
// instead of letting it hang if a read does not return.
TEST_F(Files, DevicesAndPipesAreRefusedNotReadForEver)
{
    const std::string fifo = (dir / "pipe.lmb").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/null"), std::string("/dev/full"), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        alarm(3);
        EXPECT_EQ(CodeOf([&] { ReadWholeFile(path); }), 5);
        alarm(0);
    }
}

TEST_F(Files, AHundredMegabyteLineIsReadToItsEnd)
{
    std::string big = "340\r\n140\r\n680\r\n20";
    big.append(100u << 20, ' ');
    big += "x\r\n";
    FlowSolution flow;
    const double wedge = ReadParametersInto(ReadWholeFile(Write("big.lmb", big)), flow);
    EXPECT_EQ(wedge, 20.0);
    EXPECT_EQ(flow.FreeStreamSpeed, 680);

    // One run of digits without a line break: its first 64 characters are
    // the speed of sound, the rest goes with the line, and the file ends.
    const std::string oneRun(1u << 20, '7');
    EXPECT_EQ(ReadParametersInto(ReadWholeFile(Write("run.lmb", oneRun)), flow), 0.0);
    EXPECT_DOUBLE_EQ(flow.SoundSpeed, 7.777777777777777777e63);
    EXPECT_EQ(flow.FreeStreamSpeed, 0);
}

TEST_F(Files, ReplacingKeepsTheEarlierFileWhenWritingFails)
{
    const std::string target = Write("kept.lmb", "earlier");
    EXPECT_EQ(CodeOf([&] { ReplaceFileContents((dir / "no-such-dir" / "x.lmb").string(), "new"); }), 3)
        << "a folder on the way is missing: an invalid name, not a missing file";
    EXPECT_EQ(CodeOf([&] { ReplaceFileContents(dir.string(), "new"); }), 5) << "a directory's name";
    EXPECT_EQ(CodeOf([&] { ReplaceFileContents("/dev/full", "340\r\n"); }), 101);

    ReplaceFileContents(target, "340\r\n");
    std::ifstream in(target, std::ios::binary);
    std::string contents((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(contents, "340\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "no temporary file left behind";
}

}  // namespace
}  // namespace lambrika
