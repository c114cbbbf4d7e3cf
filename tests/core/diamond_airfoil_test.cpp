// Shock-expansion theory of the diamond airfoil against values computed
// independently in 50-digit arithmetic (airfoil_reference.py, which
// integrates the face pressures in wind axes rather than splitting them into
// normal and axial forces), against linear theory as the angles shrink, and
// against the symmetries and limits the geometry must keep.
#include "core/diamond_airfoil.h"

#include "core/constants.h"
#include "core/exact_shock.h"
#include "core/prandtl_meyer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace lambrika {
namespace {

// The second argument is the divisor, so the order of the two matters. A reference of 0 gives
// infinity or NaN, and either one fails a "less than" check rather than passing it; callers with a
// possible zero go through Near instead.
long double Rel(long double got, long double want) { return std::fabs(got - want) / std::fabs(want); }

// Relative, or exact where the reference is 0.
bool Near(long double got, long double want, long double tolerance)
{
    // The test on 0 keeps Rel from dividing by zero. No tolerance applies in that case: a result
    // of 1e-30 against a reference of 0 fails.
    return want == 0 ? got == 0 : Rel(got, want) < tolerance;
}

// What one face is expected to show. The kind decides which angles are read: angle1 alone for a
// shock, both for an expansion, neither for a face without a wave, whose rows hold 0 there as
// filler.
struct FaceReference {
    WaveKind kind;
    // beta (shock) or the fan's mu before and after (expansion), degrees.
    long double angle1, angle2;
    // The zero serves as a flag, since no face with a flow on it has Mach number 0. The test turns
    // it into two demands: Vacuum is set and the optional Mach is empty.
    long double mach;  // 0: vacuum
    // The pressure is relative to the free stream, p/p1, and cp follows from it. In the first row
    // gamma M1^2 / 2 = 1.4 * 4 / 2 = 2.8, and (1.180966 - 1) / 2.8 = 0.064631.
    long double pressure, cp;
};

// One row of the table: the inputs, the four faces, then the coefficients of both theories. The
// rows are brace-initialised by position, so a reordered field silently shifts the meaning of the
// numbers after it.
struct AirfoilReference {
    // Only the ratio v1 / a matters to the expected numbers, as the Mach number: 850 / 340 gives M
    // = 2.5.
    double a, v1;
    // Positive alpha compresses the lower front face. With epsilon = 5 and alpha = 2 the stream
    // turns by 3 degrees on the upper front face and by 7 on the lower one.
    long double epsilon, alpha;  // degrees
    // Kept as a double, and the references were computed for the stored value: -2 / (gamma M1^2)
    // at M = 20 stands in the table as -0.0035714285714285716..., not ...5714, because the double
    // nearest 1.4 lies a little below it.
    double gamma;
    // FaceOf and the face names in the test use this same order; all three have to change
    // together.
    FaceReference faces[4];         // upper front, upper rear, lower front, lower rear
    // The moment is positive nose up, so a lifting row has a negative one.
    long double shockExpansion[3];  // cl, cd, cm,LE
    // The first row shows the formulas at work: cl = 4 alpha / sqrt(M^2 - 1) = 4 * 0.034907 /
    // 1.73205 = 0.080613, cm is -cl / 2, and cd = 4 (alpha^2 + tan^2 epsilon) / sqrt(M^2 - 1) =
    // 0.020491. The thickness enters as tan(epsilon), not as epsilon in radians, which would give
    // 0.020401.
    long double linear[3];
};

// The rows with alpha = 4 and alpha = -4 at epsilon = 4 are mirror images: their upper and lower
// faces are exchanged, lift and moment change sign and the drag stays. No row has alpha = 0, so no
// lift or moment reference is 0 and the coefficients can be compared with Rel.
const AirfoilReference kAirfoils[] = {
    {1,
     2,
     5L,
     2L,
     1.4,
     {{WaveKind::Shock, 32.50553853092134146816179L, 0.0L, 1.892390079729763423314383L, 1.180966248700727231686033L,
       0.0646308031074025868452748L},
      {WaveKind::Expansion, 31.89959121730269883347797L, 26.21409977194955420279144L, 2.263843521442062760679741L,
       0.6618571220226826574843645L, -0.1207653135633276299885231L},
      {WaveKind::Shock, 36.20982978696613045359266L, 0.0L, 1.749800948878029983581899L, 1.461900109809480473591998L,
       0.1649643249319573224626959L},
      {WaveKind::Expansion, 34.8544430923581611867242L, 28.34313081247714597723363L, 2.106367889216597827000481L,
       0.8424537727389532608910308L, -0.05626650973608812467996753L}},
     {0.08174517799199751252666621L, 0.02065307112580481550281642L, -0.03676302772233237358154213L},
     {0.08061330507707634891529237L, 0.02049070589829413810831655L, -0.04030665253853817445764618L}},
    {1,
     3,
     10L,
     15L,
     1.4,
     {{WaveKind::Expansion, 19.471220634490691369246L, 17.78951444750680543152574L, 3.273096861356421005591927L,
       0.6676140438323041289837208L, -0.05275967558217395112750502L},
      {WaveKind::Expansion, 17.78951444750680543152574L, 12.08301037569647969979606L, 4.777177703103802502281499L,
       0.09038996726580745983459084L, -0.1443825448784432695035344L},
      {WaveKind::Shock, 44.13592893114508641520401L, 0.0L, 1.717258497883043954665309L, 4.92500804769920248747469L,
       0.6230171504284448788067245L},
      {WaveKind::Expansion, 35.61413260595732078891226L, 23.92730471676291576080276L, 2.465621621549666969749104L,
       1.540651761447199579486874L, 0.0858177399122539069502434L}},
     {0.4232046324104528953340803L, 0.1707921885451672840613745L, -0.1725288989474288204597829L},
     {0.3702402448465305205846567L, 0.1408982719845937808079542L, -0.1851201224232652602923284L}},
    {1,
     2.5,
     5L,
     -3.5L,
     1.3,
     {{WaveKind::Shock, 30.11469225304687151148472L, 0.0L, 2.192243364666102232759168L, 1.648131756434259554043121L,
       0.1595401246607408078529185L},
      {WaveKind::Expansion, 27.13919220338114887737684L, 23.11731670902879106888641L, 2.547023792354364276705906L,
       0.9111909209420203400469752L, -0.02186069638350268478012154L},
      {WaveKind::Shock, 24.6265270644143084548267L, 0.0L, 2.445073315407389990719877L, 1.096371791347293773541826L,
       0.02372228710087231267684862L},
      {WaveKind::Expansion, 24.14113342292731168246399L, 20.68915376526050383520031L, 2.830473684879253240549271L,
       0.5745907755335180638984954L, -0.1047161167917493960785782L}},
     {-0.1083052599395792955239782L, 0.02020327096495888830593887L, 0.04809868590331189378571431L},
     {-0.1066413787984622835834717L, 0.01987673377742077041350046L, 0.05332068939923114179173587L}},
    {340,
     850,
     7.5L,
     -2.25L,
     1.4,
     {{WaveKind::Shock, 31.61428683363897737984823L, 0.0L, 2.096301994171139171289431L, 1.83696539787997209496553L,
       0.1913063766582793481288495L},
      {WaveKind::Expansion, 28.49163857401174011807117L, 21.59184661806952716290753L, 2.717448617111720422397233L,
       0.698357715766070885877326L, -0.06894680782489808760211597L},
      {WaveKind::Shock, 27.6296963969991676665244L, 0.0L, 2.281272086975453129917722L, 1.401544579851160970788529L,
       0.09178161825169394200298189L},
      {WaveKind::Expansion, 25.99877436632446689216494L, 19.80482352698615559808878L, 2.951444646903594788287771L,
       0.4984124084962829887966223L, -0.1146485923437067526913724L}},
     {-0.07135122704372966327286417L, 0.03354711691161749460592166L, 0.02969537402570962072861746L},
     {-0.06855517208472575373223183L, 0.03295003869451870339853688L, 0.03427758604236287686611591L}},
    {1,
     2,
     4L,
     4L,
     1.4,
     {{WaveKind::None, 0.0L, 0.0L, 2.0L, 1.0L, 0.0L},
      {WaveKind::Expansion, 30.0L, 25.72500097320980968165501L, 2.303870217393721423819373L,
       0.6219639167312018757002068L, -0.1350128868817136243867499L},
      {WaveKind::Shock, 37.21013605972033453029427L, 0.0L, 1.71374393203527913211817L, 1.539982281523279490197584L,
       0.1928508148297426873052752L},
      {WaveKind::Expansion, 35.6983445878047893154944L, 30.10024909449869163172069L, 1.993960300562128305247489L,
       1.001216878351504757342985L, 0.0004345994112516990786377598L}},
     {0.1629507168140435334044636L, 0.02287061570008693164678101L, -0.07493424526907776063019913L},
     {0.1612266101541526978305847L, 0.02254815552177650364728815L, -0.08061330507707634891529237L}},
    {1,
     2,
     4L,
     -4L,
     1.4,
     {{WaveKind::Shock, 37.21013605972033453029427L, 0.0L, 1.71374393203527913211817L, 1.539982281523279490197584L,
       0.1928508148297426873052752L},
      {WaveKind::Expansion, 35.6983445878047893154944L, 30.10024909449869163172069L, 1.993960300562128305247489L,
       1.001216878351504757342985L, 0.0004345994112516990786377598L},
      {WaveKind::None, 0.0L, 0.0L, 2.0L, 1.0L, 0.0L},
      {WaveKind::Expansion, 30.0L, 25.72500097320980968165501L, 2.303870217393721423819373L,
       0.6219639167312018757002068L, -0.1350128868817136243867499L}},
     {-0.1629507168140435334044636L, 0.02287061570008693164678101L, 0.07493424526907776063019913L},
     {-0.1612266101541526978305847L, 0.02254815552177650364728815L, 0.08061330507707634891529237L}},
    {1,
     2,
     0L,
     6L,
     1.4,
     {{WaveKind::Expansion, 30.0L, 26.70682499551064080570453L, 2.225063318472477493675438L,
       0.7036059155306686352470709L, -0.1058550301676183512701999L},
      {WaveKind::None, 0.0L, 0.0L, 2.225063318472477493675438L, 0.7036059155306686352470709L,
       -0.1058550301676183512701999L},
      {WaveKind::Shock, 35.24091736907118353437589L, 0.0L, 1.78560908330903824163448L, 1.387086697827016380150368L,
       0.1382452492239344302527347L},
      {WaveKind::None, 0.0L, 0.0L, 1.78560908330903824163448L, 1.387086697827016380150368L,
       0.1382452492239344302527347L}},
     {0.2427630725204121437079985L, 0.02551542708800387458478565L, -0.1220501396957763907614673L},
     {0.2418399152312290467458771L, 0.02532541670117358387369329L, -0.1209199576156145233729386L}},
    {1,
     20,
     5L,
     10L,
     1.4,
     {{WaveKind::Expansion, 2.865983982598861987093825L, 1.855635647475285227311287L, 30.88203075531637217071357L,
       0.0490008163248630222521702L, -0.003396425655982632278858819L},
      {WaveKind::Expansion, 1.855635647475285227311287L, 0.0L, 0.0L, 0.0L, -0.003571428571428571655147556L},
      {WaveKind::Shock, 18.60455327371935487308643L, 0.0L, 6.381534620212435641562382L, 47.33211019682512583807295L,
       0.1654718221315183170622963L},
      {WaveKind::Expansion, 9.01552695698986145968387L, 6.78351493180023816358442L, 8.466090905785136616854208L,
       7.751359699052564628980934L, 0.02411199892518773234748598L}},
     {0.09570769082576022395074623L, 0.02316270604157663696100844L, -0.03162489956021084419445275L},
     {0.03495030025431113015246431L, 0.007632748551083824456511266L, -0.01747515012715556507623216L}},
    {1,
     20,
     2L,
     20L,
     1.4,
     {{WaveKind::Expansion, 2.865983982598861987093825L, 0.0L, 0.0L, 0.0L, -0.003571428571428571655147556L},
      {WaveKind::Expansion, 0.0L, 0.0L, 0.0L, 0.0L, -0.003571428571428571655147556L},
      {WaveKind::Shock, 27.18379366850310995954745L, 0.0L, 4.310436924930476845221244L, 97.2306673211645315393023L,
       0.3436809547184447773010801L},
      {WaveKind::Expansion, 13.41455677818170665922344L, 12.36320031128429856772257L, 4.670540319030449718473402L,
       62.00623420474922260698314L, 0.2178794078741043802760675L}},
     {0.2664518474095262333152364L, 0.09931805399500609431118687L, -0.1264697878248297140731684L},
     {0.06990060050862226030492863L, 0.02464411002616368986563077L, -0.03495030025431113015246431L}},
    {1,
     1.1,
     0.3L,
     0.1L,
     1.4,
     {{WaveKind::Shock, 66.09717327904252186073459L, 0.0L, 1.089362080804953237223824L, 1.01323785335328785563653L,
       0.01562910667448388941985359L},
      {WaveKind::Expansion, 66.63086448879112777610141L, 63.22872501555663223178325L, 1.120056941231016313372825L,
       0.9753033478321538635360292L, -0.02915779476723274385191386L},
      {WaveKind::Shock, 66.87429533845674570908864L, 0.0L, 1.078184579223370562387937L, 1.027247090321002279458539L,
       0.03216893780519749325511178L},
      {WaveKind::Expansion, 68.04610239629190071330653L, 64.25401859547025244604562L, 1.11021219929868063293726L,
       0.9873801398210689006397652L, -0.01489948073073329176258809L}},
     {0.0153986294149027222324329L, 0.0002673549349065046864548673L, -0.007414354473805216229437621L},
     {0.01523448268549460485286138L, 0.0002658962565140574086724908L, -0.007617241342747302426430688L}},
    {1,
     3,
     10L,
     5L,
     1.0000001,
     {{WaveKind::Shock, 22.4658949123618842498305L, 0.0L, 2.906314831352894456783096L, 1.314233633332667751724432L,
       0.06982968931317945387702416L},
      {WaveKind::Expansion, 20.12554473559095849708993L, 17.77713247452917457067409L, 3.275302904913860669641865L,
       0.4201189178889967924470038L, -0.1288624498050890580901268L},
      {WaveKind::Shock, 29.52637056771706142855705L, 0.0L, 2.69659057954722353689746L, 2.1858803298027885455743L,
       0.2635289358255038566350915L},
      {WaveKind::Expansion, 21.76734806362416608975869L, 19.01719726742963184433432L, 3.068878496496418390026602L,
       0.7473749703361386168166771L, -0.05613888986696909517717451L}},
     {0.1287214392418505837512982L, 0.05713665863843124406442518L, -0.05195390076152715674804083L},
     {0.1234134149488435068615522L, 0.05473945470510144088008308L, -0.06170670747442175343077612L}},
    {1,
     4,
     3L,
     1L,
     10,
     {{WaveKind::Shock, 21.84211269326000804793915L, 0.0L, 2.322420266711863643173321L, 3.208620632407392340316979L,
       0.02760775790509240425396224L},
      {WaveKind::Expansion, 25.50470973812430684153368L, 0.0L, 0.0L, 0.0L, -0.0125L},
      {WaveKind::Shock, 33.66053694203976716913491L, 0.0L, 1.454032601435075693243524L, 8.119029836697123651731705L,
       0.08898787295871404564664632L},
      {WaveKind::Expansion, 43.45167188772671909501356L, 7.993631306908730789783914L, 7.19098397490169849449078L,
       0.2588001415956978380917205L, -0.009264998230053777023853493L}},
     {0.03223936260226714708668394L, 0.004188879101497052056268246L, -0.008905602537141157048113937L},
     {0.0180256830043271639864576L, 0.003151258320957691380112928L, -0.009012841502163581993228802L}},
    {1,
     50,
     8L,
     3L,
     1.4,
     {{WaveKind::Shock, 6.217547659392813759785309L, 0.0L, 19.29157995940254365580464L, 34.04501150914815415901274L,
       0.018882863719513232145961L},
      {WaveKind::Expansion, 2.971320621521950847419938L, 0.0L, 0.0L, 0.0L, -0.000571428571428571464823609L},
      {WaveKind::Shock, 13.34982143129777868767914L, 0.0L, 9.394862696293039884611323L, 155.3293076846152637616985L,
       0.08818817581978015631574445L},
      {WaveKind::Expansion, 6.110203795263070287364045L, 2.78919332601531105458377L, 20.55017670307943741979721L,
       0.754472896141468068270788L, -0.0001403012022048753984604426L}},
     {0.03442404464943071120844691L, 0.009388421983402417954909787L, -0.008994884781036465884221819L},
     {0.004189628214238565686184025L, 0.001799822640285734511798205L, -0.002094814107119282843092012L}},
    {1,
     2,
     0.01L,
     0.004L,
     1.4,
     {{WaveKind::Shock, 30.00480040632053878792243L, 0.0L, 1.999782350652479988780475L, 1.000338620919230572588729L,
       0.0001209360425823473607897791L},
      {WaveKind::Expansion, 30.00360034834213421766615L, 29.9916018954637636171984L, 2.000507899652856826773457L,
       0.9992102347609531972430613L, -0.0002820590139452867168008593L},
      {WaveKind::Shock, 30.01120221240367921019973L, 0.0L, 1.99949217195595311739266L, 1.000790255619859493788324L,
       0.0002822341499498192280211967L},
      {WaveKind::Expansion, 30.00840189720224384890982L, 29.99640034877219819180696L, 2.00021766246977968745006L,
       0.9996614691536753265875933L, -0.0001209038736873833692441105L}},
     {0.000161226618508544478810349L, 8.160412453395523690718606e-8L, -0.00008059544101819211714915223L},
     {0.0001612266101541526978305847L, 8.160412191018214501909206e-8L, -0.00008061330507707634891529237L}},
};

// Maps a table index to the named member: 0 and 1 are the upper side, 2 and 3 the lower, front
// before rear. The index must lie in 0 to 3, and the returned reference lives only as long as the
// airfoil passed in.
const FaceFlow& FaceOf(const DiamondAirfoil& d, int i)
{
    // Pointers, because C++ has no arrays of references. The array itself is local, but what it
    // points to belongs to d, so returning the dereferenced element is valid.
    const FaceFlow* faces[] = {&d.UpperFront, &d.UpperRear, &d.LowerFront, &d.LowerRear};
    return *faces[i];
}

// Faces and coefficients to 1e-12 relative: shocks and fans on the front
// faces, no wave at alpha = +-epsilon, the flat plate, vacuum behind the
// shoulder and on a whole surface, M1 = 1.1, gamma = 1 + 1e-7 and 10, M1 =
// 50, and angles of a hundredth of a degree.
TEST(DiamondAirfoil, MatchesHighPrecisionReference)
{
    // Same order as FaceOf; the name appears in the trace of a failing face.
    const char* faceNames[] = {"upper front", "upper rear", "lower front", "lower rear"};
    for (const AirfoilReference& r : kAirfoils) {
        std::ostringstream trace;
        // The row is identified by its inputs, since a failure inside the loops would otherwise
        // name only a source line shared by all rows.
        trace << "M = " << r.v1 / r.a << ", epsilon = " << double(r.epsilon) << ", alpha = " << double(r.alpha)
              << ", gamma = " << r.gamma;
        SCOPED_TRACE(trace.str());
        // The angles go in as degrees and come back as radians, which is why the checks below
        // divide by kOneDegree.
        const AirfoilAnswer answer = SolveDiamondAirfoil({{r.a, r.v1, r.gamma}, r.epsilon, r.alpha});
        // The answer holds either an airfoil or a reason for having none. The assertion is fatal
        // because the next lines dereference the airfoil; when it fails, the remaining rows are
        // not run either.
        ASSERT_TRUE(answer.Airfoil);
        ASSERT_FALSE(answer.Reason);
        const DiamondAirfoil& d = *answer.Airfoil;
        // The half thickness at mid-chord is (c/2) tan(epsilon), so the full thickness over the
        // chord is tan(epsilon). The bound of 1e-18 is a few roundings of an 80-bit long double.
        // Near is needed for the row with epsilon = 0, where the ratio must be exactly 0.
        EXPECT_TRUE(Near(d.ThicknessRatio, std::tan(r.epsilon * kOneDegree), 1e-18L));
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(faceNames[i]);
            const FaceReference& want = r.faces[i];
            const FaceFlow& f = FaceOf(d, i);
            // Fatal, because the wrong kind of wave would make every following comparison on this
            // face meaningless.
            ASSERT_EQ(f.Wave, want.kind);
            // Each kind of wave fills in its own angles and leaves the others empty. These three
            // checks cover both directions: a missing angle fails, and so does a stray one on a
            // face of another kind.
            EXPECT_EQ(f.ShockAngle.has_value(), want.kind == WaveKind::Shock);
            EXPECT_EQ(f.FanMachAngleBefore.has_value(), want.kind == WaveKind::Expansion);
            EXPECT_EQ(f.FanMachAngleAfter.has_value(), want.kind == WaveKind::Expansion);
            if (f.ShockAngle) {
                // Rel suffices here: an attached shock has an angle of at least the Mach angle, so
                // the reference is not 0.
                EXPECT_LT(Rel(*f.ShockAngle / kOneDegree, want.angle1), 1e-12L) << "beta";
            }
            if (f.FanMachAngleBefore) {
                // Near rather than Rel, because the Mach angle is 0 in vacuum. At M = 20, epsilon
                // = 2 and alpha = 20 the upper rear fan even starts from vacuum, and both of its
                // angles are 0.
                EXPECT_TRUE(Near(*f.FanMachAngleBefore / kOneDegree, want.angle1, 1e-12L)) << "mu before";
                EXPECT_TRUE(Near(*f.FanMachAngleAfter / kOneDegree, want.angle2, 1e-12L)) << "mu after";
            }
            // Vacuum and the missing Mach number have to agree: the flag is set exactly where the
            // optional is empty.
            EXPECT_EQ(f.Vacuum, want.mach == 0);
            EXPECT_EQ(f.Mach.has_value(), want.mach != 0);
            if (f.Mach) {
                EXPECT_LT(Rel(*f.Mach, want.mach), 1e-12L) << "M: " << double(*f.Mach);
            }
            // The reference is 0 in vacuum and then the pressure has to vanish exactly.
            EXPECT_TRUE(Near(f.PressureRatio, want.pressure, 1e-12L)) << "p/p1: " << double(f.PressureRatio);
            // Here the zero comes from the faces parallel to the stream, alpha = epsilon above or
            // alpha = -epsilon below: no wave, p = p1 and a Cp of exactly 0.
            EXPECT_TRUE(Near(f.PressureCoefficient, want.cp, 1e-12L)) << "Cp: " << double(f.PressureCoefficient);
        }
        // The two arrays run in parallel: index 0 pairs the shock-expansion results with their
        // references, index 1 the linear ones.
        const AirfoilCoefficients* got[] = {&d.ShockExpansion, &d.Linear};
        const long double* want[] = {r.shockExpansion, r.linear};
        for (int t = 0; t < 2; ++t) {
            SCOPED_TRACE(t == 0 ? "shock-expansion" : "linear");
            EXPECT_LT(Rel(got[t]->Lift, want[t][0]), 1e-12L) << "cl: " << double(got[t]->Lift);
            EXPECT_LT(Rel(got[t]->Drag, want[t][1]), 1e-12L) << "cd: " << double(got[t]->Drag);
            EXPECT_LT(Rel(got[t]->MomentLeadingEdge, want[t][2]), 1e-12L)
                << "cm: " << double(got[t]->MomentLeadingEdge);
        }
    }
}

