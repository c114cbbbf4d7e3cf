// The particle cloud of the flight window: the default speed, the snapshot
// and seeding on activation, and the particle tick that erases, moves,
// deflects, respawns and redraws every particle. Plain functions over
// FlightState; the window owns the timers and the generator and calls these.
#pragma once

#include "core/records.h"
#include "diagram/canvas.h"
#include "flight/flight_random.h"

namespace lambrika {

// Pixels per tick of a free-stream particle when the window is created; the
// speed slider's start position 50 gives the same value.
inline constexpr double kDefaultFlightSpeedFactor = 5.0;

// Window creation: sets FlightSpeedFactor to its default. Nothing else.
void SetFlightDefaults(FlightState& flight);

// Window activation: takes the snapshot of the flow solution, then seeds
// particles 0 .. ParticleCount - 1 (at most the table's 500) in table order,
// drawing X = random(600) - 600 and then Y = random(250) for each, with the
// free-stream velocity (VX = FlightV1, VY = 0). Draws nothing and does not
// erase the previous cloud.
void ActivateFlight(const FlowSolution& flow, FlightState& flight, FlightRandom& random);

// One tick of the particle timer. sliderPosition is the speed slider's
// position: at 0 nothing moves and every visible dot is redrawn in place.
// Otherwise each particle is erased (white), moved by FlightSpeedFactor *
// velocity / FlightV1 pixels, deflected by the attached shock or the bow
// (the bow may raise FlightBowEndX by 1), respawned at X = 0 with a new
// random height when it has passed X > 600 or Y > 250, and drawn (black).
// A particle is drawn as two dots mirrored about row 250 with a 3-pixel pen,
// only while X >= 0. Never throws: a dot whose position is not finite or
// does not fit the canvas coordinates is left undrawn.
void TickParticles(FlightState& flight, FlightRandom& random, int sliderPosition, Canvas& canvas);

}  // namespace lambrika
