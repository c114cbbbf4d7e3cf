// lambrika-solve's diamond airfoil as a user runs it: the JSON of one
// incidence, the CSV of a sweep over incidences, and the arguments refused.
// The values are those of the independent 50-digit script beside the core's
// tests (tests/core/airfoil_reference.py).
#include "tests/cli/run_solver.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

using lambrika::test_support::RunSolverInShell;
using lambrika::test_support::SolverResult;

// The one line of JSON a successful run prints.
QJsonObject Report(const std::string& args)
{
    // The checks here are EXPECT and not ASSERT because a fatal assertion can only stand in a
    // function returning void. After a failure the run goes on, and text that does not parse comes
    // back as an empty object, in which every later lookup finds nothing.
    const SolverResult r = RunSolverInShell(args);
    EXPECT_EQ(r.status, 0) << args << "\n" << r.err;
    EXPECT_EQ(r.err, "") << args;
    // The first newline must also be the last character, which leaves room for one line only.
    // Empty output needs its own test: size() - 1 wraps round to npos there, the very value find()
    // returns, and the comparison would hold.
    EXPECT_TRUE(!r.out.empty() && r.out.find('\n') == r.out.size() - 1) << "one line: " << r.out;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << r.out;
    // Searched in the raw text because a parsed -0 compares equal to 0 and would pass every later
    // check. The comma or brace after "-0" keeps the search from hitting numbers such as -0.5.
    for (const char* word : {"inf", "nan", "-0,", "-0}"})
        EXPECT_EQ(r.out.find(word), std::string::npos) << word << " in " << r.out;
    return json.object();
}

// Follows member names separated by '/', as in "Airfoil/Faces/UpperFront". A name that is not
// there gives Undefined, which is not null, so a check with isNull() on the result also proves
// that the report has the member.
QJsonValue At(const QJsonObject& report, const QString& path)
{
    // The walk starts with the whole report as the value, so a path of one name and a path of
    // several take the same loop.
    QJsonValue value = report;
    for (const QString& name : path.split(QLatin1Char('/'))) {
        // A path that tries to go on through a null, a number or a missing member ends here.
        // Without the test toObject() would turn such a value into an empty object and hide where
        // the path broke.
        if (!value.isObject())
            return QJsonValue(QJsonValue::Undefined);
        value = value.toObject().value(name);
    }
    return value;
}

// Relative error, for a reference that is not zero: with want = 0 the division gives infinity or
// NaN and EXPECT_LT fails. Zeros in the reports are therefore compared with EXPECT_EQ.
double Rel(double got, double want) { return std::fabs(got - want) / std::fabs(want); }

// In alphabetical order, because QJsonObject::keys() returns its names sorted and the lists are
// compared element by element. A new member has to be inserted at its sorted place.
const QStringList kFaceKeys{"Mach",
                            "MachAngleAfterDeg",
                            "MachAngleBeforeDeg",
                            "PressureCoefficient",
                            "PressureRatio",
                            "ShockAngleDeg",
                            "TurnDeg",
                            "Vacuum",
                            "Wave"};

