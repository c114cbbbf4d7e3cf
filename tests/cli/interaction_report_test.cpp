// lambrika-solve's shock interactions as a user runs them: the reflection
// from a wall, the crossing of opposite families and the merging of one
// family. The JSON's shape with its members in order, its numbers against
// the core's answer to the last printed digit and against the textbook, the
// reasons in Russian, and the arguments refused.
#include "core/constants.h"
#include "core/shock_intersection.h"
#include "core/shock_merging.h"
#include "core/shock_reflection.h"
#include "tests/cli/run_solver.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using lambrika::test_support::RunSolverInShell;
using lambrika::test_support::SolverResult;

// The one line a successful run prints, without its end.
std::string Line(const std::string& args)
{
    // A run that times out or crashes comes back with status -1 and empty texts, so it fails the
    // first check below, which prints the arguments.
    const SolverResult r = RunSolverInShell(args);
    EXPECT_EQ(r.status, 0) << args << "\n" << r.err;
    EXPECT_EQ(r.err, "") << args;
    // The first newline must also be the last character: "{}\n" has size 3 and find gives 2.
    // Emptiness is tested apart because for an empty text find gives npos and size() - 1 wraps
    // round to the same value, so the comparison alone would pass.
    EXPECT_TRUE(!r.out.empty() && r.out.find('\n') == r.out.size() - 1) << "one line: " << r.out;
    // With no newline found, find gives npos and substr takes the whole text, so the caller still
    // gets what was printed.
    return r.out.substr(0, r.out.find('\n'));
}

// Runs through Line, so the exit status, the silent standard error and the single line are checked
// before the parsing. A text that does not parse fails here and yields an empty object, in which
// At finds nothing.
QJsonObject Report(const std::string& args)
{
    const std::string line = Line(args);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
    // Looked for in the printed text, not in the parsed values: once parsed, -0 compares equal to
    // 0. The patterns end in a comma or a brace, so ":-0.5," is not caught, only a bare negative
    // zero.
    for (const char* word : {"inf", "nan", ":-0,", ":-0}"})
        EXPECT_EQ(line.find(word), std::string::npos) << word << " in " << line;
    return json.object();
}

// Walks the path one name at a time: "Reflection/Incident/Mach" takes three steps down. A path
// that goes on below a null or a missing member gives undefined, while a path that ends on a null
// member gives that null, so the two cases stay distinct.
QJsonValue At(const QJsonObject& report, const QString& path)
{
    QJsonValue value = report;
    for (const QString& name : path.split(QLatin1Char('/'))) {
        // Tested before each step, since only an object can be searched by name. For a null
        // "Incident", the step to "Mach" stops here.
        if (!value.isObject())
            return QJsonValue(QJsonValue::Undefined);
        value = value.toObject().value(name);
    }
    return value;
}

// The line with every number written N and every reason R: what is left is
// the members in their order, the words and the nulls.
std::string Skeleton(const std::string& line)
{
    QString text = QString::fromStdString(line);
    // Only a reason in quotes becomes R. "ReflectionReason":null has no quote after its colon and
    // stays as it is, so the shapes tell a given reason from an absent one. The match runs to the
    // next quote, so it relies on reasons that hold no quotes themselves.
    text.replace(QRegularExpression(QStringLiteral("Reason\":\"[^\"]*\"")), QStringLiteral("Reason\":R"));
    // A colon, an optional minus and a digit begin a number, and the rest of its characters
    // follow: "Mach":2.8, becomes "Mach":N, and "X":1e-05} becomes "X":N}. Words and nulls do not
    // start with a digit, so they stay and are compared literally.
    text.replace(QRegularExpression(QStringLiteral(":-?[0-9][-+.eE0-9]*")), QStringLiteral(":N"));
    return text.toStdString();
}

// The five members common to the incident and the regular part. It is defined before kIncident and
// kRegular because they are built from it when the program starts, and variables of one source
// file are initialised in the order they are written.
const std::string kRegion =
    "\"Mach\":N,\"PressureRatio\":N,\"TemperatureRatio\":N,\"DensityRatio\":N,"
    "\"StagnationPressureRatio\":N";
