// lambrika-solve where its outputs cannot all be written, started as a user
// starts it: it never exits 0 for a result it lost, says in one line which
// file failed and why, and leaves no file of a set behind.
#include "tests/cli/run_solver.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace lambrika {
namespace {

using test_support::RunSolver;
using test_support::RunSolverInShell;
using test_support::RunSolverWithOutput;
using test_support::SolverResult;

constexpr std::chrono::milliseconds kSetTimeout{120000};

class OutputFaults : public ::testing::Test {
protected:
    // Qt's warning about a missing runtime folder would be a second line on
    // standard error.
    static void SetUpTestSuite()
    {
        static QTemporaryDir runtime;
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }

    // The folder of one case: "plain", a regular file that no file can be
    // made under, even by the superuser; "kept.lmb", an earlier file; "out",
    // a file that standard output appends to; a link to kept.lmb and a loop.
    void SetUp() override { Fresh(); }

    void Fresh()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_dir->isValid());
        Write("plain", "plain");
        Write("kept.lmb", "earlier");
        Write("out", "before\n");
        QDir(m_dir->path()).mkdir("sub");
        ASSERT_EQ(::symlink("kept.lmb", Path("link").c_str()), 0);
        ASSERT_EQ(::symlink("loop", Path("loop").c_str()), 0);
    }

    std::string Path(const std::string& name) const
    {
        return m_dir->filePath(QString::fromStdString(name)).toStdString();
    }

    void Write(const std::string& name, const QByteArray& bytes) const
    {
        QFile file(QString::fromStdString(Path(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray Contents(const std::string& name) const
    {
        QFile file(QString::fromStdString(Path(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    QStringList Files() const
    {
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    }

    // `text` with each "@" replaced by the case's folder.
    std::string InFolder(std::string text) const
    {
        for (std::size_t at; (at = text.find('@')) != std::string::npos;)
            text.replace(at, 1, m_dir->path().toStdString());
        return text;
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

TEST_F(OutputFaults, EachLostOutputIsAStopNamingItsFile)
{
    const struct {
        const char* args;  // for the shell; @ is the case's folder
        int status;
        const char* err;    // the one line on standard error, without "lambrika-solve: "
        QStringList added;  // the files the run may add to the folder
    } cases[] = {
        // Standard output on a full device, for every report.
        {"> /dev/full", 1, "standard output: No space left on device", {}},
        {"--sweep-angle 0:40:5 > /dev/full", 1, "standard output: No space left on device", {}},
        {"--angle 5 --sweep-incidence -2:2:1 > /dev/full", 1, "standard output: No space left on device", {}},
        {"--airfoil 2 > /dev/full", 1, "standard output: No space left on device", {}},
        {"--variants 2 --seed 1 --answers @/a.csv > /dev/full",
         1,
         "standard output: No space left on device",
         {"a.csv"}},
        {"--help > /dev/full", 1, "standard output: No space left on device", {}},
        // A set of files: one that fails leaves none of the others.
        {"--save @/kept.lmb --png @/plain/x.png --svg @/s.svg", 1, "@/plain/x.png: Not a directory", {}},
        {"--save @/kept.lmb --png /dev/full --bmp @/x.bmp", 1, "/dev/full: No space left on device", {}},
        {"--variants 2 --seed 1 --worksheet @/ws.pdf --answer-key @/plain/key.pdf --answers @/a.csv",
         1,
         "@/plain/key.pdf: Not a directory",
         {}},
        // One file for two outputs.
        {"--png @/x --bmp @/x", 2, "--bmp and --png name the same file: @/x, @/x", {}},
        {"--variants 2 --seed 1 --worksheet @/f --answer-key @/sub/../f",
         2,
         "--worksheet and --answer-key name the same file: @/f, @/sub/../f",
         {}},
        {"--save @/kept.lmb --svg @/link", 2, "--save and --svg name the same file: @/kept.lmb, @/link", {}},
        // Standard output named as a file: it carries the report already.
        {"--save /dev/stdout >> @/out", 2, "--save: /dev/stdout is the standard output, which carries the report", {}},
        {"--png /proc/self/fd/1 >> @/out",
         2,
         "--png: /proc/self/fd/1 is the standard output, which carries the report",
         {}},
        {"--save ''", 2, "--save: empty file name", {}},
        {"--png ''", 2, "--png: empty file name", {}},
        // Reading and writing the parameter file: the file and the reason.
        {"--open @/missing.lmb", 1, "@/missing.lmb: No such file or directory", {}},
        {"--open @/plain/x.lmb", 1, "@/plain/x.lmb: Not a directory", {}},
        {"--open @/loop", 1, "@/loop: Too many levels of symbolic links", {}},
        {"--save @/sub", 1, "@/sub: Is a directory", {}},
        {"--save @/plain/x.lmb", 1, "@/plain/x.lmb: Not a directory", {}},
    };
    const QStringList before = Files();
    for (const auto& c : cases) {
        Fresh();
        const std::string args = InFolder(c.args);
        const SolverResult r = RunSolverInShell(args, kSetTimeout);
        EXPECT_EQ(r.status, c.status) << args;
        EXPECT_EQ(r.err, "lambrika-solve: " + InFolder(c.err) + "\n") << args;
        QStringList want = before + c.added;
        want.sort();
        EXPECT_EQ(Files(), want) << args;
        EXPECT_EQ(Contents("kept.lmb"), "earlier") << args;
        EXPECT_EQ(Contents("out"), "before\n") << args;
    }
}

// A reader that has gone: the write fails with EPIPE, which is reported,
// instead of the program dying by the signal without a word.
TEST_F(OutputFaults, AClosedPipeIsAStopNotASilentDeath)
{
    const QStringList cases[] = {{}, {"--sweep-angle", "0:40:5"}, {"--help"}};
    for (const QStringList& args : cases) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        ::close(pipeEnds[0]);
        const SolverResult r = RunSolverWithOutput(args, pipeEnds[1]);
        ::close(pipeEnds[1]);
        EXPECT_EQ(r.status, 1) << args.join(' ').toStdString() << " (-1: killed by the signal)";
        EXPECT_EQ(r.err, "lambrika-solve: standard output: Broken pipe\n") << args.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace lambrika
