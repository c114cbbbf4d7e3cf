// The exact oblique-shock theory against values computed independently in
// 50-digit arithmetic (exact_shock_reference.py), against published tables
// and textbook examples, and against identities it must keep: the relation
// re-evaluated at the angles found, the two branches meeting at the maximum
// deflection, the Mach wave and the normal shock at zero deflection.
#include "core/exact_shock.h"

#include "core/constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

namespace lambrika {
namespace {

// The divisor is the second argument, so the reference belongs there. It must not be 0: the table
// with zeros tests for them before calling, and quantities that may vanish are compared by
// absolute difference instead.
long double Rel(long double got, long double want) { return std::fabs(got - want) / std::fabs(want); }

// One row of the main table, filled by position. The nineteen values fall into five angles
// followed by two blocks of seven, the weak shock first.
struct Reference {
    // Used as the ratio v1 / a, the Mach number: 680 / 340 and 2 / 1 describe the same flow.
    double a, v1;
    // The wedge angle in degrees, the unit SolveExactShock takes. ShockOnWedge and the other
    // functions called directly below work in radians.
    long double chi;
    double gamma;
    // mu, theta max, beta at max, sonic theta, sonic beta (degrees), then the
    // weak and the strong shock: beta (degrees), p2/p1, rho2/rho1, T2/T1,
    // V2/V1, M2, p02/p01.
    long double v[19];
};

// In the first row M = 2, so the leading value is arcsin(1/2) = 30 degrees; the weak shock starts
// with its angle 39.31 at index 5 and the strong one with 83.70 at index 12. The second row
// differs only in the wedge, so its first five values are the same: they depend on the Mach number
// and gamma alone.
const Reference kReference[] = {
    {340,
     680,
     10L,
     1.4,
     {30.0L, 22.97353176093793927278754L, 64.66897983057950606577992L, 22.70598675258587839276287L,
      61.485371643073047651227L, 39.31393184481887035429567L, 1.706578604000033340186704L, 1.458425612912901354278221L,
      1.170151284295877168154531L, 0.8873054122624033068061083L, 1.640522229001081193753217L,
      0.9846440225034327418956725L, 83.70008037574691478890957L, 4.443807205922838303948724L,
      2.648731701964875628434202L, 1.677711337326594530388996L, 0.3909742041896839118254107L,
      0.6036976431062597184572835L, 0.7265154780960797795575313L}},
    {340,
     680,
     20L,
     1.4,
     {30.0L, 22.97353176093793927278754L, 64.66897983057950606577992L, 22.70598675258587839276287L,
      61.485371643073047651227L, 53.4229405272286532545668L, 2.842862705036158233418112L, 2.04200572060596240707457L,
      1.392191352036243370870592L, 0.7139753566858562644047299L, 1.210218400826802919307659L,
      0.892913985289371552837395L, 74.27013704294902711936954L, 4.157016860601523964391811L,
      2.554106340439095165050248L, 1.627581747393830394856287L, 0.4642443491930858518683145L,
      0.7277885461988341984155691L, 0.7557565994305358130426371L}},
    {340,
     1020,
     20L,
     1.4,
     {19.471220634490691369246L, 34.07343977560598868034928L, 65.24084544615640774520848L, 34.0083452969919589582948L,
      63.7666029361403021154593L, 37.7636341483757693480368L, 3.771257463082659595012211L, 2.418065931407960764917842L,
      1.5596173016203820489062L, 0.8301213761250746647190832L, 1.994131665564559066551171L,
      0.7960182545969203767322702L, 82.1466710237223189696587L, 10.13729988361032067042561L,
      3.831111756462592864622496L, 2.646046507651466807413793L, 0.2924546425882261937482888L,
      0.5393628600677862289212174L, 0.3363807525760581260835322L}},
    {340,
     510,
     5L,
     1.4,
     {41.81031489577859806585792L, 12.11266888583858961664527L, 66.58887588801612612638374L,
      11.69333282236991988154582L, 62.256826342334687074523L, 47.88926391871754930168899L, 1.277980359707706854242162L,
      1.190973557201843648503451L, 1.073055192518533372558035L, 0.915235012298257998290951L,
      1.325295900335875557903787L, 0.9984974681251612738323646L, 83.98937785258077499604731L,
      2.429550790295422479838886L, 1.84794007762620201075091L, 1.314734617053349949634893L,
      0.5482606495832474033043836L, 0.7172313865083410719747828L, 0.9323793346523689481268626L}},
    {100,
     101,
     0.05L,
     1.4,
     {81.93069884060621780733466L, 0.05156226474687598761629282L, 85.35839020970272072412978L,
      0.04740940808415552982310021L, 84.31556476725053885720162L, 84.71055799814906172049811L,
      1.01333583902956088587976L, 1.009507486405646142611378L, 1.003792297407863315689416L,
      0.9906624698475648931940112L, 0.998677245896508345622026L, 0.9999997627569566838094613L,
      86.0366893299381574830622L, 1.017764512452632419627826L, 1.012656817153888736532837L, 1.005043856133906310776644L,
      0.9875614607662522010695365L, 0.9949310867285792244842971L, 0.9999994428877174458120962L}},
    {1,
     3000,
     30L,
     1.4,
     {0.01909859352470510929147276L, 45.58467840786208619937439L, 67.79234180292112655132017L,
      45.58467840786202603757136L, 67.7923405034261630358801L, 37.21351662357595214879089L, 3840556.734617116400866018L,
      5.999990886752172992314035L, 640093.7613250326462326934L, 0.8027408737413224458385493L,
      3.010057794755499791350005L, 1.830381446017394045493027e-14L, 82.78649256523599369282791L,
      10334445.26538261292973352L, 5.999996613269627022556698L, 1722408.516452641712485596L,
      0.2076220973405473645685392L, 0.474598920956641598661192L, 1.541028230575459541734289e-15L}},
    {1,
     3000,
     0.5L,
     1.4,
     {0.01909859352470510929147276L, 45.58467840786208619937439L, 67.79234180292112655132017L,
      45.58467840786202603757136L, 67.7923405034261630358801L, 0.6006116285315619744573197L,
      1153.593655114988919122617L, 5.969817013187668729653277L, 193.2376909655076972353404L,
      0.9999465992155765815540392L, 215.8003490208926667378991L, 0.00001150088923808398015125154L,
      89.89999566841488626615313L, 10499967.84576577798408897L, 5.999996666658364824707717L,
      1749995.613183169463610558L, 0.1666756444529149752600084L, 0.3779853064728140947531247L,
      1.481012107869878205202903e-15L}},
    {1,
     5,
     30L,
     1.1,
     {11.53695903281548769013737L, 56.784968566463150489701L, 74.07138887019894417968979L, 56.77859664503864255088588L,
      73.73748484453106740805486L, 36.5563972045144748404871L, 9.243602642098724465196367L, 6.451468688868255445280679L,
      1.432790437012921043927388L, 0.8085589962332145571229301L, 3.377461294870782569404623L,
      0.1769423748060357958610629L, 86.78308662696674713658772L, 26.06038249577576757364089L,
      11.65030973686846848811211L, 2.236883231808447858697245L, 0.1024373689297152531107037L,
      0.3424575636016183361074865L, 0.003714533951011035256328625L}},
    {1,
     2,
     15L,
     1.67,
     {30.0L, 19.30702867538083969217077L, 63.2575659679049187268249L, 19.06902379747015261504657L,
      59.9845256078014351303873L, 48.43274074061824882259512L, 2.550006981586215861427861L, 1.708007457200482420096807L,
      1.492971808077358564019552L, 0.7950538289870980859909423L, 1.301369804560615909347406L,
      0.9390987113849940927716382L, 75.99667276752444278487962L, 4.459822340845724636246291L,
      2.222966712632428120296761L, 2.006247918829347290780196L, 0.4990678483848982561253041L,
      0.7046886686326330544675902L, 0.7863441534758690673405836L}},
    {1,
     10,
     4L,
     10,
     {5.739170477266786312514909L, 5.624943970374694080480626L, 48.32354290204470232326253L,
      5.624719159014978319674744L, 48.07224479477880527568658L, 25.87007720590310444099866L,
      33.79737387225557656769895L, 1.208120770019245551771332L, 27.9751616816563621741585L, 0.969564436364590397219498L,
      1.833117800222496537643476L, 0.8343683834443203665132181L, 69.52829181901904051702902L,
      158.7597378923736834883377L, 1.219135454438278981305717L, 130.2232145857186970606739L,
      0.8442969269875528320161658L, 0.7398624779291025563831796L, 0.7097192457847725452411558L}},
    {1,
     100,
     45L,
     1.4,
     {0.5729673448571526490501274L, 45.57299736372064849557668L, 67.78883837641786714493253L,
      45.57299731498026340651246L, 67.78766859252527983385376L, 63.47812141616245870764894L,
      9340.195392682832588909709L, 5.996255160679885715508354L, 1557.671436987980683171296L,
      0.4708123633742103480501334L, 1.19291618399475253133927L, 6.261674160716384296823166e-8L,
      71.52665250284876803232846L, 10495.13785965672907724893L, 5.996667027852814755148981L,
      1750.161850059340509655997L, 0.3541455561917014242291894L, 0.8465306561524435181522068L,
      4.67966109872354996877508e-8L}},
    {1,
     20,
     1L,
     1.4,
     {2.865983982598861987093825L, 45.29318419699578418620712L, 67.70544529038021209001135L,
      45.29315359614661125221055L, 67.67605884872153865669945L, 3.529847651738782741473968L,
      1.602317386664681062189939L, 1.396140647666995253410741L, 1.147676195333339139899781L,
      0.9990765974430255166637125L, 18.65172891946719392868833L, 0.98942011885150562821228L,
      89.79695756826622376954424L, 466.4941395183512362688921L, 5.925925007163734099666205L,
      78.72089824869799282446886L, 0.1687861720973459187339003L, 0.3804712446182785381417383L,
      0.0001077782304017654064558327L}},
};

// Accuracy where the answer is well conditioned: 1e-12 relative, over Mach
// numbers from 1.01 to 3000 and gamma from 1.1 to 10.
TEST(ExactShock, MatchesHighPrecisionReference)
{
    // These label the first five values of a row, in the order of the struct.
    const char* names[] = {"mu", "theta max", "beta at max", "sonic theta", "sonic beta"};
    const char* jumpNames[] = {"beta", "p2/p1", "rho2/rho1", "T2/T1", "V2/V1", "M2", "p02/p01"};
    for (const Reference& r : kReference) {
        SCOPED_TRACE("M = " + std::to_string(r.v1 / r.a) + ", chi = " + std::to_string(double(r.chi)) +
                     ", gamma = " + std::to_string(r.gamma));
        const ExactAnswer answer = SolveExactShock({{r.a, r.v1, r.gamma}, r.chi});
        // Fatal, as are the next two lines' needs: a missing shock must stop the test before it is
        // dereferenced, and a detached one has neither a weak nor a strong branch to read.
        ASSERT_TRUE(answer.Shock);
        const ExactShock& s = *answer.Shock;
        ASSERT_FALSE(s.Detached);
        // All five are angles in radians, which is why one division by kOneDegree serves the whole
        // array.
        const long double top[] = {s.MachAngle, s.Max.Deflection, s.Max.ShockAngle, s.Sonic.Deflection,
                                   s.Sonic.ShockAngle};
        for (int k = 0; k < 5; ++k)
            EXPECT_LT(Rel(top[k] / kOneDegree, r.v[k]), 1e-12L) << names[k] << ": " << double(top[k] / kOneDegree);
        for (int b = 0; b < 2; ++b) {
            // Pass 0 takes the weak shock, pass 1 the strong one.
            const ShockJump& j = b == 0 ? *s.Weak : *s.Strong;
            // Only the angle needs converting; the other six are ratios or Mach numbers without a
            // unit. The order has to follow the table.
            const long double got[] = {j.ShockAngle / kOneDegree, j.PressureRatio, j.DensityRatio,
                                       j.TemperatureRatio,        j.SpeedRatio,    j.DownstreamMach,
                                       j.TotalPressureRatio};
            // The index skips the five common angles and, for the strong shock, the seven weak
            // values: its pressure ratio is at 5 + 7 + 1 = 13, which is 4.4438 in the first row.
            for (int k = 0; k < 7; ++k)
                EXPECT_LT(Rel(got[k], r.v[5 + 7 * b + k]), 1e-12L)
                    << (b == 0 ? "weak " : "strong ") << jumpNames[k] << ": " << double(got[k]);
        }
    }
}

// Like Reference without the five leading angles, so the strong block starts at index 7 rather
// than 12.
struct NearOneReference {
    double a, v1;
    long double chi;
    // The references belong to the stored double, not to the decimal written. 1.0000000000000002
    // is 1 + 2^-52, and at M = 1e6 the normal-like shock has T2/T1 - 1 = 1.1102e-4, half of 2^-52
    // times 1e12; a decimal 2e-16 would give 1.0e-4.
    double gamma;
    // The weak and the strong shock as in Reference; 0 stands for a value
    // below the long double range.
    long double v[14];
};

// gamma a hair above 1, which the command line accepts (exact_shock_reference.py,
// 80 digits).
const NearOneReference kGammaNearOne[] = {
    {1,
     2,
     1L,
     1.0000000000000002,
     {30.67343012258059245875145L, 1.040988101465018082805867L, 1.04098810146501807351816L, 1.000000000000000008922011L,
      0.9899037417683232332225554L, 1.979807483536646457613179L, 0.9999891956510074281000501L,
      89.66657636787923404736215L, 3.9998645426483556441539L, 3.999864542648353978939672L, 1.000000000000000416317655L,
      0.2500719515073765240943107L, 0.5001439030147529440792528L, 0.6134432372509460368144791L}},
    {1,
     3,
     20L,
     1.000000000001,
     {33.56058678576903432526469L, 2.750474246140951180417302L, 2.750474246137668334306978L,
      1.000000000001193556389388L, 0.8571982409167048086250403L, 2.571594722748579754218995L,
      0.8338706863277557595739323L, 87.33810672272783445966949L, 8.980588189746289900863967L,
      8.980588189706460878238709L, 1.000000000004435012694481L, 0.1205372654977693271768226L,
      0.3616117964925061050765096L, 0.1065060940681855364833301L}},
    {1,
     20,
     10L,
     1.000000000001,
     {10.77956831481298905773371L, 13.99224080788680543606021L, 13.99224080778940537649569L,
      1.000000000006961005095788L, 0.9824449442248874371887278L, 19.64889888442936070114411L,
      0.0132748585748226201127089L, 89.9746777381804052728513L, 399.999921869864244150693L, 399.9999217898576634194284L,
      1.000000000200016490936457L, 0.002538764869274932194824336L, 0.05077529738042069549259721L,
      5.542725467843459751912393e-85L}},
    {1,
     1000000,
     10L,
     1.0000000000000002,
     {10.00000000033504442612669L, 30153689609.04581801610937L, 30153588662.91068487061138L,
      1.000003347732048136299839L, 0.9848077530111926293555137L, 984806.1045790935055928167L, 0.0L,
      89.9999999999898960865559L, 1000000000000.000111022302L, 999888990022.120935814896L, 1.000111022302462515654042L,
      1.015539346886209717006063e-12L, 0.000001015482977821567509255844L, 0.0L}},
    {1,
     1000000,
     45L,
     1.000000000001,
     {45.00000000014324199559686L, 500000000002.7500666754386L, 399992888081.6634731868183L, 1.25002222514683538625625L,
      0.7071067811847797260167748L, 632449.9095402445062816177L, 0.0L, 89.99999999991405378391608L,
      1000000000000.500044450288L, 666646911567.4486352818759L, 1.500044450291170505806801L,
      2.121383205766388718758247e-12L, 0.000001732076470768060860738124L, 0.0L}},
};

// The total-pressure ratio has the exponent 1/(gamma - 1): as gamma nears 1
// it must not turn the rounding of the static ratios into a loss of total
// pressure. At M = 1e6 the strong shock stands within 1e-13 of normal, and
// V2/V1 and M2, down to 1e-12 and 1e-6, must keep their relative precision.
TEST(ExactShock, KeepsItsPrecisionAsGammaNearsOne)
{
    const char* jumpNames[] = {"beta", "p2/p1", "rho2/rho1", "T2/T1", "V2/V1", "M2", "p02/p01"};
    for (const NearOneReference& r : kGammaNearOne) {
        std::ostringstream trace;
        // Printed as gamma - 1 because the default six digits would show every gamma of this table
        // as 1. The subtraction is exact, since the two numbers are so close.
        trace << "M = " << r.v1 / r.a << ", chi = " << double(r.chi) << ", gamma - 1 = " << r.gamma - 1;
        SCOPED_TRACE(trace.str());
        const ExactAnswer answer = SolveExactShock({{r.a, r.v1, r.gamma}, r.chi});
        ASSERT_TRUE(answer.Shock);
        // Both branches are dereferenced below, and they exist only for an attached shock.
        ASSERT_FALSE(answer.Shock->Detached);
        for (int b = 0; b < 2; ++b) {
            const ShockJump& j = b == 0 ? *answer.Shock->Weak : *answer.Shock->Strong;
            const long double got[] = {j.ShockAngle / kOneDegree, j.PressureRatio, j.DensityRatio,
                                       j.TemperatureRatio,        j.SpeedRatio,    j.DownstreamMach,
                                       j.TotalPressureRatio};
            for (int k = 0; k < 7; ++k) {
                // No offset of 5 here, as the rows hold nothing but the two blocks: the strong
                // Mach number is at 7 + 5 = 12.
                const long double want = r.v[7 * b + k];
                // A reference of 0 demands an exact 0: the total pressure left is too small for
                // the type, so the result has to underflow cleanly and must not come out as NaN or
                // a small leftover.
                EXPECT_TRUE(want == 0 ? got[k] == 0 : Rel(got[k], want) < 1e-12L)
                    << (b == 0 ? "weak " : "strong ") << jumpNames[k] << ": " << double(got[k]) << ", want "
                    << double(want);
            }
        }
    }
}

// NACA Report 1135 (normal-shock table, oblique-shock charts) and the
// textbook examples, to the digits they print.
TEST(ExactShock, AgreesWithPublishedValues)
{
    // The shock is copied out of the temporary answer. The wedge of 10 degrees is well below the
    // maximum of 22.97 at M = 2, so the weak branch is there to read.
    const ExactShock m2 = *SolveExactShock({{340, 680, 1.4}, 10}).Shock;
    // The tolerances are absolute and amount to half a unit of the last digit printed: 0.005 for
    // an angle given as 39.31, 0.00005 for a ratio given as 1.7066.
    EXPECT_NEAR(double(m2.Weak->ShockAngle / kOneDegree), 39.31, 0.005);
    EXPECT_NEAR(double(m2.Weak->PressureRatio), 1.7066, 0.00005);
    EXPECT_NEAR(double(m2.Weak->DownstreamMach), 1.6405, 0.00005);
    EXPECT_NEAR(double(m2.Max.Deflection / kOneDegree), 22.97, 0.005);
    EXPECT_NEAR(double(m2.Max.ShockAngle / kOneDegree), 64.67, 0.005);

    // The speed of sound is 1 this time, so the second number is the Mach number itself.
    const ExactShock m3 = *SolveExactShock({{1, 3, 1.4}, 20}).Shock;
    EXPECT_NEAR(double(m3.Weak->ShockAngle / kOneDegree), 37.76, 0.005);
    EXPECT_NEAR(double(m3.Weak->PressureRatio), 3.771, 0.0005);
    EXPECT_NEAR(double(m3.Weak->DownstreamMach), 1.994, 0.0005);

    // The normal shock is the strong branch at zero deflection.
    const struct {
        // Downstream of a normal shock at gamma = 1.4. The pressure follows from 1 + 2 gamma /
        // (gamma + 1) (M^2 - 1): at M = 2 it is 1 + 2.8 / 2.4 * 3 = 4.5.
        double mach, p, rho, t, m2, p0;
    } normal[] = {
        {2, 4.5, 2.6667, 1.6875, 0.57735, 0.72087},
        {3, 10.333, 3.8571, 2.6790, 0.47519, 0.32834},
        {1.5, 2.4583, 1.8621, 1.3202, 0.70109, 0.92979},
    };
    for (const auto& n : normal) {
        SCOPED_TRACE(n.mach);
        // With no deflection both branches still exist; the weak one has become a wave of no
        // strength and the strong one stands square to the stream.
        const ShockJump j = *SolveExactShock({{1, n.mach, 1.4}, 0}).Shock->Strong;
        // Exact equality: the solver must return the constant itself here, not an angle that
        // rounds close to it. MachThroughInvertsTheCurves relies on the same equality to skip this
        // case.
        EXPECT_EQ(j.ShockAngle, kHalfPi);
        EXPECT_NEAR(double(j.PressureRatio), n.p, 0.0005);
        EXPECT_NEAR(double(j.DensityRatio), n.rho, 0.00005);
        EXPECT_NEAR(double(j.TemperatureRatio), n.t, 0.00005);
        EXPECT_NEAR(double(j.DownstreamMach), n.m2, 0.000005);
        // Five printed decimals allow the tightest bound of the list, 0.000005.
        EXPECT_NEAR(double(j.TotalPressureRatio), n.p0, 0.000005);
    }
}

// At zero deflection the relation has two limits with closed forms, so the tolerance can drop to a
// few dozen roundings of an 80-bit long double instead of the 1e-12 used against the tables.
TEST(ExactShock, ZeroDeflectionIsTheMachWaveAndTheNormalShock)
{
    for (double gamma : {1.1, 1.4, 1.67, 10.0})
        for (double mach : {1.01, 2.0, 3000.0}) {
            SCOPED_TRACE(std::to_string(mach) + " " + std::to_string(gamma));
            const ExactShock s = *SolveExactShock({{1, mach, gamma}, 0}).Shock;
            // Both must come from the same computation, or at least agree to the last digit; a
            // root found separately would probably miss by a rounding.
            EXPECT_EQ(s.Weak->ShockAngle, s.MachAngle);
            // The loop variable is a double. Widening it first keeps the quotient in long double;
            // 1 / mach in double would already be off by about 1e-16.
            EXPECT_LT(Rel(std::sin(s.MachAngle), 1 / static_cast<long double>(mach)), 1e-17L);
            // Nothing changes across a Mach wave, so each ratio must be 1. The Mach number is not
            // a ratio and is checked on its own against the value upstream.
            for (long double ratio : {s.Weak->PressureRatio, s.Weak->DensityRatio, s.Weak->TemperatureRatio,
                                      s.Weak->SpeedRatio, s.Weak->TotalPressureRatio})
                EXPECT_LT(std::fabs(ratio - 1), 1e-17L);
            EXPECT_LT(Rel(s.Weak->DownstreamMach, mach), 1e-17L);
            // Normal shock: M2^2 = (2 + (g-1) M^2) / (2 g M^2 - (g-1)), V2/V1 = rho1/rho2.
            const long double m = mach, g = gamma;
            EXPECT_EQ(s.Strong->ShockAngle, kHalfPi);
            // The pressure jump of a normal shock. At gamma = 1.4 and M = 2 it is 4.5.
            EXPECT_LT(Rel(s.Strong->PressureRatio, 1 + 2 * g / (g + 1) * (m * m - 1)), 1e-17L);
            EXPECT_LT(Rel(s.Strong->DownstreamMach, std::sqrt((2 + (g - 1) * m * m) / (2 * g * m * m - (g - 1)))),
                      1e-17L);
            // Conservation of mass across a normal shock: rho V is the same on both sides, so the
            // speeds are in the inverse ratio of the densities.
            EXPECT_LT(Rel(s.Strong->SpeedRatio, 1 / s.Strong->DensityRatio), 1e-17L);
        }
}

// A wedge a hair above zero: the weak shock is the Mach wave of linear
// theory, p2/p1 - 1 = gamma M^2 theta / sqrt(M^2 - 1), and the strong one the
// normal shock. At such a wedge the weak root and the spurious one below the
// Mach angle lie too close together for the cubic's trigonometric solution to
// tell apart. M theta = 1e-9 keeps linear theory right to 1e-8 up to M = 1e6.
TEST(ExactShock, VanishingWedgeIsTheLinearMachWaveAndTheNormalShock)
{
    // The Mach numbers run from weakly supersonic to 1e6, because the wedge shrinks with 1 / M and
    // both ends strain the root finding in different ways.
    for (long double gamma : {1.1L, 1.4L, 10.0L})
        for (long double mach : {1.2L, 1.5L, 2.0L, 30.0L, 3000.0L, 1e6L}) {
            SCOPED_TRACE(std::to_string(double(mach)) + " " + std::to_string(double(gamma)));
            // In radians. At M = 2 this is 5e-10, and the expected pressure rise for gamma = 1.4
            // is 1.4 * 4 * 5e-10 / 1.732 = 1.6e-9.
            const long double theta = 1e-9L / mach;
            const ExactShock s = ShockOnWedge(mach, theta, gamma);
            ASSERT_TRUE(s.Weak && s.Strong);
            const long double m2 = mach * mach;
            // Subtracting 1 leaves a number near 1e-9, so the rounding of the ratio itself, about
            // 1e-19, costs it around ten digits. The bound of 1e-6 leaves room for that and for
            // the error of linear theory.
            EXPECT_LT(Rel(s.Weak->PressureRatio - 1, gamma * m2 * theta / std::sqrt(m2 - 1)), 1e-6L);
            // Strictly greater: even the smallest wedge needs a real shock, steeper than the Mach
            // wave. Falling back to the Mach angle would fail here.
            EXPECT_GT(s.Weak->ShockAngle, s.MachAngle);
            EXPECT_LT(Rel(s.Strong->PressureRatio, 1 + 2 * gamma / (gamma + 1) * (m2 - 1)), 1e-15L);
            // Holds for a normal shock only, but at so small a deflection the strong shock differs
            // from one by less than the bound.
            EXPECT_LT(Rel(s.Strong->SpeedRatio, 1 / s.Strong->DensityRatio), 1e-15L);
            // Strictly less, for the same reason as on the weak side: the exact normal shock
            // belongs to zero deflection alone.
            EXPECT_LT(s.Strong->ShockAngle, kHalfPi);
        }
}

// Over the whole range the angles found satisfy the relation in its
// textbook tangent form, lie in their order, and the state behind agrees
// with formulas the solver does not use.
TEST(ExactShock, KeepsItsIdentitiesOverTheRange)
{
    // The wedge is set as a share of the maximum deflection, so each combination is attached by
    // construction, whatever gamma and the Mach number are.
    for (long double gamma : {1.1L, 1.4L, 1.67L, 10.0L})
        for (long double mach : {1.01L, 1.2L, 2.0L, 5.0L, 30.0L, 3000.0L})
            for (long double share : {0.001L, 0.2L, 0.5L, 0.9L, 0.999L}) {
                SCOPED_TRACE(std::to_string(double(mach)) + " " + std::to_string(double(gamma)) + " " +
                             std::to_string(double(share)));
                // In radians, and passed on as such to ShockOnWedge.
                const long double thetaMax = MaxDeflection(mach, gamma).Deflection;
                const long double theta = share * thetaMax;
                const ExactShock s = ShockOnWedge(mach, theta, gamma);
                ASSERT_TRUE(s.Weak && s.Strong);
                // The next four checks form one chain: Mach angle, weak shock, shock of maximum
                // deflection, strong shock, normal shock, each strictly steeper than the last. It
                // catches a solver that returns a wrong root or swaps the two.
                EXPECT_LT(s.MachAngle, s.Weak->ShockAngle);
                EXPECT_LT(s.Weak->ShockAngle, s.Max.ShockAngle);
                EXPECT_LT(s.Max.ShockAngle, s.Strong->ShockAngle);
                EXPECT_LT(s.Strong->ShockAngle, kHalfPi);
                // The sonic point sits on the weak branch a little before the maximum, so both its
                // angles are smaller. Between the two even the weak shock leaves subsonic flow.
                EXPECT_LT(s.Sonic.Deflection, s.Max.Deflection);
                EXPECT_LT(s.Sonic.ShockAngle, s.Max.ShockAngle);
                // Near the maximum the roots carry the square root of the
                // deflection's rounding error.
                const long double tol = share > 0.99L ? 1e-12L : 1e-15L;
                // The dereference followed by the address turns each optional into a plain pointer
                // to its value, so one loop body can serve both branches.
                for (const ShockJump* j : {&*s.Weak, &*s.Strong}) {
                    const long double b = j->ShockAngle;
                    // The relation solved for the deflection: the angle found goes in and the
                    // wedge has to come out.
                    const long double tanTheta = 2 / std::tan(b) * (mach * mach * std::sin(b) * std::sin(b) - 1) /
                                                 (mach * mach * (gamma + std::cos(2 * b)) + 2);
                    // (the tangent form itself loses digits to M^2 sin^2 beta - 1 at tiny theta)
                    EXPECT_LT(Rel(tanTheta, std::tan(theta)), 1e-12L);
                    // A shock changes only the velocity normal to itself. The tangential part
                    // stays, V1 cos(beta) = V2 cos(beta - theta), which gives the speed ratio
                    // without any density.
                    EXPECT_LT(Rel(j->SpeedRatio, std::cos(b) / std::cos(b - theta)), tol);
                    // The square of the normal Mach number M sin(beta), which is all a shock
                    // responds to.
                    const long double mn2 = mach * std::sin(b) * mach * std::sin(b);
                    // The normal Mach number behind the shock, from the normal-shock formula.
                    // Dividing it by sin(beta - theta) gives the full Mach number of the turned
                    // stream.
                    const long double m2n = std::sqrt(((gamma - 1) * mn2 + 2) / (2 * gamma * mn2 - (gamma - 1)));
                    EXPECT_LT(Rel(j->DownstreamMach, m2n / std::sin(b - theta)), tol);
                    // Total pressure from the static one and the two Mach numbers.
                    const long double e = gamma / (gamma - 1);
                    // The static pressure ratio times the quotient of the two isentropic factors
                    // (1 + (gamma - 1)/2 M^2)^e, behind over ahead.
                    const long double p0 =
                        j->PressureRatio * std::pow((1 + (gamma - 1) / 2 * j->DownstreamMach * j->DownstreamMach) /
                                                        (1 + (gamma - 1) / 2 * mach * mach),
                                                    e);
                    // Looser than tol because the power magnifies rounding: at gamma = 1.1 the
                    // exponent is 11, so a relative error in the base grows elevenfold.
                    EXPECT_LT(Rel(j->TotalPressureRatio, p0), 1e-13L);
                    // A shock cannot raise the total pressure. Equality is allowed because the
                    // loss of a very weak shock can be lost in rounding.
                    EXPECT_LE(j->TotalPressureRatio, 1.0L);
                }
                // The weak shock always leaves the faster stream. It may be subsonic too near the
                // maximum, so only the strong one is held to a Mach number below 1.
                EXPECT_GT(s.Weak->DownstreamMach, s.Strong->DownstreamMach);
                EXPECT_LT(s.Strong->DownstreamMach, 1.0L);
            }
}

// The two special points are tested by what defines them: the deflection falls to either side of
// the first, and the Mach number behind the second is 1.
TEST(ExactShock, MaximumAndSonicPointsAreWhatTheyClaim)
{
    for (long double gamma : {1.1L, 1.4L, 1.67L, 10.0L})
        for (long double mach : {1.01L, 2.0L, 3000.0L}) {
            SCOPED_TRACE(std::to_string(double(mach)) + " " + std::to_string(double(gamma)));
            const DeflectionPoint max = MaxDeflection(mach, gamma);
            // A millionth of the distance from the Mach angle to the maximum, so that the step
            // stays inside the branch even at M = 1.01, where that distance is short. The curve is
            // flat at its top and drops only with the square of the step, roughly a part in 1e12,
            // still far above the rounding.
            const long double step = 1e-6L * (max.ShockAngle - MachAngle(mach));
            EXPECT_LT(DeflectionOf(mach, max.ShockAngle - step, gamma), max.Deflection);
            // Both sides are needed: on a slope one of the two would be higher.
            EXPECT_LT(DeflectionOf(mach, max.ShockAngle + step, gamma), max.Deflection);
            const DeflectionPoint sonic = SonicDeflection(mach, gamma);
            // The first check goes through the solver's own jump; the one below repeats it with
            // the normal-shock formula, so an error shared by SonicDeflection and JumpAcross would
            // still show.
            EXPECT_LT(std::fabs(JumpAcross(mach, sonic.ShockAngle, gamma).DownstreamMach - 1), 1e-14L);
            const long double n2 = std::pow(mach * std::sin(sonic.ShockAngle), 2);
            const long double m2n = std::sqrt(((gamma - 1) * n2 + 2) / (2 * gamma * n2 - (gamma - 1)));
            EXPECT_LT(std::fabs(m2n / std::sin(sonic.ShockAngle - sonic.Deflection) - 1), 1e-14L)
                << "M2 = 1 from the normal component";
        }
    // As M grows without bound the maximum tends to arcsin(1/gamma).
    EXPECT_LT(Rel(MaxDeflection(1e7L, 1.4L).Deflection, std::asin(1 / 1.4L)), 1e-12L);
    // arcsin(1 / 1.4) = 45.5847 degrees. The table above approaches it from below: 45.58468 at M =
    // 3000.
    EXPECT_LT(Rel(LimitMaxDeflection(1.4L) / kOneDegree, 45.58469140280702873576L), 1e-15L);
}

// Near M = 1 the maximum and the sonic deflection follow the weak-shock laws
// theta max = 4 (M^2 - 1)^(3/2) / (3 sqrt(3) (gamma + 1)) and
// theta sonic = (M^2 - 1)^(3/2) / (sqrt(2) (gamma + 1)), to a part in M - 1.
// M sin(beta) - 1 is then far below the rounding of sin(beta) itself.
TEST(ExactShock, MaximumAndSonicPointsNearMachOneFollowTheWeakShockLaws)
{
    // About 2.8e-17, too small to add to 1 in a double but held exactly by a long double with a
    // 64-bit significand.
    const long double above = std::ldexp(1.0L, -55);
    const long double mach = 1 + above;
    // M^2 - 1 written as (M - 1)(M + 1), which keeps full precision. Squaring the Mach number and
    // subtracting 1 would round away most of the digits.
    const long double excess = std::pow(above * (2 + above), 1.5L);
    for (long double gamma : {1.1L, 1.4L, 10.0L}) {
        SCOPED_TRACE(double(gamma));
        // The two laws differ only in their constant, 4 / (3 sqrt(3)) = 0.770 against 1 / sqrt(2)
        // = 0.707, so the sonic point stays below the maximum in this limit as well.
        EXPECT_LT(Rel(MaxDeflection(mach, gamma).Deflection, 4 * excess / (3 * std::sqrt(3.0L) * (gamma + 1))), 1e-15L);
        EXPECT_LT(Rel(SonicDeflection(mach, gamma).Deflection, excess / (std::sqrt(2.0L) * (gamma + 1))), 1e-15L);
    }
}

// Walks across the boundary at the maximum deflection in three steps: exactly on it, just below
// and just above.
TEST(ExactShock, JustBelowAndJustAboveTheMaximum)
{
    for (long double gamma : {1.1L, 1.4L, 10.0L})
        for (long double mach : {1.01L, 2.0L, 3000.0L}) {
            SCOPED_TRACE(std::to_string(double(mach)) + " " + std::to_string(double(gamma)));
            const DeflectionPoint max = MaxDeflection(mach, gamma);

            // The boundary itself belongs to the attached side. Passing back the value from
            // MaxDeflection has to be recognised as equal to the maximum, not pushed over it by a
            // rounding.
            const ExactShock at = ShockOnWedge(mach, max.Deflection, gamma);
            EXPECT_FALSE(at.Detached);
            EXPECT_EQ(at.Weak->ShockAngle, at.Strong->ShockAngle) << "the branches meet";

            // 1e-10 below: the roots stand sqrt(2e-10 theta / |theta''|) either
            // side of beta*, known only to about 1e-9 of that distance.
            const long double below = max.Deflection * (1 - 1e-10L);
            const ExactShock b = ShockOnWedge(mach, below, gamma);
            EXPECT_FALSE(b.Detached);
            // Distances of the two roots from the maximum, each taken so that it is positive when
            // the root lies on its proper side.
            const long double dw = max.ShockAngle - b.Weak->ShockAngle;
            const long double ds = b.Strong->ShockAngle - max.ShockAngle;
            EXPECT_GT(dw, 0);
            EXPECT_GT(ds, 0);
            // Near its top the curve is close to a parabola, so the roots stand almost equally far
            // from it. Two roots drawn from different approximations would upset the ratio.
            EXPECT_LT(std::fabs(dw / ds - 1), 1e-3L) << "nearly symmetric about beta*";
            // This can be tight although the angles themselves are poorly determined: the curve is
            // almost level here, so an error in the angle hardly moves the deflection.
            EXPECT_LT(Rel(DeflectionOf(mach, b.Weak->ShockAngle, gamma), below), 1e-16L);
            EXPECT_LT(Rel(DeflectionOf(mach, b.Strong->ShockAngle, gamma), below), 1e-16L);

            const long double above = max.Deflection * (1 + 1e-12L);
            // A part in 1e12 beyond the maximum is enough to detach the shock, and both branches
            // must then be empty instead of holding the point of the maximum.
            const ExactShock d = ShockOnWedge(mach, above, gamma);
            EXPECT_TRUE(d.Detached);
            EXPECT_FALSE(d.Weak);
            EXPECT_FALSE(d.Strong);
            // The maximum is still reported for a detached shock, so a caller can tell how far the
            // wedge is beyond it.
            EXPECT_LT(Rel(d.Max.Deflection, max.Deflection), 1e-18L);
            // Fatal, since the next two lines dereference it. It exists here because the wedge is
            // only a hair over the maximum at this Mach number.
            ASSERT_TRUE(d.LeastAttachedMach);
            // The maximum deflection grows with the Mach number, so a wedge too steep for this
            // stream needs a faster one.
            EXPECT_GT(*d.LeastAttachedMach, mach);
            // Puts the Mach number found back into the curve: its own maximum has to be the wedge
            // again.
            EXPECT_LT(Rel(MaxDeflection(*d.LeastAttachedMach, gamma).Deflection, above), 1e-15L);
        }
}

// With gamma near 1 and a high Mach number beta* stands within 1e-6 of
// normal (at M = 1e6), and the two shocks just below the maximum within 1e-8
// of it. The curve is lopsided there: the roots are a per cent apart in their
// distances from beta*.
TEST(ExactShock, JustBelowTheMaximumWithGammaNearOne)
{
    for (long double mach : {30.0L, 1e6L}) {
        SCOPED_TRACE(double(mach));
        // The literal is a long double, so gamma - 1 keeps about seven significant digits.
        const long double gamma = 1 + 1e-12L;
        const DeflectionPoint max = MaxDeflection(mach, gamma);
        const long double below = max.Deflection * (1 - 1e-10L);
        const ExactShock b = ShockOnWedge(mach, below, gamma);
        // The wedge lies below the maximum, so both shocks must be found even though they almost
        // coincide.
        ASSERT_TRUE(b.Weak && b.Strong);
        const long double dw = max.ShockAngle - b.Weak->ShockAngle;
        const long double ds = b.Strong->ShockAngle - max.ShockAngle;
        EXPECT_GT(dw, 0);
        EXPECT_GT(ds, 0);
        // Much wider than the 1e-3 allowed at ordinary gamma, because the curve is no longer
        // symmetric about its top here.
        EXPECT_LT(std::fabs(dw / ds - 1), 0.05L);
        // beta* itself would be 1e-10 off.
        EXPECT_LT(Rel(DeflectionOf(mach, b.Weak->ShockAngle, gamma), below), 1e-12L);
        // The bound is a hundred times smaller than the 1e-10 by which the wedge was lowered, so a
        // solver that gave up and returned the point of the maximum would be caught on either
        // branch.
        EXPECT_LT(Rel(DeflectionOf(mach, b.Strong->ShockAngle, gamma), below), 1e-12L);
    }
}

// The least attached Mach number is where theta max first reaches the wedge:
// one unit of the last place below it, theta max falls short.
TEST(ExactShock, LeastAttachedMachIsTheLeast)
{
    // The shares run from wedges that need a Mach number barely above 1 to ones close to the
    // limit, where it becomes large.
    for (long double gamma : {1.1L, 1.4L, 1.67L, 5.0L})
        for (long double share : {1e-6L, 0.01L, 0.5L, 0.9L, 0.999L}) {
            SCOPED_TRACE(std::to_string(double(gamma)) + " " + std::to_string(double(share)));
            // Staying below the limiting deflection guarantees that a finite Mach number exists
            // for each wedge.
            const long double theta = share * LimitMaxDeflection(gamma);
            const std::optional<long double> mach = LeastAttachedMach(theta, gamma);
            ASSERT_TRUE(mach);
            // Not an approximate check: the value returned must lie on the attached side, so that
            // a wedge solved at exactly this Mach number has a shock.
            EXPECT_GE(MaxDeflection(*mach, gamma).Deflection, theta);
            // nextafter moves one representable number towards 1, that is downwards. Together with
            // the line above it pins the result to a single value of the type.
            EXPECT_LT(MaxDeflection(std::nextafter(*mach, 1.0L), gamma).Deflection, theta);
        }
}

// Follows a detached wedge through the degree-based entry point, then tries wedges no stream can
// carry and the edge between the two cases.
TEST(ExactShock, DetachedGivesTheLeastAttachedMach)
{
    // 30 degrees is past the 22.97 that M = 2 allows but below the limit of 45.58, so a faster
    // stream would hold the shock and its Mach number is reported. The optional Shock is filled
    // all the same: detachment is a result here, not a refusal.
    const ExactShock s = *SolveExactShock({{340, 680, 1.4}, 30}).Shock;
    EXPECT_TRUE(s.Detached);
    EXPECT_NEAR(double(s.Max.Deflection / kOneDegree), 22.97, 0.005);
    ASSERT_TRUE(s.LeastAttachedMach);
    EXPECT_LT(Rel(*s.LeastAttachedMach, 2.5192034260416049109L), 1e-12L);  // 30-digit reference
    EXPECT_LT(Rel(MaxDeflection(*s.LeastAttachedMach, 1.4L).Deflection, 30 * kOneDegree), 1e-15L);
    // Slightly below that Mach number the wedge is out of reach again, so the value is the least
    // one and not just one that works.
    EXPECT_LT(MaxDeflection(*s.LeastAttachedMach * (1 - 1e-12L), 1.4L).Deflection, 30 * kOneDegree);

    // Beyond arcsin(1/gamma) no Mach number carries the wedge.
    for (long double chi : {46.0L, 90.0L, 180.0L}) {
        // The limit for gamma = 1.4 is 45.58 degrees, so 46 is already too steep. The blunt angles
        // of 90 and 180 degrees must give the same plain answer.
        const ExactShock steep = *SolveExactShock({{340, 680, 1.4}, chi}).Shock;
        EXPECT_TRUE(steep.Detached);
        EXPECT_FALSE(steep.LeastAttachedMach);
    }
    EXPECT_TRUE(LeastAttachedMach(45.5L * kOneDegree, 1.4L));
    // The limit is only approached as the Mach number grows without bound, so at the limit itself
    // the answer is none. Half a tenth of a degree lower, in the line above, there still is one.
    EXPECT_FALSE(LeastAttachedMach(LimitMaxDeflection(1.4L), 1.4L));
    // A hair below the limit: a finite Mach number or none, never an endless search.
    const auto hair = LeastAttachedMach(LimitMaxDeflection(1.4L) * (1 - 1e-19L), 1.4L);
    // Either outcome is accepted because so near the limit rounding decides it; only an infinite
    // or undefined number fails.
    EXPECT_TRUE(!hair || std::isfinite(*hair));
}

// A round trip: from the Mach number to a shock angle on each branch, then back from the
// deflection and that angle to the Mach number.
TEST(ExactShock, MachThroughInvertsTheCurves)
{
    for (long double gamma : {1.1L, 1.4L, 10.0L})
        for (long double mach : {1.01L, 2.0L, 30.0L, 3000.0L})
            for (long double share : {0.0L, 0.3L, 0.95L}) {
                // A share of 0 gives a deflection of exactly 0, where the weak branch is the Mach
                // wave and can still be inverted as M = 1 / sin(beta).
                const long double theta = share * MaxDeflection(mach, gamma).Deflection;
                for (ShockBranch branch : {ShockBranch::Weak, ShockBranch::Strong}) {
                    const long double beta = *ShockAngleFor(mach, theta, gamma, branch);
                    // Comes up on the strong branch at zero deflection. The angle is then the same
                    // for all Mach numbers and holds no information to invert.
                    if (beta == kHalfPi)
                        continue;  // the normal shock stands at every Mach number
                    // The deflection comes first and the shock angle second, both in radians.
                    const auto m = MachThrough(theta, beta, gamma);
                    ASSERT_TRUE(m) << double(mach) << " " << double(share);
                    // Wider than elsewhere because the inversion magnifies rounding: at high Mach
                    // numbers the shock angle hardly changes with M, so a tiny error in the angle
                    // becomes a larger one in the result.
                    EXPECT_LT(Rel(*m, mach), 1e-9L) << double(mach) << " " << double(share);
                }
            }
    // The shock would lie inside the wedge, so no stream fits.
    EXPECT_FALSE(MachThrough(40 * kOneDegree, 30 * kOneDegree, 1.4L)) << "beta below theta";
    // At 89.99 degrees even an unlimited Mach number turns the stream by only 2 cot(beta) / (gamma
    // - 1) = 0.00087 radians, about 0.05 degrees, far short of the 10 asked for.
    EXPECT_FALSE(MachThrough(10 * kOneDegree, 89.99L * kOneDegree, 1.4L)) << "right of the M = 1 curve";
}

}  // namespace
}  // namespace lambrika
