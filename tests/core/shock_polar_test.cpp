// The shock polar against the exact theory of core/exact_shock.h: each point
// behind a shock turns the stream by theta(beta, M) and keeps the speed ratio
// of the jump; the normal shock's end satisfies Prandtl's V1 V2 = a*^2; the
// sonic point lies on the circle of a*; the continuation beyond B falls to
// its asymptote.
#include "core/shock_polar.h"

#include "core/constants.h"
#include "core/exact_shock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lambrika {
namespace {

long double Rel(long double got, long double want) { return std::fabs(got - want) / std::fabs(want); }

long double Speed(PolarPoint p) { return std::hypot(p.U, p.V); }

struct Stream {
    long double mach, gamma, unit;
};

// Weak and strong streams, a gas near 1 and a monatomic one, speeds over a*
// and in m/s (a* of air at a = 340 m/s).
const Stream kStreams[] = {
    {2.2L, 1.4L, 1.0L}, {1.05L, 1.4L, 1.0L}, {5.0L, 1.4L, 310.4L}, {3.0L, 1.1L, 1.0L}, {1.8L, 5.0L / 3.0L, 166.0L},
};

TEST(ShockPolarTest, EveryShockTurnsTheStreamAndSlowsItAsTheExactTheorySays)
{
    for (const Stream& s : kStreams) {
        const ShockPolar polar(s.mach, s.gamma, s.unit);
        const long double mu = polar.MachAngle();
        EXPECT_EQ(mu, MachAngle(s.mach));
        for (const long double t : {0.05L, 0.3L, 0.5L, 0.8L, 0.97L}) {
            const long double beta = mu + (kHalfPi - mu) * t;
            const PolarPoint p = polar.Behind(beta);
            SCOPED_TRACE(testing::Message()
                         << "M " << double(s.mach) << " gamma " << double(s.gamma) << " beta " << double(beta));
            EXPECT_LT(Rel(std::atan2(p.V, p.U), DeflectionOf(s.mach, beta, s.gamma)), 1e-14L);
            EXPECT_LT(Rel(Speed(p) / polar.FreeStream().U, JumpAcross(s.mach, beta, s.gamma).SpeedRatio), 1e-15L);
        }
    }
}

TEST(ShockPolarTest, EndsOnTheAxisAtTheFreeStreamAndTheNormalShock)
{
    for (const Stream& s : kStreams) {
        const ShockPolar polar(s.mach, s.gamma, s.unit);
        const PolarPoint a = polar.NormalShock();
        const PolarPoint b = polar.FreeStream();
        // V1 over a*, and Prandtl's relation across the normal shock.
        const long double m2 = s.mach * s.mach;
        EXPECT_LT(Rel(b.U, s.unit * std::sqrt((s.gamma + 1) * m2 / (2 + (s.gamma - 1) * m2))), 1e-18L);
        EXPECT_LT(Rel(a.U * b.U, s.unit * s.unit), 1e-18L);
        EXPECT_LT(Rel(a.U / b.U, JumpAcross(s.mach, kHalfPi, s.gamma).SpeedRatio), 1e-15L);
        EXPECT_LT(Rel(polar.Behind(kHalfPi).U, a.U), 1e-15L);
        EXPECT_LT(Rel(polar.Behind(polar.MachAngle()).U, b.U), 1e-15L);

        // Behind the sonic shock the speed is a* itself.
        EXPECT_LT(Rel(Speed(polar.Behind(SonicDeflection(s.mach, s.gamma).ShockAngle)), s.unit), 1e-15L);

        for (const int side : {+1, -1}) {
            const std::vector<PolarPoint> half = polar.Half(30, side);
            ASSERT_EQ(half.size(), 31u);
            EXPECT_EQ(half.front().U, b.U);
            EXPECT_EQ(half.front().V, 0.0L);
            EXPECT_EQ(half.back().U, a.U);
            EXPECT_EQ(half.back().V, 0.0L);
            const PolarPoint middle = polar.Behind(polar.MachAngle() + (kHalfPi - polar.MachAngle()) * 15 / 30);
            EXPECT_EQ(half[15].U, middle.U);
            EXPECT_EQ(half[15].V, side * middle.V);
        }
    }
}

TEST(ShockPolarTest, BeyondTheFreeStreamTheCurveFallsTowardsItsAsymptote)
{
    for (const Stream& s : kStreams) {
        const ShockPolar polar(s.mach, s.gamma, s.unit);
        SCOPED_TRACE(testing::Message() << "M " << double(s.mach));
        for (const long double depth : {0.01L, 0.09L, 2.0L}) {
            const long double beta = polar.AngleBelowAxis(depth * s.unit);
            EXPECT_GT(beta, 0.0L);
            EXPECT_LT(beta, polar.MachAngle());
            EXPECT_LT(Rel(polar.Behind(beta).V, -depth * s.unit), 1e-15L);
            EXPECT_GT(polar.Behind(beta).U, polar.FreeStream().U);
        }
        // Far down the curve hugs the vertical line, from its left.
        const PolarPoint far = polar.Behind(1e-7L);
        EXPECT_LT(far.V, -1e5L * s.unit);
        EXPECT_LT(far.U, polar.AsymptoteU());
        EXPECT_LT(Rel(far.U, polar.AsymptoteU()), 1e-6L);
    }
}

}  // namespace
}  // namespace lambrika