// As alpha and epsilon shrink together, shock-expansion theory tends to
// linear theory: the relative difference falls with the angles (it is of
// their order), for either sign of alpha. A sign slip in any coefficient
// would leave a difference of 2.
TEST(DiamondAirfoil, TendsToLinearTheoryAsTheAnglesShrink)
{
    // Alpha is 0.6 epsilon in size throughout, so neither front face turns away from the stream:
    // one turns by 0.4 epsilon, the other by 1.6 epsilon, and both carry shocks. At epsilon = 2
    // degrees that is 0.8 and 3.2 degrees.
    for (long double gamma : {1.4L, 1.1L})
        for (long double mach : {1.5L, 2.0L, 4.0L})
            for (long double sign : {1.0L, -1.0L}) {
                // Starting from 1 turns the first pass into a plain bound: at epsilon = 2 degrees
                // the theories must already agree to within 20 per cent.
                long double previous[3] = {1, 1, 1};
                // The scale is epsilon in degrees and falls tenfold per step, from the largest
                // down. The order matters, because each pass is measured against the one before
                // it.
                for (long double scale : {2.0L, 0.2L, 0.02L, 0.002L}) {
                    SCOPED_TRACE(std::to_string(double(mach)) + " " + std::to_string(double(gamma)) + " " +
                                 std::to_string(double(sign * scale)));
                    const AirfoilAnswer answer = SolveDiamondAirfoil({{1, mach, gamma}, scale, sign * 0.6L * scale});
                    ASSERT_TRUE(answer.Airfoil);
                    const AirfoilCoefficients& se = answer.Airfoil->ShockExpansion;
                    const AirfoilCoefficients& lin = answer.Airfoil->Linear;
                    // Both lift and moment are nonzero in linear theory here, because alpha is
                    // never 0 in these loops, so the division in Rel is sound.
                    const long double diff[3] = {Rel(se.Lift, lin.Lift), Rel(se.Drag, lin.Drag),
                                                 Rel(se.MomentLeadingEdge, lin.MomentLeadingEdge)};
                    for (int k = 0; k < 3; ++k) {
                        // A difference of first order falls about tenfold when the angles do; the
                        // factor 0.2 leaves room for higher-order terms at the larger angles. A
                        // difference that levelled off at a constant would fail at the next step.
                        EXPECT_LT(diff[k], 0.2L * previous[k]) << k;
                        previous[k] = diff[k];
                    }
                }
                // The chain of factors alone would only guarantee 0.2^4 = 0.0016 after four steps.
                // This bound is tighter and fits the last angle, 0.002 degrees or 3.5e-5 radians.
                for (long double d : previous)
                    EXPECT_LT(d, 1e-4L);
            }
}

