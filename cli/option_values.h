// The values of lambrika-solve's options as typed: numbers, ranges and
// sweeps, each read by io/number_text's readers and refused with the
// option's name and the text as given.
#pragma once

#include "cli/exact_report.h"
#include "core/variant_set.h"
#include "report/incidence_sweep.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace lambrika {

// A malformed command line; what() is the one-line message.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A real number (ParseFiniteNumber): "--gamma: not a number: 1,4",
// "--gamma: out of range: 1e-400".
double RealOption(const std::string& flag, const std::string& text);

// A whole number (ParseWholeNumber): "--speed: not a whole number: 680.5".
std::int32_t WholeOption(const std::string& flag, const std::string& text);

// A decimal separator: one character (UTF-8) that is neither a digit, a
// sign, a letter (e and E among them) nor a control character, so a number
// written with it never reads as another number or breaks its line:
// "--decimal-separator: not one character other than a digit, a sign or a
// letter: 5".
std::string SeparatorOption(const std::string& flag, const std::string& text);

// FROM:TO in whole units, in any order: "--angle-range: not FROM:TO in whole
// degrees: 5-25"; the set's checks judge the range itself.
WholeRange WholeRangeOption(const std::string& flag, const std::string& text, const char* unit);

// Two angles in degrees, decimals allowed, as a pair option gives them.
struct AnglePair {
    double First = 0;
    double Second = 0;
};

// A pair of angles in degrees as FIRST:SECOND, decimals allowed, in any
// order: "--intersection: not UPPER:LOWER in degrees: 20;15" with the names
// given as `form`; the solver judges the angles themselves.
AnglePair AnglePairOption(const std::string& flag, const std::string& text, const char* form);

// The most rows a sweep prints. The rows are written as they are solved,
// but a million already takes minutes; a typing slip of a few more digits
// would run for days.
inline constexpr std::int64_t kMostSweepRows = 1000000;

// --sweep-angle's FROM:TO:STEP in whole degrees, FROM <= TO, STEP > 0, and
// at most kMostSweepRows rows.
AngleSweep ParseAngleSweep(const std::string& text);

// --sweep-incidence's FROM:TO:STEP in degrees, decimals allowed: FROM <=
// TO, STEP > 0, and at most kMostSweepRows rows.
IncidenceSteps ParseIncidenceSweep(const std::string& text);

}  // namespace lambrika
