// One Apply as the exact theory is set beside it: its inputs, whether it
// stopped with an error, and its graphical answer as the main window shows
// it (the captions of the result labels, and the shock angle of the flow
// solution, which no label shows).
#pragma once

#include "core/exact_shock.h"
#include "core/records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lambrika {

// What the main window shows: the caption of a result label (Label6, ...),
// or nothing when the label is hidden or was never set.
class ShownCaptions {
public:
    virtual ~ShownCaptions() = default;
    virtual std::optional<std::string> Caption(std::string_view label) const = 0;
};

// The graphical answer, each value only where the run shows one.
struct GraphicalValues {
    std::optional<long double> Mach;                 // Label6
    std::optional<long double> ShockAngleDegrees;    // ShockAngle of an attached solution
    std::optional<long double> PressureRatio;        // Label2, p2/p1
    std::optional<long double> InverseDensityRatio;  // Label1, rho1/rho2
    std::optional<long double> TemperatureRatio;     // Label11, T2/T1
    std::optional<long double> SpeedRatio;           // Label8, V2/V1
    std::optional<long double> LimitWedgeDegrees;    // Label3: the limit of chi max as M grows
};

struct ApplyOutcome {
    double SoundSpeed = 0;
    double Gamma = 0;
    std::int32_t WedgeDegrees = 0;
    std::int32_t FreeStreamSpeed = 0;
    std::optional<std::string> Error;  // the message of the error that stopped the run
    bool Detached = false;             // the run built a bow shock
    GraphicalValues Graphical;
};

// Reads the run just ended: a, gamma and the shock from the flow solution,
// the inputs as Apply took them, the numbers from the captions shown (with
// the decimal separator they were written with).
ApplyOutcome DescribeApply(const FlowSolution& flow, std::int32_t wedgeDegrees, std::int32_t v1,
                           const std::optional<std::string>& error, const ShownCaptions& captions,
                           std::string_view decimalSeparator);

// The exact answer for the same a, V1, chi and gamma.
ExactAnswer SolveExactFor(const ApplyOutcome& outcome);

// (graphical - exact) / exact * 100; empty when either is missing or the
// exact value is 0.
std::optional<long double> PercentDifference(const std::optional<long double>& graphical,
                                             const std::optional<long double>& exact);

}  // namespace lambrika
