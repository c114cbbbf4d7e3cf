// A long animation: 500 particles through 100,000 ticks of both timers on
// the window's image. The ticks allocate nothing, so the process's memory
// stays where it was after the first ticks.
#include "canvas/raster_canvas.h"
#include "flight/flight_scene.h"
#include "flight/flight_simulation.h"
#include "tests/support/solved_flows.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace lambrika {
namespace {

long PeakMemoryKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(FlightSoak, HundredThousandTicksWithoutMemoryGrowth)
{
    for (bool detached : {false, true}) {
        const FlowSolution flow = test_support::SolvedFlightFlow(detached);

        RasterCanvas window(591, 498);
        FlightRandom random;
        FlightState flight;
        SetFlightDefaults(flight);
        flight.ParticleCount = kMaxParticles;
        ActivateFlight(flow, flight, random);
        FlightCheckBoxes boxes{true, true, true};
        auto tick = [&] {
            TickParticles(flight, random, 100, window);
            TickFlightScene(flight, boxes, window);
        };
        for (int i = 0; i < 1000; ++i)
            tick();
        const long settled = PeakMemoryKilobytes();
        for (int i = 1000; i < 100000; ++i)
            tick();
        EXPECT_LE(PeakMemoryKilobytes() - settled, 1024) << (detached ? "bow" : "attached shock");
        EXPECT_GE(flight.Particles[0].X, 0.0) << "the particles keep streaming";
    }
}

}  // namespace
}  // namespace lambrika
