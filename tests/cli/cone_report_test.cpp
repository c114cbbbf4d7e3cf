// lambrika-solve's cone as a user runs it: the JSON of one cone, the CSV of
// a sweep over half-angles, and the arguments refused. The numbers are the
// core's own, carried to the output unchanged, and a textbook case checks
// that they are the cone's.
#include "core/conical_flow.h"
#include "tests/cli/run_solver.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using lambrika::test_support::RunSolverInShell;
using lambrika::test_support::SolverResult;

// The one line of JSON a successful run prints, and its text.
struct Printed {
    QJsonObject json;
    std::string text;
};

Printed Report(const std::string& args)
{
    const SolverResult r = RunSolverInShell(args);
    EXPECT_EQ(r.status, 0) << args << "\n" << r.err;
    EXPECT_EQ(r.err, "") << args;
    EXPECT_TRUE(!r.out.empty() && r.out.find('\n') == r.out.size() - 1) << "one line: " << r.out;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << r.out;
    for (const char* word : {"inf", "nan", "-0,", "-0}"})
        EXPECT_EQ(r.out.find(word), std::string::npos) << word << " in " << r.out;
    return {json.object(), r.out};
}

// The names of the members as they stand in the text, nested ones too.
std::vector<std::string> MemberNames(const std::string& text)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '"')
            continue;
        std::size_t end = i + 1;
        while (text[end] != '"')
            end += text[end] == '\\' ? 2 : 1;
        if (end + 1 < text.size() && text[end + 1] == ':')
            names.push_back(text.substr(i + 1, end - i - 1));
        i = end;
    }
    return names;
}

double Degrees(long double radians) { return static_cast<double>(radians * 180.0L / std::numbers::pi_v<long double>); }

// The cone as the core solves it for a = 340 m/s.
lambrika::ConeAnswer Solve(double v1, double coneDegrees, double gamma = 1.4)
{
    return lambrika::SolveCone({{340, v1, gamma}, coneDegrees});
}

const std::vector<std::string> kShockMembers{"ShockAngleDeg", "DeflectionBehindShockDeg", "MachBehindShock",
                                             "PressureRatioBehindShock"};
const std::vector<std::string> kSurfaceMembers{"SurfaceMach", "SurfacePressureRatio", "SurfaceTemperatureRatio",
                                               "SurfaceDensityRatio", "SurfacePressureCoefficient"};

std::vector<std::string> ExpectedNames(bool wedge)
{
    std::vector<std::string> names{"Cone", "Mach", "Gamma", "ConeAngleDeg", "Detached", "MaxConeAngleDeg"};
    names.insert(names.end(), kShockMembers.begin(), kShockMembers.end());
    names.insert(names.end(), kSurfaceMembers.begin(), kSurfaceMembers.end());
    names.push_back("Wedge");
    if (wedge)
        names.insert(names.end(), {"ShockAngleDeg", "PressureRatio", "Mach"});
    names.push_back("ConeReason");
    return names;
}

