// The Taylor-Maccoll cone against values computed independently in
// high-precision arithmetic (cone_reference.py, which integrates the
// equation in other variables by mpmath's Taylor-series solver), against
// the textbook's values, and at the edges of its range: the Mach cone, the
// largest cone, the least Mach number that carries a cone, gamma near 1 and
// large, M1 = 1000.
#include "core/conical_flow.h"

#include "core/constants.h"
#include "core/exact_shock.h"
#include "core/taylor_maccoll.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace lambrika {
namespace {

long double Rel(long double got, long double want) { return std::fabs(got - want) / std::fabs(want); }

struct ConeReference {
    double mach;
    long double coneAngle;  // degrees
    double gamma;
    long double shock[4];    // beta, delta (degrees), M2, p2/p1
    long double surface[5];  // Mc, pc/p1, Tc/T1, rhoc/rho1, Cp
};

// clang-format off
const ConeReference kCones[] = {
    {2, 15L, 1.4, {33.9146980114303681140981L, 4.579139106368227285689817L, 1.836226886719264085804191L, 1.286146671140730296890155L}, {1.706867946010079218090012L, 1.566293078991174768250819L, 1.137311656694716600376946L, 1.377188978738839833770924L, 0.202247528211133858634713L}},
    {3, 30L, 1.4, {39.7841470611509465171789L, 21.67222023388957180553871L, 1.903751517318137112715759L, 4.132750491449039499095895L}, {1.830995007423690991058488L, 4.622765833455259388310058L, 1.676136294538534396404351L, 2.757989221114012419223778L, 0.5750421957865491457369983L}},
    {1.5, 5L, 1.4, {41.87083048522662840819667L, 0.0559694988872009902769791L, 1.498099432802923395357708L, 1.002755671124727463859729L}, {1.457909504880089124653207L, 1.062500859580912103938905L, 1.017472440306838463069438L, 1.044255173398597854386081L, 0.03968308544819816374859823L}},
    {1.5, 10L, 1.4, {42.66602603680784214089997L, 0.7796806347314359450623988L, 1.473475007881744347040107L, 1.039020819769946465312987L}, {1.374839934955260713373157L, 1.195012592115056676191564L, 1.052221407880232654759099L, 1.135704503981235277824276L, 0.1238175188032105959132822L}},
    {2, 0.5L, 1.4, {30.00000887244458514613636L, 0.00001109055399622557353225731L, 1.999999597679226733629926L, 1.000000625832502808921272L}, {1.998797251840002045813779L, 1.001872630138057184810838L, 1.000534679733738869821021L, 1.001337235411644470736223L, 0.0006687964778775660462999012L}},
    {2, 2L, 1.4, {30.00233793206441368711387L, 0.002922294602415725452044485L, 1.999893992438574859790825L, 1.000164913761768462908781L}, {1.986781348824967713597493L, 1.020767334102593988210648L, 1.005890030646909095234946L, 1.01479018879043565560236L, 0.007416905036640710545769655L}},
    {2, 40L, 1.4, {64.86761208808003627777336L, 22.97243382702189008360967L, 0.9196815227263475761662891L, 3.658228315349952388534932L}, {0.8093018418478704474088254L, 4.108869829790545878856284L, 1.591520528237433886414234L, 2.581725938741744370113708L, 1.110310653496623598602527L}},
    {5, 20L, 1.4, {24.94272437810793914723367L, 15.59069961064009372500544L, 3.446104529755914753717976L, 5.020364339433885940798714L}, {3.375197709657577881572424L, 5.558245647383036902601171L, 1.83016556714336523243916L, 3.037017932786642860462753L, 0.2604711798504592681018441L}},
    {20, 10L, 1.4, {11.30069761061381738855833L, 8.772895405817307096417888L, 9.912754905038128063266635L, 17.75313295007861083542168L}, {9.8177143730507570110376L, 18.92917271790792149054734L, 3.994574657042749562380545L, 4.738720475416400075553666L, 0.06403275970681400938570587L}},
    {1000, 25L, 1.4, {27.53898886750568906741892L, 22.57204110130885591399394L, 4.365493440092022438099392L, 249397.5450682483447791624L}, {4.327424374229703650683449L, 261786.1090033783867138057L, 42146.99652421754360522787L, 6.211263686439835340197506L, 0.3739787271476834333168536L}},
    {3, 10L, 1.0001, {21.29093424902189259410024L, 3.109627751432449903600979L, 2.942110120174463926011808L, 1.186608701611127788423569L}, {2.888113734104747238763772L, 1.388819065689461082042161L, 1.000032926220732604918208L, 1.388773338631965729261368L, 0.08639559726015422598272556L}},
    {3, 10L, 1.67, {22.00062325722196120582683L, 3.170775191650615867913029L, 2.774801354825131989837191L, 1.32904492486394641225146L}, {2.604051189358299018240093L, 1.662778746399228596778439L, 1.227204759495889024200894L, 1.354931794008250575557717L, 0.08819411129730254490725176L}},
    {4, 12L, 10, {32.24007108118022798153911L, 3.816913608755424487289468L, 1.520410337734416317977417L, 7.460743372371919656224272L}, {1.165337672853503754398939L, 12.60752186097036843229772L, 10.26570814954918688038827L, 1.228120035881209135770239L, 0.1450940232621296054037215L}},
};

struct MaxConeReference {
    double mach, gamma;
    long double coneAngle, shockAngle;  // degrees
};

const MaxConeReference kMaxCones[] = {
    {2, 1.4, 40.68847752104454207549036L, 69.41659991656865718227682L},
    {1.2, 1.4, 19.46972521810078543592714L, 71.79475498103873009888885L},
    {5, 1.4, 54.48153862620268996165953L, 72.90954163573504680336304L},
    {3, 1.2, 54.69289308390988862454546L, 73.64559838328647032495085L},
};
// clang-format on

ConeFlow AttachedCone(long double mach, long double coneAngleDegrees, long double gamma)
{
    const ConeAnswer answer = SolveCone({{1, mach, gamma}, coneAngleDegrees});
    EXPECT_TRUE(answer.Cone);
    EXPECT_FALSE(answer.Reason);
    if (!answer.Cone)
        return {};
    EXPECT_FALSE(answer.Cone->Detached);
    EXPECT_TRUE(answer.Cone->Shock && answer.Cone->Surface);
    return *answer.Cone;
}

// Every value to 1e-12 relative: Anderson's cone, slender and blunt cones,
// the one next to the largest at M = 2, M1 from 1.5 to 1000, gamma from
// 1.0001 to 10.
TEST(ConicalFlow, MatchesHighPrecisionReference)
{
    for (const ConeReference& r : kCones) {
        std::ostringstream trace;
        trace << "M = " << r.mach << ", theta c = " << double(r.coneAngle) << ", gamma = " << r.gamma;
        SCOPED_TRACE(trace.str());
        const ConeFlow f = AttachedCone(r.mach, r.coneAngle, r.gamma);
        if (!f.Shock || !f.Surface)
            continue;
        EXPECT_LT(Rel(Degrees(f.Shock->ShockAngle), r.shock[0]), 1e-12L) << "beta";
        EXPECT_LT(Rel(Degrees(f.Shock->Deflection), r.shock[1]), 1e-12L) << "delta";
        EXPECT_LT(Rel(f.Shock->Mach, r.shock[2]), 1e-12L) << "M2";
        EXPECT_LT(Rel(f.Shock->PressureRatio, r.shock[3]), 1e-12L) << "p2/p1";
        EXPECT_LT(Rel(f.Surface->Mach, r.surface[0]), 1e-12L) << "Mc";
        EXPECT_LT(Rel(f.Surface->PressureRatio, r.surface[1]), 1e-12L) << "pc/p1";
        EXPECT_LT(Rel(f.Surface->TemperatureRatio, r.surface[2]), 1e-12L) << "Tc/T1";
        EXPECT_LT(Rel(f.Surface->DensityRatio, r.surface[3]), 1e-12L) << "rhoc/rho1";
        EXPECT_LT(Rel(f.Surface->PressureCoefficient, r.surface[4]), 1e-12L) << "Cp";
        EXPECT_LT(f.Shock->Deflection, f.ConeAngle);
    }
}

// The shock angle is the root of theta c(beta) to the rounding, and the
// surface is that of its own shock: checked by the plain integration, apart
// from the search's Newton step and its slopes. (Slender cones are left out:
// their theta c(beta) is too steep for its difference quotient.)
TEST(ConicalFlow, ShockIsTheRootToTheRounding)
{
    for (const ConeReference& r : kCones) {
        if (r.coneAngle < 5)
            continue;
        std::ostringstream trace;
        trace << "M = " << r.mach << ", theta c = " << double(r.coneAngle) << ", gamma = " << r.gamma;
        SCOPED_TRACE(trace.str());
        const ConeFlow f = AttachedCone(r.mach, r.coneAngle, r.gamma);
        if (!f.Shock || !f.Surface)
            continue;
        const long double beta = f.Shock->ShockAngle;
        const ConeOfShock carried = ConeCarriedBy(r.mach, beta, r.gamma);
        const long double db = 1e-7L * beta;
        const long double slope = (ConeCarriedBy(r.mach, beta + db, r.gamma).ConeAngle -
                                   ConeCarriedBy(r.mach, beta - db, r.gamma).ConeAngle) /
                                  (2 * db);
        // Within some ten units of the last digits of beta and of theta c.
        EXPECT_LT(std::fabs(carried.ConeAngle - f.ConeAngle), 1e-18L * (slope * beta + f.ConeAngle));
        const long double gamma = r.gamma;
        const long double v = carried.SurfaceSpeed;
        const long double surfaceMach = v / std::sqrt((gamma + 1) / 2 - (gamma - 1) / 2 * v * v);
        EXPECT_LT(Rel(f.Surface->Mach, surfaceMach), 1e-17L);
    }
}

// The variational equation's slopes of theta c and Vc in beta against
// central differences of the plain integration, from shocks near the Mach
// cone (carried in V theta from the start), in between and near the normal
// shock.
TEST(ConicalFlow, SlopesInShockAngleMatchDifferences)
{
    struct Case {
        double mach, gamma, betaDegrees;
    };
    const Case cases[] = {{2, 1.4, 30.2}, {2, 1.4, 33.9}, {2, 1.4, 60}, {2, 1.4, 85}, {1000, 1.4, 27.5}, {4, 10, 32}};
    const auto behind = [](long double mach, long double beta, long double gamma) {
        const long double v1 = std::sqrt(mach * mach * (gamma + 1) / (2 + (gamma - 1) * mach * mach));
        return ConicalRay{beta, v1 * std::cos(beta), -v1 * std::sin(beta) / JumpAcross(mach, beta, gamma).DensityRatio};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.betaDegrees);
        const long double beta = Radians(c.betaDegrees);
        const long double h = 1e-6L;
        const ConicalRay up = behind(c.mach, beta + h, c.gamma);
        const ConicalRay down = behind(c.mach, beta - h, c.gamma);
        const ConicalRay change{1, (up.RadialSpeed - down.RadialSpeed) / (2 * h),
                                (up.NormalSpeed - down.NormalSpeed) / (2 * h)};
        const ConicalSensitivity s = IntegrateWithSensitivity(behind(c.mach, beta, c.gamma), change, c.gamma);
        const ConicalIntegration plain = IntegrateToSurface(behind(c.mach, beta, c.gamma), c.gamma);
        const ConicalIntegration above = IntegrateToSurface(up, c.gamma);
        const ConicalIntegration below = IntegrateToSurface(down, c.gamma);
        ASSERT_TRUE(s.Flow.Reached && above.Reached && below.Reached);
        EXPECT_EQ(s.Flow.Surface.Ray, plain.Surface.Ray);
        const long double raySlope = (above.Surface.Ray - below.Surface.Ray) / (2 * h);
        const long double speedSlope = (above.Surface.RadialSpeed - below.Surface.RadialSpeed) / (2 * h);
        EXPECT_LT(Rel(s.RayPerShock, raySlope), 1e-7L);
        EXPECT_LT(Rel(s.SpeedPerShock, speedSlope), 1e-7L);
    }
}