// The body mirrored: alpha and -alpha swap the upper and lower faces, change
// the signs of lift and moment and keep the drag, to the last digit. At zero
// incidence lift and moment vanish exactly.
TEST(DiamondAirfoil, MirrorsAtOppositeIncidence)
{
    // With epsilon = 6 the values cover both regimes: at 0 and 1.5 degrees both front faces
    // compress, at 7 and 12 the upper front face turns away from the stream and gets a fan.
    for (long double alpha : {0.0L, 1.5L, 7.0L, 12.0L}) {
        SCOPED_TRACE(double(alpha));
        // The airfoil is copied out of the temporary answer before that is destroyed. The optional
        // is dereferenced without a check, so any value added to the list must be one the solver
        // accepts.
        const DiamondAirfoil up = *SolveDiamondAirfoil({{1, 3, 1.4L}, 6, alpha}).Airfoil;
        const DiamondAirfoil down = *SolveDiamondAirfoil({{1, 3, 1.4L}, 6, -alpha}).Airfoil;
        // The sum of the lifts should cancel. It is scaled by the drag, which stays positive on
        // this body, since at alpha = 0 the lift itself is 0 and a relative difference would be 0
        // / 0. "Less or equal" lets an exact 0 pass.
        EXPECT_LE(std::fabs(up.ShockExpansion.Lift + down.ShockExpansion.Lift), 1e-18L * up.ShockExpansion.Drag);
        EXPECT_LE(std::fabs(up.ShockExpansion.MomentLeadingEdge + down.ShockExpansion.MomentLeadingEdge),
                  1e-18L * up.ShockExpansion.Drag);
        EXPECT_LT(Rel(up.ShockExpansion.Drag, down.ShockExpansion.Drag), 1e-18L);
        // Exact equality is fair because both faces solve the same problem, a turn of 6 - alpha
        // degrees from the same stream. It would break if the upper and lower sides were computed
        // by different arithmetic.
        EXPECT_EQ(up.UpperFront.PressureRatio, down.LowerFront.PressureRatio);
        EXPECT_EQ(up.UpperRear.PressureRatio, down.LowerRear.PressureRatio);
        EXPECT_EQ(up.UpperFront.Wave, down.LowerFront.Wave);
        EXPECT_EQ(up.UpperFront.Turn, down.LowerFront.Turn);
        // The two surfaces then have bit-identical pressures, so their differences cancel to an
        // exact 0 instead of a small remainder.
        if (alpha == 0) {
            EXPECT_EQ(up.ShockExpansion.Lift, 0);
            EXPECT_EQ(up.ShockExpansion.MomentLeadingEdge, 0);
        }
    }
}