// Anderson, Modern Compressible Flow, problem 10.1: M1 = 2, theta c = 15.
// Every member in its place, each number the core's to the last bit, and
// the book's values to its digits.
TEST(SolveCone, AttachedShockAgainstTheCoreAndTheBook)
{
    const Printed p = Report("--sound-speed 340 --speed 680 --cone 15");
    EXPECT_EQ(MemberNames(p.text), ExpectedNames(true)) << p.text;
    EXPECT_TRUE(p.json["ConeReason"].isNull());
    const QJsonObject cone = p.json["Cone"].toObject();
    EXPECT_EQ(cone["Mach"], 2);
    EXPECT_EQ(cone["Gamma"], 1.4);
    EXPECT_EQ(cone["ConeAngleDeg"], 15);
    EXPECT_EQ(cone["Detached"], false);

    const lambrika::ConeFlow c = *Solve(680, 15).Cone;
    const QJsonObject wedge = cone["Wedge"].toObject();
    const struct {
        QJsonValue got;
        double want;
    } values[] = {
        {cone["MaxConeAngleDeg"], Degrees(c.MaxConeAngle)},
        {cone["ShockAngleDeg"], Degrees(c.Shock->ShockAngle)},
        {cone["DeflectionBehindShockDeg"], Degrees(c.Shock->Deflection)},
        {cone["MachBehindShock"], static_cast<double>(c.Shock->Mach)},
        {cone["PressureRatioBehindShock"], static_cast<double>(c.Shock->PressureRatio)},
        {cone["SurfaceMach"], static_cast<double>(c.Surface->Mach)},
        {cone["SurfacePressureRatio"], static_cast<double>(c.Surface->PressureRatio)},
        {cone["SurfaceTemperatureRatio"], static_cast<double>(c.Surface->TemperatureRatio)},
        {cone["SurfaceDensityRatio"], static_cast<double>(c.Surface->DensityRatio)},
        {cone["SurfacePressureCoefficient"], static_cast<double>(c.Surface->PressureCoefficient)},
        {wedge["ShockAngleDeg"], Degrees(c.Wedge->ShockAngle)},
        {wedge["PressureRatio"], static_cast<double>(c.Wedge->PressureRatio)},
        {wedge["Mach"], static_cast<double>(c.Wedge->Mach)},
    };
    for (const auto& v : values)
        EXPECT_EQ(v.got.toDouble(), v.want) << p.text;

    const struct {
        const char* member;
        double book, half;  // the book's value and half its last digit
    } book[] = {
        {"ShockAngleDeg", 33.915, 5e-4},        {"SurfaceMach", 1.7069, 5e-5},
        {"SurfacePressureRatio", 1.5663, 5e-5}, {"SurfaceTemperatureRatio", 1.1373, 5e-5},
        {"MaxConeAngleDeg", 40.688, 5e-4},
    };
    for (const auto& b : book)
        EXPECT_NEAR(cone[b.member].toDouble(), b.book, b.half) << b.member;
    // The wedge of 15 degrees at M = 2, from the oblique-shock tables.
    EXPECT_NEAR(wedge["ShockAngleDeg"].toDouble(), 45.344, 5e-4);
    EXPECT_NEAR(wedge["PressureRatio"].toDouble(), 2.1947, 5e-5);
}

// The cases the reader must tell apart: a wedge that detaches beside a
// cone that holds its shock, and a cone whose shock detaches too, with the
// shock and the surface null and the limits said in the reason.
TEST(SolveCone, DetachedShocksLeaveTheirValuesNull)
{
    const Printed wedgeOnly = Report("--speed 680 --cone 30");
    EXPECT_EQ(MemberNames(wedgeOnly.text), ExpectedNames(false)) << wedgeOnly.text;
    const QJsonObject c = wedgeOnly.json["Cone"].toObject();
    EXPECT_EQ(c["Detached"], false);
    EXPECT_TRUE(c["Wedge"].isNull());
    EXPECT_TRUE(wedgeOnly.json["ConeReason"].isNull());
    for (const std::string& m : kSurfaceMembers)
        EXPECT_TRUE(c[QString::fromStdString(m)].isDouble()) << m;
    // M1 = 3, theta c = 30: beta = 39.784, Mc = 1.8310 (Anderson, fig. 10.4).
    const Printed mach3 = Report("--speed 1020 --cone 30");
    EXPECT_NEAR(mach3.json["Cone"]["ShockAngleDeg"].toDouble(), 39.784, 5e-4);
    EXPECT_NEAR(mach3.json["Cone"]["SurfaceMach"].toDouble(), 1.8310, 5e-5);

    const Printed detached = Report("--speed 680 --cone 45 --decimal-separator ,");
    EXPECT_EQ(MemberNames(detached.text), ExpectedNames(false)) << detached.text;
    const QJsonObject d = detached.json["Cone"].toObject();
    EXPECT_EQ(d["Detached"], true);
    EXPECT_EQ(d["Mach"], 2);
    EXPECT_EQ(d["ConeAngleDeg"], 45);
    EXPECT_EQ(d["MaxConeAngleDeg"].toDouble(), Degrees(Solve(680, 45).Cone->MaxConeAngle));
    for (const auto* members : {&kShockMembers, &kSurfaceMembers})
        for (const std::string& m : *members)
            EXPECT_TRUE(d[QString::fromStdString(m)].isNull()) << m;
    EXPECT_TRUE(d["Wedge"].isNull());
    const std::optional<long double> least = Solve(680, 45).Cone->LeastAttachedMach;
    ASSERT_TRUE(least);
    // The least M is where the cone of 45 degrees is the largest attached.
    EXPECT_NEAR(Degrees(lambrika::MaxConeAngle(*least, 1.4L).ConeAngle), 45, 1e-9);
    EXPECT_EQ(detached.json["ConeReason"].toString().toStdString(),
              "Полуугол конуса θк = 45° больше предельного θк,max = 40,688° при M = 2: скачок отходит от вершины "
              "конуса; присоединённый скачок у этого конуса — при M больше 2,372");
    EXPECT_NEAR(static_cast<double>(*least), 2.372, 5e-4);
}