// The top of theta c(beta) is flat: its height to 1e-12, its place to 1e-6.
TEST(ConicalFlow, LargestConeMatchesHighPrecisionReference)
{
    for (const MaxConeReference& r : kMaxCones) {
        SCOPED_TRACE("M = " + std::to_string(r.mach) + ", gamma = " + std::to_string(r.gamma));
        const MaxCone max = MaxConeAngle(r.mach, r.gamma);
        EXPECT_LT(Rel(Degrees(max.ConeAngle), r.coneAngle), 1e-12L);
        EXPECT_LT(Rel(Degrees(max.ShockAngle), r.shockAngle), 1e-6L);
    }
}

// Anderson, Modern Compressible Flow, problem 10.1 and the M = 3 cone of
// his chapter 10, to the digits he gives.
TEST(ConicalFlow, AgreesWithPublishedValues)
{
    const ConeFlow a = AttachedCone(2, 15, 1.4L);
    ASSERT_TRUE(a.Shock && a.Surface);
    EXPECT_NEAR(Degrees(a.Shock->ShockAngle), 33.915, 0.0005);
    EXPECT_NEAR(a.Surface->Mach, 1.7069, 0.00005);
    EXPECT_NEAR(a.Surface->PressureRatio, 1.5663, 0.00005);
    EXPECT_NEAR(a.Surface->TemperatureRatio, 1.1373, 0.00005);
    EXPECT_NEAR(Degrees(a.MaxConeAngle), 40.688, 0.0005);
    const ConeFlow b = AttachedCone(3, 30, 1.4L);
    ASSERT_TRUE(b.Shock && b.Surface);
    EXPECT_NEAR(Degrees(b.Shock->ShockAngle), 39.784, 0.0005);
    EXPECT_NEAR(b.Surface->Mach, 1.8310, 0.00005);
}

