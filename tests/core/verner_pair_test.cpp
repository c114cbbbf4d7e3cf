// Verner's 9(8) pair as transcribed: the order conditions its nodes and
// weights must meet, and a step of the pair on equations with known
// solutions.
#include "core/verner_pair.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lambrika::verner {
namespace {

// Each row of couplings sums to its node; the ninth-order weights integrate
// c^k exactly up to k = 8, the eighth-order ones (weights plus error
// weights) up to k = 7 but not k = 8; and the weights against the couplings
// integrate once more (the simplest condition with two levels).
TEST(VernerPair, MeetsItsOrderConditions)
{
    for (std::size_t i = 0; i < kStages; ++i) {
        long double sum = 0;
        for (std::size_t j = 0; j < i; ++j)
            sum += kCouplings[i][j];
        EXPECT_NEAR(sum, kNodes[i], 1e-17L) << "row " << i;
    }
    for (int k = 0; k <= 8; ++k) {
        long double high = 0, low = 0, twoLevels = 0;
        for (std::size_t i = 0; i < kStages; ++i) {
            const long double ck = std::pow(kNodes[i], static_cast<long double>(k));
            high += kWeights[i] * ck;
            low += (kWeights[i] + kErrorWeights[i]) * ck;
            long double inner = 0;
            for (std::size_t j = 0; j < i; ++j)
                inner += kCouplings[i][j] * std::pow(kNodes[j], static_cast<long double>(k));
            twoLevels += kWeights[i] * inner;
        }
        EXPECT_NEAR(high, 1.0L / (k + 1), 1e-17L) << "k = " << k;
        if (k <= 7) {
            EXPECT_NEAR(low, 1.0L / (k + 1), 1e-17L) << "k = " << k;
            EXPECT_NEAR(twoLevels, 1.0L / ((k + 1) * (k + 2)), 1e-17L) << "k = " << k;
        } else {
            EXPECT_GT(std::fabs(low - 1.0L / (k + 1)), 1e-8L) << "the eighth-order weights are of order 8 only";
        }
    }
}

// y' = y and the rotation (y1, y2)' = (y2, -y1) over one unit in ten steps:
// the solution to the last digits, and an error estimate far below the
// step's size to the eighth power.
TEST(VernerPair, StepsReachFullPrecision)
{
    const auto growth = [](long double, const State<1>& y) { return State<1>{y[0]}; };
    State<1> y{1.0L};
    long double worst = 0;
    for (int i = 0; i < 10; ++i) {
        const Step<1> step = TakeStep(growth, i / 10.0L, y, growth(0, y), 0.1L);
        y = step.Next;
        worst = std::max(worst, std::fabs(step.Error[0]));
    }
    EXPECT_NEAR(y[0], std::exp(1.0L), 1e-18L);
    EXPECT_LT(worst, 1e-13L);
    EXPECT_GT(worst, 0.0L);

    const auto rotation = [](long double, const State<2>& z) { return State<2>{z[1], -z[0]}; };
    State<2> z{0.0L, 1.0L};
    for (int i = 0; i < 10; ++i)
        z = TakeStep(rotation, i / 10.0L, z, rotation(0, z), 0.1L).Next;
    EXPECT_NEAR(z[0], std::sin(1.0L), 1e-18L);
    EXPECT_NEAR(z[1], std::cos(1.0L), 1e-18L);
}

}  // namespace
}  // namespace lambrika::verner
