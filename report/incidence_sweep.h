// The diamond airfoil over a row of incidences. The airfoil window's chart
// and lambrika-solve's --sweep-incidence table solve the same problem at
// many incidences; both go through the one sweep here and differ only in
// which incidences they ask for and what they keep of each answer.
#pragma once

#include "core/diamond_airfoil.h"
#include "report/airfoil_table.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace lambrika {

// Incidences FROM:TO:STEP in degrees, decimals allowed: FROM <= TO,
// STEP > 0, all finite.
struct IncidenceSteps {
    double From = 0;
    double To = 0;
    double Step = 1;
};

// The incidences of FROM:TO:STEP: FROM + k STEP up to TO, with TO itself
// when the steps reach it to within rounding. Each is rounded to twelve
// digits after the leading digit of the largest magnitude, so that steps of
// 0.1 give 0.3, not 0.30000000000000004, and the sweep passes through 0
// exactly.
std::vector<double> IncidencesOf(const IncidenceSteps& steps);

// Solves `problem` at each of `incidences` (degrees) in turn and hands each
// answer to `take` with its incidence; stops early when `take` returns
// false.
void SweepIncidences(const AirfoilProblem& problem, const std::vector<double>& incidences,
                     const std::function<bool(double, const AirfoilAnswer&)>& take);

// One incidence of the chart's curves. Shock-expansion values only where
// the theory has an answer.
struct IncidencePoint {
    double IncidenceDegrees = 0;
    std::optional<double> Lift;
    std::optional<double> Drag;
    double LinearLift = 0;
    double LinearDrag = 0;
};

// The chart's curves: `samples` + 1 incidences from `from` to `to` degrees
// in equal steps; empty when the stream is not supersonic or the diamond
// does not exist (linear theory has no answer either).
std::vector<IncidencePoint> IncidenceCurves(const AirfoilProblem& problem, double from, double to, int samples);

}  // namespace lambrika
