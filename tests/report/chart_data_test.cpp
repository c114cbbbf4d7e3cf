// The chart's curves: each Mach curve runs from the Mach wave to the normal
// shock through its maximum; the loci run from M = 1 to their common limit.
#include "report/chart_data.h"

#include "core/constants.h"
#include "core/exact_shock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace lambrika {
namespace {

TEST(ChartData, MachCurveRunsFromTheMachWaveToTheNormalShock)
{
    // The extremes matter: at M = 1.01 the curve spans only about 82° to 90° in beta, at M = 3000
    // nearly the whole quarter turn.
    for (double gamma : {1.1, 1.4, 10.0})
        for (double mach : {1.01, 2.0, 3000.0}) {
            SCOPED_TRACE(std::to_string(mach) + " " + std::to_string(gamma));
            const auto curve = MachCurve(mach, gamma, 100);
            // 100 steps make 101 points; more are allowed, as the tip need not fall on a step.
            ASSERT_GE(curve.size(), 101u);
            EXPECT_EQ(curve.front().Theta, 0);
            EXPECT_NEAR(curve.front().Beta, std::asin(1 / mach) * 180 / M_PI, 1e-12);
            EXPECT_EQ(curve.back().Theta, 0);
            EXPECT_EQ(curve.back().Beta, 90);
            const DeflectionPoint max = MaxDeflection(mach, gamma);
            const auto top =
                std::max_element(curve.begin(), curve.end(), [](auto& a, auto& b) { return a.Theta < b.Theta; });
            // Compared exactly: the highest of ordinary samples would fall a little short, so the
            // curve has to contain MaxDeflection's own point.
            EXPECT_EQ(top->Theta, static_cast<double>(max.Deflection * 180 / kPi)) << "the tip is on the curve";
            EXPECT_TRUE(std::is_sorted(curve.begin(), curve.end(), [](auto& a, auto& b) { return a.Beta < b.Beta; }));
        }
}

TEST(ChartData, LociRunFromMachOneToTheirLimit)
{
    for (Locus locus : {Locus::MaxDeflection, Locus::SonicDeflection}) {
        const auto points = LocusCurve(locus, 1.4, 50);
        ASSERT_EQ(points.size(), 51u);
        EXPECT_EQ(points.front().Theta, 0);
        EXPECT_NEAR(points.front().Beta, 90, 1e-9);
        // As M grows without bound, sin θ = 1/γ and sin² β = (γ + 1) / 2γ on both loci; with γ =
        // 1.4 that is 45.58° and 67.79°.
        EXPECT_NEAR(points.back().Theta, std::asin(1 / 1.4) * 180 / M_PI, 1e-9);
        EXPECT_NEAR(points.back().Beta, std::asin(std::sqrt(2.4 / 2.8)) * 180 / M_PI, 1e-6);
        for (std::size_t k = 1; k < points.size(); ++k)
            EXPECT_GT(points[k].Theta, points[k - 1].Theta) << "theta grows with M";
    }
}

TEST(ChartData, PointerShowsTheMachNumberWhereOneFits)
{
    // The Mach number follows from the two angles and gamma: a 10° turn behind a 39.31° shock
    // belongs to M = 2.
    EXPECT_EQ(PointerText(10, 39.313931844818870, 1.4, ","), "χ = 10°, β = 39,31°, M = 2");
    EXPECT_EQ(PointerText(30, 20, 1.4, ","), "χ = 30°, β = 20°") << "no stream turns past its shock";
    EXPECT_EQ(PointerText(12.346, 60, 0.9, "."), "χ = 12.35°, β = 60°") << "no gas";
}

TEST(ChartData, TitleGivesTheMachNumberTheWedgeAndGamma)
{
    ApplyOutcome o;
    o.WedgeDegrees = -5;
    o.Gamma = 1.4;
    // The title rounds this value, 2.0588…, to 2,059; no speed is set here.
    o.Unrounded.Mach = 700.0L / 340.0L;
    EXPECT_EQ(ChartTitle(o, ","), "M₁ = 2,059, χ = −5°, γ = 1,4");
    o.Unrounded.Mach.reset();
    o.WedgeDegrees = 20;
    EXPECT_EQ(ChartTitle(o, "."), "M₁ = —, χ = 20°, γ = 1.4") << "a run stopped before its Mach number";
}

}  // namespace
}  // namespace lambrika
