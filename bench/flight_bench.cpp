// Cost of the flight window's two 5 ms timer ticks: the particle tick with a
// full table of 500 particles and the scene tick, on a canvas that draws
// nothing, so what is measured is the simulation and scene code itself.
#include <benchmark/benchmark.h>

#include "diagram/null_canvas.h"
#include "flight/flight_random.h"
#include "flight/flight_scene.h"
#include "flight/flight_simulation.h"
#include "tests/support/solved_flows.h"

namespace lambrika {
namespace {

void BM_ParticleTick(benchmark::State& state)
{
    const bool detached = state.range(0) != 0;
    FlightState flight;
    SetFlightDefaults(flight);
    flight.ParticleCount = kMaxParticles;
    FlightRandom random;
    ActivateFlight(test_support::SolvedFlightFlow(detached), flight, random);
    NullCanvas canvas;
    // Let the cloud come into view so that the dots are drawn and turned.
    for (int i = 0; i < 200; ++i)
        TickParticles(flight, random, 50, canvas);
    for (auto _ : state) {
        TickParticles(flight, random, 50, canvas);
        benchmark::DoNotOptimize(flight.Particles.data());
    }
}
BENCHMARK(BM_ParticleTick)->Arg(0)->Arg(1);

void BM_SceneTick(benchmark::State& state)
{
    const bool detached = state.range(0) != 0;
    FlightState flight;
    SetFlightDefaults(flight);
    FlightRandom random;
    ActivateFlight(test_support::SolvedFlightFlow(detached), flight, random);
    flight.PointerAngle = 0.4;
    flight.PointerInField = true;
    NullCanvas canvas;
    for (auto _ : state) {
        FlightCheckBoxes boxes{true, true, true};
        TickFlightScene(flight, boxes, canvas);
        benchmark::DoNotOptimize(boxes);
    }
}
BENCHMARK(BM_SceneTick)->Arg(0)->Arg(1);

}  // namespace
}  // namespace lambrika
