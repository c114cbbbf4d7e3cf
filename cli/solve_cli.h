// The command-line solver: argument parsing and the JSON report, kept apart
// from main() so tests can drive them.
#pragma once

#include "cli/exact_report.h"
#include "core/attached_shock.h"
#include "core/records.h"
#include "report/result_captions.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lambrika {

struct SolveOptions {
    double SoundSpeed = 340.0;
    double Gamma = 1.4;
    std::int32_t FreeStreamSpeed = 680;
    std::int32_t WedgeDegrees = 20;
    std::optional<std::string> DecimalSeparator;  // the locale's when not given
    std::optional<std::string> BitmapFile;
    std::optional<std::string> PngFile;
    std::optional<std::string> SvgFile;
    std::optional<std::string> OpenFile;
    std::optional<std::string> SaveFile;
    std::optional<AngleSweep> SweepAngle;  // CSV of a sweep instead of the JSON
    bool Help = false;
};

// A malformed command line; what() is the one-line message.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

SolveOptions ParseSolveOptions(const std::vector<std::string>& args);

std::string SolveUsage();

// One JSON object: every FlowSolution field, PointAx, PolarEndX,
// DetachedScans, the captions the run made, the error message or null, then
// the members given in moreMembers (text of the form "name": value, ...).
std::string SolveReportJson(const FlowSolution& flow, const SolveTrace& trace, const ResultCaptions& captions,
                            const std::optional<std::string>& error, const std::string& moreMembers = {});

}  // namespace lambrika
