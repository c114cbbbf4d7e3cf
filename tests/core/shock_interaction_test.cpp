// The shock interactions (reflection from a wall with its criteria and
// three-shock theory, shocks of opposite families crossing, shocks of one
// family merging) against textbook values, against values computed
// independently in 50-digit arithmetic (interaction_reference.py, which
// seeks three-shock theory along the slip line's direction rather than the
// reflected shock's angle, and takes theta max from d theta / d beta = 0
// rather than its closed form), against the jump conditions the answers
// must meet, and at the edges where each part of an answer stops.
#include "core/shock_intersection.h"
#include "core/shock_merging.h"
#include "core/shock_reflection.h"

#include "core/constants.h"
#include "core/exact_shock.h"
#include "core/prandtl_meyer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace lambrika {
namespace {

// Relative error against the reference. The reference must not be 0, because the division then
// gives infinity or NaN and the comparisons built on it fail; Near takes over in that case.
long double Rel(long double got, long double want) { return std::fabs(got - want) / std::fabs(want); }

// Relative, or absolute where the reference is 0.
bool Near(long double got, long double want, long double tolerance)
{
    // A relative error has no meaning against a reference of 0, such as the slip line angle of two
    // equal wedges, so there the tolerance is read as an absolute bound.
    return want == 0 ? std::fabs(got) < tolerance : Rel(got, want) < tolerance;
}

// The solvers take wedge angles and turns in degrees but answer in radians, while the reference
// tables are in degrees. Answers therefore pass through here before they are compared with a
// table.
long double Deg(long double radians) { return radians / kOneDegree; }

// Labels a row for SCOPED_TRACE, so that a failure inside a loop tells which stream it came from.
// A negative second angle means there is only one; 0 is a real wedge angle and is printed.
std::string Case(double mach, double gamma, long double first, long double second = -1)
{
    std::string s = "M1 = " + std::to_string(mach) + ", gamma = " + std::to_string(gamma) +
                    ", angles = " + std::to_string(double(first));
    if (second >= 0)
        s += " / " + std::to_string(double(second));
    return s;
}

// Tables printed by interaction_reference.py; degrees, -1 where an angle or a
// state does not exist.

// The M1 at gamma = 1.4 below which theta N does not exist.
constexpr long double kVonNeumannLimit = 2.202026330028201433246733L;

// The Mach number and gamma are doubles, so each row's reference belongs to the double nearest the
// printed literal. The solvers receive that same double widened, not a long double literal.
struct CriteriaReference {
    double mach, gamma;
    long double detachment, vonNeumann;
};

// At gamma = 1.4 the rows at 1.05, 1.5 and 2 lie below the limit of 2.202 and have no theta N,
// while 2.5 lies above it and has one. The limit moves with gamma: at gamma = 10 even M1 = 20 has
// none.
const CriteriaReference kCriteria[] = {
    {1.05, 1.4, 0.260925345848506698372663L, -1.0L},
    {1.5, 1.4, 6.159732399209158306949914L, -1.0L},
    {2, 1.4, 12.89930203695505054161444L, -1.0L},
    {2.5, 1.4, 17.94514965461004023974666L, 17.5699647773877100971739L},
    {3, 1.4, 21.45780404690411780960983L, 19.65557404510956442893838L},
    {5, 1.4, 27.76973315736125014246646L, 20.86215385405264414867136L},
    {10, 1.4, 30.90614832778537599597818L, 19.51967636671571853184664L},
    {100, 1.4, 32.00632835640552158034637L, 17.98565238532539772314796L},
    {3, 1.67, 17.30411786772265146254476L, 16.88192250751888541539403L},
    {3, 1.05, 31.97828045451736275197453L, 23.54272442775681460484115L},
    {4, 1.0001, 43.96224889880727359219834L, 23.46246992876263832005658L},
    {20, 10, 3.622272026626489740223211L, -1.0L},
    {2, 3, 5.904574895443555373721614L, -1.0L},
};

// Which arrays are filled tells the regime. A regular reflection has no threeShock values, a Mach
// reflection has no regular ones, and a dual one has both. Pressure, temperature, density and
// stagnation pressure are all relative to region 1, not to the region just ahead of the shock.
struct ReflectionReference {
    double mach, gamma;
    long double theta, detachment, vonNeumann;
    long double incident[6];    // beta1, then region 2: M, p, T, rho, p0
    long double regular[7];     // beta2, Phi, then region 3: M, p, T, rho, p0
    long double threeShock[6];  // delta, stem, reflected beta, p3/p1, M behind reflected and stem
};

// Phi is beta2 less the wedge angle, because the reflected shock's angle is measured from the flow
// of region 2, which runs along the wedge: 45.334 - 16 = 29.334 degrees in the first row. In the
// row with theta = 0, region 2 keeps the Mach number 2.7999999999999998, the exact value of the
// double 2.8.
const ReflectionReference kReflections[] = {
    {2.8,
     1.4,
     16L,
     20.207093377947427300759L,
     19.02680389885358719470888L,
     {34.92263040112630927320637L, 2.058526792030172924583384L, 2.830893893824572860367786L,
      1.389981569821550972658654L, 2.036641316178033585210022L, 0.8941120443203516687302159L},
     {45.3342494132375013330207L, 29.3342494132375013330207L, 1.457847510395876727963457L, 6.607497448853549226471911L,
      1.802024491091912995205066L, 3.666707906311430436746895L, 0.841152213634543146742887L},
     {-1.0L, -1.0L, -1.0L, -1.0L, -1.0L, -1.0L}},
    {3,
     1.4,
     20L,
     21.45780404690411780960983L,
     19.65557404510956442893838L,
     {37.7636341483757693480368L, 1.994131665564559066551171L, 3.771257463082659595012211L, 1.5596173016203820489062L,
      2.418065931407960764917842L, 0.7960182545969203767322702L},
     {53.63347738822015838404848L, 33.63347738822015838404848L, 1.203717573308361336924973L,
      10.71612355236283732830895L, 2.170900751387680977529451L, 4.93625677982417560763483L,
      0.7108824961262590644997018L},
     {0.6582068921304649279136124L, 89.76960252959462950599134L, 52.32896032570060252100829L,
      10.33316354919829019520919L, 1.239862864355328931928505L, 0.475249552459087591979873L}},
    {3,
     1.4,
     22L,
     21.45780404690411780960983L,
     19.65557404510956442893838L,
     {40.19200211645195149479224L, 1.885807352952914237059599L, 4.206352283951341370475304L,
      1.636227120791213819817146L, 2.570763086922381587604127L, 0.7506769625965693244779964L},
     {-1.0L, -1.0L, -1.0L, -1.0L, -1.0L, -1.0L, -1.0L},
     {4.509590634962829584870417L, 88.41351639036840354688028L, 52.64230746094943486183832L,
      10.32528503216413803759524L, 1.218345847911447345917284L, 0.4779617582811792215717923L}},
    {2,
     1.4,
     14L,
     12.89930203695505054161444L,
     -1.0L,
     {44.02856073194368617635077L, 1.48660486266107639799865L, 2.087559365141502934627049L, 1.248267332527766195973634L,
      1.672365614915319193634144L, 0.9606434300025671444491814L},
     {-1.0L, -1.0L, -1.0L, -1.0L, -1.0L, -1.0L, -1.0L},
     {2.786345157442076077533586L, 88.3222481597133975173938L, 71.5607557152921656744408L, 4.495999697521159247779306L,
      0.8462445648433393837635898L, 0.5792543030797375899370774L}},
    {5,
     1.4,
     30L,
     27.76973315736125014246646L,
     20.86215385405264414867136L,
     {42.34426479801514330435343L, 2.135641250230354389783922L, 13.06668857901612731978277L,
      3.137759059962833275336003L, 4.164337773968821594362875L, 0.2387794611436917261556799L},
     {-1.0L, -1.0L, -1.0L, -1.0L, -1.0L, -1.0L, -1.0L},
     {15.42884055846423863298047L, 85.95030106046620915380344L, 41.91835761387081123392379L,
      28.85453326821544237579132L, 1.58627555702108879091995L, 0.440625338313191862135578L}},
    {10,
     1.4,
     35L,
     30.90614832778537599597818L,
     19.51967636671571853184664L,
     {45.576865426711807342277L, 2.160734698048144024702133L, 59.34121074258446654943777L, 10.85970106160696017476628L,
      5.46435029895781249415353L, 0.01406027634126844653716859L},
     {-1.0L, -1.0L, -1.0L, -1.0L, -1.0L, -1.0L, -1.0L},
     {23.00076063198595032982203L, 84.58991718743796899011807L, 38.51731455556013681175317L,
      115.4629056555028809296932L, 1.710697211756871444027451L, 0.4407444177647227555798953L}},
    {1.5,
     1.3,
     4L,
     6.564481595770079396916836L,
     -1.0L,
     {46.31179534619081880509666L, 1.371884934058267446657132L, 1.199517310803702799783683L,
      1.043039318721535527745444L, 1.150021182589707187706781L, 0.9993176846395167190047554L},
     {52.35165970181916006881366L, 48.35165970181916006881366L, 1.234190714209978862387629L, 1.44343267345936688604875L,
      1.088740261530884736990082L, 1.325782396831496660341452L, 0.9985994067188187554768191L},
     {-1.0L, -1.0L, -1.0L, -1.0L, -1.0L, -1.0L}},
    {4,
     1.67,
     25L,
     20.43306251711230715824829L,
     18.60786980334368128059605L,
     {43.26015566176870103541418L, 1.712659609906014711362079L, 9.149152690706710026602365L,
      3.207871617085025973413858L, 2.852094404894074638261319L, 0.5007444757798973326576082L},
     {-1.0L, -1.0L, -1.0L, -1.0L, -1.0L, -1.0L, -1.0L},
     {12.49674758114000454139756L, 84.4509691229880996201479L, 53.82171820133476366727481L, 19.57689662487167164659383L,
      1.147691581815301880837299L, 0.516778727492216864417578L}},
    {3,
     1.05,
     20L,
     31.97828045451736275197453L,
     23.54272442775681460484115L,
     {34.04488588318743823686225L, 2.487820602886292063005002L, 2.8652196439285617017738L, 1.060852873029385607830653L,
      2.700864292092269389444887L, 0.8287043630854511517967486L},
     {38.89282462380610062288888L, 18.89282462380610062288888L, 1.997242402754952975229604L,
      7.091465591581148357485756L, 1.113915419312991313365323L, 6.366251394522232546904373L,
      0.7359350216652732162158591L},
     {-1.0L, -1.0L, -1.0L, -1.0L, -1.0L, -1.0L}},
    {6,
     10,
     4.5L,
     3.328832743546186563263757L,
     -1.0L,
     {32.77150240656693199534397L, 1.462660071483875243623523L, 18.35966843355072173396205L,
      15.33802198988774544834741L, 1.197003658337113313980533L, 0.8837782861821523575977455L},
     {-1.0L, -1.0L, -1.0L, -1.0L, -1.0L, -1.0L, -1.0L},
     {4.028102851532050924233994L, 68.65379173340440238897958L, 85.55170025474767140331071L, 55.9637786463966050154984L,
      0.7969359036771829933219833L, 0.7505095471965628313277333L}},
    {2.8,
     1.4,
     0L,
     20.207093377947427300759L,
     19.02680389885358719470888L,
     {20.92483242763831768987865L, 2.799999999999999822364316L, 1.0L, 1.0L, 1.0L, 1.0L},
     {20.92483242763831768987865L, 20.92483242763831768987865L, 2.799999999999999822364316L, 1.0L, 1.0L, 1.0L, 1.0L},
     {-1.0L, -1.0L, -1.0L, -1.0L, -1.0L, -1.0L}},
    {1.2,
     1.4,
     0.5L,
     1.88760088763525040431995L,
     -1.0L,
     {57.45734556138857683570333L, 1.179325220793103723042907L, 1.027198766893747914148385L,
      1.007697308976104980051763L, 1.019352495778179519152899L, 0.9999980280632878901552138L},
     {59.0984700928986303444801L, 58.5984700928986303444801L, 1.15784699522737718431728L, 1.055942290561901382682443L,
      1.015675201739927952474945L, 1.039645635487597689526135L, 0.99999588319067949776731L},
     {-1.0L, -1.0L, -1.0L, -1.0L, -1.0L, -1.0L}},
};

// The slip line angle is positive when the upper wedge turns the flow more: 20 against 15 degrees
// gives 4.796, and 8 against 12 gives -3.975. The pressure is p4/p1, shared by both sides of the
// slip line.
struct IntersectionReference {
    double mach, gamma;
    long double upper, lower, slipLine, pressure;
    long double upperSide[4], lowerSide[4];  // incident beta, M behind it, transmitted beta, M behind it
};

// The row with a lower wedge of 0 can be checked by hand. The lower wave is a Mach wave at
// asin(1/2) = 30 degrees that leaves M = 2 unchanged, so the upper shock crosses it and keeps its
// angle of 34.302 degrees.
const IntersectionReference kIntersections[] = {
    {3,
     1.4,
     20L,
     15L,
     4.795958931694382698833399L,
     8.352551913417657647742938L,
     {37.7636341483757693480368L, 1.994131665564559066551171L, 45.76330152763355547786371L,
      1.431700680823230768976263L},
     {32.24040018274467037065464L, 2.254902312264940048226382L, 46.55501758230309792709088L,
      1.460504021576933056879681L}},
    {3,
     1.4,
     10L,
     10L,
     0.0L,
     3.832903579650944658633586L,
     {27.38269062130846951682703L, 2.505000682153643002840841L, 31.79501861139020865517661L,
      2.090231065937992016028168L},
     {27.38269062130846951682703L, 2.505000682153643002840841L, 31.79501861139020865517661L,
      2.090231065937992016028168L}},
    {2,
     1.4,
     5L,
     0L,
     5.0L,
     1.315406941485606315838885L,
     {34.30157499424930988852288L, 1.821253900765790200003312L, 33.30338956106092969947765L,
      1.821253900765790200003312L},
     {30.0L, 2.0L, 34.30157499424930988852288L, 1.821253900765790200003312L}},
    {5,
     1.4,
     25L,
     5L,
     19.18931776082002243954068L,
     14.33477674682610068036885L,
     {35.77943511131943007490256L, 2.565833937108122218273328L, 27.42020835741225259124368L,
      2.318478410400308707373543L},
     {15.07268345438458102709159L, 4.493178724446214370510247L, 35.91789264456826089417581L,
      2.463777131756013104152588L}},
    {2.5,
     1.3,
     8L,
     12L,
     -3.974943225905467641144105L,
     3.009180569124403541096295L,
     {29.6887156586825124724702L, 2.210445854230315794757158L, 37.08090050612813244861217L, 1.80502650690523946174493L},
     {33.25303829767018817394483L, 2.062676774004903980638169L, 35.72351155965472926994129L,
      1.801943546171303240299897L}},
    {3,
     1.05,
     10L,
     20L,
     -9.845460039845193216040826L,
     4.652051767480387871090547L,
     {26.01068886287820920825399L, 2.766062225353880491102215L, 35.82196240514862365133869L,
      2.271090050348752527022317L},
     {34.04488588318743823686225L, 2.487820602886292063005002L, 30.65281063256825056655639L,
      2.257704085170951442617458L}},
    {8,
     10,
     2L,
     3L,
     -1.031345040126719929435348L,
     29.31982882340469349853567L,
     {14.92745639959730351037674L, 3.25315399415274914609785L, 30.86929988844362578675663L,
      1.630171818671079239596293L},
     {20.2755819841989521655414L, 2.361499755982616617810677L, 33.24205383182941856052048L,
      1.607971793106202549161941L}},
    {1.3,
     1.4,
     1L,
     0.5L,
     0.500005204810544240607539L,
     1.078412144924237205704673L,
     {51.81152980637161505188859L, 1.262900910674104060771526L, 53.17891680182934024742843L,
      1.243874848737770334471157L},
     {51.03336138245844720889968L, 1.281597220634393517382997L, 52.88497589970669989211469L,
      1.243874647767191917193126L}},
};

// The two turns are successive: the second is made by flow that the first shock has already turned
// and slowed. The second shock angle therefore belongs to the Mach number behind the first shock,
// not to M1.
struct MergingReference {
    double mach, gamma;
    long double first, second;
    // first and second shock beta, transmitted turn and beta, p/p1, M
    // behind the transmitted shock, reflected turn, M behind it
    long double values[8];
};

// The reflected turn is the transmitted turn less the two wedge turns. In the first row 19.867 -
// 20 = -0.133 degrees, which is a reflected shock; in the second 20.144 - 20 = 0.144, which is an
// expansion fan.
const MergingReference kMergings[] = {
    {2,
     1.4,
     10L,
     10L,
     {39.31393184481887035429567L, 59.38404168280177952450541L, 19.86722465687391713898565L,
      53.15417007012676581867157L, 2.821881641990126821704056L, 1.2176500171480752903546L,
      -0.1327753431260828610143474L, 1.279970291575594715451494L}},
    {3,
     1.4,
     5L,
     15L,
     {23.13325745078560590622292L, 39.31360018172241450270861L, 20.14443718055545879661635L,
      37.93436925390304339568437L, 3.801576529262260836685924L, 1.986397092154688578446718L,
      0.1444371805554587966163547L, 2.073682864157796307629283L}},
    {5,
     1.4,
     20L,
     10L,
     {29.80091552915532643745353L, 47.22511199009001230527604L, 30.87374599857749154931713L,
      43.57054009294674325212216L, 13.68929577950609291441575L, 2.062359583952533389963509L,
      0.8737459985774915493171326L, 2.561114219574402811189362L}},
    {2.5,
     1.67,
     10L,
     5L,
     {33.04716649428554985327306L, 45.69835259180945086005245L, 14.96028372584778939275676L,
      39.14214488243387225460797L, 2.864458888798376416385303L, 1.690741081426200282883855L,
      -0.03971627415221060724323968L, 1.729208843737555298766909L}},
    {1.5,
     1.4,
     3L,
     2L,
     {45.27175615165322767958526L, 51.31731496384199222515742L, 4.997735097874319419978726L, 47.8861190704566955310285L,
      1.27783701017107662483066L, 1.325379095591828409210366L, -0.002264902125680580021273574L,
      1.326166728435988540598137L}},
    {3,
     1.05,
     10L,
     10L,
     {26.01068886287820920825399L, 37.83346363957113936403433L, 20.28635420436276942035094L,
      34.29588492782994262394373L, 2.902756381884146750572407L, 2.478855064544015104756094L,
      0.2863542043627694203509413L, 2.54279470117446841068026L}},
    {10,
     3,
     2L,
     10L,
     {8.110329533374650862357229L, 25.84593452002069306532155L, 12.09587551114616909317043L,
      27.12074477580643423602891L, 30.6722345039903642493782L, 2.298565848984099578193682L,
      0.09587551114616909317042994L, 2.612264877183286220006775L}},
    {4,
     1.4,
     0.5L,
     0.25L,
     {14.80094763008498521015805L, 15.27900813415139430967853L, 0.750009579154131727481514L,
      14.96525149583691107190295L, 1.07810840451910861600453L, 3.94376858203463603695961L,
      0.000009579154131727481513980909L, 3.943790075560736981589906L}},
};

// The printed digits of the textbooks: Anderson, Modern Compressible Flow,
// Example 4.10 (regular reflection), the two criteria at M1 = 3, and the
// crossing and merging cases of the same chapter, each to half a unit of
// its last printed digit.
TEST(ShockInteractions, TextbookValues)
{
    // An absolute bound, since a printed value is only known to half of its last digit: 34.923
    // stands for anything within 0.0005 of it. The bound itself still passes.
    const auto within = [](long double got, long double printed, long double halfUnit) {
        return std::fabs(got - printed) <= halfUnit;
    };
    // The stream is given as sound speed, a second number and gamma, then the wedge angle in
    // degrees. With a sound speed of 1 the second number comes back as M1, which is why the tests
    // here keep it at 1.
    const ReflectionAnswer example = SolveWallReflection({{1, 2.8L, 1.4L}, 16});
    ASSERT_TRUE(example.Reflection);
    const WallReflection& r = *example.Reflection;
    EXPECT_EQ(r.Regime, ReflectionRegime::Regular);
    EXPECT_FALSE(example.Reason);
    // Both parts must be present before the lines below dereference them. ASSERT leaves the test
    // at this point, where EXPECT would go on to read an empty optional.
    ASSERT_TRUE(r.Incident && r.Regular);
    EXPECT_TRUE(within(Deg(r.Incident->ShockAngle), 34.923L, 5e-4L)) << double(Deg(r.Incident->ShockAngle));
    EXPECT_TRUE(within(r.Incident->Behind.Mach, 2.0585L, 5e-5L)) << double(r.Incident->Behind.Mach);
    EXPECT_TRUE(within(Deg(r.Regular->AngleToWall), 29.334L, 5e-4L)) << double(Deg(r.Regular->AngleToWall));
    EXPECT_TRUE(within(r.Regular->Behind.Mach, 1.4578L, 5e-5L)) << double(r.Regular->Behind.Mach);
    EXPECT_TRUE(within(r.Regular->Behind.PressureRatio, 6.6075L, 5e-5L)) << double(r.Regular->Behind.PressureRatio);
    // At M1 = 2.8 theta N is 19.03 degrees, so a wedge of 16 lies below it and the three-shock
    // part stays empty.
    EXPECT_FALSE(r.MachReflection);

    const ReflectionCriteria criteria = CriteriaOfReflection(3, 1.4L);
    EXPECT_TRUE(within(Deg(criteria.DetachmentWedgeAngle), 21.46L, 5e-3L));
    ASSERT_TRUE(criteria.VonNeumannWedgeAngle);
    EXPECT_TRUE(within(Deg(*criteria.VonNeumannWedgeAngle), 19.66L, 5e-3L));

    const IntersectionAnswer crossing = SolveShockIntersection({{1, 3, 1.4L}, 20, 15});
    ASSERT_TRUE(crossing.Intersection);
    EXPECT_TRUE(within(Deg(crossing.Intersection->SlipLineAngle), 4.796L, 5e-4L));
    EXPECT_TRUE(within(crossing.Intersection->PressureRatio, 8.3526L, 5e-5L));

    const MergingAnswer merging = SolveShockMerging({{1, 2, 1.4L}, 10, 10});
    ASSERT_TRUE(merging.Merging);
    EXPECT_TRUE(within(Deg(merging.Merging->TransmittedTurn), 19.867L, 5e-4L));
    EXPECT_TRUE(within(merging.Merging->PressureRatio, 2.8219L, 5e-5L));
    // Two turns of 10 degrees merge into one of 19.867, so the flow next to the corner has turned
    // 0.133 degrees too far and a weak shock has to turn it back.
    EXPECT_EQ(merging.Merging->ReflectedWave, WaveKind::Shock);
}

TEST(ShockInteractions, CriteriaMatchHighPrecisionReference)
{
    for (const CriteriaReference& r : kCriteria) {
        SCOPED_TRACE(Case(r.mach, r.gamma, 0));
        const ReflectionCriteria c = CriteriaOfReflection(r.mach, r.gamma);
        EXPECT_LT(Rel(Deg(c.DetachmentWedgeAngle), r.detachment), 1e-12L) << double(Deg(c.DetachmentWedgeAngle));
        // Checks presence in both directions: a theta N that should not exist fails just as a
        // missing one does. ASSERT ends the whole test, so rows after a mismatch are not tried.
        ASSERT_EQ(c.VonNeumannWedgeAngle.has_value(), r.vonNeumann >= 0);
        if (c.VonNeumannWedgeAngle) {
            EXPECT_LT(Rel(Deg(*c.VonNeumannWedgeAngle), r.vonNeumann), 1e-12L) << double(Deg(*c.VonNeumannWedgeAngle));
        }
    }
}

// Reads five consecutive numbers from want, in the order M, p, T, rho, p0. The caller passes a
// pointer past the angles that precede them, and nothing checks the length, so a reordered table
// would be compared with the wrong fields. EXPECT lets all five be reported for one row.
void ExpectRegion(const FlowRegion& got, const long double* want)
{
    EXPECT_LT(Rel(got.Mach, want[0]), 1e-12L) << "M " << double(got.Mach);
    EXPECT_LT(Rel(got.PressureRatio, want[1]), 1e-12L) << "p " << double(got.PressureRatio);
    EXPECT_LT(Rel(got.TemperatureRatio, want[2]), 1e-12L) << "T " << double(got.TemperatureRatio);
    EXPECT_LT(Rel(got.DensityRatio, want[3]), 1e-12L) << "rho " << double(got.DensityRatio);
    EXPECT_LT(Rel(got.StagnationPressureRatio, want[4]), 1e-12L) << "p0 " << double(got.StagnationPressureRatio);
}

// Regular, dual and Mach reflections (one with a strong reflected shock at
// the triple point), gamma from 1.05 to 10, theta = 0 and M1 = 1.2.
TEST(ShockInteractions, ReflectionsMatchHighPrecisionReference)
{
    for (const ReflectionReference& r : kReflections) {
        SCOPED_TRACE(Case(r.mach, r.gamma, r.theta));
        const ReflectionAnswer answer = SolveWallReflection({{1, r.mach, r.gamma}, r.theta});
        ASSERT_TRUE(answer.Reflection);
        const WallReflection& got = *answer.Reflection;
        // The expected regime is worked out from the table instead of being stored in it: -1 in
        // the first regular value means that no regular reflection exists at this wedge angle.
        const bool regular = r.regular[0] >= 0;
        // The comparison is strict, because a wedge exactly at theta N still reflects regularly.
        // At M1 = 3 and gamma = 1.4, a wedge of 20 degrees lies between theta N = 19.656 and theta
        // D = 21.458 and is dual; 22 lies beyond theta D and leaves only the Mach reflection.
        const bool dual = regular && r.vonNeumann >= 0 && r.theta > r.vonNeumann;
        const ReflectionRegime regime =
            !regular ? ReflectionRegime::Mach : (dual ? ReflectionRegime::Dual : ReflectionRegime::Regular);
        EXPECT_EQ(got.Regime, regime);
        EXPECT_EQ(got.Mach, static_cast<long double>(r.mach));
        // Exact equality holds because the solver is expected to make the same single conversion
        // from degrees. Any other route to radians could differ in the last bit and fail here.
        EXPECT_EQ(got.WedgeAngle, r.theta * kOneDegree);
        EXPECT_LT(Rel(Deg(got.Criteria.DetachmentWedgeAngle), r.detachment), 1e-12L);
        ASSERT_TRUE(got.Incident);
        EXPECT_LT(Rel(Deg(got.Incident->ShockAngle), r.incident[0]), 1e-12L);
        // Element 0 is the shock angle, so region 2 starts at element 1. The regular array holds
        // two angles, and region 3 starts at element 2.
        ExpectRegion(got.Incident->Behind, r.incident + 1);
        ASSERT_EQ(got.Regular.has_value(), regular);
        if (regular) {
            EXPECT_LT(Rel(Deg(got.Regular->ShockAngle), r.regular[0]), 1e-12L);
            EXPECT_LT(Rel(Deg(got.Regular->AngleToWall), r.regular[1]), 1e-12L);
            ExpectRegion(got.Regular->Behind, r.regular + 2);
        }
        // Tested apart from the regular part, since a dual reflection carries both solutions. For
        // M1 = 3 and 20 degrees the regular one ends at p3/p1 = 10.716 and the triple point at
        // 10.333.
        const bool triple = r.threeShock[0] >= 0;
        ASSERT_EQ(got.MachReflection.has_value(), triple);
        if (triple) {
            const ThreeShockSolution& s = *got.MachReflection;
            EXPECT_LT(Rel(Deg(s.SlipLineAngle), r.threeShock[0]), 1e-12L) << double(Deg(s.SlipLineAngle));
            EXPECT_LT(Rel(Deg(s.StemShockAngle), r.threeShock[1]), 1e-12L) << double(Deg(s.StemShockAngle));
            EXPECT_LT(Rel(Deg(s.ReflectedShockAngle), r.threeShock[2]), 1e-12L);
            EXPECT_LT(Rel(s.PressureRatio, r.threeShock[3]), 1e-12L) << double(s.PressureRatio);
            EXPECT_LT(Rel(s.MachBehindReflected, r.threeShock[4]), 1e-12L);
            EXPECT_LT(Rel(s.MachBehindStem, r.threeShock[5]), 1e-12L);
        }
        // A dual reflection gives no reason although two solutions exist. This expectation relies
        // on each row without a regular reflection having a triple point; a row with neither would
        // need NoTriplePoint instead.
        EXPECT_EQ(answer.Reason, regular ? std::nullopt : std::optional(NoReflectionReason::ReflectedShockDetached));
    }
}

// Both streams' incident and transmitted shocks, the slip line and p4/p1:
// unequal and equal wedges, a wedge of 0, gamma 1.05 and 10, M1 = 1.3.
TEST(ShockInteractions, IntersectionsMatchHighPrecisionReference)
{
    for (const IntersectionReference& r : kIntersections) {
        SCOPED_TRACE(Case(r.mach, r.gamma, r.upper, r.lower));
        // The order of the two wedges matters: upper first, then lower. It fixes the sign of the
        // slip line angle and which side of the answer each reference array belongs to.
        const IntersectionAnswer answer = SolveShockIntersection({{1, r.mach, r.gamma}, r.upper, r.lower});
        ASSERT_TRUE(answer.Intersection);
        EXPECT_FALSE(answer.Reason);
        const ShockIntersection& x = *answer.Intersection;
        // Near instead of Rel, because the row with two wedges of 10 degrees has a slip line angle
        // of exactly 0.
        EXPECT_TRUE(Near(Deg(x.SlipLineAngle), r.slipLine, 1e-12L)) << double(Deg(x.SlipLineAngle));
        EXPECT_LT(Rel(x.PressureRatio, r.pressure), 1e-12L) << double(x.PressureRatio);
        // Each pair holds pointers into x and r, so nothing is copied and the address of a side
        // can serve to name it in the trace below. Both sides then go through the same four
        // checks.
        for (const auto& [got, want] : {std::pair{&x.Upper, r.upperSide}, std::pair{&x.Lower, r.lowerSide}}) {
            SCOPED_TRACE(got == &x.Upper ? "upper" : "lower");
            EXPECT_LT(Rel(Deg(got->IncidentShockAngle), want[0]), 1e-12L);
            EXPECT_LT(Rel(got->MachBehindIncident, want[1]), 1e-12L);
            EXPECT_LT(Rel(Deg(got->TransmittedShockAngle), want[2]), 1e-12L);
            EXPECT_LT(Rel(got->MachBehindTransmitted, want[3]), 1e-12L);
        }
    }
}

// Reflected shocks and fans, gamma 1.05 to 3, M1 = 1.5 to 10, and small
// turns where the reflected wave is a thousandth of theirs.
TEST(ShockInteractions, MergingsMatchHighPrecisionReference)
{
    for (const MergingReference& r : kMergings) {
        SCOPED_TRACE(Case(r.mach, r.gamma, r.first, r.second));
        const MergingAnswer answer = SolveShockMerging({{1, r.mach, r.gamma}, r.first, r.second});
        ASSERT_TRUE(answer.Merging);
        EXPECT_FALSE(answer.Reason);
        const ShockMerging& m = *answer.Merging;
        // The first shock angle is measured from the free stream and the second from the flow
        // behind the first shock, which already runs along the first ramp.
        EXPECT_LT(Rel(Deg(m.FirstShockAngle), r.values[0]), 1e-12L);
        EXPECT_LT(Rel(Deg(m.SecondShockAngle), r.values[1]), 1e-12L);
        EXPECT_LT(Rel(Deg(m.TransmittedTurn), r.values[2]), 1e-12L) << double(Deg(m.TransmittedTurn));
        EXPECT_LT(Rel(Deg(m.TransmittedShockAngle), r.values[3]), 1e-12L);
        EXPECT_LT(Rel(m.PressureRatio, r.values[4]), 1e-12L) << double(m.PressureRatio);
        EXPECT_LT(Rel(m.MachBehindTransmitted, r.values[5]), 1e-12L);
        // The reflected turn is a small difference of two turns: relative to
        // the turns themselves.
        EXPECT_LT(std::fabs(Deg(m.ReflectedTurn) - r.values[6]), 1e-12L * r.values[2]) << double(Deg(m.ReflectedTurn));
        // The sign of the reflected turn chooses the kind of wave: negative means the transmitted
        // shock turned the flow less than the two ramps did. No row has a turn of exactly 0, so
        // WaveKind::None is left to the test of zero turns.
        EXPECT_EQ(m.ReflectedWave, r.values[6] < 0 ? WaveKind::Shock : WaveKind::Expansion);
        EXPECT_LT(Rel(m.MachBehindReflected, r.values[7]), 1e-12L);
    }
}

// theta N stops existing where it reaches theta D; just above that Mach
// number the two are close together, just below there is none.
TEST(ShockInteractions, VonNeumannCriterionStopsWhereItMeetsDetachment)
{
    // The two Mach numbers straddle the limit by about 2.2e-7 each. The stored limit has to be
    // good to better than that, and so does the solver's own decision whether theta N exists.
    const long double below = kVonNeumannLimit * (1 - 1e-7L);
    const long double above = kVonNeumannLimit * (1 + 1e-7L);
    EXPECT_FALSE(CriteriaOfReflection(below, 1.4L).VonNeumannWedgeAngle);
    const ReflectionCriteria c = CriteriaOfReflection(above, 1.4L);
    ASSERT_TRUE(c.VonNeumannWedgeAngle);
    EXPECT_LT(*c.VonNeumannWedgeAngle, c.DetachmentWedgeAngle);
    // Existence alone would not show that the two angles meet. So close to the limit they have to
    // agree to one part in 100000, and the line before requires theta N to stay the smaller one.
    EXPECT_LT(c.DetachmentWedgeAngle - *c.VonNeumannWedgeAngle, 1e-5L * c.DetachmentWedgeAngle);
    for (long double mach : {1.01L, 1.5L, 2.0L, below})
        EXPECT_FALSE(CriteriaOfReflection(mach, 1.4L).VonNeumannWedgeAngle) << double(mach);
    // Above the limit theta N exists at every Mach number tried, up to 1000, and never passes
    // theta D. The dual range between the two therefore does not turn inside out.
    for (long double mach : {above, 2.5L, 4.0L, 20.0L, 1000.0L}) {
        const ReflectionCriteria k = CriteriaOfReflection(mach, 1.4L);
        ASSERT_TRUE(k.VonNeumannWedgeAngle) << double(mach);
        EXPECT_LT(*k.VonNeumannWedgeAngle, k.DetachmentWedgeAngle) << double(mach);
    }
}

// The regimes at their edges. At theta = theta N the reflection is still
// regular; just above, dual, with a slip line that starts from 0 and the
// normal shock's pressure at the triple point. At theta = theta D the
// reflected shock stands at its detachment; just above there is no regular
// reflection, only a Mach reflection.
TEST(ShockInteractions, ReflectionRegimesAtTheirEdges)
{
    for (long double gamma : {1.4L, 1.1L, 1.67L})
        for (long double mach : {3.0L, 5.0L}) {
            SCOPED_TRACE(Case(double(mach), double(gamma), 0));
            const ReflectionCriteria c = CriteriaOfReflection(mach, gamma);
            ASSERT_TRUE(c.VonNeumannWedgeAngle);
            const long double thetaN = Deg(*c.VonNeumannWedgeAngle), thetaD = Deg(c.DetachmentWedgeAngle);
            // The pressure behind a shock at right angles to the stream, the highest that one
            // shock can give at this Mach number. For M1 = 3 and gamma = 1.4 it is 1 + 2.8 / 2.4 *
            // (9 - 1) = 10.333. The cases below compare both kinds of reflection with it.
            const long double normal = JumpAcross(mach, kHalfPi, gamma).PressureRatio;

            // The typed degrees whose radians are at most theta N.
            long double typedN = thetaN;
            // Turning radians into degrees and back can round up to just above theta N, which
            // would already be dual. Stepping down one representable value at a time finds the
            // largest typed angle that is still on the regular side.
            while (typedN * kOneDegree > *c.VonNeumannWedgeAngle)
                typedN = std::nextafter(typedN, 0.0L);
            const ReflectionAnswer atN = SolveWallReflection({{1, mach, gamma}, typedN});
            EXPECT_EQ(atN.Reflection->Regime, ReflectionRegime::Regular);
            EXPECT_FALSE(atN.Reflection->MachReflection);
            // This equality is what defines theta N: the regular reflection there ends at exactly
            // the pressure of a normal shock, so the stem can take over without a jump in
            // pressure.
            EXPECT_LT(Rel(atN.Reflection->Regular->Behind.PressureRatio, normal), 1e-15L);

            // A relative step of 1e-9 is far larger than rounding, so the regime must change. It
            // is also so small that the triple point solution has barely left the normal shock,
            // which is what the bounds below measure.
            const ReflectionAnswer aboveN = SolveWallReflection({{1, mach, gamma}, thetaN * (1 + 1e-9L)});
            EXPECT_EQ(aboveN.Reflection->Regime, ReflectionRegime::Dual);
            EXPECT_FALSE(aboveN.Reason);
            ASSERT_TRUE(aboveN.Reflection->MachReflection);
            const ThreeShockSolution& s = *aboveN.Reflection->MachReflection;
            EXPECT_GE(s.SlipLineAngle, 0);
            EXPECT_LT(s.SlipLineAngle, 1e-6L);
            EXPECT_LT(Rel(s.PressureRatio, normal), 1e-9L);
            EXPECT_LT(kHalfPi - s.StemShockAngle, 1e-6L);

            long double typedD = thetaD;
            // The same stepping as for theta N. Without it the converted angle could land just
            // past theta D, and the regular reflection expected below would be gone.
            while (typedD * kOneDegree > c.DetachmentWedgeAngle)
                typedD = std::nextafter(typedD, 0.0L);
            const ReflectionAnswer atD = SolveWallReflection({{1, mach, gamma}, typedD});
            // Dual and not Regular, because theta N lies below theta D for each stream in this
            // loop, so a wedge at theta D is already past theta N.
            EXPECT_EQ(atD.Reflection->Regime, ReflectionRegime::Dual);
            ASSERT_TRUE(atD.Reflection->Regular);
            // The reflected shock stands in region 2, so its detachment angle comes from the Mach
            // number there and not from M1. The tolerance of 1e-7 leaves room for an error of
            // 1e-14 in the turn.
            const long double mach2 = atD.Reflection->Incident->Behind.Mach;
            // Both shock angles meet at the detachment, where a turn's error
            // e moves them by sqrt(e).
            EXPECT_LT(std::fabs(atD.Reflection->Regular->ShockAngle - MaxDeflection(mach2, gamma).ShockAngle), 1e-7L);
            EXPECT_TRUE(atD.Reflection->MachReflection);

            // Beyond theta D the reason names the missing regular reflection, even though the Mach
            // reflection is there. A caller can therefore meet a reason and a usable solution in
            // the same answer.
            const ReflectionAnswer aboveD = SolveWallReflection({{1, mach, gamma}, thetaD * (1 + 1e-9L)});
            EXPECT_EQ(aboveD.Reflection->Regime, ReflectionRegime::Mach);
            EXPECT_FALSE(aboveD.Reflection->Regular);
            EXPECT_TRUE(aboveD.Reflection->MachReflection);
            EXPECT_EQ(aboveD.Reason, NoReflectionReason::ReflectedShockDetached);
        }
    // Below the limit of theta N, the regular reflection reaches up to
    // theta D.
    const ReflectionCriteria weak = CriteriaOfReflection(2, 1.4L);
    // M1 = 2 is below the limit of 2.202, so no dual range lies between regular and Mach
    // reflection. The wedge of 12.899 degrees at theta D is still regular and has no three-shock
    // part beside it.
    const ReflectionAnswer atD = SolveWallReflection({{1, 2, 1.4L}, Deg(weak.DetachmentWedgeAngle)});
    EXPECT_EQ(atD.Reflection->Regime, ReflectionRegime::Regular);
    EXPECT_FALSE(atD.Reflection->MachReflection);
}

// Where no answer or only part of one exists, and why.
TEST(ShockInteractions, ReasonsForMissingParts)
{
    // Pairs a stream that cannot be solved with the reason it must give. The wedge angles used
    // with it are harmless, so the stream alone causes the refusal.
    struct Fault {
        FreeStream stream;
        NoReflectionReason reason;
    };
    // Both limits are themselves refused: gamma must be greater than 1 and the Mach number greater
    // than 1. Each row breaks one condition, so the order in which the solver tests them does not
    // show.
    for (const Fault& f : {Fault{{0, 2, 1.4L}, NoReflectionReason::SoundSpeedNotPositive},
                           Fault{{-1, 2, 1.4L}, NoReflectionReason::SoundSpeedNotPositive},
                           Fault{{1, 2, 1}, NoReflectionReason::GammaNotAboveOne},
                           Fault{{1, 1, 1.4L}, NoReflectionReason::NotSupersonic}}) {
        const ReflectionAnswer a = SolveWallReflection({f.stream, 10});
        EXPECT_FALSE(a.Reflection);
        EXPECT_EQ(a.Reason, f.reason);
        // The three solvers have separate reason enums. Comparing them as integers requires the
        // stream faults to have the same numbers in all three, so an enumerator inserted before
        // them in just one enum breaks this test.
        EXPECT_EQ(static_cast<int>(*SolveShockIntersection({f.stream, 5, 5}).Reason), static_cast<int>(f.reason));
        EXPECT_EQ(static_cast<int>(*SolveShockMerging({f.stream, 5, 5}).Reason), static_cast<int>(f.reason));
    }
    // The allowed range is 0 up to but not including 90 degrees: the smallest step below 0 tried
    // is -1e-9, and 90 itself is refused. Each of the two turns is tried in turn, so that neither
    // goes unchecked.
    for (long double bad : {-1e-9L, 90.0L, 1e300L}) {
        EXPECT_EQ(SolveWallReflection({{1, 3, 1.4L}, bad}).Reason, NoReflectionReason::WedgeAngleOutOfRange);
        EXPECT_EQ(SolveShockIntersection({{1, 3, 1.4L}, 5, bad}).Reason, NoIntersectionReason::TurnOutOfRange);
        EXPECT_EQ(SolveShockIntersection({{1, 3, 1.4L}, bad, 5}).Reason, NoIntersectionReason::TurnOutOfRange);
        EXPECT_EQ(SolveShockMerging({{1, 3, 1.4L}, bad, 5}).Reason, NoMergingReason::TurnOutOfRange);
        EXPECT_EQ(SolveShockMerging({{1, 3, 1.4L}, 5, bad}).Reason, NoMergingReason::TurnOutOfRange);
    }
    // Every ordered comparison with NaN is false, so a test for being below 0 or at least 90 would
    // let it through. The range check has to ask whether the angle is inside the range and refuse
    // it otherwise.
    EXPECT_EQ(SolveWallReflection({{1, 3, 1.4L}, NAN}).Reason, NoReflectionReason::WedgeAngleOutOfRange);

    // The incident shock detaches: the criteria are still given.
    const long double maxAt3 = Deg(MaxDeflection(3, 1.4L).Deflection);
    // A relative excess of 1e-12 is enough to count as detached, so the solver must compare with
    // theta max before it looks for a shock angle. The answer still holds a WallReflection, with
    // the shock parts empty and the criteria filled.
    const ReflectionAnswer detached = SolveWallReflection({{1, 3, 1.4L}, maxAt3 * (1 + 1e-12L)});
    ASSERT_TRUE(detached.Reflection);
    EXPECT_EQ(detached.Reflection->Regime, ReflectionRegime::Detached);
    EXPECT_EQ(detached.Reason, NoReflectionReason::IncidentShockDetached);
    EXPECT_FALSE(detached.Reflection->Incident);
    EXPECT_FALSE(detached.Reflection->Regular);
    EXPECT_FALSE(detached.Reflection->MachReflection);
    EXPECT_GT(detached.Reflection->Criteria.DetachmentWedgeAngle, 0);
    // Just within theta max(M1), region 2 is subsonic: a Mach reflection
    // whose reflected polar does not exist.
    const ReflectionAnswer edge = SolveWallReflection({{1, 3, 1.4L}, maxAt3 * (1 - 1e-12L)});
    EXPECT_EQ(edge.Reflection->Regime, ReflectionRegime::Mach);
    EXPECT_EQ(edge.Reason, NoReflectionReason::NoTriplePoint);

    // Weak incident shocks beyond theta D: no triple point (the reason wins
    // over the detached reflected shock).
    const ReflectionAnswer weak = SolveWallReflection({{1, 1.5L, 1.4L}, 8});
    // For M1 = 1.5 theta D is 6.16 degrees, so a wedge of 8 has no regular reflection. The
    // incident shock is still attached, which makes this a Mach reflection in regime but one
    // without a solution to show.
    EXPECT_EQ(weak.Reflection->Regime, ReflectionRegime::Mach);
    EXPECT_FALSE(weak.Reflection->Regular);
    EXPECT_FALSE(weak.Reflection->MachReflection);
    EXPECT_EQ(weak.Reason, NoReflectionReason::NoTriplePoint);

    EXPECT_EQ(SolveShockIntersection({{1, 3, 1.4L}, maxAt3 * (1 + 1e-12L), 1}).Reason,
              NoIntersectionReason::IncidentShockDetached);
    EXPECT_EQ(SolveShockMerging({{1, 3, 1.4L}, maxAt3 * (1 + 1e-12L), 1}).Reason, NoMergingReason::FirstShockDetached);
    // Repeats the first step of the merging by hand: the weak shock of a 10 degree turn and the
    // Mach number behind it. The dereference needs an attached shock, and 10 degrees is well below
    // the limit at M1 = 3.
    const ShockJump firstAt10 = JumpAcross(3, *ShockAngleFor(3, 10 * kOneDegree, 1.4L, ShockBranch::Weak), 1.4L);
    // The second ramp meets flow that has already been slowed to M = 2.505, so its own limit is
    // theta max at that Mach number, which is smaller than the limit for M1.
    const long double maxBehind = Deg(MaxDeflection(firstAt10.DownstreamMach, 1.4L).Deflection);
    EXPECT_EQ(SolveShockMerging({{1, 3, 1.4L}, 10, maxBehind * (1 + 1e-12L)}).Reason,
              NoMergingReason::SecondShockDetached);
    // Within both, but t would pass theta max(M1) = 34.07 degrees.
    const MergingAnswer beyond = SolveShockMerging({{1, 3, 1.4L}, 10, maxBehind * (1 - 1e-9L)});
    // The two turns add up to about 40 degrees. Each shock is attached to its own ramp, but a
    // single shock in the stream of M1 = 3 cannot turn the flow nearly so far, so the merged shock
    // is the part that fails.
    EXPECT_FALSE(beyond.Merging);
    EXPECT_EQ(beyond.Reason, NoMergingReason::TransmittedShockDetached);
}

// The largest upper wedge that still crosses a lower one is where a
// transmitted shock reaches its own detachment: found by bisection on the
// answer alone, its last solution has one transmitted turn at theta max.
TEST(ShockInteractions, IntersectionEndsWhereATransmittedShockDetaches)
{
    for (const auto& [mach, lower] : {std::pair{3.0L, 15.0L}, std::pair{2.0L, 5.0L}, std::pair{5.0L, 0.5L}}) {
        SCOPED_TRACE(Case(double(mach), 1.4, lower));
        // The bracket for the bisection: lo always has a crossing and hi never has one. It starts
        // from two equal wedges and from the largest turn that the incident shock itself allows.
        long double lo = lower, hi = Deg(MaxDeflection(mach, 1.4L).Deflection);
        ASSERT_TRUE(SolveShockIntersection({{1, mach, 1.4L}, lo, lower}).Intersection);
        // At hi the upper incident shock is just still attached, so the reason has to name the
        // transmitted shock. The assertion also secures the upper end of the bracket, as the one
        // before it secures the lower.
        ASSERT_EQ(SolveShockIntersection({{1, mach, 1.4L}, hi, lower}).Reason,
                  NoIntersectionReason::TransmittedShockDetached);
        while (hi - lo > 1e-12L * hi) {
            // The statement below assigns mid to whichever end the answer selects: lo if a
            // crossing exists, hi if not. This keeps the bracket valid, and about 40 halvings
            // bring it down to 1e-12 of its upper end.
            const long double mid = (lo + hi) / 2;
            (SolveShockIntersection({{1, mach, 1.4L}, mid, lower}).Intersection ? lo : hi) = mid;
        }
        // Taken at lo and not at the last mid, because only lo is known to have a solution to
        // dereference.
        const ShockIntersection x = *SolveShockIntersection({{1, mach, 1.4L}, lo, lower}).Intersection;
        // The turn through a transmitted shock less the largest turn its incoming flow allows; 0
        // means that it stands at detachment. Either side may be the one that gives out first, so
        // the check below takes the smaller of the two gaps.
        const long double upperGap =
            x.UpperTurn - x.SlipLineAngle - MaxDeflection(x.Upper.MachBehindIncident, 1.4L).Deflection;
        const long double lowerGap =
            x.LowerTurn + x.SlipLineAngle - MaxDeflection(x.Lower.MachBehindIncident, 1.4L).Deflection;
        EXPECT_LT(std::min(std::fabs(upperGap), std::fabs(lowerGap)), 1e-9L);
    }
}

// Each answer meets the jump conditions it stands for, checked through the
// theta-beta-M relation and the shocks' pressures rather than the solvers'
// own sums, over a grid that reaches gamma near 1 and large, M1 near 1 and
// hypersonic; and nothing that is not finite ever comes out.
TEST(ShockInteractions, AnswersMeetTheirJumpConditions)
{
    // The pressure ratio across one shock, recomputed from its angle alone. Multiplying two of
    // these along a streamline gives a ratio to p1 that owes nothing to the sum stored in the
    // answer.
    const auto pressure = [](long double mach, long double beta, long double gamma) {
        return JumpAcross(mach, beta, gamma).PressureRatio;
    };
    // The checks of the triple point only run where a solution exists. Without this count the test
    // would pass even if the solver never found one.
    int triplePoints = 0;
    for (long double gamma : {1.0001L, 1.2L, 1.4L, 1.67L, 5.0L})
        for (long double mach : {1.02L, 1.6L, 2.5L, 4.0L, 12.0L, 300.0L})
            for (long double fraction : {0.05L, 0.3L, 0.6L, 0.85L, 0.97L}) {
                // The wedge angle is a fraction of theta max for each stream, at most 0.97 of it,
                // so the incident shock is attached in all 150 cases and may be asserted.
                const long double top = Deg(MaxDeflection(mach, gamma).Deflection);
                const long double theta = fraction * top;
                SCOPED_TRACE(Case(double(mach), double(gamma), theta));
                const ReflectionAnswer a = SolveWallReflection({{1, mach, gamma}, theta});
                ASSERT_TRUE(a.Reflection && a.Reflection->Incident);
                const WallReflection& r = *a.Reflection;
                const long double m2 = r.Incident->Behind.Mach, p2 = r.Incident->Behind.PressureRatio;
                EXPECT_TRUE(std::isfinite(m2) && std::isfinite(p2));
                if (r.Regular) {
                    // The reflected shock has to undo the whole turn of the wedge, so that the
                    // flow runs along the wall again. The constant part of the tolerance keeps the
                    // test fair for the very small angles of weak streams.
                    EXPECT_LT(std::fabs(DeflectionOf(m2, r.Regular->ShockAngle, gamma) - r.WedgeAngle),
                              1e-15L + 1e-12L * r.WedgeAngle);
                    EXPECT_TRUE(std::isfinite(r.Regular->Behind.StagnationPressureRatio));
                }
                if (r.MachReflection) {
                    ++triplePoints;
                    const ThreeShockSolution& s = *r.MachReflection;
                    EXPECT_GE(s.SlipLineAngle, 0);
                    // The reflected shock turns the flow only part of the way back towards the
                    // wall, so the slip line points somewhere between the wall's direction and the
                    // wedge's.
                    EXPECT_LT(s.SlipLineAngle, r.WedgeAngle);
                    EXPECT_LT(std::fabs(DeflectionOf(mach, s.StemShockAngle, gamma) - s.SlipLineAngle), 1e-12L);
                    // Both streams have to leave in the slip line's direction: the lower one
                    // through the stem, the upper one through the incident and the reflected
                    // shock. At M1 = 3 and 20 degrees, the reflected shock turns the flow back by
                    // 20 - 0.658 = 19.342 degrees.
                    EXPECT_LT(
                        std::fabs(r.WedgeAngle - DeflectionOf(m2, s.ReflectedShockAngle, gamma) - s.SlipLineAngle),
                        1e-12L);
                    EXPECT_LT(Rel(pressure(mach, s.StemShockAngle, gamma), s.PressureRatio), 1e-12L);
                    // A slip line can't carry a pressure difference. The path through two shocks
                    // has to reach the pressure behind the stem: in the reference case 3.771 times
                    // 2.740 gives the same 10.333.
                    EXPECT_LT(Rel(p2 * pressure(m2, s.ReflectedShockAngle, gamma), s.PressureRatio), 1e-12L);
                    EXPECT_LT(s.MachBehindStem, 1);
                    EXPECT_TRUE(std::isfinite(s.MachBehindReflected));
                }

                const IntersectionAnswer i = SolveShockIntersection({{1, mach, gamma}, theta, theta * 0.4L});
                // Some streams of the grid may have no crossing, when a transmitted shock would
                // detach, so a missing answer is passed over and not counted as a failure.
                if (i.Intersection) {
                    const ShockIntersection& x = *i.Intersection;
                    // What each transmitted shock must turn so that both streams end up parallel
                    // to the slip line. Wedges of 20 and 15 degrees with a slip line at 4.796
                    // leave 15.204 for the upper stream and 19.796 for the lower.
                    const long double up = x.UpperTurn - x.SlipLineAngle, down = x.LowerTurn + x.SlipLineAngle;
                    EXPECT_LT(
                        std::fabs(DeflectionOf(x.Upper.MachBehindIncident, x.Upper.TransmittedShockAngle, gamma) - up),
                        1e-12L);
                    EXPECT_LT(std::fabs(DeflectionOf(x.Lower.MachBehindIncident, x.Lower.TransmittedShockAngle, gamma) -
                                        down),
                              1e-12L);
                    // Each side multiplies its own two shocks, and both products must reach the
                    // one pressure ratio. For 20 and 15 degrees at M1 = 3 these are about 3.771 *
                    // 2.215 and 2.822 * 2.960, both 8.35.
                    EXPECT_LT(Rel(pressure(mach, x.Upper.IncidentShockAngle, gamma) *
                                      pressure(x.Upper.MachBehindIncident, x.Upper.TransmittedShockAngle, gamma),
                                  x.PressureRatio),
                              1e-12L);
                    EXPECT_LT(Rel(pressure(mach, x.Lower.IncidentShockAngle, gamma) *
                                      pressure(x.Lower.MachBehindIncident, x.Lower.TransmittedShockAngle, gamma),
                                  x.PressureRatio),
                              1e-12L);
                }

                // The two ramps together turn 0.8 of theta max. The merged shock makes nearly the
                // same turn, so this leaves it some room below detachment.
                const MergingAnswer g = SolveShockMerging({{1, mach, gamma}, theta * 0.5L, theta * 0.3L});
                if (g.Merging) {
                    const ShockMerging& m = *g.Merging;
                    EXPECT_LT(std::fabs(DeflectionOf(mach, m.TransmittedShockAngle, gamma) - m.TransmittedTurn),
                              1e-12L);
                    EXPECT_LT(Rel(pressure(mach, m.TransmittedShockAngle, gamma), m.PressureRatio), 1e-12L);
                    // The flow behind the reflected wave must still be supersonic, or no such wave
                    // could stand in it.
                    EXPECT_TRUE(std::isfinite(m.MachBehindReflected) && m.MachBehindReflected > 1);
                    // Ties the sign of the reflected turn to the three others: 19.867 - 10 - 10 =
                    // -0.133 degrees. The bound is absolute, because the difference can be many
                    // times smaller than the turns it is taken from.
                    EXPECT_LT(std::fabs(m.ReflectedTurn - (m.TransmittedTurn - m.FirstTurn - m.SecondTurn)), 1e-15L);
                }
            }
    EXPECT_GT(triplePoints, 20) << "the grid must reach three-shock theory";
}

// Mirrored wedges give the mirrored crossing: the slip line's direction
// changes sign and the two sides trade places, to rounding.
TEST(ShockInteractions, IntersectionMirrors)
{
    for (const auto& [upper, lower] : {std::pair{20.0L, 15.0L}, std::pair{3.0L, 11.5L}, std::pair{7.0L, 0.0L}}) {
        // Both orders are dereferenced without a check, so each pair listed here must have a
        // crossing at M1 = 3.
        const ShockIntersection a = *SolveShockIntersection({{1, 3, 1.4L}, upper, lower}).Intersection;
        const ShockIntersection b = *SolveShockIntersection({{1, 3, 1.4L}, lower, upper}).Intersection;
        EXPECT_LT(std::fabs(a.SlipLineAngle + b.SlipLineAngle), 1e-17L);
        EXPECT_LT(Rel(a.PressureRatio, b.PressureRatio), 1e-16L);
        // The upper side of one crossing is compared with the lower side of the other. A solver
        // that treated its two streams differently would fail here even if each answer met the
        // jump conditions.
        EXPECT_LT(Rel(a.Upper.TransmittedShockAngle, b.Lower.TransmittedShockAngle), 1e-15L);
        EXPECT_LT(Rel(a.Lower.MachBehindTransmitted, b.Upper.MachBehindTransmitted), 1e-15L);
    }
    const ShockIntersection equal = *SolveShockIntersection({{1, 2.5L, 1.3L}, 8, 8}).Intersection;
    // Exactly 0 and not merely small: equal wedges have to cancel without leaving a residue from
    // the search for the slip line.
    EXPECT_EQ(equal.SlipLineAngle, 0);
}

// Turns of 0: a wedge of 0 sends out a Mach wave that the other shock
// crosses or overtakes unchanged, and with no wedge at all nothing changes.
TEST(ShockInteractions, ZeroTurnsLeaveTheOtherShockAlone)
{
    const ShockIntersection crossing = *SolveShockIntersection({{1, 2, 1.4L}, 5, 0}).Intersection;
    // An exact comparison leaves no room for the tolerance of an iteration: with one wedge at 0
    // the slip line must take the other wedge's turn itself.
    EXPECT_EQ(crossing.SlipLineAngle, 5 * kOneDegree);
    EXPECT_EQ(crossing.Lower.IncidentShockAngle, MachAngle(2));
    // Below the Mach wave the stream is still at M = 2, so the upper wedge's shock enters it with
    // the same turn of 5 degrees and keeps its angle.
    EXPECT_LT(Rel(crossing.Lower.TransmittedShockAngle, crossing.Upper.IncidentShockAngle), 1e-18L);

    const ShockIntersection none = *SolveShockIntersection({{1, 2, 1.4L}, 0, 0}).Intersection;
    EXPECT_EQ(none.SlipLineAngle, 0);
    EXPECT_LT(std::fabs(none.PressureRatio - 1), 1e-18L);

    // Tries the zero turn in both places. If the first ramp is flat, the second shock stands in
    // the undisturbed stream; if the second is flat, the first shock has nothing to merge with.
    // The result has to be the same single 7 degree shock.
    for (const auto& [first, second] : {std::pair{0.0L, 7.0L}, std::pair{7.0L, 0.0L}}) {
        const ShockMerging m = *SolveShockMerging({{1, 2, 1.4L}, first, second}).Merging;
        EXPECT_EQ(m.TransmittedTurn, 7 * kOneDegree);
        // With nothing to even out there is no wave, a third case beside shock and fan. Rounding
        // must not leave a tiny turn of either sign, so the turn is compared exactly with 0.
        EXPECT_EQ(m.ReflectedWave, WaveKind::None);
        EXPECT_EQ(m.ReflectedTurn, 0);
        EXPECT_LT(Rel(m.TransmittedShockAngle, *ShockAngleFor(2, 7 * kOneDegree, 1.4L, ShockBranch::Weak)), 1e-15L);
        EXPECT_LT(Rel(m.PressureRatio, JumpAcross(2, m.TransmittedShockAngle, 1.4L).PressureRatio), 1e-15L);
    }
    const WallReflection flat = *SolveWallReflection({{1, 2.8L, 1.4L}, 0}).Reflection;
    EXPECT_EQ(flat.Regime, ReflectionRegime::Regular);
    // With a flat wedge both shocks are Mach waves at 20.925 degrees in the same stream, so the
    // reflected one leaves at the angle at which the incident one arrived.
    EXPECT_LT(Rel(flat.Regular->AngleToWall, flat.Incident->ShockAngle), 1e-15L);
    EXPECT_LT(std::fabs(flat.Regular->Behind.PressureRatio - 1), 1e-18L);
}

// Extreme streams: every number of every answer is finite.
TEST(ShockInteractions, ExtremeStreamsGiveFiniteAnswers)
{
    // Takes a list so that a whole answer can be tested in one expression; infinities and NaN of
    // either kind make it false.
    const auto finite = [](std::initializer_list<long double> values) {
        for (long double v : values)
            if (!std::isfinite(v))
                return false;
        return true;
    };
    for (long double gamma : {1.0L + 1e-12L, 1.0001L, 1.4L, 100.0L, 1e6L})
        for (long double mach : {1.0L + 1e-9L, 1.001L, 3.0L, 1e3L, 1e6L})
            for (long double fraction : {0.0L, 1e-9L, 0.5L, 0.999L}) {
                // The angle is scaled by each stream's own theta max. Fixed angles would be
                // detached near M = 1, where the limit is tiny, and the solvers would be left
                // untested there.
                const long double theta = fraction * Deg(MaxDeflection(mach, gamma).Deflection);
                SCOPED_TRACE(Case(double(mach), double(gamma), theta));
                const ReflectionAnswer a = SolveWallReflection({{1, mach, gamma}, theta});
                ASSERT_TRUE(a.Reflection);
                const WallReflection& r = *a.Reflection;
                // A theta N that does not exist counts as 0 here. That is finite and not above
                // theta D, so the next check holds for it as well.
                EXPECT_TRUE(finite({r.Criteria.DetachmentWedgeAngle, r.Criteria.VonNeumannWedgeAngle.value_or(0)}));
                EXPECT_LE(r.Criteria.VonNeumannWedgeAngle.value_or(0), r.Criteria.DetachmentWedgeAngle);
                // Each of these reads as an implication: a part that is absent passes, a part that
                // is present must be finite. The short circuit also keeps an empty optional from
                // being dereferenced.
                EXPECT_TRUE(!r.Incident || finite({r.Incident->ShockAngle, r.Incident->Behind.Mach,
                                                   r.Incident->Behind.StagnationPressureRatio}));
                EXPECT_TRUE(!r.Regular ||
                            finite({r.Regular->ShockAngle, r.Regular->Behind.Mach, r.Regular->Behind.PressureRatio,
                                    r.Regular->Behind.StagnationPressureRatio}));
                EXPECT_TRUE(!r.MachReflection ||
                            finite({r.MachReflection->SlipLineAngle, r.MachReflection->PressureRatio,
                                    r.MachReflection->MachBehindReflected, r.MachReflection->MachBehindStem}));
                const IntersectionAnswer i = SolveShockIntersection({{1, mach, gamma}, theta, theta / 3});
                EXPECT_TRUE(!i.Intersection || finite({i.Intersection->SlipLineAngle, i.Intersection->PressureRatio,
                                                       i.Intersection->Upper.MachBehindTransmitted,
                                                       i.Intersection->Lower.MachBehindTransmitted}));
                // The ramps turn a half and a quarter of theta, so together they stay below three
                // quarters of theta max even at the largest fraction.
                const MergingAnswer g = SolveShockMerging({{1, mach, gamma}, theta / 2, theta / 4});
                EXPECT_TRUE(!g.Merging || finite({g.Merging->TransmittedTurn, g.Merging->PressureRatio,
                                                  g.Merging->MachBehindTransmitted, g.Merging->MachBehindReflected}));
            }
}

}  // namespace
}  // namespace lambrika