// --open gives the cone the stream of a parameter file, as it gives the
// wedge's run: a, gamma and V1 of the file, the half-angle of --cone.
TEST(SolveCone, StreamFromAParameterFile)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("m3.lmb").toStdString();
    ASSERT_EQ(RunSolverInShell("--sound-speed 300 --gamma 1.3 --speed 900 --save " + file).status, 0);
    const Printed p = Report("--open " + file + " --cone 20");
    EXPECT_EQ(p.json["Cone"]["Mach"], 3);
    EXPECT_EQ(p.json["Cone"]["Gamma"], 1.3);
    const lambrika::ConeAnswer a = lambrika::SolveCone({{300, 900, 1.3}, 20});
    EXPECT_EQ(p.json["Cone"]["ShockAngleDeg"].toDouble(), Degrees(a.Cone->Shock->ShockAngle));
}

// "Cone" is null only where there is no flow or no cone to solve.
TEST(SolveCone, NoConeGivesTheReasonInRussian)
{
    const struct {
        const char* args;
        const char* reason;
    } cases[] = {
        {"--sound-speed 0 --cone 10",
         "Скорость звука a = 0 м/с не больше нуля: число Маха не имеет смысла, обтекание конуса не рассчитывается"},
        {"--gamma 1 --cone 10",
         "Отношение теплоёмкостей γ = 1 не больше 1: совершенного газа с таким γ нет, обтекание конуса не "
         "рассчитывается"},
        {"--speed 300 --cone 10 --decimal-separator ,",
         "Поток не сверхзвуковой: M = 0,882 не больше 1, конический скачок не образуется"},
        {"--cone 90", "Полуугол конуса θк = 90° вне промежутка от 0° до 90°: такого конуса нет"},
        {"--cone=-1 --decimal-separator ,", "Полуугол конуса θк = -1° вне промежутка от 0° до 90°: такого конуса нет"},
    };
    for (const auto& c : cases) {
        const Printed p = Report(c.args);
        EXPECT_EQ(MemberNames(p.text), (std::vector<std::string>{"Cone", "ConeReason"})) << c.args;
        EXPECT_TRUE(p.json["Cone"].isNull()) << c.args;
        EXPECT_EQ(p.json["ConeReason"], QString::fromUtf8(c.reason)) << c.args;
    }
}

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

// The shortest text of x that reads back, with the separator given.
std::string Shortest(double x, char separator)
{
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, x);
    std::string s(text, written.ptr);
    for (char& c : s)
        c = c == '.' ? separator : c;
    return s;
}

// The rows hold the core's numbers written exactly, with both separators:
// an attached cone beside an attached wedge, one beside a detached wedge,
// and a detached cone with its reason.
TEST(SolveConeSweep, RowsAreTheCoresWithEitherSeparator)
{
    for (const char separator : {'.', ','}) {
        const char field = separator == ',' ? ';' : ',';
        const SolverResult r = RunSolverInShell(std::string("--speed 680 --sweep-cone 10:50:20") +
                                                (separator == ',' ? " --decimal-separator ," : ""));
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<std::string> lines = Lines(r.out);
        ASSERT_EQ(lines.size(), 4u) << r.out;
        const auto row = [&](const std::vector<std::string>& fields) {
            std::string line;
            for (const std::string& text : fields)
                (line += text) += field;
            line.pop_back();
            return line;
        };
        const auto number = [&](long double x) { return Shortest(static_cast<double>(x), separator); };
        const auto degrees = [&](long double radians) { return Shortest(Degrees(radians), separator); };
        EXPECT_EQ(lines[0], row({"theta_c_deg", "beta_deg", "mc", "pc_p1", "wedge_beta_deg", "wedge_p_p1", "reason"}));
        const lambrika::ConeFlow c10 = *Solve(680, 10).Cone;
        EXPECT_EQ(lines[1], row({"10", degrees(c10.Shock->ShockAngle), number(c10.Surface->Mach),
                                 number(c10.Surface->PressureRatio), degrees(c10.Wedge->ShockAngle),
                                 number(c10.Wedge->PressureRatio), ""}));
        const lambrika::ConeFlow c30 = *Solve(680, 30).Cone;
        EXPECT_EQ(lines[2], row({"30", degrees(c30.Shock->ShockAngle), number(c30.Surface->Mach),
                                 number(c30.Surface->PressureRatio), "", "", ""}));
        std::string reason = "\"Полуугол конуса θк = 50° больше предельного θк,max = 40";
        (reason += separator) += "688° при M = 2: скачок отходит от вершины конуса";
        EXPECT_EQ(lines[3].substr(0, 8 + reason.size()), row({"50", "", "", "", "", "", reason})) << lines[3];
    }
}