// theta c = 0 is the Mach cone with the free stream on it; as the cone
// thins, the shock angle falls to the Mach angle and the surface pressure
// to p1, from above and steadily.
TEST(ConicalFlow, VanishingConeIsTheMachCone)
{
    const long double mu = MachAngle(2);
    const ConeFlow zero = AttachedCone(2, 0, 1.4L);
    ASSERT_TRUE(zero.Shock && zero.Surface);
    EXPECT_EQ(zero.Shock->ShockAngle, mu);
    EXPECT_EQ(zero.Shock->Deflection, 0.0L);
    EXPECT_NEAR(zero.Surface->Mach, 2.0L, 1e-18L);
    EXPECT_NEAR(zero.Surface->PressureRatio, 1.0L, 1e-18L);
    long double lastBeta = kHalfPi, lastPressure = 10;
    for (const long double degrees : {1.0L, 0.1L, 0.01L}) {
        SCOPED_TRACE(double(degrees));
        const ConeFlow f = AttachedCone(2, degrees, 1.4L);
        ASSERT_TRUE(f.Shock && f.Surface);
        EXPECT_GT(f.Shock->ShockAngle, mu);
        EXPECT_LT(f.Shock->ShockAngle, lastBeta);
        EXPECT_GT(f.Surface->PressureRatio, 1.0L);
        EXPECT_LT(f.Surface->PressureRatio, lastPressure);
        lastBeta = f.Shock->ShockAngle;
        lastPressure = f.Surface->PressureRatio;
    }
    EXPECT_LT(lastBeta - mu, 1e-4L);
    // The shock's excess goes like theta c^4: a millionth of a degree is
    // within a few units of the last digit of mu, and never below it.
    for (const long double degrees : {1e-3L, 1e-6L}) {
        const ConeFlow f = AttachedCone(2, degrees, 1.4L);
        ASSERT_TRUE(f.Shock);
        EXPECT_GE(f.Shock->ShockAngle, mu) << double(degrees);
        EXPECT_LT(f.Shock->ShockAngle - mu, 1e-17L) << double(degrees);
    }
}

