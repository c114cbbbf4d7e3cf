// The exact theory in lambrika-solve's output: the "Exact" and
// "ExactReason" members of the JSON report, and the CSV table of a sweep
// over wedge angles that sets each graphical answer beside the exact one.
#pragma once

#include "core/exact_shock.h"

#include <QJsonObject>

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace lambrika {

// The members "Exact": {...} or null and "ExactReason": null or the reason
// in words (its numbers with the given decimal separator). Angles in
// degrees; a value beyond the range of a double is null.
QJsonObject ExactMembers(const ExactAnswer& answer, const WedgeProblem& problem, std::string_view decimalSeparator);

// Wedge angles FROM:TO:STEP in whole degrees, FROM <= TO, STEP > 0.
struct AngleSweep {
    std::int32_t From = 0;
    std::int32_t To = 0;
    std::int32_t Step = 1;
};

// Runs Apply for each wedge angle of the sweep from fresh inputs (a, gamma
// and V1 as given) and writes the CSV to `out`: a header, then one row per
// angle as soon as it is solved, the graphical values as the main window's
// result column rounds them. Stops at the first row `out` fails to take.
// Numbers use csvSeparator as their decimal separator; the field separator
// is ';' when that is a comma.
void WriteAngleSweepCsv(std::ostream& out, double soundSpeed, double gamma, std::int32_t v1, const AngleSweep& sweep,
                        std::string_view csvSeparator);

}  // namespace lambrika
