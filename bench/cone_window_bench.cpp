// The cone window's update, which must fit in one screen frame (16 ms): an
// Apply that changes only the half-angle (the cone solved, the table filled,
// the chart's marks moved), one that changes M1 as well (the current cone's
// and wedge's curves swept anew), a new half-angle typed into the window's
// own field, each also with the repaint the event loop does afterwards; and
// the pieces: the cone solved, the picture painted, the chart alone for a
// new M1 and for a new gamma (the whole family swept).
#include <benchmark/benchmark.h>

#include "bench/window_repaint.h"
#include "canvas/cone_picture_file.h"
#include "report/cone_table.h"
#include "ui/cone/cone_chart.h"
#include "ui/cone/cone_window.h"

#include <QApplication>
#include <QDoubleSpinBox>

namespace lambrika {
namespace {

using Fixture = BesideMainWindow<ConeWindow>;

void NewHalfAngle(benchmark::State& state, bool paint)
{
    Fixture f;
    f.window.show();
    QApplication::processEvents();
    TimeApplyEnded(state, f, 10, 12, paint);
}

void BM_ApplyNewHalfAngle(benchmark::State& state) { NewHalfAngle(state, false); }

void BM_ApplyNewHalfAnglePainted(benchmark::State& state) { NewHalfAngle(state, true); }

// V1 from 680 m/s up by 1 m/s each time, through more streams than the
// picture keeps the curves of: each one a stream drawn for the first time.
void NewMach(benchmark::State& state, bool paint)
{
    Fixture f;
    f.window.show();
    QApplication::processEvents();
    std::int32_t speed = 680;
    for (auto _ : state) {
        speed = speed >= 1680 ? 680 : speed + 1;
        f.window.applyEnded(DescribeApply(f.flow, ApplyInputs{15, speed}, f.main.lastResult()));
        if (paint)
            QApplication::processEvents();
    }
}

void BM_ApplyNewMach(benchmark::State& state) { NewMach(state, false); }

void BM_ApplyNewMachPainted(benchmark::State& state) { NewMach(state, true); }

void BM_NewFieldAngle(benchmark::State& state)
{
    Fixture f;
    f.window.show();
    f.window.applyEnded(DescribeApply(f.flow, ApplyInputs{15, 680}, f.main.lastResult()));
    QApplication::processEvents();
    double angle = 15;
    for (auto _ : state) {
        angle = angle == 15 ? 15.5 : 15;
        f.window.coneAngleField()->setValue(angle);
        QApplication::processEvents();
    }
}

ApplyOutcome OutcomeAt(std::int32_t speed, double gamma)
{
    ApplyOutcome o;
    o.SoundSpeed = 340;
    o.Gamma = gamma;
    o.WedgeDegrees = 15;
    o.FreeStreamSpeed = speed;
    return o;
}

// The chart alone, its answers solved beforehand: the current curves for a
// new M1, or with a new gamma the family's four cones and wedges too.
void BM_ChartNewMach(benchmark::State& state)
{
    ConeChart chart(",", nullptr);
    const ConeProblem problems[] = {ConeProblemOf(OutcomeAt(680, 1.4), 15), ConeProblemOf(OutcomeAt(1020, 1.4), 15)};
    const ConeAnswer answers[] = {SolveCone(problems[0]), SolveCone(problems[1])};
    int k = 0;
    for (auto _ : state) {
        k = 1 - k;
        chart.ShowProblem(problems[k], answers[k]);
    }
}

void BM_ChartNewGamma(benchmark::State& state)
{
    ConeChart chart(",", nullptr);
    const ConeProblem problems[] = {ConeProblemOf(OutcomeAt(680, 1.4), 15), ConeProblemOf(OutcomeAt(680, 1.3), 15)};
    const ConeAnswer answers[] = {SolveCone(problems[0]), SolveCone(problems[1])};
    int k = 0;
    for (auto _ : state) {
        k = 1 - k;
        chart.ShowProblem(problems[k], answers[k]);
    }
}

// The picture alone, drawn and painted for the screen.
// The picture of a stream drawn for the first time (V1 as in NewMach)...
void BM_PicturePainted(benchmark::State& state)
{
    std::int32_t speed = 680;
    for (auto _ : state) {
        speed = speed >= 1680 ? 680 : speed + 1;
        const ConeProblem p = ConeProblemOf(OutcomeAt(speed, 1.4), 15);
        const ConeView v{p, SolveCone(p), ","};
        benchmark::DoNotOptimize(RenderConeImage(v, 1));
    }
}

// ... and drawn again, with its curve kept: as for a new half-angle.
void BM_PictureRepainted(benchmark::State& state)
{
    const ConeProblem p = ConeProblemOf(OutcomeAt(680, 1.4), 15);
    const ConeView v{p, SolveCone(p), ","};
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderConeImage(v, 1));
}

void BM_Solve(benchmark::State& state)
{
    const ConeProblem p = ConeProblemOf(OutcomeAt(680, 1.4), 15);
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveCone(p));
}

BENCHMARK(BM_Solve)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PicturePainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureRepainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyNewHalfAngle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyNewHalfAnglePainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyNewMach)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyNewMachPainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewFieldAngle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartNewMach)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartNewGamma)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lambrika
