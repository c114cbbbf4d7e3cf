// The airfoil window's update after an Apply, which must fit in one screen
// frame (16 ms): the run described, the airfoil solved, the tables filled,
// the picture drawn and painted smoothly, and the chart's curves swept anew
// (the wedge angle alternates, so every Apply is a new problem). Painted
// adds what the event loop does after Apply returns. A new incidence alone
// solves one airfoil and moves the chart's mark.
#include <benchmark/benchmark.h>

#include "bench/window_repaint.h"
#include "canvas/airfoil_picture_file.h"
#include "diagram/airfoil_picture.h"
#include "diagram/null_canvas.h"
#include "report/airfoil_table.h"
#include "report/incidence_sweep.h"
#include "ui/airfoil/airfoil_window.h"

#include <QApplication>
#include <QDoubleSpinBox>

namespace lambrika {
namespace {

using Fixture = BesideMainWindow<AirfoilWindow>;

void AfterApply(benchmark::State& state, bool paint)
{
    Fixture f;
    f.window.show();
    f.window.incidenceField()->setValue(2);
    QApplication::processEvents();
    TimeApplyEnded(state, f, 10, 12, paint);
}

void BM_UpdateAfterApply(benchmark::State& state) { AfterApply(state, false); }

void BM_UpdateAfterApplyPainted(benchmark::State& state) { AfterApply(state, true); }

void BM_NewIncidence(benchmark::State& state)
{
    Fixture f;
    f.window.show();
    f.window.applyEnded(DescribeApply(f.flow, ApplyInputs{10, 680}, f.main.lastResult()));
    QApplication::processEvents();
    double alpha = 0;
    for (auto _ : state) {
        alpha = alpha == 2 ? 2.5 : 2;
        f.window.incidenceField()->setValue(alpha);
        QApplication::processEvents();
    }
}

// The pieces: the picture drawn with no output, drawn and painted for the
// screen, and the chart's sweep.
AirfoilView PictureView() { return {2, 1.4, 10, 2, SolveDiamondAirfoil({{340, 680, 1.4}, 10, 2}), std::string(",")}; }

void BM_PictureDrawn(benchmark::State& state)
{
    const AirfoilView v = PictureView();
    for (auto _ : state) {
        NullCanvas canvas;
        DrawAirfoilPicture(canvas, v);
    }
}

void BM_PicturePainted(benchmark::State& state)
{
    const AirfoilView v = PictureView();
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderAirfoilImage(v, 1));
}

void BM_Sweep(benchmark::State& state)
{
    ApplyOutcome o;
    o.SoundSpeed = 340;
    o.Gamma = 1.4;
    o.WedgeDegrees = 10;
    o.FreeStreamSpeed = 680;
    const AirfoilProblem p = AirfoilProblemOf(o, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(IncidenceCurves(p, -30, 30, 120));
}

BENCHMARK(BM_PictureDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PicturePainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sweep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateAfterApply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateAfterApplyPainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewIncidence)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lambrika
