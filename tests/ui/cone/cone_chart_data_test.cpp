// The cone chart's curves against the solvers they sample: every point of
// the cone's curve is the shock SolveCone finds for its half-angle, every
// point of the wedge's the weak shock of its angle, from the Mach wave to the
// largest body with an attached shock, over a range of streams; and the
// pointer's values.
#include "ui/cone/cone_chart_data.h"

#include "core/conical_flow.h"
#include "core/constants.h"
#include "core/exact_shock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lambrika {
namespace {

struct Stream {
    long double mach;
    long double gamma;
};
const Stream kStreams[] = {{1.2L, 1.4L}, {2, 1.4L}, {5, 1.4L}, {1000, 1.4L}, {3, 1.05L}, {3, 5.0L / 3.0L}};

// Both angles rise along the weak branch, from (0, mu) to the last point.
void ExpectRisingFromTheMachWave(const std::vector<ConeChartPoint>& curve, const Stream& s, int samples)
{
    ASSERT_EQ(curve.size(), static_cast<std::size_t>(samples) + 1);
    EXPECT_EQ(curve.front().BodyAngle, 0);
    EXPECT_NEAR(curve.front().ShockAngle, static_cast<double>(Degrees(MachAngle(s.mach))), 1e-12);
    for (std::size_t k = 1; k < curve.size(); ++k) {
        EXPECT_GT(curve[k].BodyAngle, curve[k - 1].BodyAngle) << k;
        EXPECT_GT(curve[k].ShockAngle, curve[k - 1].ShockAngle) << k;
    }
}

TEST(ConeChartCurves, LieOnTheSolversFromTheMachWaveToTheLargestBody)
{
    constexpr int kSamples = 40;
    for (const Stream& s : kStreams) {
        SCOPED_TRACE(testing::Message() << "M = " << static_cast<double>(s.mach)
                                        << ", γ = " << static_cast<double>(s.gamma));
        const std::vector<ConeChartPoint> cone = ConeShockCurve(s.mach, s.gamma, kSamples);
        ExpectRisingFromTheMachWave(cone, s, kSamples);
        const MaxCone max = MaxConeAngle(s.mach, s.gamma);
        EXPECT_DOUBLE_EQ(cone.back().BodyAngle, static_cast<double>(Degrees(max.ConeAngle)));
        EXPECT_DOUBLE_EQ(cone.back().ShockAngle, static_cast<double>(Degrees(max.ShockAngle)));
        for (std::size_t k = 1; k + 1 < cone.size(); k += 3) {
            const ConeAnswer a = SolveCone({{1, s.mach, s.gamma}, cone[k].BodyAngle});
            ASSERT_TRUE(a.Cone && a.Cone->Shock) << k;
            EXPECT_NEAR(static_cast<double>(Degrees(a.Cone->Shock->ShockAngle)), cone[k].ShockAngle, 1e-7) << k;
        }

        const std::vector<ConeChartPoint> wedge = WedgeShockCurve(s.mach, s.gamma, kSamples);
        ExpectRisingFromTheMachWave(wedge, s, kSamples);
        EXPECT_DOUBLE_EQ(wedge.back().BodyAngle,
                         static_cast<double>(Degrees(MaxDeflection(s.mach, s.gamma).Deflection)));
        for (std::size_t k = 1; k + 1 < wedge.size(); k += 3) {
            const auto beta = ShockAngleFor(s.mach, Radians(wedge[k].BodyAngle), s.gamma, ShockBranch::Weak);
            ASSERT_TRUE(beta) << k;
            EXPECT_NEAR(static_cast<double>(Degrees(*beta)), wedge[k].ShockAngle, 1e-7) << k;
        }
        EXPECT_GT(cone.back().BodyAngle, wedge.back().BodyAngle) << "a cone holds its shock to a larger half-angle";
    }
}

// Near the Mach cone beta - mu grows as the square of the half-angle; the
// steps must still be even enough along the curve that the first one does
// not jump over a tenth of it.
TEST(ConeChartCurves, FirstStepsAreShort)
{
    const std::vector<ConeChartPoint> cone = ConeShockCurve(2, 1.4L, 90);
    EXPECT_LT(cone[1].BodyAngle, cone.back().BodyAngle / 10);
}

// Published values: the cone of 30° at M1 = 3 has beta = 39.784° (Anderson,
// Modern Compressible Flow); the wedge of 30° at M1 = 3 has beta = 52.014°
// and the wedge of 15° at M1 = 2 beta = 45.344° (the theta-beta-M relation,
// solved to 30 digits by mpmath); at M1 = 2 the largest cone is 40.688°, the
// largest wedge 22.974°.
TEST(ConePointerText, NamesTheAnglesAndTheShocksOfTheStream)
{
    EXPECT_EQ(ConePointerText(30, 50, 3, 1.4L, ","), "θ = 30°, β = 50°; при M₁ = 3: конус β = 39,78°, клин β = 52,01°");
    EXPECT_EQ(ConePointerText(29.996, 40.5, 3, 1.4L, "."),
              "θ = 30°, β = 40.5°; при M₁ = 3: конус β = 39.78°, клин β = 52.01°")
        << "the angles under the pointer to two decimals";
    const std::string beyondTheWedge = ConePointerText(30, 50, 2, 1.4L, ",");
    EXPECT_TRUE(beyondTheWedge.starts_with("θ = 30°, β = 50°; при M₁ = 2: конус β = 4")) << beyondTheWedge;
    EXPECT_TRUE(beyondTheWedge.ends_with(", клин β = скачок отошёл")) << beyondTheWedge;
    EXPECT_EQ(ConePointerText(45, 50, 2, 1.4L, ","),
              "θ = 45°, β = 50°; при M₁ = 2: конус β = скачок отошёл, клин β = скачок отошёл");
    EXPECT_TRUE(ConePointerText(15, 50, 2, 1.4L, ",").ends_with("клин β = 45,34°"));
    EXPECT_EQ(ConePointerText(15, 50, 0, 0, ","), "θ = 15°, β = 50°") << "no stream, only the angles";
    EXPECT_EQ(ConePointerText(-1, 50, 2, 1.4L, ","), "θ = -1°, β = 50°") << "no body left of the axis";
}

}  // namespace
}  // namespace lambrika
