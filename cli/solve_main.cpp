// lambrika-solve: the Apply computations without a window, for preparing
// tables and for automated checks. Prints one JSON object on stdout, or
// with --sweep-angle a CSV table that sets each run beside the exact theory;
// --airfoil and --sweep-incidence report the diamond airfoil instead,
// --reflection, --intersection and --merging the shock interactions, and
// --variants makes a set of variants. The reports are the modes of
// cli/solve_modes.h.
#include "cli/descriptor_output.h"
#include "cli/output_files.h"
#include "cli/solve_cli.h"
#include "cli/solve_modes.h"
#include "cli/solve_stop.h"
#include "io/file_access.h"

#include <QGuiApplication>

#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The report's stop when it never reached standard output, unless the run
// stopped already: one stop, one line.
int Finished(int status, lambrika::DescriptorOutput& out)
{
    const int error = out.Finish();
    if (error == 0 || status != 0)
        return status;
    return lambrika::PrintFileStop(std::cerr, "standard output", lambrika::SystemErrorText(error));
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace lambrika;
    // A reader that has gone is a write error to report, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    DescriptorOutput out(STDOUT_FILENO);
    SolveOptions options;
    try {
        options = ParseSolveOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (!options.Help)
            CheckOutputFiles(options, STDOUT_FILENO);
    } catch (const UsageError& e) {
        return PrintStop(std::cerr, Stop::Refused, e.what());
    }
    if (options.Help) {
        out << SolveUsage();
        return Finished(0, out);
    }
    const SolveMode& mode = ModeOf(options);
    // Text on the pictures and in the PDFs needs the font machinery of a GUI
    // application; the offscreen platform needs no display.
    std::unique_ptr<QGuiApplication> app;
    if (mode.NeedsGui(options)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    return Finished(RunSolveMode(mode, options, out, std::cerr), out);
}
