/*
 * Table-driven tests that pin down which texts the number parsers accept and what value each text
 * yields. Two kinds of contract are covered. ParseRealText and ParseIntegerText hand back a value
 * together with an error code, so even a malformed text has an expected value, while the
 * whole-text parsers return an optional that is empty on refusal. ParseNumberRange is tested with
 * two of those whole-text parsers passed in as the reader of its parts. The tests share no state
 * and can run in any order.
 */
#include "io/number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace lambrika {
namespace {

// One row for the two ParseRealText tests. For a malformed text the value is the partial number
// still expected beside the error code, not a placeholder.
struct RealCase {
    std::string_view text;
    double value;
    bool valid;
};

// Expected values are C++ literals, which the compiler rounds to the nearest
// double: the parser must agree to the last bit.
TEST(ParseRealText, AcceptsTheRealFormsWithExactRounding)
{
    // The last rows sit at the edges of double. 1.7976931348623157e308 is the largest finite value
    // and 4.9406564584124654e-324 the smallest positive one. 1e-400 lies far below that, so it
    // rounds to zero without an error. In 0e999999999999 the digits are zero, so the huge exponent
    // must not count as overflow.
    const RealCase cases[] = {
        {"1.4", 1.4, true},
        {"0.1", 0.1, true},
        {"340", 340.0, true},
        {"+340", 340.0, true},
        {"-12.5", -12.5, true},
        {"007", 7.0, true},
        {"3.4E2", 340.0, true},
        {"1.4e+2", 140.0, true},
        {"14e-1", 1.4, true},
        {"2.05E1", 20.5, true},
        {"9007199254740993", 9007199254740992.0, true},  // halfway: ties to even
        {"123456789012345678901234567890", 123456789012345678901234567890.0, true},
        {"0.1000000000000000055511151231257827021181583404541015625", 0.1, true},
        {"1.7976931348623157e308", 1.7976931348623157e308, true},
        {"4.9406564584124654e-324", 4.9406564584124654e-324, true},
        {"1e-400", 0.0, true},  // underflow passes silently
        {"0e999999999999", 0.0, true},
    };
    // The expectations do not stop the test on failure, so one run reports each failing row, and
    // the trace names its text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const RealValue r = ParseRealText(c.text);
        EXPECT_EQ(r.ErrorCode, 0);
        // EXPECT_EQ compares doubles exactly. EXPECT_DOUBLE_EQ would let a result a few units off
        // in the last place pass.
        EXPECT_EQ(r.Value, c.value);
    }
    // Minus zero compares equal to plus zero, so a row in the table could not show a lost sign;
    // the sign bit does.
    EXPECT_TRUE(std::signbit(ParseRealText("-1e-400").Value));
}

