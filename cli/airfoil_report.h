// The diamond airfoil in lambrika-solve's output: the JSON report of one
// incidence ("Airfoil" and "AirfoilReason") and the CSV table of a sweep
// over incidences, shock-expansion theory beside linear theory.
#pragma once

#include "core/diamond_airfoil.h"
#include "report/incidence_sweep.h"

#include <QJsonObject>

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace lambrika {

// The members "Airfoil": {...} or null and "AirfoilReason": null or the
// reason in Russian words (its numbers with the given decimal separator).
// Angles in degrees; a value beyond the range of a double is null, and so
// is the Mach number of a face in vacuum.
QJsonObject AirfoilMembers(const AirfoilAnswer& answer, const AirfoilProblem& problem,
                           std::string_view decimalSeparator);

// Solves the diamond for each incidence of the sweep (a, gamma, V1 and the
// half-angle as given) and writes the CSV to `out`, each row as soon as it
// is solved, up to the first row `out` fails to take: a header, then one
// row per incidence with c_l, c_d, c_m,LE of shock-expansion and of linear theory,
// L/D (shock-expansion; empty when c_d is 0) and, where the theory has no
// answer, the reason with the other fields empty. Numbers use csvSeparator
// as their decimal separator; the field separator is ';' when that is a
// comma.
void WriteIncidenceSweepCsv(std::ostream& out, double soundSpeed, double gamma, std::int32_t v1,
                            std::int32_t halfAngleDegrees, const IncidenceSteps& sweep, std::string_view csvSeparator);

}  // namespace lambrika