// At the largest cone the shock is that of the top of theta c(beta); a
// hundredth of a degree beyond it detaches, with the least Mach number that
// carries it just above M1, and that Mach number is the least: a little
// more carries the cone, a little less does not.
TEST(ConicalFlow, AtAndBeyondTheLargestCone)
{
    for (const long double gamma : {1.4L, 1.1L}) {
        SCOPED_TRACE(double(gamma));
        const MaxCone max = MaxConeAngle(2, gamma);
        const ConeFlow at = AttachedCone(2, Degrees(max.ConeAngle) * (1 - 1e-15L), gamma);
        ASSERT_TRUE(at.Shock);
        EXPECT_NEAR(at.Shock->ShockAngle, max.ShockAngle, 1e-6L);
        const long double beyond = Degrees(max.ConeAngle) + 0.01L;
        const ConeAnswer detached = SolveCone({{1, 2, gamma}, beyond});
        ASSERT_TRUE(detached.Cone);
        EXPECT_EQ(detached.Reason, NoConeReason::ShockDetached);
        EXPECT_TRUE(detached.Cone->Detached);
        EXPECT_FALSE(detached.Cone->Shock);
        EXPECT_FALSE(detached.Cone->Surface);
        ASSERT_TRUE(detached.Cone->LeastAttachedMach);
        const long double least = *detached.Cone->LeastAttachedMach;
        EXPECT_GT(least, 2.0L);
        EXPECT_LT(least, 2.01L);
        EXPECT_TRUE(SolveCone({{1, least * (1 - 1e-9L), gamma}, beyond}).Cone->Detached);
        EXPECT_TRUE(AttachedCone(least * (1 + 1e-9L), beyond, gamma).Surface);
    }
    // A cone of a hundredth of a degree is carried from M1 = 1 + 5e-8 on.
    const ConeAnswer slender = SolveCone({{1, 1 + 1e-9L, 1.4L}, 0.01L});
    ASSERT_TRUE(slender.Cone && slender.Cone->LeastAttachedMach);
    EXPECT_TRUE(slender.Cone->Detached);
    const long double leastSlender = *slender.Cone->LeastAttachedMach;
    EXPECT_GT(leastSlender - 1, 1e-8L);
    EXPECT_LT(leastSlender - 1, 1e-7L);
    EXPECT_LT(Rel(Degrees(MaxConeAngle(leastSlender, 1.4L).ConeAngle), 0.01L), 1e-9L);
    // Beyond the largest cone of any Mach number (about 57.7 degrees at
    // gamma = 1.4) none carries it.
    const ConeAnswer blunt = SolveCone({{1, 3, 1.4L}, 70});
    ASSERT_TRUE(blunt.Cone);
    EXPECT_TRUE(blunt.Cone->Detached);
    EXPECT_FALSE(blunt.Cone->LeastAttachedMach);
}