const std::string kIncident = "\"Incident\":{\"ShockAngleDeg\":N," + kRegion + "}";
// Differs from kIncident by AngleToWallDeg, which only the regular part has. Like kIncident and
// kMach it carries no comma at its end, so each case below places its own.
const std::string kRegular = "\"Regular\":{\"ShockAngleDeg\":N,\"AngleToWallDeg\":N," + kRegion + "}";
const std::string kMach =
    "\"MachReflection\":{\"SlipLineAngleDeg\":N,\"StemShockAngleDeg\":N,"
    "\"ReflectedShockAngleDeg\":N,\"PressureRatio\":N,\"MachBehindReflected\":N,"
    "\"MachBehindStem\":N}";
// The beginning that all reflection shapes with an object share. regime goes in between quotes, as
// a JSON string, while vonNeumann goes in bare and must be "N" or "null". The text ends after a
// comma with both objects still open: the case adds Incident, Regular and MachReflection and
// closes them.
std::string ReflectionHead(const char* regime, const char* vonNeumann)
{
    return "{\"Reflection\":{\"Mach\":N,\"Gamma\":N,\"WedgeAngleDeg\":N,\"Regime\":\"" + std::string(regime) +
           "\",\"DetachmentWedgeAngleDeg\":N,\"VonNeumannWedgeAngleDeg\":" + vonNeumann + ",";
}
// One text for both sides of a crossing, so Upper and Lower must have the same members in the same
// order.
const std::string kSide =
    "{\"IncidentShockAngleDeg\":N,\"MachBehindIncident\":N,\"TransmittedShockAngleDeg\":N,"
    "\"MachBehindTransmitted\":N}";
// The whole shape of a successful merging, both objects closed and the reason null. The kind of
// the reflected wave is the only word that differs between such cases, so it is the only
// parameter.
std::string MergingWith(const char* wave)
{
    return "{\"Merging\":{\"Mach\":N,\"Gamma\":N,\"FirstTurnDeg\":N,\"SecondTurnDeg\":N,\"FirstShockAngleDeg\":N,"
           "\"SecondShockAngleDeg\":N,\"TransmittedTurnDeg\":N,\"TransmittedShockAngleDeg\":N,\"PressureRatio\":N,"
           "\"MachBehindTransmitted\":N,\"ReflectedWave\":\"" +
           std::string(wave) + "\",\"ReflectedTurnDeg\":N,\"MachBehindReflected\":N},\"MergingReason\":null}";
}

// Every member in the order of the physics, present in each case and null
// where the case has no such value.
TEST(SolveInteractions, EveryMemberInOrderAndNullWhereAbsent)
{
    // The other tests of the solver show a default stream of 680 against a sound speed of 340, M =
    // 2; speeds 510, 952 and 1020 give 1.5, 2.8 and 3. At M = 3 the two limiting angles are about
    // 19.66 and 21.46 degrees, so a wedge of 20 lies between them and is "dual", and 23 lies above
    // both and is "mach". At M = 2 a wedge of 30 exceeds the 22.974 an attached shock allows, and
    // 90 is outside the accepted range, so there the whole Reflection is null.
    const struct {
        const char* args;
        std::string shape;
    } cases[] = {
        {"--speed 952 --reflection 16", ReflectionHead("regular", "N") + kIncident + "," + kRegular +
                                            ",\"MachReflection\":null},"
                                            "\"ReflectionReason\":null}"},
        {"--speed 680 --reflection 10.5", ReflectionHead("regular", "null") + kIncident + "," + kRegular +
                                              ",\"MachReflection\":null},"
                                              "\"ReflectionReason\":null}"},
        {"--speed 1020 --reflection 20",
         ReflectionHead("dual", "N") + kIncident + "," + kRegular + "," + kMach + "},\"ReflectionReason\":null}"},
        {"--speed 1020 --reflection 23",
         ReflectionHead("mach", "N") + kIncident + ",\"Regular\":null," + kMach + "},\"ReflectionReason\":R}"},
        {"--speed 510 --reflection 6.66", ReflectionHead("mach", "null") + kIncident +
                                              ",\"Regular\":null,\"MachReflection\":null},"
                                              "\"ReflectionReason\":R}"},
        {"--reflection 30", ReflectionHead("detached", "null") +
                                "\"Incident\":null,\"Regular\":null,\"MachReflection\":null},"
                                "\"ReflectionReason\":R}"},
        {"--reflection 90", "{\"Reflection\":null,\"ReflectionReason\":R}"},
        {"--speed 1020 --intersection 20:15",
         "{\"Intersection\":{\"Mach\":N,\"Gamma\":N,\"UpperTurnDeg\":N,\"LowerTurnDeg\":N,\"SlipLineAngleDeg\":N,"
         "\"PressureRatio\":N,\"Upper\":" +
             kSide + ",\"Lower\":" + kSide + "},\"IntersectionReason\":null}"},
        {"--speed 1020 --intersection 25:25", "{\"Intersection\":null,\"IntersectionReason\":R}"},
        {"--merging 10:10", MergingWith("shock")},
        {"--speed 1020 --merging 5:5", MergingWith("expansion")},
        {"--speed 1020 --merging 15:20", "{\"Merging\":null,\"MergingReason\":R}"},
    };
    // Compared as text because QJsonObject keeps its keys sorted: after parsing, the order in
    // which the members were printed would be lost.
    for (const auto& c : cases)
        EXPECT_EQ(Skeleton(Line(c.args)), c.shape) << c.args;
}

