// The cone in lambrika-solve's output: the JSON report of one cone
// ("Cone" and "ConeReason") and the CSV table of a sweep over cone angles,
// the wedge of the same half-angle beside each.
#pragma once

#include "core/conical_flow.h"
#include "report/incidence_sweep.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace lambrika {

// Cone half-angles FROM:TO:STEP in degrees, decimals allowed, stepped and
// rounded as the incidences of the airfoil's sweep (IncidencesOf).
using ConeAngleSteps = IncidenceSteps;

// The report as one line of JSON text in UTF-8, without the line's end:
// {"Cone": {...} or null, "ConeReason": null or the reason in Russian words
// (its numbers with the given decimal separator)}. The cone's members keep
// the order a reader expects rather than the alphabet's: Mach, Gamma,
// ConeAngleDeg (as typed), Detached, MaxConeAngleDeg, the shock's
// ShockAngleDeg, DeflectionBehindShockDeg, MachBehindShock,
// PressureRatioBehindShock, the surface's SurfaceMach,
// SurfacePressureRatio, SurfaceTemperatureRatio, SurfaceDensityRatio,
// SurfacePressureCoefficient (the shock's and the surface's null when the
// shock detaches), and Wedge {ShockAngleDeg, PressureRatio, Mach} or null
// when the wedge's shock detaches. Numbers as JsonText writes them; a
// value beyond the range of a double is null.
std::string ConeReportText(const ConeAnswer& answer, const ConeProblem& problem, std::string_view decimalSeparator);

// Solves the cone for each half-angle of the sweep (a, gamma and V1 as
// given) and writes the CSV to `out`, each row as soon as it is solved, up
// to the first row `out` fails to take: a header, then one row per angle
// with the shock angle, the surface's M and p/p1, the wedge's shock angle
// and p/p1 (empty where that shock detaches) and, where the cone has no
// answer or its shock detaches, the reason. Numbers use csvSeparator as
// their decimal separator; the field separator is ';' when that is a comma.
void WriteConeSweepCsv(std::ostream& out, double soundSpeed, double gamma, std::int32_t v1, const ConeAngleSteps& sweep,
                       std::string_view csvSeparator);

}  // namespace lambrika
