/*
 * Starts the solver as a child process, waits for it and hands back its exit code and its two
 * output streams. The entry points differ in the program they start, the solver itself or a shell,
 * and in where its standard output goes. They share one routine, which fills the result only after
 * a normal exit.
 */
#include "tests/cli/run_solver.h"

#include <QProcess>
#include <QString>

#include <functional>
#include <unistd.h>

namespace lambrika::test_support {
namespace {

SolverResult Run(const QString& program, const QStringList& args, std::chrono::milliseconds timeout,
                 const std::function<void()>& inChild = {})
{
    QProcess process;
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(program, args);
    SolverResult r;
    // waitForFinished is also false when the program could not be started, so that case too
    // returns the untouched result with status -1.
    if (!process.waitForFinished(static_cast<int>(timeout.count())) || process.exitStatus() != QProcess::NormalExit)
        return r;
    r.status = process.exitCode();
    r.out = process.readAllStandardOutput().toStdString();
    r.err = process.readAllStandardError().toStdString();
    return r;
}

}  // namespace

SolverResult RunSolver(const QStringList& args, std::chrono::milliseconds timeout)
{
    return Run(QStringLiteral(LAMBRIKA_SOLVE_PATH), args, timeout);
}

SolverResult RunSolverInShell(const std::string& args, std::chrono::milliseconds timeout)
{
    return Run(QStringLiteral("/bin/sh"),
               {QStringLiteral("-c"), QString::fromStdString(std::string(LAMBRIKA_SOLVE_PATH) + " " + args)}, timeout);
}

SolverResult RunSolverWithOutput(const QStringList& args, int output, std::chrono::milliseconds timeout)
{
    // Runs in the child after its channels are set up, before the program.
    return Run(QStringLiteral(LAMBRIKA_SOLVE_PATH), args, timeout, [output] { ::dup2(output, STDOUT_FILENO); });
}

}  // namespace lambrika::test_support
