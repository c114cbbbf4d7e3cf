// The files a command line asks lambrika-solve to write, and the check that
// each of them is a file of its own: two outputs under one name, or one that
// is the standard output carrying the report, would lose a result.
#pragma once

#include "cli/solve_cli.h"

#include <QByteArray>

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace lambrika {

struct OutputFile {
    const char* Option;  // "--png"
    std::string Path;    // as given
};

// The outputs given, in the order of the options' table: --save, --bmp,
// --png, --svg, --worksheet, --answer-key, --answers.
std::vector<OutputFile> OutputFiles(const SolveOptions& options);

// Throws UsageError when two outputs lead to one file (through links or
// different spellings of its folder) or one is the file or pipe the
// descriptor `standardOutput` writes to. A character device (a terminal,
// /dev/null) takes any number of them, written in place.
void CheckOutputFiles(const SolveOptions& options, int standardOutput);

// Writes the files (name as given, bytes) all together or none of them
// (WriteFilesTogether). Returns the exit status: 0, or 1 with the file that
// failed and why on `err`.
int WriteOutputFiles(const std::vector<std::pair<std::string, QByteArray>>& files, std::ostream& err);

}  // namespace lambrika