// The printed degrees are the core's radians over the one-degree step, the
// other numbers the core's, each the double nearest to the long double.
double Deg(long double radians) { return static_cast<double>(radians / lambrika::kOneDegree); }
// Narrowed before the comparison, since a number parsed from the JSON is a double. Set against the
// long double itself, a correctly printed value would differ in the digits a double cannot hold.
double Num(long double x) { return static_cast<double>(x); }

// One expected number: the path in the form At takes, and the double that must be read there.
struct Member {
    const char* path;
    double want;
};

// Compares with == and no tolerance, so one wrong last digit in the printed text fails. The
// function returns void because ASSERT_TRUE leaves by a plain return; that ends this list only,
// and the calling test goes on.
void ExpectMembers(const QJsonObject& report, const std::string& args, std::initializer_list<Member> members)
{
    for (const Member& m : members) {
        const QJsonValue got = At(report, QString::fromLatin1(m.path));
        ASSERT_TRUE(got.isDouble()) << args << " " << m.path;
        EXPECT_EQ(got.toDouble(), m.want) << args << " " << m.path;
    }
}

// A gas and a stream other than the defaults, so each option reaches the
// core: a = 300, gamma = 1.3, V1 = 960 (M1 = 3.2), theta = 21.5, in the
// dual regime with both reflections.
TEST(SolveInteractions, ReflectionNumbersAreTheCores)
{
    const std::string args = "--sound-speed 300 --gamma 1.3 --speed 960 --reflection 21.5";
    const QJsonObject report = Report(args);
    // The same stream and wedge given to the core directly. 21.5 is exact in binary, so the angle
    // read from the command line and the literal here are one value, and the results can be
    // compared for equality.
    const lambrika::ReflectionAnswer answer = lambrika::SolveWallReflection({{300, 960, 1.3}, 21.5L});
    // Each part is dereferenced below, so the test has to stop here if one is absent. The order
    // matters too: Reflection is tested first, and the members behind it are read only when it is
    // there.
    ASSERT_TRUE(answer.Reflection && answer.Reflection->Incident && answer.Reflection->Regular &&
                answer.Reflection->MachReflection && answer.Reflection->Criteria.VonNeumannWedgeAngle);
    // References into answer from here on, nothing is copied; answer has to live until the last
    // comparison.
    const lambrika::WallReflection& w = *answer.Reflection;
    // A word, so it is compared on its own: ExpectMembers accepts numbers only.
    EXPECT_EQ(At(report, "Reflection/Regime"), "dual");
    // The flow behind the incident shock, and next to it the flow behind the regular reflected
    // one. Both have the same type, so a report that filled one part from the other would show in
    // the numbers.
    const lambrika::FlowRegion& two = w.Incident->Behind;
    const lambrika::FlowRegion& three = w.Regular->Behind;
    const lambrika::ThreeShockSolution& t = *w.MachReflection;
    // The first three expectations are the inputs, written as literals: 960 / 300 = 3.2, then
    // gamma and the wedge. Angles pass through Deg and the rest through Num, so a path paired with
    // the wrong helper would be off by the factor between radians and degrees.
    ExpectMembers(report, args,
                  {{"Reflection/Mach", 3.2},
                   {"Reflection/Gamma", 1.3},
                   {"Reflection/WedgeAngleDeg", 21.5},
                   {"Reflection/DetachmentWedgeAngleDeg", Deg(w.Criteria.DetachmentWedgeAngle)},
                   {"Reflection/VonNeumannWedgeAngleDeg", Deg(*w.Criteria.VonNeumannWedgeAngle)},
                   {"Reflection/Incident/ShockAngleDeg", Deg(w.Incident->ShockAngle)},
                   {"Reflection/Incident/Mach", Num(two.Mach)},
                   {"Reflection/Incident/PressureRatio", Num(two.PressureRatio)},
                   {"Reflection/Incident/TemperatureRatio", Num(two.TemperatureRatio)},
                   {"Reflection/Incident/DensityRatio", Num(two.DensityRatio)},
                   {"Reflection/Incident/StagnationPressureRatio", Num(two.StagnationPressureRatio)},
                   {"Reflection/Regular/ShockAngleDeg", Deg(w.Regular->ShockAngle)},
                   {"Reflection/Regular/AngleToWallDeg", Deg(w.Regular->AngleToWall)},
                   {"Reflection/Regular/Mach", Num(three.Mach)},
                   {"Reflection/Regular/PressureRatio", Num(three.PressureRatio)},
                   {"Reflection/Regular/TemperatureRatio", Num(three.TemperatureRatio)},
                   {"Reflection/Regular/DensityRatio", Num(three.DensityRatio)},
                   {"Reflection/Regular/StagnationPressureRatio", Num(three.StagnationPressureRatio)},
                   {"Reflection/MachReflection/SlipLineAngleDeg", Deg(t.SlipLineAngle)},
                   {"Reflection/MachReflection/StemShockAngleDeg", Deg(t.StemShockAngle)},
                   {"Reflection/MachReflection/ReflectedShockAngleDeg", Deg(t.ReflectedShockAngle)},
                   {"Reflection/MachReflection/PressureRatio", Num(t.PressureRatio)},
                   {"Reflection/MachReflection/MachBehindReflected", Num(t.MachBehindReflected)},
                   {"Reflection/MachReflection/MachBehindStem", Num(t.MachBehindStem)}});
}