// M1 = 2, epsilon = 5, alpha = 2: a shock on each front face, a fan at each
// shoulder; every member of the report, and no other.
TEST(SolveAirfoil, ShocksAndFansAgainstTheReference)
{
    // 680 / 340 gives M = 2. The option --angle is the half-angle of the diamond here, and
    // --airfoil carries the incidence. Gamma is not passed, so the 1.4 expected below is the
    // solver's default.
    const QJsonObject report = Report("--sound-speed 340 --speed 680 --angle 5 --airfoil 2");
    EXPECT_EQ(report.keys(), (QStringList{"Airfoil", "AirfoilReason"}));
    // The two members exclude each other: with an answer the reason is null but still present, and
    // without one it is the airfoil that is null.
    EXPECT_TRUE(At(report, "AirfoilReason").isNull());
    const QJsonObject airfoil = At(report, "Airfoil").toObject();
    EXPECT_EQ(airfoil.keys(),
              (QStringList{"Faces", "Gamma", "HalfAngleDeg", "IncidenceDeg", "LiftCoefficient", "Linear", "Mach",
                           "MomentCoefficientLeadingEdge", "ThicknessRatio", "WaveDragCoefficient"}));
    EXPECT_EQ(At(report, "Airfoil/Faces").toObject().keys(),
              (QStringList{"LowerFront", "LowerRear", "UpperFront", "UpperRear"}));
    for (const char* face : {"LowerFront", "LowerRear", "UpperFront", "UpperRear"})
        EXPECT_EQ(At(report, QStringLiteral("Airfoil/Faces/") + face).toObject().keys(), kFaceKeys) << face;
    EXPECT_EQ(At(report, "Airfoil/Linear").toObject().keys(),
              (QStringList{"LiftCoefficient", "MomentCoefficientLeadingEdge", "WaveDragCoefficient"}));
    // The inputs as typed, written short.
    EXPECT_EQ(At(report, "Airfoil/Mach"), 2);
    EXPECT_EQ(At(report, "Airfoil/Gamma"), 1.4);
    EXPECT_EQ(At(report, "Airfoil/HalfAngleDeg"), 5);
    EXPECT_EQ(At(report, "Airfoil/IncidenceDeg"), 2);

    // Paths are relative to the Airfoil object. The turns follow from the angles: 5 - 2 = 3 on the
    // upper front face, 5 + 2 = 7 on the lower one, and -2 * 5 = -10 at a shoulder whatever the
    // incidence. The thickness ratio is tan 5°.
    const struct {
        const char* path;
        double want;
    } values[] = {
        {"ThicknessRatio", 0.08748866352592400522},
        {"Faces/UpperFront/TurnDeg", 3},
        {"Faces/UpperFront/ShockAngleDeg", 32.50553853092134146816},
        {"Faces/UpperFront/Mach", 1.892390079729763423314},
        {"Faces/UpperFront/PressureRatio", 1.180966248700727231686},
        {"Faces/UpperFront/PressureCoefficient", 0.06463080310740258684527},
        {"Faces/UpperRear/TurnDeg", -10},
        {"Faces/UpperRear/MachAngleBeforeDeg", 31.89959121730269883348},
        {"Faces/UpperRear/MachAngleAfterDeg", 26.21409977194955420279},
        {"Faces/UpperRear/Mach", 2.263843521442062760680},
        {"Faces/UpperRear/PressureRatio", 0.6618571220226826574844},
        {"Faces/UpperRear/PressureCoefficient", -0.1207653135633276299885},
        {"Faces/LowerFront/TurnDeg", 7},
        {"Faces/LowerFront/ShockAngleDeg", 36.20982978696613045359},
        {"Faces/LowerFront/PressureRatio", 1.461900109809480473592},
        {"Faces/LowerRear/MachAngleAfterDeg", 28.34313081247714597723},
        {"Faces/LowerRear/Mach", 2.106367889216597827000},
        {"Faces/LowerRear/PressureCoefficient", -0.05626650973608812467997},
        {"LiftCoefficient", 0.08174517799199751252667},
        {"WaveDragCoefficient", 0.02065307112580481550282},
        {"MomentCoefficientLeadingEdge", -0.03676302772233237358154},
        {"Linear/LiftCoefficient", 0.08061330507707634891529},
        {"Linear/WaveDragCoefficient", 0.02049070589829413810832},
        {"Linear/MomentCoefficientLeadingEdge", -0.04030665253853817445765},
    };
    // The tolerance of 1e-13 is some hundreds of rounding steps of a double, room for the error
    // gathered along the chain of shock, fan and coefficients.
    for (const auto& v : values) {
        const QJsonValue got = At(airfoil, v.path);
        ASSERT_TRUE(got.isDouble()) << v.path;
        EXPECT_LT(Rel(got.toDouble(), v.want), 1e-13) << v.path << " " << got.toDouble();
    }
    // Angles that do not belong to a face's wave are written as null and not left out, so all
    // faces have the same members whichever wave they carry.
    for (const char* front : {"UpperFront", "LowerFront"}) {
        const QJsonObject f = At(airfoil, QStringLiteral("Faces/") + front).toObject();
        EXPECT_EQ(f["Wave"], "shock");
        EXPECT_TRUE(f["MachAngleBeforeDeg"].isNull() && f["MachAngleAfterDeg"].isNull()) << front;
        EXPECT_EQ(f["Vacuum"], false);
    }
    for (const char* rear : {"UpperRear", "LowerRear"}) {
        const QJsonObject f = At(airfoil, QStringLiteral("Faces/") + rear).toObject();
        EXPECT_EQ(f["Wave"], "expansion");
        EXPECT_TRUE(f["ShockAngleDeg"].isNull()) << rear;
        EXPECT_EQ(f["Vacuum"], false);
    }
}

