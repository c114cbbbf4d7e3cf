/*
 * Copies point C, the stream speed, the wedge angle and the shock geometry into the flight state,
 * leaving its particles, pointer angles and speed factor untouched.
 */
#include "core/records.h"

namespace lambrika {

void TakeFlightSnapshot(const FlowSolution& flow, FlightState& flight)
{
    flight.FlightCx = flow.PointCx;
    flight.FlightCy = flow.PointCy;
    flight.FlightV1 = flow.FreeStreamSpeed;
    flight.FlightWedgeAngle = flow.WedgeAngle;
    flight.FlightDetached = flow.ShockDetached;
    flight.FlightShockAngle = flow.ShockAngle;
    flight.FlightBowRadius = flow.BowRadius;
    flight.FlightBowEndX = flow.BowEndX;
    flight.FlightBowEndY = flow.BowEndY;
}

}  // namespace lambrika