// Two separate runs on the gas and stream of the reflection test, each against the core's own
// answer for the same input.
TEST(SolveInteractions, IntersectionAndMergingNumbersAreTheCores)
{
    // Unequal wedges, so a swap of the sides shows.
    const std::string crossing = "--sound-speed 300 --gamma 1.3 --speed 960 --intersection 18.5:7";
    // Upper first, then lower, as in the option's UPPER:LOWER. Both angles are exact in binary, so
    // option and literal mean the same number.
    const lambrika::IntersectionAnswer x = lambrika::SolveShockIntersection({{300, 960, 1.3}, 18.5L, 7.0L});
    // The answer is dereferenced on the next line, so without an intersection the test must end
    // here.
    ASSERT_TRUE(x.Intersection);
    const lambrika::ShockIntersection& i = *x.Intersection;
    ExpectMembers(Report(crossing), crossing,
                  {{"Intersection/Mach", 3.2},
                   {"Intersection/Gamma", 1.3},
                   {"Intersection/UpperTurnDeg", 18.5},
                   {"Intersection/LowerTurnDeg", 7},
                   {"Intersection/SlipLineAngleDeg", Deg(i.SlipLineAngle)},
                   {"Intersection/PressureRatio", Num(i.PressureRatio)},
                   {"Intersection/Upper/IncidentShockAngleDeg", Deg(i.Upper.IncidentShockAngle)},
                   {"Intersection/Upper/MachBehindIncident", Num(i.Upper.MachBehindIncident)},
                   {"Intersection/Upper/TransmittedShockAngleDeg", Deg(i.Upper.TransmittedShockAngle)},
                   {"Intersection/Upper/MachBehindTransmitted", Num(i.Upper.MachBehindTransmitted)},
                   {"Intersection/Lower/IncidentShockAngleDeg", Deg(i.Lower.IncidentShockAngle)},
                   {"Intersection/Lower/MachBehindIncident", Num(i.Lower.MachBehindIncident)},
                   {"Intersection/Lower/TransmittedShockAngleDeg", Deg(i.Lower.TransmittedShockAngle)},
                   {"Intersection/Lower/MachBehindTransmitted", Num(i.Lower.MachBehindTransmitted)}});

    // Unequal turns here as well, so that the first and the second cannot change places unnoticed.
    // 6.5 and 12 are exact in binary.
    const std::string merging = "--sound-speed 300 --gamma 1.3 --speed 960 --merging 6.5:12";
    const lambrika::MergingAnswer y = lambrika::SolveShockMerging({{300, 960, 1.3}, 6.5L, 12.0L});
    ASSERT_TRUE(y.Merging);
    const lambrika::ShockMerging& m = *y.Merging;
    // Kept in a variable because two checks read it: the word for the wave and the list of numbers
    // come from one run.
    const QJsonObject report = Report(merging);
    EXPECT_EQ(At(report, "Merging/ReflectedWave"), "expansion");
    ExpectMembers(report, merging,
                  {{"Merging/Mach", 3.2},
                   {"Merging/Gamma", 1.3},
                   {"Merging/FirstTurnDeg", 6.5},
                   {"Merging/SecondTurnDeg", 12},
                   {"Merging/FirstShockAngleDeg", Deg(m.FirstShockAngle)},
                   {"Merging/SecondShockAngleDeg", Deg(m.SecondShockAngle)},
                   {"Merging/TransmittedTurnDeg", Deg(m.TransmittedTurn)},
                   {"Merging/TransmittedShockAngleDeg", Deg(m.TransmittedShockAngle)},
                   {"Merging/PressureRatio", Num(m.PressureRatio)},
                   {"Merging/MachBehindTransmitted", Num(m.MachBehindTransmitted)},
                   {"Merging/ReflectedTurnDeg", Deg(m.ReflectedTurn)},
                   {"Merging/MachBehindReflected", Num(m.MachBehindReflected)}});
}