// 601 half-angles in steps of 0.05 end on TO and print as typed.
TEST(SolveConeSweep, DecimalStepsReachTheEndAndPrintShort)
{
    const SolverResult r = RunSolverInShell("--speed 1020 --sweep-cone 0:30:0.05");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 602u);
    EXPECT_EQ(lines[1].substr(0, 2), "0,");
    EXPECT_EQ(lines[2].substr(0, 5), "0.05,");
    EXPECT_EQ(lines[3].substr(0, 4), "0.1,");
    EXPECT_EQ(lines[7].substr(0, 4), "0.3,") << "0.3, not 0.30000000000000004";
    EXPECT_EQ(lines[301].substr(0, 3), "15,");
    EXPECT_EQ(lines[601].substr(0, 3), "30,");
}

TEST(SolveConeSweep, BadArgumentsExitWithTwo)
{
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"--cone x", "--cone: not a number: x"},
        {"--cone nan", "--cone: not a number: nan"},
        {"--cone 1e400", "--cone: out of range: 1e400"},
        {"--cone", "--cone: value missing"},
        {"--sweep-cone 1:0:1", "--sweep-cone: needs FROM <= TO and STEP > 0: 1:0:1"},
        {"--sweep-cone 0:1:0", "--sweep-cone: needs FROM <= TO and STEP > 0: 0:1:0"},
        {"--sweep-cone 0:1", "--sweep-cone: not FROM:TO:STEP in degrees: 0:1"},
        {"--sweep-cone 0,5:1:1", "--sweep-cone: not FROM:TO:STEP in degrees: 0,5:1:1"},
        {"--sweep-cone 0:inf:1", "--sweep-cone: not FROM:TO:STEP in degrees: 0:inf:1"},
        {"--sweep-cone 0:1e9:1e-3", "--sweep-cone: more than 1000000 rows: 0:1e9:1e-3"},
        {"--cone 10 --sweep-cone 0:1:1", "--cone and --sweep-cone each print a report of their own: give one"},
        {"--cone 10 --airfoil 1", "--airfoil and --cone each print a report of their own: give one"},
        {"--sweep-cone 0:1:1 --sweep-angle 0:10:5",
         "--sweep-angle and --sweep-cone each print a report of their own: give one"},
        {"--sweep-incidence 0:1:1 --cone 5", "--sweep-incidence and --cone each print a report of their own: give one"},
        {"--cone 10 --variants 3 --seed 1 --answers x.csv", "--variants makes a set of variants: --cone needs one run"},
        {"--set-code X --sweep-cone 0:1:1", "--set-code makes a set of variants: --sweep-cone needs one run"},
    };
    for (const auto& c : cases) {
        const SolverResult r = RunSolverInShell(c.args);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_EQ(r.err, std::string("lambrika-solve: ") + c.message + "\n") << c.args;
    }
    // The pictures and the parameter file are the wedge's: refused, and
    // nothing is written.
    QTemporaryDir dir;
    for (const std::string report : {"--cone", "--sweep-cone"})
        for (const char* option : {"--bmp", "--png", "--svg", "--save"}) {
            const QString file = dir.filePath("x");
            const SolverResult r = RunSolverInShell(report + (report == "--cone" ? " 10 " : " 0:1:1 ") + option + " " +
                                                    file.toStdString());
            EXPECT_EQ(r.status, 2) << report << " " << option;
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "lambrika-solve: " + report +
                                 " reports the cone: --bmp, --png, --svg and --save belong to the wedge's run\n");
            EXPECT_FALSE(QFile::exists(file)) << report << " " << option;
        }
}

// A full device takes neither report: status 1 and the reason, and the
// sweep of 890 000 rows stops at the first it cannot write.
TEST(SolveConeSweep, FullStandardOutputStopsWithOne)
{
    for (const char* args : {"--cone 10 > /dev/full", "--sweep-cone 0:89:0.0001 > /dev/full"}) {
        const SolverResult r = RunSolverInShell(args);
        EXPECT_EQ(r.status, 1) << args;
        EXPECT_EQ(r.err, "lambrika-solve: standard output: No space left on device\n") << args;
    }
}

}  // namespace
