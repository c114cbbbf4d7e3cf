/*
 * Checks the generator draw by draw, then the rounding and offset helpers for pixel values. The
 * generator tests keep one instance alive through a whole sequence, because a draw depends on the
 * state the previous one left. The pixel tests pin the limit cases, where a value that does not
 * fit 64 bits must come out as an empty optional, which further offsets pass on.
 */
#include "flight/flight_random.h"
#include "flight/pixel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace lambrika {
namespace {

TEST(FlightRandom, FollowsTheLinearCongruentialSequenceFromStateZero)
{
    // By hand: states 1, 134775814, 3698175007, 870078620; r = state * n >> 32.
    struct Draw {
        std::uint32_t n;
        std::uint32_t state;
        std::uint32_t r;
    };
    // The rows must stay in this order, as each state follows from the row before. Third row:
    // 3698175007 · 600 / 2^32 = 516.6, cut to 516.
    const Draw draws[] = {
        {600, 1u, 0u},
        {250, 134775814u, 7u},
        {600, 3698175007u, 516u},
        {250, 870078620u, 50u},
    };
    FlightRandom random;
    EXPECT_EQ(random.state(), 0u);
    for (const Draw& d : draws) {
        EXPECT_EQ(random.Next(d.n), d.r);
        EXPECT_EQ(random.state(), d.state);
    }
}

TEST(FlightRandom, StaysBelowNAndWrapsTheStateModulo2To32)
{
    FlightRandom random;
    std::uint64_t reference = 0;
    for (int i = 0; i < 10000; ++i) {
        const std::uint32_t n = (i % 3 == 0) ? 1u : (i % 3 == 1 ? 250u : 0xFFFFFFFFu);
        const std::uint32_t r = random.Next(n);
        // The 64-bit product cannot overflow: reference stays below 2^32 and the factor below
        // 2^28, so the modulo is exact.
        reference = (reference * 134775813u + 1u) % 4294967296u;
        ASSERT_EQ(random.state(), reference) << "draw " << i;
        ASSERT_EQ(r, (reference * n) >> 32) << "draw " << i;
        ASSERT_LT(r, n);
    }
    // n = 0 still advances the state.
    const std::uint32_t before = random.state();
    EXPECT_EQ(random.Next(0), 0u);
    EXPECT_NE(random.state(), before);
}

TEST(TryRound, NearestWithTiesToEvenAndNothingOutsideSixtyFourBits)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double x;
        std::optional<std::int64_t> expected;
    };
    // 0.49999999999999994 is the double just below 0.5; adding 0.5 and taking the floor would give
    // 1.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.49999999999999994, 0},
        {12.500000000000002, 13},
        {-0.4, 0},
        {4503599627370497.0, 4503599627370497},        // 2^52 + 1, already whole
        {9223372036854774784.0, 9223372036854774784},  // largest double below 2^63
        {-9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
        {9223372036854775808.0, std::nullopt},
        {-9223372036854777856.0, std::nullopt},
        {kInf, std::nullopt},
        {-kInf, std::nullopt},
        {kNaN, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TryRound(c.x), c.expected) << c.x;
}

TEST(TryRound, OffsetsReportOverflowInsteadOfWrapping)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(AddPixels(10, -8), 2);
    EXPECT_EQ(AddPixels(kMax - 2, 2), kMax);
    EXPECT_EQ(AddPixels(kMax - 1, 2), std::nullopt);
    EXPECT_EQ(AddPixels(std::nullopt, 2), std::nullopt);
    EXPECT_EQ(SubtractPixels(250, 219), 31);
    // 250 - kMin exceeds kMax, and negating kMin first would already overflow.
    EXPECT_EQ(SubtractPixels(250, kMin), std::nullopt);
    // -1 - kMax is exactly -2^63 and still fits; one less does not.
    EXPECT_EQ(SubtractPixels(-1, kMax), kMin);
    EXPECT_EQ(SubtractPixels(-2, kMax), std::nullopt);
    EXPECT_EQ(SubtractPixels(250, std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace lambrika
