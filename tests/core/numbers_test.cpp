/*
 * Pins down the numeric helpers from rounding through to displayed text. Rounding is checked
 * first, as exact integers and doubles, and then through the formatter, since a rounded double may
 * carry binary noise that only formatting removes. Most cases sit in tables whose loops print the
 * failing input. The decimal separator is passed in on each call, so results don't depend on a
 * locale.
 */
#include "core/errors.h"
#include "core/numbers.h"
#include "core/shown_number.h"

#include <gtest/gtest.h>

namespace lambrika {
namespace {

TEST(Round, NearestWithTiesToEven)
{
    // Ties go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    const struct {
        long double x;
        std::int64_t expected;
    } cases[] = {
        {2.5L, 2},     {3.5L, 4},     {-2.5L, -2}, {-3.5L, -4},
        {0.49999L, 0}, {254.5L, 254}, {-0.5L, 0},  {9.2e18L, 9200000000000000000LL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.x), c.expected) << static_cast<double>(c.x);
}

TEST(Round, OutOfRangeOrNotFiniteIsInvalidOperation)
{
    // With a 64-bit significand, 9223372036854775807.6 is stored as ...807.5; the tie goes to the
    // even ...808, which is 2^63 and one past the largest int64.
    for (long double x : {9.3e18L, -9.3e18L, 9223372036854775807.6L, 1.0L / 0.0L, __builtin_nanl("")}) {
        try {
            Round(x);
            // Reached only if Round returns; the failure is non-fatal, so the remaining values
            // still run.
            ADD_FAILURE() << "no error for " << static_cast<double>(x);
        } catch (const FloatError& e) {
            EXPECT_EQ(e.kind(), FloatError::Kind::Invalid);
            EXPECT_STREQ(e.what(), "Invalid floating point operation");
        }
    }
}

TEST(RoundTo, KeepsBinaryNoiseThatTheDisplayHides)
{
    // The result is the double just above the one nearest 1.4; formatting to 15 digits hides the
    // difference.
    EXPECT_EQ(RoundTo(1.4, -1), 1.4000000000000001);
    EXPECT_EQ(FloatToStr(RoundTo(1.4, -1), ","), "1,4");
    EXPECT_EQ(FloatToStr(RoundTo(2.0L, -3), ","), "2");
    EXPECT_EQ(FloatToStr(RoundTo(1000.0L / 340.0L, -3), ","), "2,941");
    EXPECT_EQ(FloatToStr(RoundTo(0.0004L, -3), ","), "0");
    EXPECT_EQ(RoundTo(2.5L, 0), 2.0);
    // A positive exponent rounds to tens: 35 is 3.5 tens and 45 is 4.5 tens, and both ties go to
    // 4.
    EXPECT_EQ(RoundTo(35.0L, 1), 40.0);
    EXPECT_EQ(RoundTo(45.0L, 1), 40.0);
}

TEST(FloatToStr, GeneralFormatWith15Digits)
{
    // 999999999999999.9 needs 16 digits, so rounding to 15 carries it to 1E15, where exponent form
    // begins.
    const struct {
        double x;
        const char* expected;
    } cases[] = {
        {0.0, "0"},
        {2.0, "2"},
        {0.719, "0,719"},
        {-45.6, "-45,6"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {0.000015, "1,5E-5"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {999999999999999.9, "1E15"},
        {1.16666666666666667e18, "1,16666666666667E18"},
        {1.0 / 3.0, "0,333333333333333"},
        {100.5, "100,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.x, ","), c.expected) << c.x;
    EXPECT_EQ(FloatToStr(2.955, "."), "2.955");
}

TEST(IntToStr, PlainDecimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-340), "-340");
    // INT64_MIN has no positive int64 counterpart, so negating it before conversion would
    // overflow.
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
}

TEST(ShownNumber, TypographicMinusAndPowersOfTenWrittenOut)
{
    struct Case {
        long double x;
        int digits;
        const char* sep;
        const char* expected;
    };
    // Expected strings use the typographic minus, not the ASCII hyphen; digits counts significant
    // digits, so -7.5912 at 3 gives −7,59.
    const Case cases[] = {
        {-7.5912L, 3, ",", "−7,59"},
        {4.7473e-5L, 5, ",", "4,747·10⁻⁵"},  // four digits with a power, whatever the column keeps
        {-4.7473e-5L, 5, ".", "−4.747·10⁻⁵"},
        {0.00048980123L, 5, ",", "0,0004898"},  // 1e-4 and up in plain decimals
        {9.99996e-5L, 5, ",", "0,0001"},        // rounds up out of the power form
        {1e-12L, 4, ",", "1·10⁻¹²"},
        {2.5e20L, 5, ".", "2.5·10²⁰"},
        {123456.7L, 3, ",", "123457"},  // whole numbers keep their digits
        {-0.0L, 5, ",", "0"},
        {0.1L + 0.2L, 5, ".", "0.3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownNumber(c.x, c.digits, c.sep), c.expected) << static_cast<double>(c.x);
    EXPECT_EQ(ShownSign("-INF"), "−INF");
    EXPECT_EQ(ShownSign("12"), "12");
}

TEST(ErrorBoxText, AddsPeriodAfterLettersAndDigits)
{
    EXPECT_EQ(ErrorBoxText("Floating point division by zero"), "Floating point division by zero.");
    EXPECT_EQ(ErrorBoxText("I/O error 7"), "I/O error 7.");
    // Text already ending in punctuation gets no extra period.
    EXPECT_EQ(ErrorBoxText("Done!"), "Done!");
    EXPECT_EQ(ErrorBoxText("Cannot create file /tmp/a.bmp"), "Cannot create file /tmp/a.bmp.");
}

}  // namespace
}  // namespace lambrika
