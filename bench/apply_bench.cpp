// Cost of one whole Apply: the solution and the diagram drawn into its
// 609 x 449 bitmap, as the button "Применить" runs it. Goals: under 16 ms at
// V1 = 1,000,000 m/s (chi = 20, 90 and 179; a = 340, gamma = 1.4) and under
// 0.5 ms for the default problem (V1 = 680, chi = 20). The same runs on a
// canvas that draws nothing show what the computations alone cost.
#include <benchmark/benchmark.h>

#include "diagram/null_canvas.h"
#include "canvas/raster_canvas.h"
#include "diagram/hodograph.h"

#include <QGuiApplication>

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
        flow.SoundSpeed = 340.0;
        flow.Gamma = 1.4;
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

}  // namespace
}  // namespace lambrika

// Text on the bitmap needs a GUI application's fonts; the offscreen platform
// needs no display.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
