// The interaction window's update, which must fit in one screen frame
// (16 ms): after an Apply (the run described, the case solved, the table
// filled, the picture drawn and painted smoothly, the chart's mark moved;
// the wedge angle alternates, so every Apply is a new problem), after a new
// gamma (the criteria chart's 200 Mach numbers computed anew as well), and
// after a new angle typed into the window. Painted adds what the event loop
// does after the update returns.
#include <benchmark/benchmark.h>

#include "bench/window_repaint.h"
#include "report/interaction_table.h"
#include "ui/interaction/interaction_window.h"

#include <QApplication>
#include <QComboBox>

namespace lambrika {
namespace {

using Fixture = BesideMainWindow<InteractionWindow>;

// At V1 = 680 m/s (M = 2) the wedge of 10° or 12° reflects regularly; of the
// two cases with two shocks, the crossing at 10° and 15°.
void AfterApply(benchmark::State& state, int kind, bool paint)
{
    Fixture f;
    f.window.show();
    f.window.caseBox()->setCurrentIndex(kind);
    QApplication::processEvents();
    TimeApplyEnded(state, f, 10, 12, paint);
}

void BM_UpdateAfterApply(benchmark::State& state) { AfterApply(state, 0, false); }
void BM_UpdateAfterApplyPainted(benchmark::State& state) { AfterApply(state, 0, true); }
void BM_CrossingAfterApplyPainted(benchmark::State& state) { AfterApply(state, 1, true); }

void BM_NewGammaPainted(benchmark::State& state)
{
    Fixture f;
    f.window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        f.flow.Gamma = f.flow.Gamma == 1.4 ? 1.3 : 1.4;
        f.window.applyEnded(DescribeApply(f.flow, ApplyInputs{10, 1020}, f.main.lastResult()));
        QApplication::processEvents();
    }
}

void BM_NewAnglePainted(benchmark::State& state)
{
    Fixture f;
    f.window.show();
    f.window.applyEnded(DescribeApply(f.flow, ApplyInputs{20, 1020}, f.main.lastResult()));
    QApplication::processEvents();
    double theta = 20;
    for (auto _ : state) {
        theta = theta == 20 ? 20.5 : 20;  // M = 3: regular, then dual with the triple point
        f.window.firstAngleField()->setValue(theta);
        QApplication::processEvents();
    }
}

void BM_CriteriaCurves(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CriteriaCurves(1.4L, 1.01, 5, 200));
}

BENCHMARK(BM_CriteriaCurves)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateAfterApply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateAfterApplyPainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossingAfterApplyPainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewGammaPainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewAnglePainted)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lambrika
