// The curves of the theta-beta-M chart, in degrees: beta against theta for
// one Mach number (both branches, from the Mach angle up to the normal
// shock), and the loci of the maximum and the sonic deflection over all
// Mach numbers. Plain C++; the window hands the points to the chart.
#pragma once

#include "report/graphical_values.h"

#include <string>
#include <string_view>
#include <vector>

namespace lambrika {

struct ChartPoint {
    double Theta = 0;  // wedge angle, degrees
    double Beta = 0;   // shock angle, degrees
};

// beta from the Mach angle to 90 degrees in equal steps, with the point of
// the maximum deflection among them. mach > 1, gamma > 1.
std::vector<ChartPoint> MachCurve(long double mach, long double gamma, int samples);

enum class Locus { MaxDeflection, SonicDeflection };

// The locus from M = 1 (theta 0, beta 90) towards M without bound, in equal
// steps of 1/M^2.
std::vector<ChartPoint> LocusCurve(Locus locus, long double gamma, int samples);

// The values under the pointer at (theta, beta) degrees: the two angles and,
// where a supersonic stream has a shock there, its Mach number.
std::string PointerText(double theta, double beta, long double gamma, std::string_view decimalSeparator);

// The line over a saved chart: the Mach number as the table shows it, the
// wedge angle and gamma ("M₁ = 2,000, χ = 20°, γ = 1,4"); a dash for a Mach
// number the run did not reach.
std::string ChartTitle(const ApplyOutcome& outcome, std::string_view decimalSeparator);

}  // namespace lambrika
