// The airfoil window's numbers as text: the flow on each face of the
// diamond, the coefficients of shock-expansion theory beside linear theory
// with the difference in percent, a sentence that says what happened, and
// the c_y(alpha), c_x(alpha) curves of its chart. Plain C++, so the window
// only shows them and the tests read them directly.
#pragma once

#include "core/diamond_airfoil.h"
#include "report/graphical_values.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lambrika {

inline constexpr int kFaceRows = 4;  // upper front, upper rear, lower front, lower rear
inline constexpr int kFaceColumns = 6;
inline constexpr int kCoefficientRows = 4;  // c_y, c_x, m_z at the leading edge, K = c_y / c_x
inline constexpr int kCoefficientColumns = 3;

// Incidences the window accepts, degrees.
inline constexpr double kLeastIncidence = -30;
inline constexpr double kGreatestIncidence = 30;

// The problem the window solves: the main window's last Apply (a, V1,
// gamma, and its wedge angle as the nose half-angle) at the incidence of the
// window's own field.
AirfoilProblem AirfoilProblemOf(const ApplyOutcome& outcome, long double incidenceDegrees);

struct AirfoilTable {
    std::string Summary;
    std::array<std::string, kFaceRows> FaceNames;
    std::array<std::string, kFaceColumns> FaceColumnNames;
    std::array<std::array<std::string, kFaceColumns>, kFaceRows> FaceCells;
    std::array<std::string, kCoefficientRows> CoefficientNames;
    std::array<std::string, kCoefficientColumns> CoefficientColumnNames;
    std::array<std::array<std::string, kCoefficientColumns>, kCoefficientRows> CoefficientCells;
    // The same cells as the CSV writes them: numbers a spreadsheet reads
    // ("-20", "4,7473E-5") rather than the window's "−20", "4,747·10⁻⁵".
    std::array<std::array<std::string, kFaceColumns>, kFaceRows> FaceFileCells;
    std::array<std::array<std::string, kCoefficientColumns>, kCoefficientRows> CoefficientFileCells;
};

// Face columns: wave, turn (degrees, positive = compression), the shock
// angle or the fan's first and last Mach angle, M, p/p1, C_p. Coefficient
// columns: shock-expansion, linear, difference (linear against
// shock-expansion, in percent). Without an answer the summary says why and
// every cell is a dash but linear theory's, which needs no attached shock. Numbers use the decimal separator.
AirfoilTable BuildAirfoilTable(const AirfoilProblem& problem, const AirfoilAnswer& answer,
                               std::string_view decimalSeparator);

// Both tables as CSV: the summary, then the faces and the coefficients,
// each under a header of its column names; a dash of the table is an empty
// cell.
std::string AirfoilTableCsv(const AirfoilTable& table, std::string_view decimalSeparator);

// The values under the chart's pointer at incidence alpha (degrees).
std::string IncidencePointerText(const AirfoilProblem& problem, double incidenceDegrees,
                                 std::string_view decimalSeparator);

}  // namespace lambrika
