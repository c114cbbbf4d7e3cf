// The cone window's picture, which follows every Apply and must leave room
// in one screen frame (16 ms) for the chart: the cone curve of the
// hodograph (200 cones, each carried from its shock to its surface), the
// whole picture drawn with no output, and painted smoothly for the screen
// at 100 % and 200 % (the window's own benchmark paints it at 100 %).
#include <benchmark/benchmark.h>

#include "canvas/cone_picture_file.h"
#include "diagram/cone_hodograph.h"
#include "diagram/cone_picture.h"
#include "diagram/null_canvas.h"

namespace lambrika {
namespace {

void BM_ConeCurve(benchmark::State& state)
{
    const long double mach = static_cast<long double>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ConeCurveOf(mach, 1.4L, kConeCurveSteps));
}

ConeView PictureView() { return MakeConeView({{340, 680, 1.4}, 15}, ","); }

void BM_ConePictureDrawn(benchmark::State& state)
{
    const ConeView v = PictureView();
    for (auto _ : state) {
        NullCanvas canvas;
        DrawConePicture(canvas, v);
    }
}

void BM_ConePicturePainted(benchmark::State& state)
{
    const ConeView v = PictureView();
    const qreal ratio = static_cast<qreal>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderConeImage(v, ratio));
}

BENCHMARK(BM_ConeCurve)->Arg(2)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConePictureDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConePicturePainted)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lambrika