// The report's angles in degrees are the radians divided by the one-degree
// step, as the files have always had them; x * 180 / pi would end these two
// in ...901 and ...533.
TEST(SolveAirfoil, DegreesKeepTheirLastDigit)
{
    // The wanted values are compared for equality, with no tolerance, since the point is the last
    // digit. A change in the order of the arithmetic that turns radians into degrees is enough to
    // fail these cases.
    const struct {
        const char* args;
        const char* path;
        double want;
    } cases[] = {
        {"--speed 680 --angle 14 --airfoil 6", "Airfoil/Faces/LowerRear/MachAngleAfterDeg", 26.995290546632905},
        {"--speed 820 --angle 8 --airfoil 6", "Airfoil/Faces/LowerRear/MachAngleAfterDeg", 24.060084135859537},
    };
    for (const auto& c : cases)
        EXPECT_EQ(At(Report(c.args), c.path).toDouble(), c.want) << c.args;
}

// Negative incidence, typed as the next argument, mirrors the body: upper
// and lower faces trade places, lift and moment change sign, to the digit.
TEST(SolveAirfoil, NegativeIncidenceMirrorsTheBody)
{
    // The speeds are left at their defaults, which give M = 2. At +2.5 the lower front face turns
    // the flow by 5 + 2.5 = 7.5 degrees; at -2.5 the upper one does, by 5 - (-2.5) = 7.5.
    const QJsonObject up = Report("--angle 5 --airfoil 2.5");
    const QJsonObject down = Report("--angle 5 --airfoil -2.5");
    EXPECT_EQ(At(down, "Airfoil/IncidenceDeg"), -2.5);
    // Whole face objects are compared, so the wave, the angles, the pressures and the Mach number
    // must all agree exactly.
    EXPECT_EQ(At(down, "Airfoil/Faces/UpperFront"), At(up, "Airfoil/Faces/LowerFront"));
    EXPECT_EQ(At(down, "Airfoil/Faces/LowerRear"), At(up, "Airfoil/Faces/UpperRear"));
    EXPECT_EQ(At(down, "Airfoil/LiftCoefficient").toDouble(), -At(up, "Airfoil/LiftCoefficient").toDouble());
    EXPECT_EQ(At(down, "Airfoil/MomentCoefficientLeadingEdge").toDouble(),
              -At(up, "Airfoil/MomentCoefficientLeadingEdge").toDouble());
    EXPECT_EQ(At(down, "Airfoil/WaveDragCoefficient"), At(up, "Airfoil/WaveDragCoefficient"));
}

