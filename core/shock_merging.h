// Two oblique shocks of one family merging, for a perfect gas. A wall turns
// the stream by theta1 and then, further on, by theta2 in the same sense;
// the second shock is steeper and meets the first, and from the meeting
// point one transmitted shock goes on into the free stream. The stream
// behind the second shock has passed two shocks, the one behind the
// transmitted shock one, so they differ; a weak reflected wave of the other
// family (a shock or a Prandtl-Meyer fan) brings the first to the second's
// direction at equal pressure, with a slip line between them.
//
// Inputs are the angles in degrees, as they are typed; the results are in
// radians. All arithmetic in long double; accurate to about 1e-12 relative
// wherever well conditioned.
#pragma once

#include "core/free_stream.h"
#include "core/wave_kind.h"

#include <optional>

namespace lambrika {

struct ShockMerging {
    long double Mach = 0;  // M1
    long double Gamma = 0;
    long double FirstTurn = 0;              // theta1, radians
    long double SecondTurn = 0;             // theta2, radians
    long double FirstShockAngle = 0;        // to the free stream
    long double SecondShockAngle = 0;       // to the free stream (its angle to the stream ahead of it plus theta1)
    long double TransmittedTurn = 0;        // t, the free stream's turn through the transmitted shock
    long double TransmittedShockAngle = 0;  // to the free stream
    long double PressureRatio = 1;          // p / p1 behind the transmitted shock, equal across the slip line
    long double MachBehindTransmitted = 0;
    // Shock when t < theta1 + theta2, Expansion when t > theta1 + theta2,
    // None when equal.
    WaveKind ReflectedWave = WaveKind::None;
    long double ReflectedTurn = 0;  // t - (theta1 + theta2), radians
    long double MachBehindReflected = 0;
};

enum class NoMergingReason {
    SoundSpeedNotPositive,  // a <= 0
    GammaNotAboveOne,       // gamma <= 1
    NotSupersonic,          // M1 <= 1
    TurnOutOfRange,         // a turn < 0 or >= 90 degrees
    FirstShockDetached,     // theta1 > theta max(M1)
    SecondShockDetached,    // theta2 > theta max of the stream behind the first shock
    // The transmitted shock or the reflected wave has no attached solution
    // (the transmitted turn would pass theta max(M1), or the reflected
    // shock would detach).
    TransmittedShockDetached,
};

struct MergingAnswer {
    std::optional<ShockMerging> Merging;  // empty when there is no solution
    std::optional<NoMergingReason> Reason;
};

struct MergingProblem {
    FreeStream Stream;
    long double FirstTurnDegrees = 0;   // theta1
    long double SecondTurnDegrees = 0;  // theta2
};

// With M1 = V1 / a. a and gamma finite.
MergingAnswer SolveShockMerging(const MergingProblem& problem);

}  // namespace lambrika
