// One Apply as the exact theory is set beside it: its inputs, whether it
// stopped with an error, and its graphical answer twice: as the main window
// shows it (the numbers of the result column as rounded there) and as the
// construction found it, before any rounding. A comparison with the exact
// theory takes the unrounded values, so that it shows the construction's
// error and not the labels' rounding.
#pragma once

#include "core/exact_shock.h"
#include "core/apply_result.h"
#include "core/records.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lambrika {

// The graphical answer, each value only where the run shows one.
struct GraphicalValues {
    std::optional<long double> Mach;
    std::optional<long double> ShockAngleDegrees;    // of an attached shock (no label shows it)
    std::optional<long double> BowAngleDegrees;      // of the bow's straight branches, when one was built
    std::optional<long double> PressureRatio;        // p2/p1
    std::optional<long double> InverseDensityRatio;  // rho1/rho2
    std::optional<long double> TemperatureRatio;     // T2/T1
    std::optional<long double> SpeedRatio;           // V2/V1
    std::optional<long double> LimitWedgeDegrees;    // the limit of chi max as M grows
};

struct ApplyOutcome {
    double SoundSpeed = 0;
    double Gamma = 0;
    std::int32_t WedgeDegrees = 0;
    std::int32_t FreeStreamSpeed = 0;
    std::optional<std::string> Error;  // the message of the error that stopped the run
    bool Detached = false;             // the run built a bow shock
    GraphicalValues Graphical;         // rounded as the result column shows them
    GraphicalValues Unrounded;         // the same values before that rounding
};

// The run just ended: a and gamma from the flow solution, the inputs as
// Apply took them, its results as the result column shows them and
// unrounded (the ratios only while they are shown: not for a detached shock).
ApplyOutcome DescribeApply(const FlowSolution& flow, const ApplyInputs& inputs, const ApplyResult& result);

// The wedge of the run: the same a, V1, chi and gamma.
WedgeProblem WedgeProblemOf(const ApplyOutcome& outcome);

// The exact answer for that wedge.
ExactAnswer SolveExactFor(const ApplyOutcome& outcome);

// (graphical - exact) / exact * 100; empty when either is missing or the
// exact value is 0.
std::optional<long double> PercentDifference(const std::optional<long double>& graphical,
                                             const std::optional<long double>& exact);

}  // namespace lambrika
