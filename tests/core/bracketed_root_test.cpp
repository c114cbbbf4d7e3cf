// Brent's method stops only at a bracket of a few units of the root's last
// place, also for a root at 0 or at an end, and calls a bracket without a
// sign change, or a function giving NaN, a fault.
#include "core/bracketed_root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace lambrika {
namespace {

TEST(BracketedRoot, ClosesInToTheLastPlaces)
{
    constexpr long double kEps = std::numeric_limits<long double>::epsilon();
    const long double cubeRoot2 = std::cbrt(2.0L);
    int calls = 0;
    const long double x = BracketedRoot(
        [&](long double v) {
            ++calls;
            return v * v * v - 2;
        },
        0, 5);
    EXPECT_LE(std::fabs(x - cubeRoot2), 4 * kEps * cubeRoot2);
    EXPECT_LT(calls, 60) << "interpolation, not bisection alone";
    // Either order of the ends; a function that is flat but for a step is
    // closed in on by bisection.
    EXPECT_LE(std::fabs(BracketedRoot([](long double v) { return std::cos(v); }, 3, 0) - std::acos(0.0L)), 4 * kEps);
    const long double step = BracketedRoot([](long double v) { return v < 0.3L ? -1.0L : 1.0L; }, 0, 1);
    EXPECT_LE(std::fabs(step - 0.3L), 4 * kEps);
    // A root at 0 and roots at the ends.
    EXPECT_LT(std::fabs(BracketedRoot([](long double v) { return std::sin(v); }, -1, 2)), 1e-24L);
    EXPECT_EQ(BracketedRoot([](long double v) { return v - 1; }, 1, 2), 1);
    EXPECT_EQ(BracketedRoot([](long double v) { return v - 2; }, 1, 2), 2);
}

TEST(BracketedRoot, BadBracketsAreFaults)
{
    EXPECT_THROW(BracketedRoot([](long double v) { return v * v + 1; }, -1, 1), std::logic_error);
    EXPECT_THROW(BracketedRoot([](long double v) { return v > 0.5L ? NAN : -1.0L; }, 0, 1, 1, 1), std::logic_error);
    EXPECT_THROW(BracketedRoot([](long double) { return 1.0L; }, 0, NAN, 1, 1), std::logic_error);
}

}  // namespace
}  // namespace lambrika