// A malformed text reports 106 and the number spelled by its longest leading
// part that is a complete number.
TEST(ParseRealText, MalformedTextGivesTheLeadingCompleteNumber)
{
    // An incomplete tail falls back to the last complete number: "1e+" has no exponent digits and
    // gives 1, and "1.e5" has no digit after the point and also gives 1. ".5" has no digit before
    // the point, so nothing is complete and the value is 0. A number too large for double gives 0
    // as well, not infinity. In "1e400x" the leading part 1e400 is complete but overflows, so the
    // result is 0 and not 1.
    const RealCase cases[] = {
        {"1,4", 1.0, false},
        {"abc", 0.0, false},
        {"", 0.0, false},
        {"12abc", 12.0, false},
        {"-", 0.0, false},
        {"--1", 0.0, false},
        {"+-1", 0.0, false},
        {".5", 0.0, false},
        {"5.", 5.0, false},
        {"1.e5", 1.0, false},
        {"1e", 1.0, false},
        {"1e+", 1.0, false},
        {"2.5e-x", 2.5, false},
        {"1e5e", 1e5, false},
        {"1.5.2", 1.5, false},
        {"inf", 0.0, false},
        {"nan", 0.0, false},
        {"0x1p3", 0.0, false},
        {"14\xff", 14.0, false},
        {"1e400", 0.0, false},
        {"-1e400", 0.0, false},
        {"1.7976931348623159e308", 0.0, false},
        {"1e99999999999999999999", 0.0, false},
        {"1e400x", 0.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const RealValue r = ParseRealText(c.text);
        EXPECT_EQ(r.ErrorCode, kInvalidNumericInput);
        EXPECT_EQ(r.Value, c.value);
    }
}

// Unlike ParseWholeNumber below, this parser reports the leading digits of a malformed text along
// with the error.
TEST(ParseIntegerText, AcceptsSignedDigitsWithin32Bits)
{
    // The digits end at the first other character, so "6.8e2" gives 6 and not 680, and even
    // "680.0" is an error. One step past either limit, as in 2147483648, gives 0 instead of a
    // clamped or wrapped number.
    const struct {
        std::string_view text;
        std::int32_t value;
        int error;
    } cases[] = {
        {"680", 680, 0},
        {"+365", 365, 0},
        {"-680", -680, 0},
        {"000680", 680, 0},
        {"2147483647", 2147483647, 0},
        {"-2147483648", std::numeric_limits<std::int32_t>::min(), 0},
        {"680.5", 680, kInvalidNumericInput},
        {"680.0", 680, kInvalidNumericInput},
        {"6.8e2", 6, kInvalidNumericInput},
        {"6e2", 6, kInvalidNumericInput},
        {"2147483648", 0, kInvalidNumericInput},
        {"-2147483649", 0, kInvalidNumericInput},
        {"99999999999999999999x", 0, kInvalidNumericInput},
        {"+", 0, kInvalidNumericInput},
        {"x680", 0, kInvalidNumericInput},
        {"", 0, kInvalidNumericInput},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const IntegerValue r = ParseIntegerText(c.text);
        EXPECT_EQ(r.ErrorCode, c.error);
        EXPECT_EQ(r.Value, c.value);
    }
}

// The one whole-number reader: the whole text must be the number.
TEST(ParseWholeNumber, TakesASignAndDigitsAndNothingElse)
{
    // An empty optional is the only sign of refusal. It keeps "0", which yields a value, apart
    // from "", which yields none.
    const struct {
        std::string_view text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"680", 680},
        {"+365", 365},
        {"-680", -680},
        {"000680", 680},
        {"0", 0},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999", std::nullopt},
        {"680.5", std::nullopt},
        {"6e2", std::nullopt},
        {"+-680", std::nullopt},
        {"-+680", std::nullopt},
        {"--680", std::nullopt},
        {" 680", std::nullopt},
        {"680 ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"0x10", std::nullopt},
        {"١٢", std::nullopt},  // digits of another script
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

// The reader of typed real numbers keeps the form lambrika-solve's options
// and the answers of the variants window have always taken, which is not
// the parameter file's: "+1.4" is refused, ".5" and "5." are taken.
TEST(ParseFiniteNumber, TakesTheWholeTextAsAFiniteNumber)
{
    // Underflow is refused here, though ParseRealText turns the same 1e-400 into zero. The
    // smallest positive double is still accepted, so the limit lies between the two.
    const struct {
        std::string_view text;
        std::optional<double> value;
    } cases[] = {
        {"1.4", 1.4},
        {"-12.5", -12.5},
        {"340", 340.0},
        {"007", 7.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"-.5", -0.5},
        {"3.4E2", 340.0},
        {"14e-1", 1.4},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"+1.4", 1.4},
        {"+.5e+1", 5.0},
        {"+-1.4", std::nullopt},
        {"++1.4", std::nullopt},
        {"+", std::nullopt},
        {"1,4", std::nullopt},
        {"", std::nullopt},
        {" 1.4", std::nullopt},
        {"1.4 ", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},
        {"-1.7976931348623159e308", std::nullopt},
        {"1e-400", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseFiniteNumber(c.text), c.value) << '"' << c.text << '"';
    // Equality cannot tell minus zero from zero, hence the look at the sign bit.
    EXPECT_TRUE(std::signbit(*ParseFiniteNumber("-0")));

    // Refused for the value alone, not the form: the options say "out of
    // range" for these and "not a number" for the rest.
    for (const std::string_view text : {"1e400", "-1.7976931348623159e308", "1e-400", "+1e-400", "-1e-400"})
        EXPECT_TRUE(TypedNumberOutOfRange(text)) << text;
    // Form is judged before size: "1e400x" and "+-1e-400" would be out of range by their digits,
    // but they are not well-formed numbers. Accepted numbers also answer false.
    for (const std::string_view text :
         {"1.4", "0", "4.9406564584124654e-324", "1,4", "inf", "nan", "", "1e400x", "+-1e-400"})
        EXPECT_FALSE(TypedNumberOutOfRange(text)) << text;
}

// Ranges and sweeps: exactly as many parts as asked for, each read whole.
TEST(ParseNumberRange, SplitsAtEveryColonAndReadsEachPart)
{
    // The template argument fixes the number of parts, so with 2 both "5" and "5:25:1" are
    // refused. An empty part, as in "5:" or "5::25", fails because the part reader refuses an
    // empty text.
    const struct {
        std::string_view text;
        std::optional<std::array<std::int32_t, 2>> value;
    } whole[] = {
        {"5:25", std::array<std::int32_t, 2>{5, 25}},
        {"-3:+7", std::array<std::int32_t, 2>{-3, 7}},
        {"25:5", std::array<std::int32_t, 2>{25, 5}},  // the order is the caller's to judge
        {"5", std::nullopt},
        {"5:", std::nullopt},
        {":25", std::nullopt},
        {"5:25:1", std::nullopt},
        {"5::25", std::nullopt},
        {"5:2.5", std::nullopt},
        {"5 :25", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : whole)
        EXPECT_EQ(ParseNumberRange<2>(c.text, ParseWholeNumber), c.value) << '"' << c.text << '"';

    // The same splitting with three parts and a real reader: ".5:1.:1e-1" becomes 0.5, 1 and 0.1.
    // One bad part, such as inf, refuses the whole text.
    const struct {
        std::string_view text;
        std::optional<std::array<double, 3>> value;
    } real[] = {
        {"-30:30:0.5", std::array<double, 3>{-30, 30, 0.5}},
        {".5:1.:1e-1", std::array<double, 3>{0.5, 1, 0.1}},
        {"-30:30", std::nullopt},
        {"-30:30:0.5:1", std::nullopt},
        {"-30:30:", std::nullopt},
        {"-30::0.5", std::nullopt},
        {"-30:30:inf", std::nullopt},
        {"-30,5:30:1", std::nullopt},
    };
    for (const auto& c : real)
        EXPECT_EQ(ParseNumberRange<3>(c.text, ParseFiniteNumber), c.value) << '"' << c.text << '"';
}

// Label texts read back with the separator they were written with.
TEST(ParseShownNumber, ReadsLabelTexts)
{
    // The given separator is the only decimal mark accepted: "45.6" reads as 45.6 with a point but
    // is refused with a comma. A second separator, as in "0,4,7", is refused too.
    const struct {
        std::string_view text, separator;
        std::optional<double> value;
    } cases[] = {
        {"0,478", ",", 0.478},       {"2", ",", 2.0},         {"-2,941", ",", -2.941},
        {"1,5E-5", ",", 1.5e-5},     {"45.6", ".", 45.6},     {"45.6", ",", std::nullopt},
        {"45,6", ".", std::nullopt}, {"", ",", std::nullopt}, {"0,4,7", ",", std::nullopt},
        {"нет", ",", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseShownNumber(c.text, c.separator), c.value) << c.text << " with " << c.separator;
}

}  // namespace
}  // namespace lambrika
