// lambrika-solve's modes: each report the command line can ask for, the
// option that asks for it and how it runs. A new report is one entry of
// the table.
#pragma once

#include "cli/solve_cli.h"
#include "core/records.h"

#include <iosfwd>

namespace lambrika {

// What every mode starts from: the options, and the flow record and the
// inputs they give, after --open when it is given.
struct SolveStart {
    const SolveOptions& Options;
    FlowSolution Flow;
    ApplyInputs Inputs;
};

struct SolveMode {
    // Whether the options ask for this mode: its option is given.
    bool (*Asked)(const SolveOptions& options);
    // Whether it draws text into pictures or PDFs, which needs the fonts of
    // a GUI application made before it runs.
    bool (*NeedsGui)(const SolveOptions& options);
    // Prints the report and returns the exit status.
    int (*Run)(const SolveStart& start, std::ostream& out, std::ostream& err);
};

// The first mode the options ask for; the wedge's run when no other.
const SolveMode& ModeOf(const SolveOptions& options);

// Reads --open into the start of the run and runs the mode: its exit
// status, 1 when the parameter file cannot be read.
int RunSolveMode(const SolveMode& mode, const SolveOptions& options, std::ostream& out, std::ostream& err);

}  // namespace lambrika
