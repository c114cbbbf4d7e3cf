/*
 * Turns the text of command-line options into checked values and throws a UsageError for whatever
 * cannot be accepted. The number readers decide what counts as a number, and the functions here
 * add the rules of each option and the wording of its refusal. Both sweeps go through SweepOption,
 * where the reader that is passed in also fixes the number type. Plain ranges and pairs are
 * checked for form only.
 */
#include "cli/option_values.h"

#include "io/number_text.h"

#include <QChar>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace lambrika {

namespace {

// FROM:TO:STEP of a sweep option, whole or real as `read` takes them.
template <typename Number>
std::array<Number, 3> SweepOption(const std::string& flag, const std::string& text, const char* unit,
                                  std::optional<Number> (*read)(std::string_view))
{
    const std::optional<std::array<Number, 3>> parts = ParseNumberRange<3>(text, read);
    if (!parts)
        throw UsageError(flag + ": not FROM:TO:STEP in " + unit + ": " + text);
    const auto [from, to, step] = *parts;
    // Testing for "not greater than zero" rather than "at most zero" would also refuse a NaN. FROM
    // equal to TO is allowed and gives one row.
    if (!(step > 0) || from > to)
        throw UsageError(flag + ": needs FROM <= TO and STEP > 0: " + text);
    // Compared before it is converted: a span of 1e300 steps has no integer,
    // and one of 2^32 whole degrees none of 32 bits.
    if (!((static_cast<double>(to) - static_cast<double>(from)) / static_cast<double>(step) <
          static_cast<double>(kMostSweepRows)))
        throw UsageError(flag + ": more than " + std::to_string(kMostSweepRows) + " rows: " + text);
    // The limit above counts steps, one fewer than the rows, hence its strict comparison:
    // 0:999999:1 has 999999 steps and passes with 1000000 rows, while 0:1000000:1 is refused.
    return *parts;
}

}  // namespace

double RealOption(const std::string& flag, const std::string& text)
{
    const std::optional<double> value = ParseFiniteNumber(text);
    // The second test only picks the wording, so that a well-formed number that a double cannot
    // hold is not called malformed.
    if (!value)
        throw UsageError(flag + (TypedNumberOutOfRange(text) ? ": out of range: " : ": not a number: ") + text);
    return *value;
}

std::int32_t WholeOption(const std::string& flag, const std::string& text)
{
    const std::optional<std::int32_t> value = ParseWholeNumber(text);
    if (!value)
        throw UsageError(flag + ": not a whole number: " + text);
    return *value;
}

std::string SeparatorOption(const std::string& flag, const std::string& text)
{
    if (text.empty())
        throw UsageError(flag + ": empty separator");
    const QString chars = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QList<uint> points = chars.toUcs4();
    // Counting code points lets a character that takes two UTF-16 units pass as one. Invalid UTF-8
    // decodes to a replacement character, which would also count as one, so the text must convert
    // back to the same bytes.
    const bool one = points.size() == 1 && chars.toUtf8().toStdString() == text;
    // The test of `one` has to come first, because points[0] exists only when it holds.
    if (!one || QChar::isLetterOrNumber(points[0]) || QChar::category(points[0]) == QChar::Other_Control ||
        points[0] == uint{'+'} || points[0] == uint{'-'})
        throw UsageError(flag + ": not one character other than a digit, a sign or a letter: " + text);
    return text;
}

WholeRange WholeRangeOption(const std::string& flag, const std::string& text, const char* unit)
{
    const std::optional<std::array<std::int32_t, 2>> range = ParseNumberRange<2>(text, ParseWholeNumber);
    if (!range)
        throw UsageError(flag + ": not FROM:TO in whole " + unit + ": " + text);
    return {(*range)[0], (*range)[1]};
}

AnglePair AnglePairOption(const std::string& flag, const std::string& text, const char* form)
{
    const std::optional<std::array<double, 2>> pair = ParseNumberRange<2>(text, ParseFiniteNumber);
    if (!pair)
        throw UsageError(flag + ": not " + form + " in degrees: " + text);
    return {(*pair)[0], (*pair)[1]};
}

AngleSweep ParseAngleSweep(const std::string& text)
{
    const auto [from, to, step] = SweepOption("--sweep-angle", text, "whole degrees", ParseWholeNumber);
    return {from, to, step};
}

IncidenceSteps ParseIncidenceSweep(const std::string& text)
{
    const auto [from, to, step] = SweepOption("--sweep-incidence", text, "degrees", ParseFiniteNumber);
    return {from, to, step};
}

}  // namespace lambrika
