// The flight window's 591 x 498 image with the window's tracking of what is
// drawn, and a flight of the given number of particles activated on it, for
// timing the window's ticks on their own.
#pragma once

#include "core/records.h"
#include "canvas/raster_canvas.h"
#include "diagram/tile_marks.h"
#include "flight/flight_random.h"
#include "flight/flight_simulation.h"

namespace lambrika {

struct FlightOnWindowImage {
    RasterCanvas canvas{591, 498};
    TileMarks changes{591, 498};
    FlightState flight;
    FlightRandom random;

    FlightOnWindowImage(const FlowSolution& flow, int particles)
    {
        canvas.TrackDrawing(&changes);
        SetFlightDefaults(flight);
        flight.ParticleCount = particles;
        ActivateFlight(flow, flight, random);
    }
};

}  // namespace lambrika