// alpha = epsilon: the upper front face runs along the stream, with no wave
// and the free stream on it. At M1 = 3, alpha = 15 > epsilon = 10 it turns
// away from the stream through a fan instead.
TEST(SolveAirfoil, FaceWithNoWaveAndFrontFan)
{
    // The turn of the upper front face is 4 - 4 = 0, the boundary between a shock and a fan. It
    // must come out as exactly zero to be reported as "none".
    const QJsonObject none = Report("--angle 4 --airfoil 4");
    const QJsonObject f = At(none, "Airfoil/Faces/UpperFront").toObject();
    EXPECT_EQ(f["Wave"], "none");
    EXPECT_EQ(f["TurnDeg"], 0);
    EXPECT_EQ(f["Mach"], 2);
    EXPECT_EQ(f["PressureRatio"], 1);
    EXPECT_EQ(f["PressureCoefficient"], 0);
    for (const char* member : {"ShockAngleDeg", "MachAngleBeforeDeg", "MachAngleAfterDeg"})
        EXPECT_TRUE(f[member].isNull()) << member;
    // The Mach angle is asin(1 / M), which for M = 2 is 30 degrees. Equality also demands that the
    // conversion to degrees gives a round 30.
    EXPECT_EQ(At(none, "Airfoil/Faces/UpperRear/MachAngleBeforeDeg"), 30) << "the fan starts at the free stream's mu";

    // 1020 / 340 gives M = 3, and the turn is 10 - 15 = -5 degrees; the minus marks a turn away
    // from the stream. The fan then begins at asin(1 / 3), about 19.47 degrees.
    const QJsonObject fan = Report("--speed 1020 --angle 10 --airfoil 15");
    const QJsonObject e = At(fan, "Airfoil/Faces/UpperFront").toObject();
    EXPECT_EQ(e["Wave"], "expansion");
    EXPECT_EQ(e["TurnDeg"], -5);
    EXPECT_TRUE(e["ShockAngleDeg"].isNull());
    EXPECT_LT(Rel(e["MachAngleBeforeDeg"].toDouble(), 19.47122063449069136925), 1e-13);
    EXPECT_LT(Rel(e["MachAngleAfterDeg"].toDouble(), 17.78951444750680543153), 1e-13);
    EXPECT_LT(Rel(e["Mach"].toDouble(), 3.273096861356421005592), 1e-13);
    EXPECT_LT(Rel(At(fan, "Airfoil/LiftCoefficient").toDouble(), 0.4232046324104528953341), 1e-13);
}

// M1 = 20, epsilon = 2, alpha = 20: the upper front fan turns past nu max,
// and that face and the one behind it lie in vacuum.
TEST(SolveAirfoil, FacesInVacuum)
{
    // 6800 / 340 gives M = 20, where nu is about 116.2 degrees. The upper front face turns the
    // flow by 20 - 2 = 18 more, to about 134.2, past the limit of about 130.45 for gamma = 1.4.
    const QJsonObject report = Report("--speed 6800 --angle 2 --airfoil 20");
    for (const char* face : {"UpperFront", "UpperRear"}) {
        const QJsonObject f = At(report, QStringLiteral("Airfoil/Faces/") + face).toObject();
        EXPECT_EQ(f["Vacuum"], true) << face;
        EXPECT_EQ(f["Wave"], "expansion") << face;
        EXPECT_TRUE(f["Mach"].isNull()) << face;
        EXPECT_EQ(f["PressureRatio"], 0) << face;
        EXPECT_EQ(f["MachAngleAfterDeg"], 0) << face;
        // In vacuum p = 0, so the coefficient 2 / (gamma M²) * (p / p1 - 1) becomes -2 / (1.4 *
        // 400), about -0.00357. The Mach number grows without bound there, hence null above, and
        // its Mach angle goes to 0.
        EXPECT_LT(Rel(f["PressureCoefficient"].toDouble(), -2 / (1.4 * 400)), 1e-15) << face;
    }
    // The lower faces of the same body stay out of vacuum, so the flag is set face by face and not
    // for the airfoil as a whole.
    EXPECT_EQ(At(report, "Airfoil/Faces/LowerFront/Vacuum"), false);
    EXPECT_EQ(At(report, "Airfoil/Faces/LowerRear/Vacuum"), false);
}

