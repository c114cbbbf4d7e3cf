// lambrika-solve --variants: a set of variants for a class written as a
// worksheet, an answer key (PDF) and an answers table (CSV).
#pragma once

#include "core/typed_set.h"
#include "core/variant_set.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lambrika {

// The options of a set as typed; a and gamma come from --sound-speed and
// --gamma.
struct VariantOptions {
    std::optional<std::int32_t> Count;   // --variants N
    std::optional<std::string> SetCode;  // --set-code CODE: the whole definition at once
    std::optional<ProblemType> Problem;  // --problem KIND; a wedge's set without it
    // The ranges of the other kinds' given quantities, in steps, by option
    // name without the dashes ("mach-range").
    std::vector<std::pair<std::string, WholeRange>> KindRanges;
    std::optional<std::int32_t> Seed;
    std::optional<WholeRange> AngleRange;
    std::optional<WholeRange> SpeedRange;
    std::optional<std::string> Title;  // the page header, UTF-8
    std::optional<std::string> WorksheetFile;
    std::optional<std::string> AnswerKeyFile;
    std::optional<std::string> AnswersFile;
    std::optional<std::string> MoodleFile;  // the set as a learning platform's questions
    // The questions' tolerances, as the window's checking has them.
    std::optional<double> AngleTolerance;  // degrees, absolute
    std::optional<double> RatioTolerance;  // percent of each right value
    // Whether any option of a set was given.
    bool Any() const;
};

// The options' names and their values' names, for the option parser.
std::vector<std::pair<const char*, const char*>> VariantOptionNames();

// Takes the value of option `name` (without the dashes) when it is one of
// the set's; false for any other option. Throws UsageError for a value of
// the wrong form.
bool TakeVariantOption(const std::string& name, const std::string& value, VariantOptions& options);

// Throws UsageError when the set's options are given without --variants
// or --set-code, --variants without --seed, no output, an option beside one
// that needs a single run (`singleRunOption`, e.g. "--svg", empty when none
// is given), or --set-code beside an option of the definition it names
// (`flowOption`, "--sound-speed" or "--gamma" when one is given).
void CheckVariantOptions(const VariantOptions& options, const std::string& singleRunOption,
                         const std::string& flowOption = {});

// The definition of the set: the one the set code names, or N, seed and
// the ranges from the options, a and gamma as given, which must be a whole
// number of m/s and a number of tenths as the settings hold them. Throws
// VariantSetError (in Russian) for a bad code, otherwise or when a field is
// out of range.
SetDefinition VariantDefinition(const VariantOptions& options, double soundSpeed, double gamma);

// Makes the set and writes the files asked for: everything is made in
// memory first, so a refused set writes nothing. Prints the set code on
// `out`. Returns the exit status: 0 done, 2 the set is refused (the reason
// on `err`), 1 a file could not be written. The PDFs need the application
// object; csvSeparator is the decimal separator of the table.
int RunVariants(const VariantOptions& options, double soundSpeed, double gamma, const std::string& csvSeparator,
                std::ostream& out, std::ostream& err);

}  // namespace lambrika
