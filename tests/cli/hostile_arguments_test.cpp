// lambrika-solve given what a careless or hostile user types: rows without
// end, huge files, names that are not UTF-8, separators that are digits,
// numbers beyond a double. Each refusal is one line on stderr with its
// status, and leaves no file behind.
#include "tests/cli/run_solver.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace lambrika {
namespace {

using test_support::RunSolverInShell;
using test_support::SolverResult;

class HostileArguments : public ::testing::Test {
protected:
    // `args` with every "@" the scratch folder.
    SolverResult Run(std::string args, std::chrono::milliseconds timeout = test_support::kSolverTimeout) const
    {
        const std::string dir = QFile::encodeName(m_dir.path()).toStdString();
        for (std::size_t at; (at = args.find('@')) != std::string::npos;)
            args.replace(at, 1, dir);
        SolverResult r = RunSolverInShell(args, timeout);
        // Qt's note on a test machine without a session is no message of the
        // solver's.
        if (r.err.rfind("QStandardPaths: ", 0) == 0)
            r.err.erase(0, r.err.find('\n') + 1);
        return r;
    }
    // QTemporaryDir cannot name what is not UTF-8 to remove it.
    ~HostileArguments() override { std::filesystem::remove_all(Folder()); }
    // The names in the folder, as bytes.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::filesystem::path Folder() const { return QFile::encodeName(m_dir.path()).toStdString(); }
    std::filesystem::path Path(const char* name) const { return Folder() / name; }
    QTemporaryDir m_dir;
};

TEST_F(HostileArguments, EachIsRefusedWithOneLineAndLeavesNoFile)
{
    const struct {
        const char* args;
        int status;
        const char* message;  // the one line on stderr, without its end
    } cases[] = {
        {"--sweep-angle 0:2147483647:1", 2, "lambrika-solve: --sweep-angle: more than 1000000 rows: 0:2147483647:1"},
        {"--sweep-angle -2147483648:2147483647:1", 2,
         "lambrika-solve: --sweep-angle: more than 1000000 rows: -2147483648:2147483647:1"},
        {"--sweep-angle 0:1000000:1", 2, "lambrika-solve: --sweep-angle: more than 1000000 rows: 0:1000000:1"},
        {"--sweep-incidence 0:100000:0.1", 2,
         "lambrika-solve: --sweep-incidence: more than 1000000 rows: 0:100000:0.1"},
        {"--decimal-separator 5", 2,
         "lambrika-solve: --decimal-separator: not one character other than a digit, a sign or a letter: 5"},
        {"--decimal-separator e --sweep-angle 0:10:5", 2,
         "lambrika-solve: --decimal-separator: not one character other than a digit, a sign or a letter: e"},
        {"--decimal-separator=- --png @/x.png", 2,
         "lambrika-solve: --decimal-separator: not one character other than a digit, a sign or a letter: -"},
        {"--decimal-separator ,, --variants 2 --seed 1 --answers @/a.csv", 2,
         "lambrika-solve: --decimal-separator: not one character other than a digit, a sign or a letter: ,,"},
        {"--decimal-separator ж", 2,
         "lambrika-solve: --decimal-separator: not one character other than a digit, a sign or a letter: ж"},
        {"--decimal-separator \"$(printf '\\t')\"", 2,
         "lambrika-solve: --decimal-separator: not one character other than a digit, a sign or a letter: \t"},
        {"--decimal-separator \"$(printf '\\377')\"", 2,
         "lambrika-solve: --decimal-separator: not one character other than a digit, a sign or a letter: \xff"},
        {"--sound-speed 1e-400 --save @/p.lmb", 2, "lambrika-solve: --sound-speed: out of range: 1e-400"},
        {"--gamma -1e400", 2, "lambrika-solve: --gamma: out of range: -1e400"},
        {"--airfoil +-1", 2, "lambrika-solve: --airfoil: not a number: +-1"},
        {"--variants 2 --seed 1 --gamma -1.4 --worksheet @/w.pdf", 2,
         "lambrika-solve: Показатель адиабаты γ = −1,4 не годится: задайте от 1,1 до 10 с одним знаком после "
         "запятой"},
        {"--variants 2 --seed 1 --gamma -0.5 --answers @/a.csv", 2,
         "lambrika-solve: Показатель адиабаты γ = −0,5 не годится: задайте от 1,1 до 10 с одним знаком после "
         "запятой"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const SolverResult r = Run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, std::string(c.message) + "\n");
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(Files(), std::vector<std::string>()) << "a file was left";
    }
}

// A file far beyond what four lines of numbers need is a file error, found
// without reading it: a sparse file of 100 GB costs no disk.
TEST_F(HostileArguments, AHugeParameterFileIsAFileError)
{
    const std::filesystem::path huge = Path("huge.lmb");
    std::FILE* f = std::fopen(huge.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("340\r\n140\r\n680\r\n20\r\n", f);
    std::fclose(f);
    std::filesystem::resize_file(huge, std::uintmax_t{100} << 30);
    for (const char* args : {"--open @/huge.lmb", "--open @/huge.lmb --sweep-angle 0:10:5 --decimal-separator ,",
                             "--open @/huge.lmb --save @/out.lmb"}) {
        SCOPED_TRACE(args);
        const SolverResult r = Run(args, std::chrono::seconds(10));
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "lambrika-solve: " + huge.string() + ": Файл больше 1 МиБ — это не файл параметров\n");
        EXPECT_EQ(Files(), std::vector<std::string>{"huge.lmb"});
    }
}

// A sweep prints each row as it is solved: a reader that takes the first
// rows and leaves has them at once, and the sweep ends with it, however
// many rows were asked for.
TEST_F(HostileArguments, SweepsStreamTheirRows)
{
    for (const char* sweep : {"--sweep-angle 0:999999:1", "--sweep-incidence 0:99999:0.1"}) {
        SCOPED_TRACE(sweep);
        const SolverResult r = Run(std::string(sweep) + " | head -n 3", std::chrono::seconds(30));
        ASSERT_EQ(r.status, 0) << "the sweep did not end with its reader";
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3);
        EXPECT_EQ(r.out.rfind(sweep[8] == 'a' ? "chi_deg," : "alpha_deg,", 0), 0u) << r.out;
    }
}