// Input without a solution is no failure of the program: Report() still expects status 0, an empty
// error stream and one line of JSON, with the explanation inside it.
TEST(SolveAirfoil, NoAnswerGivesTheReasonInRussian)
{
    // Where --angle is missing the half-angle is the default 20, so 5.1 gives a turn of 25.1 and
    // -5 gives 20 + 5 = 25 on the upper face. In the third case 11 + 11.8 = 22.8 is still under
    // the limit of 22.974, yet the flow behind that shock is already subsonic. The decimal
    // separator changes the numbers inside the reason as well.
    const struct {
        const char* args;
        const char* reason;
    } cases[] = {
        {"--airfoil 5.1",
         "Поворот потока на нижней передней грани ε + α = 25.1° больше предельного θmax = 22.974° при "
         "M = 2: скачок отходит от носка, теория скачков и волн разрежения неприменима"},
        {"--airfoil=-5 --decimal-separator ,",
         "Поворот потока на верхней передней грани ε − α = 25° больше предельного θmax = 22,974° при M = 2: скачок "
         "отходит от носка, теория скачков и волн разрежения неприменима"},
        {"--angle 11 --airfoil 11.8 --decimal-separator ,",
         "За скачком на нижней передней грани поток дозвуковой (M = 0,985): у плеча нет волны разрежения Прандтля — "
         "Майера, теория скачков и волн разрежения неприменима"},
        {"--sound-speed 0 --airfoil 1",
         "Скорость звука a = 0 м/с не больше нуля: число Маха не имеет смысла, обтекание ромба не рассчитывается"},
        {"--gamma 1 --airfoil 1",
         "Отношение теплоёмкостей γ = 1 не больше 1: совершенного газа с таким γ нет, обтекание ромба не "
         "рассчитывается"},
        {"--speed 300 --airfoil 1 --decimal-separator ,",
         "Поток не сверхзвуковой: M = 0,882 не больше 1, теория скачков и волн разрежения неприменима"},
        {"--angle 90 --airfoil 1", "Полуугол ромба ε = 90° вне промежутка от 0° до 90°: такого профиля нет"},
    };
    for (const auto& c : cases) {
        const QJsonObject report = Report(c.args);
        EXPECT_TRUE(At(report, "Airfoil").isNull()) << c.args;
        EXPECT_EQ(At(report, "AirfoilReason"), QString::fromUtf8(c.reason)) << c.args;
    }
}

// Returns only lines closed by a newline, without the newline itself. Text after the last newline
// is dropped, so output that breaks off in mid-line shows up as a wrong line count in the tests.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0, end;
    while ((end = text.find('\n', start)) != std::string::npos) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Fields of a line that holds no quotes.
