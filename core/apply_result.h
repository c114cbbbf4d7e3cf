// What one Apply finds besides its drawing: the Mach number, the jump ratios
// across an attached shock, the speed of sound, gamma and the limiting
// wedge angle, and whether a bow shock was built. Windows, files and the
// command-line solver make their texts from this record; nothing is read
// back from what they show.
#pragma once

#include "core/records.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lambrika {

// The two inputs of the problem as Apply takes them from the window.
struct ApplyInputs {
    std::int32_t WedgeDegrees = 20;      // chi, whole degrees
    std::int32_t FreeStreamSpeed = 680;  // V1, m/s
};

// Ratios across an attached shock.
struct JumpRatios {
    long double Pressure = 0;        // P2/P1
    long double InverseDensity = 0;  // rho1/rho2 = V2n/V1n
    long double Speed = 0;           // V2/V1
    long double Temperature = 0;     // T2/T1
};

// The result column's numbers, rounded as the column shows them: three
// decimals for the Mach number and the ratios, whole m/s for a, one decimal
// for gamma and the limiting angle. Rounding is a step of Apply like any
// other: a value that cannot be rounded stops the run there.
struct RoundedResults {
    std::optional<double> Mach;
    std::optional<double> Speed;
    std::optional<double> InverseDensity;
    std::optional<double> Pressure;
    std::optional<double> Temperature;
    std::optional<std::int64_t> SoundSpeed;
    std::optional<double> Gamma;
    std::optional<double> MaxWedgeAngleDegrees;
};

// Apply computes its results between drawing steps, so a run stopped by an
// error has some of them and not the others: each value is set once the run
// has reached the step that computes it.
struct ApplyResult {
    std::optional<long double> Mach;  // V1 / a
    // Whether an attached solution stands, decided after its ratios were
    // computed; Ratios and ShockAngle are set exactly when it is true.
    std::optional<bool> Attached;
    std::optional<JumpRatios> Ratios;
    std::optional<long double> ShockAngle;  // radians, of the attached shock
    std::optional<double> SoundSpeed;       // a, m/s
    std::optional<double> Gamma;
    std::optional<long double> MaxWedgeAngleDegrees;  // arcsin(1/gamma)
    bool Detached = false;                            // a bow shock was built
    std::optional<std::string> Error;                 // the message of the error that stopped the run
    RoundedResults Rounded;
};

// V1 / a. Throws FloatError when a is 0.
long double MachNumber(std::int32_t v1, double soundSpeed);

// Records the Mach number V1 / a and its rounding.
void RecordMachNumber(std::int32_t v1, double soundSpeed, ApplyResult& result);

// Ratios from the stored shock angle and point C. The sum of squares of
// point C is formed in 64-bit integers, so the speed ratio stays right at
// every speed the inputs allow.
JumpRatios ComputeJumpRatios(const FlowSolution& flow);

// The largest wedge half-angle with an attached shock, degrees: arcsin(1/gamma).
long double MaxWedgeAngleDegrees(double gamma);

// Records the ratios of an attached solution (or that there is none), then
// the speed of sound, gamma and the limiting angle, each with its rounding,
// in that order. Stops with FloatError at the failing step, with what came
// before it recorded.
void RecordResults(const FlowSolution& flow, ApplyResult& result);

}  // namespace lambrika