// Whatever the face, its Cp is (p/p1 - 1) / (gamma M1^2 / 2) and its turn
// follows the geometry: epsilon -+ alpha in front, -2 epsilon behind.
// A flat plate feels only a force normal to itself at mid-chord: drag over
// lift is tan(alpha) and the moment about the leading edge is half the normal
// force, nose down.
TEST(DiamondAirfoil, FlatPlateAndFaceBookkeeping)
{
    // An epsilon of 0 makes the flat plate, 3 a real diamond. The turns and the Cp formula are
    // checked on both, the rest on the plate alone.
    for (long double epsilon : {0.0L, 3.0L})
        for (long double alpha : {-8.0L, 2.5L, 10.0L}) {
            SCOPED_TRACE(std::to_string(double(epsilon)) + " " + std::to_string(double(alpha)));
            const long double mach = 2.4L, gamma = 1.4L;
            const DiamondAirfoil d = *SolveDiamondAirfoil({{1, mach, gamma}, epsilon, alpha}).Airfoil;
            // Compared for equality, so the order of operations counts: the angles are combined in
            // degrees and converted once. Converting each one first could round differently in the
            // last digit. For epsilon = 3 and alpha = 10 the turn is -7 degrees, an expansion.
            EXPECT_EQ(d.UpperFront.Turn, (epsilon - alpha) * kOneDegree);
            EXPECT_EQ(d.LowerFront.Turn, (epsilon + alpha) * kOneDegree);
            // The shoulder turns the surface from +epsilon to -epsilon whatever the incidence,
            // hence no alpha here. At epsilon = 3 it is -6 degrees.
            EXPECT_EQ(d.UpperRear.Turn, -2 * epsilon * kOneDegree);
            EXPECT_EQ(d.LowerRear.Turn, -2 * epsilon * kOneDegree);
            // Recomputes Cp from the pressure ratio of the same face, so the two fields cannot
            // drift apart. The tolerance is absolute; the divisor is 1.4 * 2.4^2 / 2 = 4.032.
            for (const FaceFlow* f : {&d.UpperFront, &d.UpperRear, &d.LowerFront, &d.LowerRear})
                EXPECT_LT(std::fabs(f->PressureCoefficient - (f->PressureRatio - 1) / (gamma * mach * mach / 2)),
                          1e-18L);
            // What follows holds only without a shoulder, so the diamond stops here.
            if (epsilon != 0)
                continue;
            EXPECT_EQ(d.ThicknessRatio, 0);
            // A turn of 0 at mid-chord raises no wave, and the rear face takes over the state of
            // the front one unchanged, as the exact comparisons below demand.
            EXPECT_EQ(d.UpperRear.Wave, WaveKind::None);
            EXPECT_EQ(d.LowerRear.Wave, WaveKind::None);
            EXPECT_EQ(d.UpperRear.PressureRatio, d.UpperFront.PressureRatio);
            // Comparing the optionals also covers their presence: two empty ones would be equal,
            // one empty and one filled would not.
            EXPECT_EQ(d.LowerRear.Mach, d.LowerFront.Mach);
            const AirfoilCoefficients& c = d.ShockExpansion;
            // With a normal force N the lift is N cos(alpha) and the drag N sin(alpha). At
            // negative alpha both the lift and the tangent are negative, so the product keeps the
            // sign of the drag.
            EXPECT_LT(Rel(c.Drag, c.Lift * std::tan(alpha * kOneDegree)), 1e-17L);
            // The root of the squares recovers the size of the normal force but loses its sign,
            // which copysign takes back from alpha in the next check.
            const long double normal = std::hypot(c.Lift, c.Drag);
            // The arm is half a chord, and the minus sign makes the moment nose down for a
            // positive force.
            EXPECT_LT(Rel(c.MomentLeadingEdge, -std::copysign(normal, alpha) / 2), 1e-17L);
        }
}