// Output names are the bytes given, also where they are not UTF-8: two
// names that differ in one such byte are two files.
TEST_F(HostileArguments, OutputNamesKeepTheirBytes)
{
    const SolverResult r =
        Run("--png \"$(printf '@/pic\\377.png')\" --bmp \"$(printf '@/pic\\376.bmp')\" --save \"$(printf "
            "'@/p\\377.lmb')\" --svg \"$(printf '@/pic\\376.svg')\"");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* name : {"pic\xff.png", "pic\xfe.bmp", "p\xff.lmb", "pic\xfe.svg"})
        EXPECT_TRUE(std::filesystem::is_regular_file(Path(name))) << name;
    EXPECT_EQ(Files().size(), 4u);

    const SolverResult set =
        Run("--variants 1 --seed 1 --answers \"$(printf '@/a\\376.csv')\" --worksheet \"$(printf "
            "'@/a\\377.pdf')\"",
            std::chrono::minutes(2));
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("a\xfe.csv")));
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("a\xff.pdf")));
}

// A plus before a real number is taken as before a whole one.
TEST_F(HostileArguments, APlusIsTakenByEveryNumber)
{
    const SolverResult plus = Run("--sound-speed +340 --gamma +1.4 --speed +680 --angle +20");
    const SolverResult plain = Run("--sound-speed 340 --gamma 1.4 --speed 680 --angle 20");
    ASSERT_EQ(plus.status, 0) << plus.err;
    EXPECT_EQ(plus.out, plain.out);
    const SolverResult airfoil = Run("--airfoil +2 --decimal-separator .");
    EXPECT_EQ(airfoil.out, Run("--airfoil 2 --decimal-separator .").out);
    EXPECT_EQ(airfoil.status, 0) << airfoil.err;
}

}  // namespace
}  // namespace lambrika