// Close to M1 = 1 the largest cone follows the transonic similarity of
// slender bodies of revolution, theta c max ~ sqrt((M1^2 - 1)/(gamma + 1)),
// over six decades of M1 - 1 and for two gases, with the shock angles all
// within a few thousandths of a degree of 90 degrees.
TEST(ConicalFlow, LargestConeNearMachOneFollowsTransonicSimilarity)
{
    const auto similar = [](long double excess, long double gamma) {
        const long double mach = 1.0L + excess;
        return MaxConeAngle(mach, gamma).ConeAngle / std::sqrt((mach * mach - 1.0L) / (gamma + 1.0L));
    };
    const long double reference = similar(1e-10L, 1.4L);
    for (const long double gamma : {1.4L, 1.1L}) {
        for (const long double excess : {1e-6L, 1e-8L, 1e-12L, 1e-14L}) {
            SCOPED_TRACE("M - 1 = " + std::to_string(double(excess)) + ", gamma = " + std::to_string(double(gamma)));
            EXPECT_LT(Rel(similar(excess, gamma), reference), 1e-3L);
        }
    }
}

// The apple curve closes at both ends on the axis of the hodograph: at the
// Mach angle on the free stream, at 90 degrees on the state behind the
// normal shock (Prandtl's relation V1 V2 = a*^2), and it runs into both
// ends continuously; near 90 degrees the cone thins like the root of the
// distance.
TEST(ConicalFlow, AppleCurveEndsOnTheAxis)
{
    for (const long double mach : {1.5L, 2.0L, 1000.0L}) {
        SCOPED_TRACE(double(mach));
        const long double gamma = 1.4L;
        const long double v1 = std::sqrt(mach * mach * (gamma + 1) / (2 + (gamma - 1) * mach * mach));
        const long double mu = MachAngle(mach);
        const ConeOfShock machCone = ConeCarriedBy(mach, mu, gamma);
        EXPECT_EQ(machCone.ConeAngle, 0.0L);
        EXPECT_LT(Rel(machCone.SurfaceSpeed, v1), 1e-18L);
        const ConeOfShock normal = ConeCarriedBy(mach, kHalfPi, gamma);
        EXPECT_EQ(normal.ConeAngle, 0.0L);
        EXPECT_LT(Rel(normal.SurfaceSpeed * v1, 1.0L), 1e-18L);
        const ConeOfShock near1 = ConeCarriedBy(mach, kHalfPi - 1e-12L, gamma);
        const ConeOfShock near2 = ConeCarriedBy(mach, kHalfPi - 4e-12L, gamma);
        EXPECT_GT(near1.ConeAngle, 0.0L);
        EXPECT_LT(Rel(near2.ConeAngle / near1.ConeAngle, 2.0L), 1e-3L);
        EXPECT_LT(Rel(near1.SurfaceSpeed, normal.SurfaceSpeed), 1e-9L);
        // Slender cones: the shock's excess over the Mach angle goes like
        // theta c^4, so theta c closes in slowly.
        const ConeOfShock nearMu1 = ConeCarriedBy(mach, mu * (1 + 1e-9L), gamma);
        const ConeOfShock nearMu2 = ConeCarriedBy(mach, mu * (1 + 1e-13L), gamma);
        EXPECT_GT(nearMu2.ConeAngle, 0.0L);
        EXPECT_LT(nearMu2.ConeAngle, nearMu1.ConeAngle / 5);
        EXPECT_LT(nearMu1.ConeAngle, 1e-2L);
        EXPECT_LT(Rel(nearMu2.SurfaceSpeed, v1), Rel(nearMu1.SurfaceSpeed, v1) / 5);
    }
}