// Where the theory stops: a front shock just beyond theta max detaches, one
// just within it stands (on a flat plate, where a subsonic stream behind it
// meets no shoulder), and on a diamond a turn between the sonic deflection
// and theta max leaves a subsonic front face that no fan turns.
TEST(DiamondAirfoil, DetachmentAndSubsonicFrontFace)
{
    for (long double gamma : {1.4L, 10.0L})
        for (long double mach : {1.05L, 2.0L, 20.0L}) {
            SCOPED_TRACE(std::to_string(double(mach)) + " " + std::to_string(double(gamma)));
            // MaxDeflection works in radians and the airfoil takes degrees, hence the division.
            const long double thetaMax = MaxDeflection(mach, gamma).Deflection / kOneDegree;
            const long double sonic = SonicDeflection(mach, gamma).Deflection / kOneDegree;
            // With epsilon = 0 the lower front face turns by alpha itself, so the limit can be hit
            // to a part in 1e12. The upper face expands and plays no part in the refusal.
            const AirfoilAnswer beyond = SolveDiamondAirfoil({{1, mach, gamma}, 0, thetaMax * (1 + 1e-12L)});
            EXPECT_FALSE(beyond.Airfoil);
            EXPECT_EQ(beyond.Reason, NoAirfoilReason::ShockDetached);
            // Here the upper front face turns by -alpha, which is positive. A check on the lower
            // face alone would miss it.
            const AirfoilAnswer negative = SolveDiamondAirfoil({{1, mach, gamma}, 0, -thetaMax * (1 + 1e-12L)});
            EXPECT_EQ(negative.Reason, NoAirfoilReason::ShockDetached) << "the upper face at negative incidence";

            // So close to the maximum the turn already exceeds the sonic deflection, so the flow
            // behind the shock is subsonic although the shock is attached. The plate accepts it
            // because no fan has to start from it.
            const AirfoilAnswer within = SolveDiamondAirfoil({{1, mach, gamma}, 0, thetaMax * (1 - 1e-9L)});
            ASSERT_TRUE(within.Airfoil);
            EXPECT_LT(*within.Airfoil->LowerFront.Mach, 1);

            // Halfway between the two limits. Splitting it evenly between epsilon and alpha gives
            // the lower front face the full turn and the upper one none, so only the lower face
            // can cause the refusal.
            const long double between = (sonic + thetaMax) / 2;
            const AirfoilAnswer subsonic = SolveDiamondAirfoil({{1, mach, gamma}, between / 2, between / 2});
            EXPECT_FALSE(subsonic.Airfoil);
            EXPECT_EQ(subsonic.Reason, NoAirfoilReason::SubsonicBehindShock);
            // The two shares add up to 0.98 of the sonic deflection. The front face stays just
            // supersonic, and the fan at the shoulder has a stream it can turn.
            const AirfoilAnswer sonicSide = SolveDiamondAirfoil({{1, mach, gamma}, sonic * 0.49L, sonic * 0.49L});
            ASSERT_TRUE(sonicSide.Airfoil);
            EXPECT_GT(*sonicSide.Airfoil->LowerFront.Mach, 1);
        }
}

