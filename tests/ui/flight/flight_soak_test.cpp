// A long animation: 500 particles through 100,000 ticks of both timers on
// the window's image. The ticks allocate nothing, so the process's memory
// stays where it was after the first ticks.
#include "ui/canvas/raster_canvas.h"
#include "ui/flight/flight_scene.h"
#include "ui/flight/flight_simulation.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace lambrika {
namespace {

// The peak resident size, which Linux gives in kilobytes. It never falls, so the difference of two
// readings is zero until the process passes its earlier peak.
long PeakMemoryKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(FlightSoak, HundredThousandTicksWithoutMemoryGrowth)
{
    // One pass with an attached shock at 20 degrees and one with a detached bow at 30, where the
    // bow's radius and end point are set as well.
    for (bool detached : {false, true}) {
        FlowSolution flow;
        flow.FreeStreamSpeed = 680;
        flow.WedgeAngle = (detached ? 30 : 20) * 3.14159265358979323846 / 180;
        flow.ShockAngle = detached ? 0.98075441735209723 : 0.9202741519841291;
        flow.PointCx = detached ? 382 : 460;
        flow.PointCy = detached ? 160 : 166;
        flow.ShockDetached = detached;
        flow.BowRadius = detached ? 21 : 0;
        flow.BowEndX = detached ? 17 : 0;
        flow.BowEndY = detached ? 12 : 0;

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
        // The first 1,000 ticks take whatever memory is set up on first use; only the 99,000 after
        // them are measured. New memory of 11 bytes a tick would come to about 1,063 KB, over the
        // limit of 1,024.
        for (int i = 0; i < 1000; ++i)
            tick();
        const long settled = PeakMemoryKilobytes();
        for (int i = 1000; i < 100000; ++i)
            tick();
        EXPECT_LE(PeakMemoryKilobytes() - settled, 1024) << (detached ? "bow" : "attached shock");
        // A NaN position fails here too, as its comparison is false.
        EXPECT_GE(flight.Particles[0].X, 0.0) << "the particles keep streaming";
    }
}

}  // namespace
}  // namespace lambrika