// The wedge of the same half-angle is the exact weak shock; its shock is
// stronger than the cone's, and it detaches first.
TEST(ConicalFlow, WedgeBesideIsTheExactWeakShock)
{
    const ConeFlow f = AttachedCone(2, 15, 1.4L);
    ASSERT_TRUE(f.Wedge && f.Shock && f.Surface);
    const std::optional<long double> beta = ShockAngleFor(2, Radians(15), 1.4L, ShockBranch::Weak);
    ASSERT_TRUE(beta);
    EXPECT_EQ(f.Wedge->ShockAngle, *beta);
    EXPECT_EQ(f.Wedge->PressureRatio, JumpAcross(2, *beta, 1.4L).PressureRatio);
    EXPECT_EQ(f.Wedge->Mach, JumpAcross(2, *beta, 1.4L).DownstreamMach);
    EXPECT_GT(f.Wedge->ShockAngle, f.Shock->ShockAngle);
    EXPECT_GT(f.Wedge->PressureRatio, f.Surface->PressureRatio);
    const ConeFlow past = AttachedCone(2, 30, 1.4L);
    EXPECT_FALSE(past.Wedge);
    EXPECT_TRUE(past.Surface);
}

// Across the range no NaN or infinity escapes, and the field behind the
// shock runs from the shock's ray inwards to the surface with V theta
// rising to 0 and Vr rising.
TEST(ConicalFlow, StaysFiniteOverTheRange)
{
    for (const long double gamma : {1.0001L, 1.4L, 10.0L}) {
        for (const long double mach : {1.05L, 2.0L, 10.0L, 1000.0L}) {
            SCOPED_TRACE("M = " + std::to_string(double(mach)) + ", gamma = " + std::to_string(double(gamma)));
            const MaxCone max = MaxConeAngle(mach, gamma);
            ASSERT_TRUE(std::isfinite(max.ConeAngle) && max.ConeAngle > 0 && max.ConeAngle < kHalfPi);
            for (const long double share : {0.001L, 0.3L, 0.9L, 0.999L}) {
                const ConeFlow f = AttachedCone(mach, Degrees(max.ConeAngle) * share, gamma);
                ASSERT_TRUE(f.Shock && f.Surface);
                for (const long double x : {f.Shock->ShockAngle, f.Shock->Mach, f.Shock->PressureRatio, f.Surface->Mach,
                                            f.Surface->PressureRatio, f.Surface->TemperatureRatio,
                                            f.Surface->DensityRatio, f.Surface->PressureCoefficient})
                    EXPECT_TRUE(std::isfinite(x) && x > 0) << double(share);
                EXPECT_GT(f.Surface->PressureRatio, f.Shock->PressureRatio);
            }
            const long double mu = MachAngle(mach);
            for (const long double share : {0.01L, 0.5L, 0.99L}) {
                const long double beta = mu + (kHalfPi - mu) * share;
                const std::vector<ConicalRay> rays = ConicalFieldBehind(mach, beta, gamma);
                ASSERT_GE(rays.size(), 2u);
                EXPECT_EQ(rays.front().Ray, beta);
                EXPECT_EQ(rays.back().NormalSpeed, 0.0L);
                for (std::size_t i = 1; i < rays.size(); ++i) {
                    EXPECT_LT(rays[i].Ray, rays[i - 1].Ray);
                    EXPECT_GT(rays[i].NormalSpeed, rays[i - 1].NormalSpeed);
                    EXPECT_GE(rays[i].RadialSpeed, rays[i - 1].RadialSpeed);
                }
                const ConeOfShock c = ConeCarriedBy(mach, beta, gamma);
                EXPECT_EQ(c.ConeAngle, rays.back().Ray);
                EXPECT_EQ(c.SurfaceSpeed, rays.back().RadialSpeed);
            }
        }
    }
}

