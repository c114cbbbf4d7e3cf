// The comparison table of the theory window as text: the graphical answer
// of the last Apply beside the exact theory, with the difference in percent
// and a sentence that says what happened. Plain C++, so the window only
// shows it and the tests read it directly.
#pragma once

#include "core/exact_shock.h"
#include "report/graphical_values.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lambrika {

inline constexpr int kTheoryRows = 11;
inline constexpr int kTheoryColumns = 4;

// Every quantity of the table is shown with this many decimals, the
// difference in percent with kDifferenceDecimals: one precision per row, so
// the digits of a row line up and a trailing zero is a digit like any other.
inline constexpr int kQuantityDecimals = 3;
inline constexpr int kDifferenceDecimals = 2;

struct TheoryTable {
    std::string Summary;
    std::array<std::string, kTheoryRows> RowNames;
    std::array<std::string, kTheoryColumns> ColumnNames;
    // What each cell shows: a number at its row's precision, or a word or a
    // dash where there is none.
    std::array<std::array<std::string, kTheoryColumns>, kTheoryRows> Cells;
    // The unrounded number behind each cell that shows one.
    std::array<std::array<std::optional<long double>, kTheoryColumns>, kTheoryRows> Values;
};

// Rows M1, beta, p2/p1, rho2/rho1, rho1/rho2, T2/T1, V2/V1, M2, p02/p01,
// chi max at M1 and chi max as M grows without bound; columns graphical,
// exact, exact and the difference in percent (graphical against the first
// exact column, from the unrounded graphical values, so rounding alone
// never shows as a difference). The exact columns hold the weak and the
// strong shock; for a bow shock they hold the shock at the largest
// deflection and the normal shock at the bow's nose, and the graphical
// column the angle of the bow's branches. Numbers use the decimal separator
// and the minus sign U+2212.
TheoryTable BuildTheoryTable(const ApplyOutcome& outcome, const ExactAnswer& exact, std::string_view decimalSeparator);

std::array<std::string, kTheoryRows> TheoryRowNames();

// The column names of a table: for an attached shock (and where there is
// none) or for a bow shock.
std::array<std::string, kTheoryColumns> TheoryColumnNames(bool bow);

// The table as CSV for a spreadsheet: a header of the column names, then one
// record per row, each cell a plain number at the precision shown (ASCII
// minus, the locale's decimal separator) or empty.
std::string TheoryTableCsv(const TheoryTable& table, std::string_view decimalSeparator);

// x with a fixed number of decimals, trailing zeros kept, no sign on a
// value that rounds to zero; `minus` is the sign written before a negative.
std::string DecimalsText(long double x, int decimals, std::string_view decimalSeparator, std::string_view minus);

// n significant digits, but every digit before the decimal separator.
std::string SignificantText(long double x, int digits, std::string_view decimalSeparator);

// A fixed number of decimals as the summary writes them, trailing zeros dropped.
std::string FixedText(long double degrees, int decimals, std::string_view decimalSeparator);

}  // namespace lambrika
