// Checking a student's answers: the teacher's tolerances, each quantity
// against its own right value, and the construction's value when allowed.
#include "core/answer_check.h"

#include "core/constants.h"

#include <gtest/gtest.h>

namespace lambrika {
namespace {

// A variant whose construction and exact answers differ clearly, so a
// check against the wrong one shows.
VariantAnswer Key()
{
    VariantAnswer a;
    a.Mach = 2.5L;
    a.Graphical = {40.0L, 3.0L, 2.2L, 1.4L, 0.80L};
    a.ExactWeak.ShockAngle = 42.0L * kPi / 180.0L;
    a.ExactWeak.PressureRatio = 2.8L;
    a.ExactWeak.DensityRatio = 2.0L;
    a.ExactWeak.TemperatureRatio = 1.3L;
    a.ExactWeak.SpeedRatio = 0.85L;
    return a;
}

TEST(CheckAnswers, MarksEachQuantityAgainstItsExactValueWithinTheTolerance)
{
    struct Case {
        AnsweredQuantity quantity;
        long double right;  // within the default tolerance of the exact value
        long double wrong;  // just outside it
    };
    const Case cases[] = {
        {AnsweredQuantity::ShockAngle, 42.99L, 43.01L}, {AnsweredQuantity::Mach, 2.574L, 2.576L},
        {AnsweredQuantity::Pressure, 2.717L, 2.715L},   {AnsweredQuantity::Density, 2.059L, 2.061L},
        {AnsweredQuantity::Temperature, 1.338L, 1.34L}, {AnsweredQuantity::Speed, 0.825L, 0.824L},
    };
    for (const Case& c : cases) {
        const auto k = static_cast<std::size_t>(c.quantity);
        StudentAnswers given;
        given.Values[k] = c.right;
        CheckedAnswers checked = CheckAnswers(Key(), given, {});
        EXPECT_TRUE(checked.Values[k].Given);
        EXPECT_TRUE(checked.Values[k].Right) << k;
        for (std::size_t other = 0; other < kAnsweredQuantities; ++other)
            EXPECT_EQ(checked.Values[other].Given, other == k);
        given.Values[k] = c.wrong;
        EXPECT_FALSE(CheckAnswers(Key(), given, {}).Values[k].Right) << k;
    }
    EXPECT_EQ(RightValues(Key(), AnsweredQuantity::Density).Exact, 2.0L);
}

TEST(CheckAnswers, AcceptsTheConstructionsValueOnlyWhenTheTeacherAllowsIt)
{
    StudentAnswers given;
    given.Values[0] = 40.0L;  // the construction's beta, 2 degrees off the exact one
    given.Values[2] = 3.0L;   // its p2/p1
    CheckTolerances tolerances;
    CheckedAnswers strict = CheckAnswers(Key(), given, tolerances);
    EXPECT_FALSE(strict.Values[0].Right);
    EXPECT_FALSE(strict.Values[2].Right);
    tolerances.AcceptGraphical = true;
    CheckedAnswers lenient = CheckAnswers(Key(), given, tolerances);
    EXPECT_TRUE(lenient.Values[0].Right);
    EXPECT_TRUE(lenient.Values[2].Right);
    tolerances.ShockAngleDegrees = 2.5L;
    tolerances.AcceptGraphical = false;
    EXPECT_TRUE(CheckAnswers(Key(), given, tolerances).Values[0].Right);
}

TEST(CheckAnswers, TheShockIsAttachedInEveryVariant)
{
    StudentAnswers given;
    EXPECT_FALSE(CheckAnswers(Key(), given, {}).AttachedGiven);
    given.Attached = true;
    EXPECT_TRUE(CheckAnswers(Key(), given, {}).AttachedRight);
    given.Attached = false;
    EXPECT_FALSE(CheckAnswers(Key(), given, {}).AttachedRight);
}

}  // namespace
}  // namespace lambrika
