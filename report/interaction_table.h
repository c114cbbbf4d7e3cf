// The numbers of the window "Отражение и пересечение скачков" as text: the
// problem of each of its three cases (a shock reflected from a wall, shocks
// of opposite families crossing, shocks of one family merging), one row for
// every region of the flow, the criteria and the solution's own angles, a
// sentence that says what happened, and the criteria chart's curves. Plain
// C++, so the window only shows them and the tests read them directly.
#pragma once

#include "core/input_fields.h"
#include "core/shock_intersection.h"
#include "core/shock_merging.h"
#include "core/shock_reflection.h"
#include "report/graphical_values.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lambrika {

// The case the window's "Случай" chooses. The pictures name the same three
// cases in their own view (diagram/ lies beside report/, so neither can
// name the other's); the window maps one onto the other.
enum class InteractionKind {
    WallReflection,    // "от стенки": theta
    OppositeFamilies,  // "скачки разных семейств": theta u, theta l
    SameFamily,        // "скачки одного семейства": theta1, theta2
};

// Angles the window accepts, degrees: the main window's bounds of the wedge
// angle, so that the first angle holds chi as it was applied; from 90° on
// the solvers say why there is no answer.
inline constexpr double kLeastInteractionAngle = kMinWedgeDegrees;
inline constexpr double kGreatestInteractionAngle = kMaxWedgeDegrees;

// One case with the main window's stream and the two angles of the window's
// fields (the second unused for the reflection).
struct InteractionProblem {
    InteractionKind Kind = InteractionKind::WallReflection;
    FreeStream Stream;
    long double FirstDegrees = 0;   // theta, theta u or theta1
    long double SecondDegrees = 0;  // theta l or theta2
};

// The answer of the one case asked for; the other two stay empty.
struct InteractionAnswer {
    InteractionKind Kind = InteractionKind::WallReflection;
    ReflectionAnswer Reflection;
    IntersectionAnswer Intersection;
    MergingAnswer Merging;
};

// The problem of the main window's last Apply (a, V1, gamma) with the two
// angles of the window.
InteractionProblem InteractionProblemOf(const ApplyOutcome& outcome, InteractionKind kind, long double firstDegrees,
                                        long double secondDegrees);

// The case's solver.
InteractionAnswer SolveInteraction(const InteractionProblem& problem);

// Region columns: the wave the stream has just passed, that wave's angle
// (degrees, as the caption of its row says from which direction), the
// stream's direction from the free stream's, M, p/p1, T/T1, rho/rho1,
// p0/p01.
inline constexpr int kRegionColumns = 8;

struct RegionRow {
    std::string Name;
    std::array<std::string, kRegionColumns> Cells;      // for a reader: "−4,796", "—"
    std::array<std::string, kRegionColumns> FileCells;  // for a spreadsheet: "-4,796", ""
};

struct CriterionRow {
    std::string Name;
    std::string Value;
    std::string FileValue;
};

struct InteractionTable {
    std::string Summary;
    std::array<std::string, kRegionColumns> RegionColumnNames;
    std::vector<RegionRow> Regions;  // from the free stream on, in the order the stream meets them
    std::vector<CriterionRow> Criteria;
};

// Without an answer the summary says why, and only the regions ahead of the
// wave that fails have rows (none without a supersonic stream). Numbers use
// the decimal separator.
InteractionTable BuildInteractionTable(const InteractionProblem& problem, const InteractionAnswer& answer,
                                       std::string_view decimalSeparator);

// The table as CSV: the summary, the regions under a header of the column
// names, then the criteria under "Величина", "Значение"; a dash of the table
// is an empty cell.
std::string InteractionTableCsv(const InteractionTable& table, std::string_view decimalSeparator);

// One Mach number of the criteria chart, degrees.
struct CriteriaPoint {
    double Mach = 0;
    double DetachmentDegrees = 0;             // theta D
    std::optional<double> VonNeumannDegrees;  // theta N, where it exists
    double IncidentDetachmentDegrees = 0;     // theta max(M1): beyond it the incident shock detaches
};

// `samples` Mach numbers from `from` to `to` in equal steps (from > 1);
// gamma > 1.
std::vector<CriteriaPoint> CriteriaCurves(long double gamma, double from, double to, int samples);

// The values under the chart's pointer at Mach number `mach` (> 1).
std::string CriteriaPointerText(long double gamma, double mach, std::string_view decimalSeparator);

}  // namespace lambrika