std::vector<std::string> Fields(const std::string& line, char separator)
{
    // N separators give N + 1 fields, empty ones included, which lets the tests count columns in
    // rows that are mostly blank. An empty line gives one empty field.
    std::vector<std::string> fields;
    std::size_t start = 0, end;
    while ((end = line.find(separator, start)) != std::string::npos) {
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    // The last field has no separator after it and is added here, even when empty, as the reason
    // is in a row with an answer.
    fields.push_back(line.substr(start));
    return fields;
}

// Reads a whole field as a number with either decimal sign. The text is taken by value because the
// comma is replaced in place: std::from_chars accepts only a point, whatever the locale.
double CsvValue(std::string text)
{
    for (char& c : text)
        c = c == ',' ? '.' : c;
    // std::from_chars leaves the value untouched when it cannot read a number, so a failed field
    // returns -1e300 and not a plausible 0.
    double value = -1e300;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer is checked too, since from_chars stops quietly at the first character it
    // cannot use: "1.5x" would otherwise pass as 1.5.
    EXPECT_TRUE(read.ec == std::errc() && read.ptr == text.data() + text.size()) << text;
    return value;
}

// Each row holds the numbers the JSON of the same incidence holds, written
// exactly with the separator given.
TEST(SolveAirfoilSweep, RowsMatchTheReportOfEachIncidence)
{
    // 1700 / 340 gives M = 5. The range itself is typed with points although the output is asked
    // for with commas; with a decimal comma the fields are separated by semicolons.
    const SolverResult r = RunSolverInShell("--speed 1700 --angle 5 --sweep-incidence -1:1:0.5 --decimal-separator ,");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    // From -1 to 1 in steps of 0.5 there are 4 steps and so 5 rows, and the header makes 6 lines.
    ASSERT_EQ(lines.size(), 6u) << r.out;
    EXPECT_EQ(lines[0], "alpha_deg;cl;cd;cm_le;linear_cl;linear_cd;linear_cm_le;lift_to_drag;reason");
    const char* alphas[] = {"-1", "-0,5", "0", "0,5", "1"};
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::vector<std::string> row = Fields(lines[k], ';');
        ASSERT_EQ(row.size(), 9u) << lines[k];
        EXPECT_EQ(row[0], alphas[k - 1]);
        EXPECT_EQ(row[8], "");
        std::string alpha = row[0];
        // The incidence goes back to the solver with a point. Without a comma the position is
        // size(), where replace() removes nothing and appends, so "-0,5" becomes "-0.5" while "-1"
        // becomes "-1.", the same number.
        alpha.replace(alpha.find(',') == std::string::npos ? alpha.size() : alpha.find(','), 1, ".");
        const QJsonObject a = At(Report("--speed 1700 --angle 5 --airfoil=" + alpha), "Airfoil").toObject();
        // In the order of the CSV columns from cl to linear_cm_le. Column 0 is the incidence,
        // hence row[c + 1] in the loop, where equality requires both formats to write enough
        // digits to give back the same double.
        const char* paths[] = {
            "LiftCoefficient",        "WaveDragCoefficient",        "MomentCoefficientLeadingEdge",
            "Linear/LiftCoefficient", "Linear/WaveDragCoefficient", "Linear/MomentCoefficientLeadingEdge"};
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(CsvValue(row[c + 1]), At(a, paths[c]).toDouble()) << row[0] << " " << paths[c];
        // Zero incidence is checked as text, because "-0" read as a number would equal 0. The
        // ratio is left to this branch since Rel() cannot take a wanted value of zero.
        if (row[0] == "0") {
            EXPECT_EQ(row[7], "0") << "no lift, some drag";
            EXPECT_EQ(row[6], "0") << "not -0";
        } else {
            // The ratio is worked out again from the printed lift and drag, so it may differ in
            // the last bits; 1e-15 allows for a few rounding steps.
            EXPECT_LT(Rel(CsvValue(row[7]), CsvValue(row[1]) / CsvValue(row[2])), 1e-15) << row[0];
        }
    }
}

// Steps of 0.1 end on TO although 0.3 / 0.1 falls short of 3, and the
// incidences are written as typed, not as their sums of steps.
TEST(SolveAirfoilSweep, DecimalStepsReachTheEndAndPrintShort)
{
    // In doubles 0.3 / 0.1 is 2.9999999999999996, and cutting that to a whole number would lose
    // the last row. Three times 0.1 is 0.30000000000000004, which must still print as 0.3.
    const SolverResult r = RunSolverInShell("--sweep-incidence=0:0.3:0.1");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> alphas;
    // Taking field 0 is sound even for rows with a quoted reason, because the incidence stands
    // before any quote.
    for (const std::string& line : Lines(r.out))
        alphas.push_back(Fields(line, ',')[0]);
    EXPECT_EQ(alphas, (std::vector<std::string>{"alpha_deg", "0", "0.1", "0.2", "0.3"}));

    const SolverResult wide = RunSolverInShell("--speed 1700 --angle 5 --sweep-incidence -30:30:0.1");
    ASSERT_EQ(wide.status, 0) << wide.err;
    const std::vector<std::string> lines = Lines(wide.out);
    ASSERT_EQ(lines.size(), 602u);
    EXPECT_EQ(Fields(lines[1], ',')[0], "-30");
    EXPECT_EQ(Fields(lines[2], ',')[0], "-29.9");
    EXPECT_EQ(Fields(lines[301], ',')[0], "0");
    EXPECT_EQ(Fields(lines[601], ',')[0], "30");
}

