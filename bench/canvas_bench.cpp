// Cost of the raster canvas's hot paths: the flight window's particle dots
// (up to 2000 per 5 ms tick, goal well under 0.25 ms), the diagram's polar
// drawn as 1.7 million mostly sub-pixel segments, the scene's wide lines and
// rays whose far end lies near the 64-bit limit, the flight window's two
// 5 ms timer ticks drawn on the window's image as the window draws them,
// marking the tiles in which they change pixels (goal: each under 0.25 ms),
// and taking the tiles a frame of ticks changed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/flight_on_window_image.h"
#include "canvas/raster_canvas.h"
#include "flight/flight_random.h"
#include "flight/flight_scene.h"
#include "flight/flight_simulation.h"
#include "tests/support/solved_flows.h"

namespace lambrika {
namespace {

// Particle positions spread over the flight window's client area.
std::vector<std::int64_t> DotPositions(int count)
{
    std::vector<std::int64_t> xy;
    std::uint32_t state = 12345;
    for (int i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        xy.push_back(static_cast<std::int64_t>(state % 591));
        state = state * 1664525u + 1013904223u;
        xy.push_back(static_cast<std::int64_t>(state % 498));
    }
    return xy;
}

void BM_ParticleDots2000(benchmark::State& state)
{
    RasterCanvas canvas(591, 498);
    canvas.SetPenWidth(3);
    canvas.SetPenColor(colours::Blue);
    const std::vector<std::int64_t> xy = DotPositions(2000);
    for (auto _ : state) {
        for (std::size_t i = 0; i < xy.size(); i += 2) {
            canvas.Ellipse(xy[i], xy[i + 1], xy[i] + 2, xy[i + 1] - 2);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_ParticleDots2000)->Unit(benchmark::kMicrosecond);

// A half-circle polar of radius 300 pixels in 1.7 million steps: most
// segments are zero or one pixel long.
void BM_PolylineTinySegments(benchmark::State& state)
{
    RasterCanvas canvas(609, 449);
    const auto style = static_cast<PenStyle>(state.range(0));
    constexpr int kSegments = 1'700'000;
    std::vector<std::int64_t> xy;
    xy.reserve(2 * kSegments + 2);
    for (int i = 0; i <= kSegments; ++i) {
        const double a = 3.141592653589793 * i / kSegments;
        xy.push_back(std::llround(200 + 300 * std::cos(a)));
        xy.push_back(std::llround(220 - 200 * std::sin(a)));
    }
    for (auto _ : state) {
        canvas.SetPenStyle(style);
        canvas.MoveTo(xy[0], xy[1]);
        for (std::size_t i = 2; i < xy.size(); i += 2) {
            canvas.LineTo(xy[i], xy[i + 1]);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSegments);
}
BENCHMARK(BM_PolylineTinySegments)
    ->Arg(static_cast<int>(PenStyle::Solid))
    ->Arg(static_cast<int>(PenStyle::Dash))
    ->Unit(benchmark::kMillisecond);

// The scene's wedge faces, arcs and hatching: about 125 wide segments.
void BM_WideSegments125(benchmark::State& state)
{
    RasterCanvas canvas(591, 498);
    canvas.SetPenWidth(2);
    for (auto _ : state) {
        for (int i = 0; i < 125; ++i) {
            canvas.MoveTo(200 + 3 * i, 250 + i % 40);
            canvas.LineTo(204 + 3 * i, 242 + i % 40);
        }
        canvas.SetPenWidth(3);
        canvas.MoveTo(200, 250);
        canvas.LineTo(600, 395);
        canvas.SetPenWidth(2);
    }
    state.SetItemsProcessed(state.iterations() * 126);
}
BENCHMARK(BM_WideSegments125)->Unit(benchmark::kMicrosecond);

// A ray at a hair below 90 degrees: its far end is near the 64-bit limit.
void BM_NearlyVerticalRay(benchmark::State& state)
{
    RasterCanvas canvas(591, 498);
    canvas.SetPenWidth(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        canvas.MoveTo(200, 250);
        canvas.LineTo(600, 250 - 9'200'000'000'000'000'000);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NearlyVerticalRay)->Arg(1)->Arg(3);

// The flight window's image with a flight activated on it: no particles,
// or all 500.
FlightOnWindowImage Flight(bool detached, bool allParticles)
{
    return FlightOnWindowImage(test_support::SolvedFlightFlow(detached), allParticles ? kMaxParticles : 0);
}

// One tick of the scene timer on the flight window's 591 x 498 image, both
// check boxes on and the pointer in the field: dotted rays, wide wedge faces
// and hatching, streamlines, the shock and the captions.
void BM_SceneTickRaster(benchmark::State& state)
{
    FlightOnWindowImage w = Flight(state.range(0) != 0, false);
    w.flight.PointerAngle = 0.4;
    w.flight.PointerInField = true;
    for (auto _ : state) {
        FlightCheckBoxes boxes{true, true, true};
        TickFlightScene(w.flight, boxes, w.canvas);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SceneTickRaster)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One tick of the particle timer with all 500 particles on the same image:
// each visible particle's two dots erased and drawn again.
void BM_ParticleTickRaster(benchmark::State& state)
{
    FlightOnWindowImage w = Flight(state.range(0) != 0, true);
    // Let the cloud come into view so that most dots are drawn.
    for (int i = 0; i < 200; ++i)
        TickParticles(w.flight, w.random, 100, w.canvas);
    for (auto _ : state) {
        TickParticles(w.flight, w.random, 100, w.canvas);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ParticleTickRaster)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Taking what one frame of the window changed: the tiles in which the ticks
// between two repaints (about three of each timer at 200 ticks a second and
// 60 repaints) gave pixels a new colour, as rectangles. The ticks themselves
// are not timed.
void BM_FrameChanges(benchmark::State& state)
{
    FlightOnWindowImage w = Flight(false, true);
    for (int i = 0; i < 200; ++i)
        TickParticles(w.flight, w.random, 50, w.canvas);
    w.changes.Take();
    std::size_t rectangles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int tick = 0; tick < 3; ++tick) {
            TickParticles(w.flight, w.random, 50, w.canvas);
            FlightCheckBoxes boxes{true, true, true};
            TickFlightScene(w.flight, boxes, w.canvas);
        }
        state.ResumeTiming();
        rectangles += w.changes.Take().size();
    }
    state.counters["rectangles"] =
        benchmark::Counter(static_cast<double>(rectangles), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameChanges)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lambrika
