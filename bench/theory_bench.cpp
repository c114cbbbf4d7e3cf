// What the theory window adds to Apply. While it is closed, the end of each
// Apply only describes the run from its result
// (HandOverClosed); while it is open, the run is also solved exactly and the
// table and the chart are refreshed (HandOverOpen). The Apply of the default
// problem itself takes about 0.3 ms (apply_bench); the closed window must
// stay far below that.
#include <benchmark/benchmark.h>

#include "bench/window_repaint.h"
#include "core/errors.h"
#include "core/exact_shock.h"
#include "ui/theory/theory_window.h"

#include <QApplication>

namespace lambrika {
namespace {

// The runs alternate between two wedge angles, so each open refresh has
// new numbers and new marks to show; paint is what the event loop does
// after Apply returns.
void HandOver(benchmark::State& state, bool open, bool paint)
{
    BesideMainWindow<TheoryWindow> f;
    if (open)
        f.window.show();
    QApplication::processEvents();
    TimeApplyEnded(state, f, 20, 10, paint);
}

void BM_HandOverClosed(benchmark::State& state) { HandOver(state, false, false); }

void BM_HandOverOpen(benchmark::State& state) { HandOver(state, true, false); }

void BM_HandOverOpenPainted(benchmark::State& state) { HandOver(state, true, true); }

// The exact answer alone, for a Mach number of the family and a large one.
void BM_ExactShock(benchmark::State& state)
{
    const WedgeProblem problem{{340, static_cast<long double>(state.range(0)), 1.4}, 20};
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveExactShock(problem));
}

BENCHMARK(BM_HandOverClosed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandOverOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandOverOpenPainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactShock)->Arg(680)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lambrika