// Published values, to the digits the book gives: Anderson, Modern
// Compressible Flow, Example 4.10 and the criteria at M1 = 3; the crossing
// at M1 = 3, 20 and 15 degrees; the merging at M1 = 2, 10 + 10 degrees.
TEST(SolveInteractions, TextbookValues)
{
    // The tolerance is half a unit of the last digit given: 34.923 allows 5e-4, 2.0585 allows 5e-5
    // and 19.66 allows 5e-3. Speed 952 over the sound speed 340 is M = 2.8, 1020 is M = 3, and the
    // merging cases run at the default M = 2.
    const struct {
        const char* args;
        const char* path;
        double want;
        double within;
    } cases[] = {
        {"--speed 952 --reflection 16", "Reflection/Incident/ShockAngleDeg", 34.923, 5e-4},
        {"--speed 952 --reflection 16", "Reflection/Incident/Mach", 2.0585, 5e-5},
        {"--speed 952 --reflection 16", "Reflection/Regular/AngleToWallDeg", 29.334, 5e-4},
        {"--speed 952 --reflection 16", "Reflection/Regular/Mach", 1.4578, 5e-5},
        {"--speed 952 --reflection 16", "Reflection/Regular/PressureRatio", 6.6075, 5e-5},
        {"--speed 1020 --reflection 10", "Reflection/VonNeumannWedgeAngleDeg", 19.66, 5e-3},
        {"--speed 1020 --reflection 10", "Reflection/DetachmentWedgeAngleDeg", 21.46, 5e-3},
        {"--speed 1020 --intersection 20:15", "Intersection/SlipLineAngleDeg", 4.796, 5e-4},
        {"--speed 1020 --intersection 20:15", "Intersection/PressureRatio", 8.3526, 5e-5},
        {"--merging 10:10", "Merging/TransmittedTurnDeg", 19.867, 5e-4},
        {"--merging 10:10", "Merging/PressureRatio", 2.8219, 5e-5},
    };
    // Each row starts the program anew, so rows do not depend on one another. A missing member
    // reads as 0, which is far from every expected value and fails.
    for (const auto& c : cases)
        EXPECT_NEAR(At(Report(c.args), c.path).toDouble(), c.want, c.within) << c.args << " " << c.path;
}

