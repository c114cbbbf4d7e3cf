// The command-line solver: argument parsing and the JSON report, kept apart
// from main() so tests can drive them.
#pragma once

#include "cli/airfoil_report.h"
#include "cli/exact_report.h"
#include "cli/option_values.h"
#include "cli/variants_cli.h"
#include "core/attached_shock.h"
#include "core/input_fields.h"
#include "core/records.h"
#include "report/result_captions.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>
#include <string>
#include <vector>

namespace lambrika {

struct SolveOptions {
    double SoundSpeed = kDefaultSoundSpeed;
    double Gamma = kDefaultGamma;
    std::int32_t FreeStreamSpeed = kDefaultFreeStreamSpeed;
    std::int32_t WedgeDegrees = kDefaultWedgeDegrees;
    std::optional<std::string> DecimalSeparator;  // the locale's when not given
    std::optional<std::string> BitmapFile;
    std::optional<std::string> PngFile;
    std::optional<std::string> SvgFile;
    std::optional<std::string> OpenFile;
    std::optional<std::string> SaveFile;
    std::optional<AngleSweep> SweepAngle;          // CSV of a sweep instead of the JSON
    std::optional<double> AirfoilIncidence;        // degrees: the diamond's JSON instead of the wedge's
    std::optional<IncidenceSteps> SweepIncidence;  // CSV of the diamond over incidences instead
    VariantOptions Variants;                       // a set of variants instead of one run
    // The shock interactions' JSON instead of the wedge's, angles in degrees.
    std::optional<double> ReflectionWedgeAngle;  // theta of the wedge whose shock meets the wall
    std::optional<AnglePair> IntersectionTurns;  // the upper and lower wedges' turns
    std::optional<AnglePair> MergingTurns;       // the wall's first and second turns
    bool Help = false;
};

// args as main receives them, without the program's name. Read by
// QCommandLineParser: "--speed 680" and "--speed=680" alike, "--" ends the
// options, an option given twice keeps its last value, "-h" and "--help"
// ask for the usage. Values and file names come back byte for byte (a name
// need not be UTF-8). Throws UsageError with the message of the first
// argument, as typed, that cannot be taken.
SolveOptions ParseSolveOptions(const std::vector<std::string>& args);

std::string SolveUsage();

// A number of the report; null where it is not finite, as JSON has neither
// infinities nor NaN.
QJsonValue JsonNumber(double value);

// The report of one run: FlowSolution with every field of the flow
// solution, PointAx, PolarEndX, DetachedScans, Captions with the texts the
// run made, Error, the message or null, and the members of moreMembers
// (the exact theory's, see ExactMembers).
QJsonObject SolveReport(const FlowSolution& flow, const SolveTrace& trace, const ResultCaptions& captions,
                        const std::optional<std::string>& error, const QJsonObject& moreMembers = {});

// The report as one line of JSON text in UTF-8, without the line's end:
// the members in alphabetical order, numbers as the shortest text that
// reads back as the same double, whole numbers without a point.
std::string JsonText(const QJsonObject& report);

}  // namespace lambrika
