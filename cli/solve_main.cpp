// lambrika-solve: the Apply computations without a window, for preparing
// tables and for automated checks. Prints one JSON object on stdout, or
// with --sweep-angle a CSV table that sets each run beside the exact theory;
// --airfoil and --sweep-incidence report the diamond airfoil instead, and
// --variants makes a set of variants. The reports are the modes of
// cli/solve_modes.h.
#include "cli/solve_cli.h"
#include "cli/solve_modes.h"
#include "cli/solve_stop.h"

#include <QGuiApplication>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace lambrika;
    SolveOptions options;
    try {
        options = ParseSolveOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        return PrintStop(std::cerr, Stop::Refused, e.what());
    }
    if (options.Help) {
        std::cout << SolveUsage();
        return 0;
    }
    const SolveMode& mode = ModeOf(options);
    // Text on the pictures and in the PDFs needs the font machinery of a GUI
    // application; the offscreen platform needs no display.
    std::unique_ptr<QGuiApplication> app;
    if (mode.NeedsGui(options)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    return RunSolveMode(mode, options, std::cout, std::cerr);
}