// A case without a solution is a result, not a failure: Report insists on exit code 0 and an empty
// standard error for each of these inputs.
TEST(SolveInteractions, ReasonsInRussian)
{
    // The numbers inside the reasons follow --decimal-separator: 21,458 with the comma and 22.974
    // without the option. They are rounded to three places: 300 / 340 = 0.88235 prints as 0.882.
    // For the second turn the limit is that of the flow behind the first shock, 10.289 degrees at
    // M = 1.432, and not that of the oncoming stream at M = 1.5. Values such as -1 and -0.5:3 show
    // that an argument starting with a minus is taken as the option's value.
    const struct {
        const char* args;
        const char* path;
        const char* reason;
    } cases[] = {
        {"--reflection 30", "ReflectionReason",
         "Угол клина θ = 30° больше предельного θmax = 22.974° при M = 2: падающий скачок отходит от клина, "
         "отражения от стенки нет"},
        {"--speed 1020 --reflection 23 --decimal-separator ,", "ReflectionReason",
         "Угол клина θ = 23° больше θD = 21,458° при M = 3: отражённый скачок не может повернуть поток обратно на θ, "
         "регулярного отражения нет, отражение маховское"},
        {"--speed 510 --reflection 6.66 --decimal-separator ,", "ReflectionReason",
         "Поляра отражённого скачка не пересекает поляру падающего при M = 1,5, θ = 6,66°: у трёхскачковой теории "
         "нет решения, маховское отражение не рассчитывается"},
        {"--reflection -1", "ReflectionReason", "Угол клина θ = -1° вне промежутка от 0° до 90°: такого клина нет"},
        {"--sound-speed 0 --reflection 5", "ReflectionReason",
         "Скорость звука a = 0 м/с не больше нуля: число Маха не имеет смысла, отражение скачка не рассчитывается"},
        {"--gamma 1 --intersection 5:5", "IntersectionReason",
         "Отношение теплоёмкостей γ = 1 не больше 1: совершенного газа с таким γ нет, пересечение скачков не "
         "рассчитывается"},
        {"--speed 300 --merging 5:5", "MergingReason",
         "Поток не сверхзвуковой: M = 0.882 не больше 1, косой скачок не образуется"},
        {"--intersection 5:90", "IntersectionReason",
         "Угол нижнего клина 90° вне промежутка от 0° до 90°: такого клина нет"},
        {"--intersection 25:3", "IntersectionReason",
         "Угол верхнего клина 25° больше предельного θmax = 22.974° при M = 2: скачок отходит от клина, пересечения "
         "скачков нет"},
        {"--speed 1020 --intersection 25:25.5", "IntersectionReason",
         "При M = 3 и углах клиньев 25° и 25.5° прошедшие скачки не сводят потоки к одному направлению при одном "
         "давлении: прошедший скачок отходит, пересечение скачков не рассчитывается"},
        {"--merging -0.5:3", "MergingReason",
         "Угол первого поворота стенки -0.5° вне промежутка от 0° до 90°: такой стенки нет"},
        {"--merging 23:1", "MergingReason",
         "Угол первого поворота стенки θ1 = 23° больше предельного θmax = 22.974° при M = 2: первый скачок отходит "
         "от стенки, слияния скачков нет"},
        {"--speed 510 --merging 2:15", "MergingReason",
         "Угол второго поворота стенки θ2 = 15° больше предельного θmax = 10.289° за первым скачком (M = 1.432): "
         "второй скачок отходит от стенки, слияния скачков нет"},
        {"--speed 1020 --merging 15:20", "MergingReason",
         "При M = 3 поворот θ1 + θ2 = 35° слишком велик: у прошедшего скачка или отражённой волны нет "
         "присоединённого решения, слияние скачков не рассчитывается"},
    };
    // The whole sentence is compared, so its wording, its rounding and its separator are all
    // fixed. The literals are UTF-8 and are converted as such.
    for (const auto& c : cases)
        EXPECT_EQ(At(Report(c.args), c.path), QString::fromUtf8(c.reason)) << c.args;
}