// A face in vacuum has p = 0, so Cp = -2 / (gamma M1^2), no Mach number, and
// its fan ends at a Mach angle of 0; the face behind it is in vacuum too.
TEST(DiamondAirfoil, VacuumFaces)
{
    // M1 = 20, gamma = 1.4: nu max - nu(M1) = 14.2 degrees.
    const DiamondAirfoil rear = *SolveDiamondAirfoil({{1, 20, 1.4L}, 5, 10}).Airfoil;
    // The upper surface turns by 5 - 10 = -5 degrees in front and by another -10 at the shoulder.
    // The total of 15 exceeds the 14.2 available, so only the rear face reaches vacuum.
    EXPECT_FALSE(rear.UpperFront.Vacuum);
    EXPECT_TRUE(rear.UpperRear.Vacuum);
    // Below, a shock of 15 degrees comes first, so the fan behind it starts from compressed flow
    // and the same turn of -10 degrees leaves a finite pressure.
    EXPECT_FALSE(rear.LowerRear.Vacuum);

    // Now the front face alone turns by 2 - 20 = -18 degrees, past the limit, and the whole upper
    // surface is in vacuum.
    const DiamondAirfoil whole = *SolveDiamondAirfoil({{1, 20, 1.4L}, 2, 20}).Airfoil;
    for (const FaceFlow* f : {&rear.UpperRear, &whole.UpperFront, &whole.UpperRear}) {
        EXPECT_TRUE(f->Vacuum);
        EXPECT_EQ(f->Wave, WaveKind::Expansion);
        EXPECT_FALSE(f->Mach);
        EXPECT_EQ(f->PressureRatio, 0);
        // The Mach angle is arcsin(1/M) and goes to 0 as M grows without bound, which is the end
        // of an expansion into vacuum.
        EXPECT_EQ(*f->FanMachAngleAfter, 0);
        // 400 is M1^2, so the value is -2 / 560 = -0.0035714.
        EXPECT_LT(Rel(f->PressureCoefficient, -2 / (1.4L * 400)), 1e-17L);
    }
    // The fan at the shoulder starts from the vacuum in front of it. The face still counts as an
    // expansion because its turn is not 0.
    EXPECT_EQ(*whole.UpperRear.FanMachAngleBefore, 0);

    // A flat plate has no shoulder: vacuum on the front half stays on the back.
    const DiamondAirfoil plate = *SolveDiamondAirfoil({{1, 20, 1.4L}, 0, 15}).Airfoil;
    // The turn of -15 degrees at the leading edge is just past the limit of 14.2.
    EXPECT_TRUE(plate.UpperFront.Vacuum);
    EXPECT_TRUE(plate.UpperRear.Vacuum);
    // A face without a wave of its own is thus not always at free-stream pressure: it keeps
    // whatever stands in front of it, here nothing.
    EXPECT_EQ(plate.UpperRear.Wave, WaveKind::None);
    EXPECT_EQ(plate.UpperRear.PressureRatio, 0);
}

}  // namespace
}  // namespace lambrika
