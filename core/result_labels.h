// The result texts of Apply: the Mach number, the jump ratios across the
// shock, the speed of sound, gamma and the limiting wedge angle, with their
// visibility rules.
#pragma once

#include "core/records.h"
#include "core/result_view.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lambrika {

// Ratios across an attached shock.
struct JumpRatios {
    long double Pressure = 0;         // P2/P1
    long double InverseDensity = 0;   // rho1/rho2 = V2n/V1n
    long double Speed = 0;            // V2/V1
    long double Temperature = 0;      // T2/T1
};

// Text of the Mach-number label: v1 / a rounded to three decimals.
std::string MachNumberCaption(std::int32_t v1, double soundSpeed, std::string_view decimalSeparator);

// Ratios from the stored shock angle and point C. The sum of squares of
// point C is formed in 64-bit integers, so the speed ratio stays right at
// every speed the inputs allow.
JumpRatios ComputeJumpRatios(const FlowSolution& flow);

// The largest wedge half-angle with an attached shock, degrees: arcsin(1/gamma).
long double MaxWedgeAngleDegrees(double gamma);

// Sets the ratio labels and their visibility (or hides them when there is no
// attached solution), then the speed of sound, gamma and limiting-angle
// labels, in that order. Stops with FloatError at the failing step.
void ShowResults(const FlowSolution& flow, ResultView& view, std::string_view decimalSeparator);

// Hides the four ratio labels and their pictures after a detached shock.
void HideResultsForDetachedShock(ResultView& view);

}  // namespace lambrika
