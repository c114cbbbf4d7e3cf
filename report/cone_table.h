// The cone window's numbers as text: the conical shock, the state just
// behind it and the state on the surface, the cone and the wedge of the
// same half-angle side by side, with a sentence that says what happened.
// Plain C++, so the window only shows them and the tests read them directly.
#pragma once

#include "core/conical_flow.h"
#include "report/graphical_values.h"

#include <array>
#include <string>
#include <string_view>

namespace lambrika {

// The rows, grouped: the shock (the largest half-angle with an attached
// shock, the shock angle), behind the shock (the turn, M, p/p1) and on the
// surface (M, p/p1, T/T1, rho/rho1, Cp).
inline constexpr int kConeRows = 10;
inline constexpr int kConeColumns = 2;  // cone, wedge
inline constexpr int kConeSections = 3;

// The problem the window solves: the main window's last Apply (a, V1,
// gamma) with the cone's half-angle of the window's own field.
ConeProblem ConeProblemOf(const ApplyOutcome& outcome, long double coneAngleDegrees);

struct ConeTable {
    std::string Summary;
    std::array<std::string, kConeSections> SectionNames;
    // The section of each row, an index into SectionNames.
    std::array<int, kConeRows> RowSections{};
    std::array<std::string, kConeRows> RowNames;
    std::array<std::string, kConeColumns> ColumnNames;
    std::array<std::array<std::string, kConeColumns>, kConeRows> Cells;
    // The same cells as the CSV writes them: numbers a spreadsheet reads
    // ("-20", "4,7473E-5") rather than the window's "−20", "4,747·10⁻⁵".
    std::array<std::array<std::string, kConeColumns>, kConeRows> FileCells;
};

// Angles in degrees to three decimals, M to five significant digits, p/p1
// as the airfoil's faces, the rest to five digits and Cp to four. A value
// the flow does not have (the detached shock, the wedge beyond its own
// limit, no stream at all) is a dash, and the summary says why. Numbers use
// the decimal separator.
ConeTable BuildConeTable(const ConeProblem& problem, const ConeAnswer& answer, std::string_view decimalSeparator);

// The table as CSV: the summary, then a header (section, value, cone,
// wedge) and one line per row; a dash of the table is an empty cell.
std::string ConeTableCsv(const ConeTable& table, std::string_view decimalSeparator);

}  // namespace lambrika