// Unlike the inputs that get a reason in the JSON, these cannot be read or combined at all: exit
// code 2, nothing on standard output and one line on standard error.
TEST(SolveInteractions, BadArgumentsExitWithTwo)
{
    // One text for each clash between these options. The cases below give them in differing order
    // and in different pairs, and the message stays the same.
    const char* const kOwnReport =
        "--reflection, --intersection, --merging, --sweep-angle, --airfoil and --sweep-incidence each print a "
        "report of their own: give one";
    // Numbers are read with a point only, so 1,5 is refused. A lone angle beyond the double range,
    // 1e400, has a message of its own, while in a pair 1e999 gets the same message as a malformed
    // pair. '20;15' is quoted because the shell would otherwise end the command at the semicolon.
    const struct {
        const char* args;
        std::string message;
    } cases[] = {
        {"--reflection x", "--reflection: not a number: x"},
        {"--reflection 1,5", "--reflection: not a number: 1,5"},
        {"--reflection inf", "--reflection: not a number: inf"},
        {"--reflection 1e400", "--reflection: out of range: 1e400"},
        {"--reflection", "--reflection: value missing"},
        {"--intersection 20", "--intersection: not UPPER:LOWER in degrees: 20"},
        {"--intersection '20;15'", "--intersection: not UPPER:LOWER in degrees: 20;15"},
        {"--intersection 20:15:1", "--intersection: not UPPER:LOWER in degrees: 20:15:1"},
        {"--intersection 20:nan", "--intersection: not UPPER:LOWER in degrees: 20:nan"},
        {"--intersection 2,5:1", "--intersection: not UPPER:LOWER in degrees: 2,5:1"},
        {"--intersection :", "--intersection: not UPPER:LOWER in degrees: :"},
        {"--merging 10", "--merging: not FIRST:SECOND in degrees: 10"},
        {"--merging 10:1e999", "--merging: not FIRST:SECOND in degrees: 10:1e999"},
        {"--merging", "--merging: value missing"},
        {"--reflection 5 --intersection 5:5", kOwnReport},
        {"--intersection 5:5 --merging 5:5", kOwnReport},
        {"--merging 5:5 --airfoil 1", kOwnReport},
        {"--sweep-angle 0:10:5 --reflection 5", kOwnReport},
        {"--reflection 5 --sweep-incidence 0:1:1", kOwnReport},
        {"--merging 5:5 --variants 3 --seed 1 --answers a.csv",
         "--variants makes a set of variants: --merging needs one run"},
    };
    for (const auto& c : cases) {
        // Called directly and not through Line, which expects exit code 0.
        const SolverResult r = RunSolverInShell(c.args);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
        EXPECT_EQ(r.out, "") << c.args;
        // Equality with the newline included, so a second line on standard error would fail as
        // well.
        EXPECT_EQ(r.err, "lambrika-solve: " + c.message + "\n") << c.args;
    }
    // The pictures and the parameter file are the wedge's: refused, and
    // nothing is written.
    QTemporaryDir dir;
    // Three reports by four options, twelve runs. Every one of them names the same file, which
    // must still be absent after each run.
    for (const char* report : {"--reflection 5", "--intersection 5:5", "--merging 5:5"})
        for (const char* option : {"--bmp", "--png", "--svg", "--save"}) {
            const QString file = dir.filePath("x");
            const std::string mode(report);
            const SolverResult r = RunSolverInShell(mode + " " + option + " " + file.toStdString());
            EXPECT_EQ(r.status, 2) << report << " " << option;
            EXPECT_EQ(r.out, "");
            // The message begins with the option alone: the text up to the first blank, so
            // "--reflection 5" gives "--reflection".
            EXPECT_EQ(r.err, "lambrika-solve: " + mode.substr(0, mode.find(' ')) +
                                 " reports a shock interaction: --bmp, --png, --svg and --save belong to the "
                                 "wedge's run\n");
            EXPECT_FALSE(QFile::exists(file)) << report << " " << option;
        }
}

// The stream of a parameter file, as the other reports take it.
TEST(SolveInteractions, StreamFromAParameterFile)
{
    // Removes its folder when it goes out of scope, so it has to outlive both the run that saves
    // and the run that opens.
    QTemporaryDir dir;
    const std::string file = dir.filePath("in.lmb").toStdString();
    const SolverResult saved = RunSolverInShell("--speed 1020 --save " + file);
    // The next run opens the saved file, so there is no point in going on without it.
    ASSERT_EQ(saved.status, 0) << saved.err;
    // Speed 1020 is not the default 680, so a run that ignored the file would print M = 2 instead
    // of 3. The complete lines are compared, which covers every member and digit.
    EXPECT_EQ(Line("--open " + file + " --intersection 20:15"), Line("--speed 1020 --intersection 20:15"));
}

}  // namespace
