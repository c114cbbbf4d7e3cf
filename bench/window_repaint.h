// A window that follows the main window's Apply, made beside a main window as
// the program makes it, and the timing of its update at the end of each
// Apply, optionally with the repaint the event loop does after Apply returns.
#pragma once

#include "report/graphical_values.h"
#include "ui/main/main_window.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/window_activation.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdint>

namespace lambrika {

// Window is made as Window(errors, ","), after the main window.
template <typename Window>
struct BesideMainWindow {
    FlowSolution flow;
    FlightState flight;
    ErrorReporter errors;
    WindowActivation activation;
    MainWindow main{flow, flight, errors, activation, ","};
    Window window{errors, ","};
};

// Each iteration hands one Apply at V1 = 680 m/s to the window; the wedge
// angle alternates between second and first (second on the first iteration),
// so every Apply is a new problem. With paint, the events the update posted
// (the repaint among them) are processed inside the timed iteration.
template <typename Window>
void TimeApplyEnded(benchmark::State& state, BesideMainWindow<Window>& f, std::int32_t first, std::int32_t second,
                    bool paint)
{
    std::int32_t chi = first;
    for (auto _ : state) {
        chi = chi == first ? second : first;
        f.window.applyEnded(DescribeApply(f.flow, ApplyInputs{chi, 680}, f.main.lastResult()));
        if (paint)
            QApplication::processEvents();
    }
}

}  // namespace lambrika
