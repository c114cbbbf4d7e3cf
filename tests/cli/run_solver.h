// lambrika-solve started as a user starts it, for the tests of the command
// line: its exit status and what it wrote to standard output and to
// standard error, each on its own.
#pragma once

#include <QStringList>

#include <chrono>
#include <string>

namespace lambrika::test_support {

struct SolverResult {
    int status = -1;  // the exit code; -1 when the run timed out or crashed
    std::string out;  // standard output
    std::string err;  // standard error
};

// Long enough for a run that solves one problem or one sweep.
inline constexpr std::chrono::milliseconds kSolverTimeout{60000};

// args handed to the program one by one, as they are: no shell reads them.
SolverResult RunSolver(const QStringList& args, std::chrono::milliseconds timeout = kSolverTimeout);

// args as /bin/sh reads them after the program's path: split at blanks,
// quotes and redirections taken as the shell takes them.
SolverResult RunSolverInShell(const std::string& args, std::chrono::milliseconds timeout = kSolverTimeout);

// As RunSolver, with the descriptor `output` as the program's standard
// output (a pipe whose reader has gone, say); `out` stays empty.
SolverResult RunSolverWithOutput(const QStringList& args, int output,
                                 std::chrono::milliseconds timeout = kSolverTimeout);

}  // namespace lambrika::test_support
