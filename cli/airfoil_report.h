// The diamond airfoil in lambrika-solve's output: the JSON report of one
// incidence ("Airfoil" and "AirfoilReason") and the CSV table of a sweep
// over incidences, shock-expansion theory beside linear theory.
#pragma once

#include "core/diamond_airfoil.h"

#include <QJsonObject>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lambrika {

// The members "Airfoil": {...} or null and "AirfoilReason": null or the
// reason in Russian words (its numbers with the given decimal separator).
// Angles in degrees; a value beyond the range of a double is null, and so
// is the Mach number of a face in vacuum.
QJsonObject AirfoilMembers(const AirfoilAnswer& answer, const AirfoilProblem& problem,
                           std::string_view decimalSeparator);

// Incidences FROM:TO:STEP in degrees, decimals allowed: FROM <= TO,
// STEP > 0, all finite.
struct IncidenceSweep {
    double From = 0;
    double To = 0;
    double Step = 1;
};

// Reads FROM:TO:STEP (numbers as std::from_chars reads them, with a
// period); throws UsageError naming the option otherwise, and when the
// sweep would have more than kMostIncidenceRows rows.
IncidenceSweep ParseIncidenceSweep(const std::string& text);

inline constexpr std::int64_t kMostIncidenceRows = 1000000;

// The incidences of a sweep: FROM + k STEP up to TO, with TO itself when the
// steps reach it to within rounding. Each is rounded to twelve digits after
// the leading digit of the sweep's largest magnitude, so that steps of 0.1
// give 0.3, not 0.30000000000000004, and the sweep passes through 0 exactly.
std::vector<double> IncidencesOf(const IncidenceSweep& sweep);

// Solves the diamond for each incidence of the sweep (a, gamma, V1 and the
// half-angle as given) and returns the CSV: a header, then one row per
// incidence with c_l, c_d, c_m,LE of shock-expansion and of linear theory,
// L/D (shock-expansion; empty when c_d is 0) and, where the theory has no
// answer, the reason with the other fields empty. Numbers use csvSeparator
// as their decimal separator; the field separator is ';' when that is a
// comma.
std::string IncidenceSweepCsv(double soundSpeed, double gamma, std::int32_t v1, std::int32_t halfAngleDegrees,
                              const IncidenceSweep& sweep, std::string_view csvSeparator);

}  // namespace lambrika
