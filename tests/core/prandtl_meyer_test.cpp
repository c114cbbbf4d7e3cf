// The Prandtl-Meyer function, its inverse and the centred fan against values
// computed independently in 50-digit arithmetic (airfoil_reference.py),
// against published tables, and against what the inverse must keep over the
// whole range of Mach numbers and gammas.
#include "core/prandtl_meyer.h"

#include "core/constants.h"
#include "core/exact_shock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace lambrika {
namespace {

long double Rel(long double got, long double want) { return std::fabs(got - want) / std::fabs(want); }

struct PrandtlMeyerReference {
    double mach, gamma;
    long double nuDegrees;
    double machCondition;  // |d ln M / d ln nu|
};

const PrandtlMeyerReference kPrandtlMeyer[] = {
    {1.0001, 1.4, 0.00004501288995598580321577292L, 6.67e-5},
    {1.01, 1.4, 0.04472496236028498733294939L, 0.00663},
    {1.5, 1.4, 11.90520882673965847933116L, 0.269},
    {2, 1.4, 26.37976081341645956485265L, 0.478},
    {3.66, 1.4, 61.00052491476584416282696L, 1.11},
    {10, 1.4, 102.3162531732001016873748L, 3.77},
    {1000, 1.4, 130.1675984781303813027547L, 454.0},
    {1000000.0, 1.4, 130.4537903715884843473982L, 4.55e+5},
    {1.5, 1.3, 12.69284948215576251018848L, 0.265},
    {1.001, 1.67, 0.001278612594886530048617771L, 0.000666},
    {4, 1.67, 49.7070335699244853879573L, 1.42},
    {2, 1.0000000001, 39.2392011709606084433829L, 0.395},
    {1000, 1.0000000001, 57204.85326131614391010672L, 0.998},
    {1.05, 1.01, 0.5876924091474897740974279L, 0.0322},
    {30, 1.01, 829.093767723694165878505L, 2.65},
    {1.2, 10, 0.6744110770139463971204513L, 0.133},
    {50, 10, 9.244120323076388302053779L, 36.3},
    {3, 1000, 0.05253272127574516132711916L, 1.46},
    {1.02, 1000, 0.0002954784541218440277292667L, 0.0134},
};

// nu to 1e-16 relative (a few units of the last place), also just above
// M = 1, where it vanishes like (M^2 - 1)^(3/2), and for gamma from a hair
// above 1 to 1000, where the two arctangents of the textbook formula would
// cancel to 1e-15. M(nu) carries the rounding of nu (1e-19 relative) times
// its condition number, which grows like M: up to 5e-14 here.
TEST(PrandtlMeyer, MatchesHighPrecisionReference)
{
    for (const PrandtlMeyerReference& r : kPrandtlMeyer) {
        std::ostringstream trace;
        trace << "M = " << r.mach << ", gamma = " << r.gamma;
        SCOPED_TRACE(trace.str());
        EXPECT_LT(Rel(PrandtlMeyerAngle(r.mach, r.gamma) / kOneDegree, r.nuDegrees), 1e-16L);
        const std::optional<long double> mach = MachOfPrandtlMeyer(r.nuDegrees * kOneDegree, r.gamma);
        ASSERT_TRUE(mach);
        EXPECT_LT(Rel(*mach, r.mach), 1e-12L) << double(*mach);
    }
}

struct FanReference {
    double mach;
    long double turnDegrees;
    double gamma;
    long double v[4];  // M2 (0: vacuum), p2/p1, rho2/rho1, T2/T1
};

const FanReference kFans[] = {
    {2.5,
     15L,
     1.4,
     {3.236843105663884384059154L, 0.327427411328067681101709L, 0.4504572654841144287724639L,
      0.7268778559408418534121212L}},
    {1,
     30L,
     1.4,
     {2.133905033231848027311313L, 0.1963145700863241670033733L, 0.3125835327787595977243568L,
      0.6280387464469272343658043L}},
    {1.0001,
     0.001L,
     1.4,
     {1.000814062061620763405096L, 0.9991670209693913686445682L, 0.9994049441514139300022926L,
      0.9997619351560997330586408L}},
    {3,
     60L,
     1.4,
     {13.70882199266433328068221L, 0.0001029282917169398765295012L, 0.001418438616841365269057507L,
      0.07256450190713548992830026L}},
    {20,
     14L,
     1.4,
     {1107.037912511633533608513L, 6.560680967707001343176887e-13L, 1.985274922578444983945962e-9L,
      0.0003304671253886634665692791L}},
    {20, 15L, 1.4, {0.0L, 0.0L, 0.0L, 0.0L}},
    {2,
     20L,
     1.0000000001,
     {2.39251461698499384969101L, 0.4222899582148281044089538L, 0.4222899582512321663028765L,
      0.9999999999137936832675882L}},
    {1.5,
     10L,
     1.1,
     {1.751280945114898382326442L, 0.6725599680675837598872908L, 0.6972553105855398465336533L,
      0.9645820660767467298995518L}},
    {2,
     40L,
     1.67,
     {5.932323667422086221447337L, 0.01450148784680576809834182L, 0.07925915518032643921340914L,
      0.1829629373895383200951417L}},
    {1.3,
     2L,
     10,
     {1.851042579453532276368663L, 0.4877959686902342560387996L, 0.9307302315258575602291589L,
      0.5241002732773941292745155L}},
    {5, 1L, 1000, {0.0L, 0.0L, 0.0L, 0.0L}},
};

TEST(PrandtlMeyer, FansMatchHighPrecisionReference)
{
    for (const FanReference& r : kFans) {
        std::ostringstream trace;
        trace << "M = " << r.mach << ", turn = " << double(r.turnDegrees) << ", gamma = " << r.gamma;
        SCOPED_TRACE(trace.str());
        const ExpansionFan fan = ExpandThrough(r.mach, r.turnDegrees * kOneDegree, r.gamma);
        EXPECT_EQ(fan.MachBefore, r.mach);
        EXPECT_EQ(fan.MachAngleBefore, MachAngle(r.mach));
        if (r.v[0] == 0) {
            EXPECT_TRUE(fan.Vacuum);
            EXPECT_FALSE(fan.MachAfter);
            EXPECT_EQ(fan.MachAngleAfter, 0);
            EXPECT_EQ(fan.Ratios.Pressure, 0);
            EXPECT_EQ(fan.Ratios.Density, 0);
            EXPECT_EQ(fan.Ratios.Temperature, 0);
            continue;
        }
        EXPECT_FALSE(fan.Vacuum);
        ASSERT_TRUE(fan.MachAfter);
        EXPECT_LT(Rel(*fan.MachAfter, r.v[0]), 1e-12L) << double(*fan.MachAfter);
        EXPECT_LT(Rel(fan.MachAngleAfter, std::asin(1 / r.v[0])), 1e-12L);
        EXPECT_LT(Rel(fan.Ratios.Pressure, r.v[1]), 1e-12L) << double(fan.Ratios.Pressure);
        EXPECT_LT(Rel(fan.Ratios.Density, r.v[2]), 1e-12L) << double(fan.Ratios.Density);
        EXPECT_LT(Rel(fan.Ratios.Temperature, r.v[3]), 1e-12L) << double(fan.Ratios.Temperature);
    }
}

// NACA Report 1135 and the textbook examples, to the digits they print.
TEST(PrandtlMeyer, AgreesWithPublishedValues)
{
    EXPECT_NEAR(double(PrandtlMeyerAngle(2, 1.4L) / kOneDegree), 26.3798, 0.00005);
    EXPECT_NEAR(double(PrandtlMeyerAngle(1.5L, 1.4L) / kOneDegree), 11.9052, 0.00005);
    EXPECT_NEAR(double(PrandtlMeyerAngle(1.5L, 1.3L) / kOneDegree), 12.6928, 0.00005);
    EXPECT_NEAR(double(*MachOfPrandtlMeyer(61 * kOneDegree, 1.4L)), 3.6600, 0.00005);
    EXPECT_NEAR(double(MaxPrandtlMeyerAngle(1.4L) / kOneDegree), 130.454, 0.0005);

    const ExpansionFan fan = ExpandThrough(2.5L, 15 * kOneDegree, 1.4L);
    EXPECT_NEAR(double(*fan.MachAfter), 3.2368, 0.00005);
    EXPECT_NEAR(double(fan.Ratios.Pressure), 0.32743, 0.000005);
}

// The inverse over the whole range: from nu 1e-15 of nu max to within
// 1e-12 of it, gamma from 1 + 1e-12 to 1e6. Every answer gives back its nu
// to the rounding that M carries, rises with nu, and stays finite.
TEST(PrandtlMeyer, InverseHoldsOverTheRange)
{
    for (long double gamma : {1.000000000001L, 1.01L, 1.1L, 1.4L, 1.67L, 3.0L, 10.0L, 1000.0L, 1e6L}) {
        const long double nuMax = MaxPrandtlMeyerAngle(gamma);
        long double previous = 1;
        for (long double share : {1e-15L, 1e-9L, 1e-5L, 1e-3L, 0.01L, 0.1L, 0.3L, 0.5L, 0.50001L, 0.7L, 0.9L, 0.99L,
                                  0.999L, 1 - 1e-6L, 1 - 1e-12L}) {
            SCOPED_TRACE(std::to_string(double(gamma)) + " " + std::to_string(double(share)));
            const long double nu = share * nuMax;
            const std::optional<long double> mach = MachOfPrandtlMeyer(nu, gamma);
            ASSERT_TRUE(mach);
            ASSERT_TRUE(std::isfinite(*mach));
            EXPECT_GT(*mach, previous);
            previous = *mach;
            // nu's error from M's rounding: the slope times M's ulp, relative
            // to nu; near M = 1 nu ~ (M^2-1)^(3/2) magnifies it most.
            const long double slope =
                std::sqrt((*mach - 1) * (*mach + 1)) / (*mach * (1 + (gamma - 1) / 2 * *mach * *mach));
            const long double allowed = 8 * std::numeric_limits<long double>::epsilon() * *mach * slope / nu;
            EXPECT_LE(Rel(PrandtlMeyerAngle(*mach, gamma), nu), std::fmax(allowed, 1e-17L)) << double(*mach);
        }
    }
}

TEST(PrandtlMeyer, EndsOfTheRange)
{
    for (long double gamma : {1.0001L, 1.4L, 10.0L}) {
        SCOPED_TRACE(double(gamma));
        const long double nuMax = MaxPrandtlMeyerAngle(gamma);
        EXPECT_EQ(PrandtlMeyerAngle(1, gamma), 0);
        EXPECT_EQ(PrandtlMeyerAngle(std::numeric_limits<long double>::infinity(), gamma), nuMax);
        EXPECT_EQ(MachOfPrandtlMeyer(0, gamma), 1.0L);
        EXPECT_FALSE(MachOfPrandtlMeyer(nuMax, gamma));
        EXPECT_FALSE(MachOfPrandtlMeyer(nuMax * 1.001L, gamma));
        EXPECT_FALSE(MachOfPrandtlMeyer(-1e-30L, gamma));
        // The last long double below nu max: a Mach number of order
        // 1 / ulp(nu max), not vacuum.
        const long double last = std::nextafter(nuMax, 0.0L);
        const std::optional<long double> far = MachOfPrandtlMeyer(last, gamma);
        ASSERT_TRUE(far);
        EXPECT_GT(*far, 1e15L);
        EXPECT_TRUE(std::isfinite(*far));
    }
    EXPECT_LT(Rel(MaxPrandtlMeyerAngle(5.0L / 3), kHalfPi), 1e-17L) << "monatomic: a right angle";
}

// A fan that turns exactly as far as nu max - nu(M1) allows ends in vacuum;
// one a little less leaves a large but finite Mach number. No turn at all
// leaves the stream as it came.
TEST(PrandtlMeyer, FanToVacuumAndNoFan)
{
    for (long double gamma : {1.1L, 1.4L, 10.0L})
        for (long double mach : {1.0L, 2.0L, 30.0L}) {
            SCOPED_TRACE(std::to_string(double(mach)) + " " + std::to_string(double(gamma)));
            const long double room = MaxPrandtlMeyerAngle(gamma) - PrandtlMeyerAngle(mach, gamma);
            const ExpansionFan all = ExpandThrough(mach, room * (1 + 1e-15L), gamma);
            EXPECT_TRUE(all.Vacuum);
            EXPECT_FALSE(all.MachAfter);
            const ExpansionFan most = ExpandThrough(mach, room * (1 - 1e-6L), gamma);
            EXPECT_FALSE(most.Vacuum);
            ASSERT_TRUE(most.MachAfter);
            EXPECT_GT(*most.MachAfter, 1000);
            EXPECT_GT(most.Ratios.Pressure, 0);
            EXPECT_LT(most.Ratios.Pressure, 1e-9L);

            const ExpansionFan none = ExpandThrough(mach, 0, gamma);
            EXPECT_EQ(none.MachAfter, mach);
            EXPECT_EQ(none.MachAngleAfter, none.MachAngleBefore);
            EXPECT_EQ(none.Ratios.Pressure, 1);
        }
}

// p = rho T for the perfect gas, and the stagnation temperature holds.
TEST(PrandtlMeyer, IsentropicRatiosKeepTheGasLaws)
{
    for (long double gamma : {1.0000001L, 1.4L, 10.0L})
        for (long double m1 : {1.0L, 2.0L, 8.0L})
            for (long double m2 : {1.0L, 1.5L, 3.0L, 50.0L}) {
                const IsentropicRatios r = IsentropicChange(m1, m2, gamma);
                EXPECT_LT(Rel(r.Pressure, r.Density * r.Temperature), 1e-15L);
                const long double k = (gamma - 1) / 2;
                EXPECT_LT(Rel(r.Temperature * (1 + k * m2 * m2), 1 + k * m1 * m1), 1e-17L);
            }
    const IsentropicRatios vacuum = IsentropicChange(2, std::numeric_limits<long double>::infinity(), 1.4L);
    EXPECT_EQ(vacuum.Pressure, 0);
    EXPECT_EQ(vacuum.Density, 0);
    EXPECT_EQ(vacuum.Temperature, 0);
}

}  // namespace
}  // namespace lambrika