// Inputs the solver accepts at the ends of its range never stop it: a
// cone below the precision of its shock angle (a millionth of a degree at
// M1 = 1000, gamma as the command line reads it, rounded from a double),
// and gases whose speeds over a* differ from 1 by less than the rounding.
// Every answer is finite, the cone at most the largest, and the Mach cone
// is the free stream exactly.
TEST(ConicalFlow, NeverFailsOnExtremeInputs)
{
    const struct {
        long double mach, gamma, coneAngle;
    } cases[] = {
        {1000, static_cast<double>(1.1), 1e-6L},
        {1000, static_cast<double>(1.4), 1e-6L},
        {1000, static_cast<double>(1.67), 1e-6L},
        {2, 1e10L, 10},
        {2, 1e20L, 10},
        {2, 1e20L, 1e-6L},
        {1000, 1e30L, 1},
        {2, 1e20L, 0},
        {1000, 1.4L, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("M = " + std::to_string(double(c.mach)) + ", gamma = " + std::to_string(double(c.gamma)) +
                     ", theta c = " + std::to_string(double(c.coneAngle)));
        ConeAnswer answer;
        ASSERT_NO_THROW(answer = SolveCone({{1, c.mach, c.gamma}, c.coneAngle}));
        ASSERT_TRUE(answer.Cone);
        const ConeFlow& f = *answer.Cone;
        EXPECT_TRUE(std::isfinite(f.MaxConeAngle) && f.MaxConeAngle >= 0 && f.MaxConeAngle < kHalfPi);
        EXPECT_EQ(f.Detached, f.ConeAngle > f.MaxConeAngle);
        if (f.Detached)
            continue;
        ASSERT_TRUE(f.Shock && f.Surface);
        EXPECT_GE(f.Shock->ShockAngle, MachAngle(c.mach));
        for (const long double x : {f.Shock->ShockAngle, f.Shock->PressureRatio, f.Surface->Mach,
                                    f.Surface->PressureRatio, f.Surface->PressureCoefficient})
            EXPECT_TRUE(std::isfinite(x));
        // A cone far below the rounding shows its pressure at the noise of
        // the surface speed, which M1 = 1000 lifts to some 1e-13 in Cp.
        EXPECT_GT(f.Surface->PressureCoefficient, -1e-11L);
        if (c.coneAngle == 0) {
            EXPECT_EQ(f.Surface->Mach, c.mach);
            EXPECT_EQ(f.Surface->PressureRatio, 1.0L);
            EXPECT_EQ(f.Surface->PressureCoefficient, 0.0L);
            EXPECT_EQ(f.Shock->Deflection, 0.0L);
        }
    }
}

// The solver of one stream, which a sweep uses, keeps the stream's own
// largest cone and answers the reference cones of its stream to 1e-12,
// whichever cone it solved before; a stream without cones has none.
TEST(ConicalFlow, StreamSolverKeepsItsStreamsLargestCone)
{
    for (const MaxConeReference& r : kMaxCones) {
        SCOPED_TRACE("M = " + std::to_string(r.mach) + ", gamma = " + std::to_string(r.gamma));
        const ConeStreamSolver solver({1, r.mach, r.gamma});
        for (const long double share : {1.001L, 0.5L}) {
            const ConeAnswer answer = solver.Solve(r.coneAngle * share);
            ASSERT_TRUE(answer.Cone);
            EXPECT_LT(Rel(Degrees(answer.Cone->MaxConeAngle), r.coneAngle), 1e-12L);
            EXPECT_EQ(answer.Cone->Detached, share > 1);
        }
    }
    for (const ConeReference& r : kCones) {
        const ConeStreamSolver solver({1, r.mach, r.gamma});
        (void)solver.Solve(r.coneAngle / 2);
        const ConeAnswer answer = solver.Solve(r.coneAngle);
        ASSERT_TRUE(answer.Cone && answer.Cone->Shock);
        EXPECT_LT(Rel(Degrees(answer.Cone->Shock->ShockAngle), r.shock[0]), 1e-12L) << r.mach << " " << r.gamma;
    }
    EXPECT_EQ(ConeStreamSolver({1, 1, 1.4L}).Solve(10).Reason, NoConeReason::NotSupersonic);
    EXPECT_EQ(ConeStreamSolver({1, 2, 1.4L}).Solve(90).Reason, NoConeReason::ConeAngleOutOfRange);
}

TEST(ConicalFlow, SaysWhyThereIsNoCone)
{
    const struct {
        FreeStream stream;
        long double coneAngle;
        NoConeReason reason;
    } cases[] = {
        {{0, 2, 1.4L}, 10, NoConeReason::SoundSpeedNotPositive},
        {{1, 2, 1.0L}, 10, NoConeReason::GammaNotAboveOne},
        {{1, 1, 1.4L}, 10, NoConeReason::NotSupersonic},
        {{1, 2, 1.4L}, -0.001L, NoConeReason::ConeAngleOutOfRange},
        {{1, 2, 1.4L}, 90, NoConeReason::ConeAngleOutOfRange},
        {{1, 2, 1.4L}, std::nanl(""), NoConeReason::ConeAngleOutOfRange},
    };
    for (const auto& c : cases) {
        const ConeAnswer answer = SolveCone({c.stream, c.coneAngle});
        EXPECT_FALSE(answer.Cone);
        EXPECT_EQ(answer.Reason, c.reason);
    }
}

}  // namespace
}  // namespace lambrika