// A row the theory has no answer for keeps its incidence and gives the
// reason; the other fields stay empty.
TEST(SolveAirfoilSweep, RowsWithoutAnAnswerGiveTheReason)
{
    // With the default half-angle of 20 the lower front face turns the flow by 22 degrees in the
    // first row, under the limit of 22.974, and by 23 in the second, over it. One row without an
    // answer does not change the exit status.
    const SolverResult r = RunSolverInShell("--sweep-incidence 2:3:1");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u) << r.out;
    EXPECT_EQ(Fields(lines[1], ',').size(), 9u);
    // Compared as a whole line, since Fields() would split at the commas inside the reason. Those
    // commas are also why the reason is in quotes. Eight separators follow the 3, with seven empty
    // fields between them.
    EXPECT_EQ(lines[2],
              "3,,,,,,,,\"Поворот потока на нижней передней грани ε + α = 23° больше предельного θmax = "
              "22.974° при M = 2: скачок отходит от носка, теория скачков и волн разрежения неприменима\"");
}

TEST(SolveAirfoilSweep, BadArgumentsExitWithTwo)
{
    // The cases cover bad order or step, the wrong number of parts, parts that are not finite
    // numbers with a decimal point, too many rows, and reports that exclude each other. From 0 to
    // 1e9 by 1e-3 would be about 1e12 rows, so the count has to be refused before any are printed.
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"--sweep-incidence 1:0:1", "--sweep-incidence: needs FROM <= TO and STEP > 0: 1:0:1"},
        {"--sweep-incidence 0:1:0", "--sweep-incidence: needs FROM <= TO and STEP > 0: 0:1:0"},
        {"--sweep-incidence 0:1:-0.5", "--sweep-incidence: needs FROM <= TO and STEP > 0: 0:1:-0.5"},
        {"--sweep-incidence 0:1", "--sweep-incidence: not FROM:TO:STEP in degrees: 0:1"},
        {"--sweep-incidence 0:1:1:2", "--sweep-incidence: not FROM:TO:STEP in degrees: 0:1:1:2"},
        {"--sweep-incidence 0,5:1:1", "--sweep-incidence: not FROM:TO:STEP in degrees: 0,5:1:1"},
        {"--sweep-incidence 0:inf:1", "--sweep-incidence: not FROM:TO:STEP in degrees: 0:inf:1"},
        {"--sweep-incidence 0:1e9:1e-3", "--sweep-incidence: more than 1000000 rows: 0:1e9:1e-3"},
        {"--airfoil x", "--airfoil: not a number: x"},
        {"--airfoil nan", "--airfoil: not a number: nan"},
        {"--airfoil", "--airfoil: value missing"},
        {"--airfoil 1 --sweep-incidence 0:1:1",
         "--sweep-angle, --airfoil and --sweep-incidence each print a report of their own: give one"},
        {"--sweep-angle 0:10:5 --sweep-incidence 0:1:1",
         "--sweep-angle, --airfoil and --sweep-incidence each print a report of their own: give one"},
    };
    for (const auto& c : cases) {
        // Standard output must stay empty, so that a script reading the CSV or JSON never gets
        // part of a report along with an error.
        const SolverResult r = RunSolverInShell(c.args);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_EQ(r.err, std::string("lambrika-solve: ") + c.message + "\n") << c.args;
    }
    // The pictures and the parameter file are the wedge's: refused, and
    // nothing is written.
    QTemporaryDir dir;
    for (const char* report : {"--airfoil 1", "--sweep-incidence 0:1:1"})
        for (const char* option : {"--bmp", "--png", "--svg", "--save"}) {
            // Every combination uses the same path, which no run may create; a file left behind by
            // one of them would also fail those after it.
            const QString file = dir.filePath("x");
            const SolverResult r = RunSolverInShell(std::string(report) + " " + option + " " + file.toStdString());
            EXPECT_EQ(r.status, 2) << report << " " << option;
            EXPECT_EQ(r.out, "");
            // The message names only the option, so the report's text is cut at its first space:
            // "--airfoil 1" gives "--airfoil".
            EXPECT_EQ(r.err, "lambrika-solve: " + std::string(report).substr(0, std::string(report).find(' ')) +
                                 " reports the diamond airfoil: --bmp, --png, --svg and --save belong to the wedge's "
                                 "run\n");
            EXPECT_FALSE(QFile::exists(file)) << report << " " << option;
        }
}

}  // namespace
