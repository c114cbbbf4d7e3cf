// Two oblique shocks of opposite families crossing, for a perfect gas. An
// upper wedge turns the free stream down by theta u, a lower wedge turns it
// up by theta l; the two shocks cross, and each goes on through the other's
// region as a transmitted shock. Behind them the two streams have one
// pressure and one direction, divided by a slip line.
//
// Inputs are the angles in degrees, as they are typed; the results are in
// radians. All arithmetic in long double; accurate to about 1e-12 relative
// wherever well conditioned.
#pragma once

#include "core/free_stream.h"

#include <optional>

namespace lambrika {

// One stream, above or below the slip line.
struct IntersectionSide {
    long double IncidentShockAngle = 0;  // the shock of this side's wedge, to the free stream, radians
    long double MachBehindIncident = 0;
    // The shock that turns this side's stream onto the slip line's
    // direction, measured from this side's stream (behind its incident
    // shock), radians.
    long double TransmittedShockAngle = 0;
    long double MachBehindTransmitted = 0;
};

struct ShockIntersection {
    long double Mach = 0;  // M1
    long double Gamma = 0;
    long double UpperTurn = 0;  // theta u, radians, the stream turned down
    long double LowerTurn = 0;  // theta l, radians, the stream turned up
    // The slip line's direction from the free stream's, positive downwards
    // (in the sense of the upper wedge's turn), radians.
    long double SlipLineAngle = 0;
    long double PressureRatio = 1;  // p4 / p1, on both sides of the slip line
    IntersectionSide Upper;
    IntersectionSide Lower;
};

enum class NoIntersectionReason {
    SoundSpeedNotPositive,     // a <= 0
    GammaNotAboveOne,          // gamma <= 1
    NotSupersonic,             // M1 <= 1
    TurnOutOfRange,            // a turn < 0 or >= 90 degrees
    IncidentShockDetached,     // a wedge turns the free stream beyond theta max(M1)
    TransmittedShockDetached,  // no pair of attached transmitted shocks meets at one pressure and direction
};

struct IntersectionAnswer {
    std::optional<ShockIntersection> Intersection;  // empty when there is no solution
    std::optional<NoIntersectionReason> Reason;
};

struct IntersectionProblem {
    FreeStream Stream;
    long double UpperTurnDegrees = 0;  // theta u
    long double LowerTurnDegrees = 0;  // theta l
};

// With M1 = V1 / a. a and gamma finite.
IntersectionAnswer SolveShockIntersection(const IntersectionProblem& problem);

}  // namespace lambrika
