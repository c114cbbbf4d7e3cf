// The comparison table of the theory window as text: the graphical answer
// of the last Apply beside the exact weak and strong shock, with the
// difference in percent and a sentence that says what happened. Plain C++,
// so the window only shows it and the tests read it directly.
#pragma once

#include "core/exact_shock.h"
#include "report/graphical_values.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lambrika {

inline constexpr int kTheoryRows = 9;
inline constexpr int kTheoryColumns = 4;

struct TheoryTable {
    std::string Summary;
    std::array<std::string, kTheoryRows> RowNames;
    std::array<std::string, kTheoryColumns> ColumnNames;
    std::array<std::array<std::string, kTheoryColumns>, kTheoryRows> Cells;
};

// Rows M1, beta, p2/p1, rho2/rho1, T2/T1, V2/V1, M2, p02/p01, chi max;
// columns graphical, exact weak, exact strong, difference in percent
// (graphical against the weak shock). The graphical rho2/rho1 is the
// reciprocal of the label's rho1/rho2. Numbers use the decimal separator.
TheoryTable BuildTheoryTable(const ApplyOutcome& outcome, const ExactAnswer& exact, std::string_view decimalSeparator);

// The table as CSV: a header of the column names, then one record per row.
std::string TheoryTableCsv(const TheoryTable& table, std::string_view decimalSeparator);

// n significant digits, but every digit before the decimal separator.
std::string SignificantText(long double x, int digits, std::string_view decimalSeparator);

// A fixed number of decimals (angles in degrees, the graphical ratios).
std::string FixedText(long double degrees, int decimals, std::string_view decimalSeparator);

}  // namespace lambrika
