// The answer key's numbers as a teacher reads them.
#include "core/answer_texts.h"

#include <gtest/gtest.h>

namespace lambrika {
namespace {

TEST(VariantTexts, RoundAnglesToTwoDecimalsAndRatiosToFourDigits)
{
    struct Case {
        long double value;
        const char* angle;
        const char* ratio;
    };
    // Rounding can carry into a new digit: 9.99996 to four digits is 10,00, not 10,000, and
    // 0.0999996 is 0,1000. Past four whole digits zeros fill the places, so 123456 gives 123500.
    const Case cases[] = {
        {35.7468L, "35,75", "35,75"},  {2.5L, "2,50", "2,500"},
        {0.823449L, "0,82", "0,8234"}, {12.3456L, "12,35", "12,35"},
        {9.99996L, "10,00", "10,00"},  {0.0999996L, "0,10", "0,1000"},
        {1234.4L, "1234,40", "1234"},  {123456.0L, "123456,00", "123500"},
        {5.0L, "5,00", "5,000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AngleAnswerText(c.value, ","), c.angle);
        EXPECT_EQ(RatioAnswerText(c.value, ","), c.ratio);
    }
    EXPECT_EQ(RatioAnswerText(2.5L, "."), "2.500");
}

}  // namespace
}  // namespace lambrika

namespace lambrika {
namespace {

TEST(SignedAnswerText, WritesCoefficientsOfEitherSignAsRatiosAreWritten)
{
    EXPECT_EQ(SignedAnswerText(0.061234L, ","), "0,06123");
    // The expected minus is the typographic sign U+2212; an ASCII hyphen would fail the
    // comparison.
    EXPECT_EQ(SignedAnswerText(-0.061234L, ","), "−0,06123");
    // Zero has no leading digit to count four from, so it stands bare, without separator or
    // padding.
    EXPECT_EQ(SignedAnswerText(0.0L, ","), "0");
    EXPECT_EQ(SignedAnswerText(-12.345L, "."), "−12.35");
}

}  // namespace
}  // namespace lambrika
