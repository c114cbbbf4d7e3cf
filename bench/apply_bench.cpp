// Cost of one whole Apply: the solution and the diagram drawn into its
// 609 x 449 bitmap, as the button "Применить" runs it. Goals: under 16 ms at
// V1 = 1,000,000 m/s (chi = 20, 90 and 179; a = 340, gamma = 1.4) and under
// 0.5 ms for the default problem (V1 = 680, chi = 20). The same runs on a
// canvas that draws nothing show what the computations alone cost. On a
// screen at 150 % or 200 % an Apply also makes the picture at the screen's
// resolution (drawn again on the vector canvas and painted); goal: under
// 16 ms, one frame, for each problem.
#include <benchmark/benchmark.h>

#include "core/input_fields.h"
#include "diagram/diagram_record.h"
#include "diagram/null_canvas.h"
#include "canvas/raster_canvas.h"
#include "canvas/sharp_picture.h"
#include "diagram/apply_run.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lambrika {
namespace {

void RunApply(benchmark::State& state, Canvas& canvas)
{
    const auto v1 = static_cast<std::int32_t>(state.range(0));
    const auto chi = static_cast<std::int32_t>(state.range(1));
    for (auto _ : state) {
        FlowSolution flow;
        flow.SoundSpeed = kDefaultSoundSpeed;
        flow.Gamma = kDefaultGamma;
        SolveTrace trace;
        ApplyResult result;
        RunApplySequence(flow, ApplyInputs{chi, v1}, canvas, result, trace);
        benchmark::DoNotOptimize(flow);
        benchmark::DoNotOptimize(result);
    }
}

void BM_ApplyRaster(benchmark::State& state)
{
    RasterCanvas canvas(kDiagramWidth, kDiagramHeight);
    RunApply(state, canvas);
    benchmark::DoNotOptimize(canvas.image().constBits());
}

void BM_ApplyNoDrawing(benchmark::State& state)
{
    NullCanvas canvas;
    RunApply(state, canvas);
}

// What a finer screen adds to an Apply: the last drawing made again on the
// vector canvas and painted at the screen's ratio (percent).
void BM_SharpPicture(benchmark::State& state)
{
    FlowSolution flow;
    flow.SoundSpeed = kDefaultSoundSpeed;
    flow.Gamma = kDefaultGamma;
    RasterCanvas canvas(kDiagramWidth, kDiagramHeight);
    DiagramRecord record;
    SolveTrace trace;
    ApplyResult result;
    record.Run(flow, ApplyInputs{static_cast<std::int32_t>(state.range(1)), static_cast<std::int32_t>(state.range(0))},
               canvas, result, trace);
    const double ratio = static_cast<double>(state.range(2)) / 100.0;
    for (auto _ : state) {
        const QImage image = SharpPicture(QSize(kDiagramWidth, kDiagramHeight), ratio,
                                          [&record](Canvas& vector) { record.Redraw(vector); });
        benchmark::DoNotOptimize(image.constBits());
    }
}

void Problems(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"V1", "chi"});
    b->Args({680, 20});
    b->Args({1000000, 20});
    b->Args({1000000, 90});
    b->Args({1000000, 179});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ApplyRaster)->Apply(Problems);
BENCHMARK(BM_ApplyNoDrawing)->Apply(Problems);
BENCHMARK(BM_SharpPicture)
    ->ArgNames({"V1", "chi", "percent"})
    ->ArgsProduct({{680, 1000000}, {20, 90}, {150, 200}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lambrika
