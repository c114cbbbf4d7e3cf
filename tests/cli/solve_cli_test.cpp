// The command-line solver as a user runs it: its JSON, its picture files and
// its exit codes.
#include "tests/cli/run_solver.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <ostream>
#include <vector>

// A JSON value in a failure message, as its text.
void PrintTo(const QJsonValue& value, std::ostream* out)
{
    // QJsonDocument takes an array or an object, not a bare value, so the value is wrapped in an
    // array of one and the two brackets are cut off again: [2.5] is printed as 2.5.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    *out << text.mid(1, text.size() - 2).toStdString();
}

namespace {

using lambrika::test_support::RunSolverInShell;
using lambrika::test_support::SolverResult;

// The report on standard output: one line of valid JSON holding one object.
QJsonObject Report(const SolverResult& r)
{
    // Takes a finished run and leaves its exit code to the caller, because some runs that end with
    // 1 still print a full report.
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << error.errorString().toStdString() << " at " << error.offset << "\n"
        << r.out;
    EXPECT_TRUE(json.isObject()) << r.out;
    // An empty text has to be ruled out first: there find gives npos, and size() - 1 wraps round
    // to that same value, so the comparison would hold.
    EXPECT_TRUE(!r.out.empty() && r.out.find('\n') == r.out.size() - 1) << "one line: " << r.out;
    // For a text that failed to parse this is an empty object, so later lookups give undefined and
    // fail in their own checks.
    return json.object();
}

// The member at a path such as "Exact/Weak/PressureRatio"; undefined when a
// member on the way is missing.
QJsonValue At(const QJsonObject& report, const QString& path)
{
    QJsonValue value = report;
    for (const QString& name : path.split(QLatin1Char('/'))) {
        // A null on the way ends the walk with undefined. "Exact/Weak" on a detached shock is
        // null, and "Exact/Weak/ShockAngleDeg" is undefined.
        if (!value.isObject())
            return QJsonValue(QJsonValue::Undefined);
        value = value.toObject().value(name);
    }
    return value;
}

// For members that must be numbers. A null or missing one fails here under its path and then
// returns -1e300, not 0, so a comparison with a small expected value cannot pass by accident.
double Number(const QJsonObject& report, const QString& path)
{
    const QJsonValue value = At(report, path);
    EXPECT_TRUE(value.isDouble()) << path.toStdString();
    return value.toDouble(-1e300);
}

// The text of every number in a JSON text, strings skipped.
std::vector<std::string> NumberTexts(const std::string& json)
{
    // Works on the printed text because parsing would lose how a number was written: 1.4 and 1.40
    // become the same double.
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (json[i] == '"') {
            // Steps off the opening quote and runs to the closing one. At a backslash it advances
            // one more, so an escaped quote does not end the string. The outer loop then moves
            // past the closing quote.
            for (++i; i < json.size() && json[i] != '"'; ++i)
                i += json[i] == '\\';
        } else if (json[i] == '-' || (json[i] >= '0' && json[i] <= '9')) {
            // A number ends at the next comma, brace or bracket. In a report there is one after
            // every number, since the outermost value is an object.
            const std::size_t end = json.find_first_of(",}]", i);
            numbers.push_back(json.substr(i, end - i));
            // One before the delimiter, as the loop adds one. Without this jump 340 would be
            // collected again as 40 and as 0.
            i = end - 1;
        }
    }
    return numbers;
}

// The significant digits of a number's text: "0.0730e+5" gives "73".
std::string SignificantDigits(const std::string& number)
{
    // Signs and points are left out because they are no digits, and the exponent is cut off first,
    // since its digits would otherwise count. Zeros are skipped as long as nothing has been
    // collected.
    std::string digits;
    for (char c : number.substr(0, number.find_first_of("eE")))
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0'))
            digits += c;
    // Zeros at the end only carry the scale here: 340 and 3.4e+02 both give "34". A plain 0 gives
    // an empty text.
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits;
}

// Each number of a report has as few significant digits as the shortest
// text that reads back as its double (std::to_chars): "Gamma": 1.4, not
// 1.3999999999999999.
void ExpectShortestNumbers(const std::string& json)
{
    const std::vector<std::string> numbers = NumberTexts(json);
    // Without this an empty list would pass, because the loop below would check nothing.
    EXPECT_GT(numbers.size(), 20u) << json;
    for (const std::string& text : numbers) {
        double value = 0;
        // from_chars does not depend on the locale and reports where it stopped. That has to be
        // the end of the text, so a number with anything left over is refused.
        const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
        ASSERT_TRUE(read.ec == std::errc() && read.ptr == text.data() + text.size()) << text;
        // Room to spare: the longest shortest form of a double, such as -1.7976931348623157e+308,
        // takes 24 characters.
        char shortest[40];
        const auto written = std::to_chars(shortest, shortest + sizeof shortest, value);
        // Digits are compared and not the texts, because the two writers may choose different
        // notations for one value, 100 and 1e+02 for instance.
        EXPECT_EQ(SignificantDigits(text), SignificantDigits(std::string(shortest, written.ptr))) << text;
    }
}

// With the comma as separator the captions, which are strings, read "0,719", while the JSON
// numbers keep their point, as Gamma does.
TEST(SolveCli, DefaultProblemAsJson)
{
    const SolverResult r = RunSolverInShell("--decimal-separator ,");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const QJsonObject report = Report(r);
    EXPECT_EQ(At(report, "PointAx"), 254);
    EXPECT_EQ(At(report, "PolarEndX"), 730);
    EXPECT_EQ(At(report, "FlowSolution/PointCx"), 460);
    EXPECT_EQ(At(report, "FlowSolution/PointCy"), 166);
    EXPECT_EQ(At(report, "DetachedScans"), 0);
    EXPECT_EQ(At(report, "FlowSolution/ShockDetached"), false);
    EXPECT_TRUE(At(report, "Error").isNull());
    // Compared as one object, so a caption too many fails as surely as a wrong one.
    const QJsonObject captions{{"Mach", "2"},
                               {"SpeedRatio", "0,719"},
                               {"DensityRatio", "0,478"},
                               {"PressureRatio", "2,955"},
                               {"TemperatureRatio", "1,413"},
                               {"SoundSpeed", "340"},
                               {"Gamma", "1,4"},
                               {"MaxWedgeAngle", "45,6"}};
    EXPECT_EQ(At(report, "Captions"), captions);
    // The report holds this angle in radians, hence the conversion. It is the graphical value:
    // 52.728 degrees, where the exact solution for the same wedge of 20 degrees has 53.423.
    EXPECT_NEAR(Number(report, "FlowSolution/ShockAngle") * 180 / 3.14159265358979323846, 52.728, 0.0005);
    EXPECT_EQ(Number(report, "FlowSolution/Gamma"), 1.4);
    // Every member of the report, and no other.
    const QStringList top{"Captions",    "DetachedScans", "Error",   "Exact",
                          "ExactReason", "FlowSolution",  "PointAx", "PolarEndX"};
    // keys() returns the names sorted, so the lists here are alphabetical and say nothing about
    // the order in which the members are printed.
    EXPECT_EQ(report.keys(), top);
    const QStringList flow{"BowEndX",       "BowEndY",    "BowRadius",   "FreeStreamSpeed", "Gamma",
                           "PointCx",       "PointCy",    "PolarScaleX", "PolarScaleY",     "ShockAngle",
                           "ShockDetached", "SoundSpeed", "WedgeAngle"};
    EXPECT_EQ(At(report, "FlowSolution").toObject().keys(), flow);
}

// Numbers as the shortest text that reads back exactly; whole numbers
// without a point.
TEST(SolveCli, NumbersAreWrittenShortAndExact)
{
    // The empty text is the default problem, 30 degrees a detached shock, 1.37 and 331.5 a gas
    // with longer fractions, and 1e-300 drives the exponents to their extremes.
    for (const char* args : {"", "--angle 30", "--angle 10 --gamma 1.37 --sound-speed 331.5", "--sound-speed 1e-300"}) {
        const SolverResult r = RunSolverInShell(args);
        ASSERT_EQ(r.status, 0) << args << "\n" << r.err;
        ExpectShortestNumbers(r.out);
    }
    const SolverResult r = RunSolverInShell("");
    // Searched for in the raw text, since after parsing 340 and 340.0 are equal. The comma or
    // brace that ends each part also ends the number: "Gamma":1.4, does not match 1.40.
    for (const char* part :
         {"\"Gamma\":1.4,", "\"SoundSpeed\":340,", "\"PointAx\":254,", "\"PolarEndX\":730}", "\"PointCx\":460,",
          "\"FreeStreamSpeed\":680,", "\"DetachedScans\":0,", "\"Mach\":2,", "\"MachAngleDeg\":30,"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
    EXPECT_EQ(r.out.find("1.3999999999999999"), std::string::npos) << r.out;
}

// M1 from about 1e154 on: the pressure and temperature ratios exceed the
// double range, and from 1.8e308 on the Mach number itself; such a value is
// null, and the JSON stays valid.
TEST(SolveCli, ValuesBeyondTheDoubleRangeAreNull)
{
    // M1 = 680 / 1e-300 = 6.8e302 still fits a double, but the pressure and temperature ratios
    // grow with its square, about 4.6e605, and do not.
    const SolverResult r = RunSolverInShell("--sound-speed 1e-300");
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject report = Report(r);
    // Allows a few units in the last place, because the division behind 6.8e302 need not land on
    // the double nearest to the literal.
    EXPECT_DOUBLE_EQ(Number(report, "Exact/Mach"), 6.8e302) << "a finite M1, written as it is";
    for (const char* branch : {"Weak", "Strong"})
        for (const char* field : {"PressureRatio", "TemperatureRatio"}) {
            const QString path = QStringLiteral("Exact/%1/%2").arg(QLatin1String(branch), QLatin1String(field));
            EXPECT_TRUE(At(report, path).isNull()) << path.toStdString() << "\n" << r.out;
        }
    // The density ratio does not grow with M1 but approaches a limit, (1.4 + 1) / (1.4 - 1) = 6,
    // so it stays a number while its neighbours are null.
    EXPECT_NEAR(Number(report, "Exact/Weak/DensityRatio"), 6, 1e-14) << "(gamma + 1) / (gamma - 1)";
    // The error and the exact values stand side by side in one report: the stop named here does
    // not empty the Exact part, and the exit code is still 0.
    EXPECT_EQ(At(report, "Error"), "Invalid floating point operation");

    // 2e9 / 1e-300 = 2e309, above the largest double of about 1.8e308, so the Mach number itself
    // is null now. The shock angle remains an ordinary number.
    const SolverResult beyond = RunSolverInShell("--speed=2000000000 --sound-speed=1e-300 --angle=5");
    ASSERT_EQ(beyond.status, 0) << beyond.err;
    const QJsonObject far = Report(beyond);
    EXPECT_TRUE(At(far, "Exact/Mach").isNull()) << beyond.out;
    EXPECT_TRUE(At(far, "Exact/Weak/PressureRatio").isNull());
    EXPECT_TRUE(At(far, "Exact/Weak/ShockAngleDeg").isDouble());
    // Both runs are searched as text and in both spellings, since a JSON number has no form for
    // these values.
    for (const SolverResult& run : {r, beyond})
        for (const char* word : {"inf", "nan", "Inf", "NaN"})
            EXPECT_EQ(run.out.find(word), std::string::npos) << word << "\n" << run.out;
}

// --name=value as --name value.
TEST(SolveCli, ValueAfterAnEqualsSign)
{
    const QJsonObject joined = Report(RunSolverInShell("--speed=1000 --angle=40 --decimal-separator=,"));
    EXPECT_EQ(joined, Report(RunSolverInShell("--speed 1000 --angle 40 --decimal-separator ,")));
    // Two runs that both ignored their options would be equal too, so the speed and the separator
    // are checked for their effect.
    EXPECT_EQ(At(joined, "FlowSolution/FreeStreamSpeed"), 1000);
    EXPECT_EQ(At(joined, "Captions/Gamma"), "1,4");
    // 680 is the default speed, so naming it must change nothing in the report.
    EXPECT_EQ(Report(RunSolverInShell("--speed=680")), Report(RunSolverInShell("")));
}

TEST(SolveCli, DetachedShockAndOptions)
{
    // At M = 680 / 340 = 2 an attached shock needs a wedge of at most about 22.97 degrees, so 30
    // detaches it.
    const SolverResult r =
        RunSolverInShell("--angle 30 --speed 680 --sound-speed 340 --gamma 1.4 --decimal-separator .");
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject report = Report(r);
    EXPECT_EQ(At(report, "FlowSolution/BowRadius"), 21);
    EXPECT_EQ(At(report, "FlowSolution/BowEndX"), 17);
    EXPECT_EQ(At(report, "FlowSolution/BowEndY"), 12);
    // 0 in the default problem, whose shock is attached.
    EXPECT_EQ(At(report, "DetachedScans"), 7);
    EXPECT_EQ(At(report, "FlowSolution/ShockDetached"), true);
    EXPECT_EQ(At(report, "Captions/Gamma"), "1.4");
    // Absent from the object, and not present as null: the test asks for undefined.
    EXPECT_TRUE(At(report, "Captions/SpeedRatio").isUndefined()) << "ratio captions are set only for an attached shock";
}

TEST(SolveCli, FloatingPointStopIsReportedInTheJson)
{
    // Division by zero is part of the result here, so the program exits with 0 and names the stop
    // in the member Error.
    const SolverResult r = RunSolverInShell("--sound-speed 0");
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject report = Report(r);
    EXPECT_EQ(At(report, "Error"), "Floating point division by zero") << r.out;
    // What the stopped run did not reach is null, while Captions is still an object, only an empty
    // one.
    EXPECT_TRUE(At(report, "PointAx").isNull());
    EXPECT_EQ(At(report, "Captions"), QJsonObject());
}

TEST(SolveCli, BadArgumentsExitWithTwo)
{
    // An angle too large for the option gets the same message as one that is not whole. '' and a
    // bare = both hand over an empty separator, so they end in the same message.
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"--speed 1.5", "--speed: not a whole number: 1.5"},
        {"--bogus 1", "unknown option: --bogus"},
        {"--gamma", "--gamma: value missing"},
        {"--sound-speed 1,4", "--sound-speed: not a number: 1,4"},
        {"--angle 99999999999", "--angle: not a whole number: 99999999999"},
        {"--speed=1.5", "--speed: not a whole number: 1.5"},
        {"--decimal-separator ''", "--decimal-separator: empty separator"},
        {"--decimal-separator=", "--decimal-separator: empty separator"},
        {"extra", "unknown argument: extra"},
    };
    for (const auto& c : cases) {
        const SolverResult r = RunSolverInShell(c.args);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out << r.err;
        EXPECT_EQ(r.out, "") << c.args;
        // The whole text is compared, so exactly this one line may stand on standard error.
        EXPECT_EQ(r.err, std::string("lambrika-solve: ") + c.message + "\n") << c.args;
    }
    for (const char* args : {"--help", "-h"}) {
        const SolverResult help = RunSolverInShell(args);
        EXPECT_EQ(help.status, 0);
        // rfind with position 0 can match only at the very beginning, which makes it a test for a
        // prefix: 0 when the help starts with this line, npos otherwise. The rest of the help is
        // left open.
        EXPECT_EQ(help.out.rfind("usage: lambrika-solve [--sound-speed A] [--gamma G] [--speed V1] [--angle CHI]\n", 0),
                  0u)
            << help.out;
    }
}

TEST(SolveCli, WritesTheDiagramAsBitmap)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("d.bmp");
    const SolverResult r = RunSolverInShell("--bmp " + name.toStdString());
    ASSERT_EQ(r.status, 0) << r.err;
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The signature is read from the bytes themselves, apart from what QImage makes of the file
    // below.
    const QByteArray header = file.read(54);
    EXPECT_EQ(header.left(2), "BM");
    QImage image(name, "BMP");
    // An assertion, because the pixels read below must lie inside the picture.
    ASSERT_EQ(image.size(), QSize(609, 449));
    EXPECT_EQ(image.pixel(423, 301), qRgb(255, 0, 0)) << "the red pixel of point C";
    EXPECT_EQ(image.pixel(5, 440), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(200, 300), qRgb(0, 0, 0)) << "the Vy axis";
    // Each comparison adds 1 or 0, so these count the pixels of one exact colour.
    int blue = 0, green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            blue += image.pixel(x, y) == qRgb(0, 0, 255);
            green += image.pixel(x, y) == qRgb(0, 128, 0);
        }
    // Lower bounds only: the areas must be clearly there, without fixing their outline to the
    // pixel.
    EXPECT_GT(blue, 1000) << "the wedge";
    EXPECT_GT(green, 500) << "the polar";

    // At 0 degrees the wedge has no area, so not one pixel may be blue. The assertion inside the
    // loops stops at the first such pixel instead of reporting up to 609 x 449 of them.
    const QString flat = dir.filePath("flat.bmp");
    ASSERT_EQ(RunSolverInShell("--angle 0 --bmp " + flat.toStdString()).status, 0);
    QImage plate(flat, "BMP");
    for (int y = 0; y < plate.height(); ++y)
        for (int x = 0; x < plate.width(); ++x)
            ASSERT_NE(plate.pixel(x, y), qRgb(0, 0, 255)) << "no wedge at 0 degrees: " << x << "," << y;
}

TEST(SolveCli, ExtremeInputsStillWriteABitmap)
{
    QTemporaryDir dir;
    // A wedge of 90 and one of 180 degrees, a Mach number of about 2941, and the high speed
    // together with 90 degrees. Whatever the solution makes of them, the exit code is 0 and the
    // picture has its full size.
    for (const char* args : {"--angle 90", "--angle 180", "--speed 1000000", "--speed 1000000 --angle 90"}) {
        const QString name = dir.filePath("x.bmp");
        const SolverResult r = RunSolverInShell(std::string(args) + " --bmp " + name.toStdString());
        EXPECT_EQ(r.status, 0) << args << "\n" << r.err;
        EXPECT_EQ(QImage(name, "BMP").size(), QSize(609, 449)) << args;
    }
}

TEST(SolveCli, UnwritableBitmapExitsWithOne)
{
    const SolverResult r = RunSolverInShell("--bmp /nonexistent-folder/d.bmp");
    EXPECT_EQ(r.status, 1);
    // Searched for, not compared as a whole, so other lines may stand beside it on standard error.
    EXPECT_NE(r.err.find("lambrika-solve: /nonexistent-folder/d.bmp: No such file or directory\n"), std::string::npos)
        << r.err;
    // The report is complete although the exit code is 1: a picture that cannot be written does
    // not take the solution from standard output.
    EXPECT_EQ(At(Report(r), "FlowSolution/PointCx"), 460) << "the solution is still printed";
}

TEST(SolveCli, WritesTheDiagramAsPngAndSvg)
{
    QTemporaryDir dir;
    const std::string bmp = dir.filePath("d.bmp").toStdString();
    const std::string png = dir.filePath("d.png").toStdString();
    const std::string svg = dir.filePath("d.svg").toStdString();
    // At M = 2 the limit lies near 22.97 degrees, so 20 draws the attached shock and 30 the
    // detached one.
    for (const char* angle : {"20", "30"}) {
        std::string command = "--angle ";
        // One run writes all three pictures, so they are drawn from the same solution.
        command.append(angle).append(" --bmp ").append(bmp).append(" --png ").append(png).append(" --svg ").append(svg);
        const SolverResult r = RunSolverInShell(command);
        ASSERT_EQ(r.status, 0) << r.err;
        // The two formats may load with different pixel layouts, so both images are brought to one
        // layout before they are compared pixel by pixel.
        const QImage bitmap = QImage(QString::fromStdString(bmp), "BMP").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(bitmap.size(), QSize(609, 449));
        EXPECT_EQ(QImage(QString::fromStdString(png), "PNG").convertToFormat(QImage::Format_RGB32), bitmap) << angle;

        QFile file(QString::fromStdString(svg));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(file.readAll());
        QStringList texts;
        // atEnd is also true after a parsing error, so a broken file ends the loop; the check of
        // hasError after it tells the two endings apart.
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("text"))
                texts << xml.readElementText();
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // The wedge angle as the picture labels it, "20 град" or "30 град". It must be the whole
        // text of an element, not a part of one.
        EXPECT_TRUE(texts.contains(QString(angle) + " град")) << texts.join('|').toStdString();
        // contains looks for an entry equal to "C", so a longer text with that letter in it does
        // not count.
        EXPECT_EQ(texts.contains("C"), std::string(angle) == "20") << "C only on the attached shock";
    }

    // Without a bitmap option the SVG is drawn all the same.
    const std::string alone = dir.filePath("alone.svg").toStdString();
    ASSERT_EQ(RunSolverInShell("--svg " + alone).status, 0);
    QFile file(QString::fromStdString(alone));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The shock angle of the default problem, 52.728 degrees, as a rounded label. It is searched
    // for as UTF-8 bytes in the file.
    EXPECT_NE(file.readAll().indexOf("53 град"), -1);
}

TEST(SolveCli, UnwritablePngOrSvgExitsWithOne)
{
    // Both formats must fail as the bitmap does: exit code 1, the file with the system's reason,
    // and the report still printed.
    for (const char* option : {"--png", "--svg"}) {
        const SolverResult r = RunSolverInShell(std::string(option) + " /nonexistent-folder/d");
        EXPECT_EQ(r.status, 1) << option;
        EXPECT_NE(r.err.find("lambrika-solve: /nonexistent-folder/d: No such file or directory\n"), std::string::npos)
            << r.err;
        EXPECT_EQ(At(Report(r), "FlowSolution/PointCx"), 460) << "the solution is still printed";
    }
}

}  // namespace

namespace {

TEST(SolveCli, OpensAndSavesParameterFiles)
{
    QTemporaryDir dir;
    const QString opened = dir.filePath("in.lmb");
    const QString saved = dir.filePath("out.lmb");
    {
        // The block closes the file at its end, so the bytes are on disk before the solver is
        // started.
        QFile file(opened);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One whole number a line, in the order sound speed, gamma in hundredths, speed and wedge:
        // 137 is gamma 1.37. Speed 300 and wedge 200 lie outside the limits on purpose.
        file.write("340\r\n137\r\n300\r\n200\r\n");
    }
    const SolverResult r = RunSolverInShell("--open " + opened.toStdString() + " --save " + saved.toStdString());
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject report = Report(r);
    EXPECT_EQ(At(report, "FlowSolution/FreeStreamSpeed"), 365) << "V1 clamped into the input's limits";
    EXPECT_EQ(Number(report, "FlowSolution/Gamma"), 1.37);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Saving writes the values in use and not those that were read: 300 has become 365 and 200 has
    // become 180. Order, line ends and the hundredths of gamma are as in the file opened.
    EXPECT_EQ(file.readAll(), QByteArray("340\r\n137\r\n365\r\n180\r\n")) << "the wedge clamped to 180";

    const QString bad = dir.filePath("bad.lmb");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 1,4 is not the whole number this line of the file has to hold.
        f.write("340\r\n1,4\r\n");
    }
    const SolverResult failed = RunSolverInShell("--open " + bad.toStdString());
    // 1, as for a file that cannot be written, and not the 2 of a bad argument. Nothing is solved,
    // so standard output stays empty.
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, "lambrika-solve: " + bad.toStdString() + ": Invalid numeric input\n");
    EXPECT_EQ(failed.out, "");
}

}  // namespace

namespace {

// Cuts a CSV line into fields. A quote switches the quoted state and is itself dropped, and a
// separator inside quotes belongs to the field: 5,"a, b", gives the three fields 5, then a, b and
// then an empty one.
std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == separator && !quoted) {
            fields.push_back(field);
            field.clear();
        } else
            field += c;
    }
    // The last field has no separator after it, so it is added here, even when empty. Rows whose
    // last column is blank therefore keep their full count of fields.
    fields.push_back(field);
    return fields;
}

// Takes only lines that end in a newline. A remainder without one is left out, so a table whose
// last row is cut short comes back with a line too few.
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

// Brings a decimal comma to the point that from_chars requires, on a copy of the field. An empty
// or unreadable field leaves -1e300 in place, which no expected value is near.
double Number(std::string text)  // a CSV field
{
    std::replace(text.begin(), text.end(), ',', '.');
    double value = -1e300;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

TEST(SolveCliExact, AttachedAndDetachedShockInTheJson)
{
    // The wedge of 10 degrees is below the limit at M = 2, so a weak and a strong solution both
    // exist.
    const SolverResult r = RunSolverInShell("--angle 10");
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject report = Report(r);
    EXPECT_TRUE(At(report, "Error").isNull());
    EXPECT_EQ(Number(report, "Exact/Mach"), 2);
    // The Mach angle is the arcsine of 1/M, and for M = 2 that is 30 degrees. The tolerances are
    // 1e-13 for angles and 1e-15 for ratios, close to the last digits a double holds at these
    // sizes.
    EXPECT_NEAR(Number(report, "Exact/MachAngleDeg"), 30, 1e-13);
    EXPECT_NEAR(Number(report, "Exact/MaxWedgeAngleDeg"), 22.973531760937939, 1e-13);
    EXPECT_NEAR(Number(report, "Exact/ShockAngleAtMaxDeg"), 64.668979830579506, 1e-13);
    EXPECT_NEAR(Number(report, "Exact/SonicWedgeAngleDeg"), 22.705986752585878, 1e-13);
    EXPECT_EQ(At(report, "Exact/Detached"), false);
    EXPECT_NEAR(Number(report, "Exact/Weak/ShockAngleDeg"), 39.313931844818870, 1e-13);
    EXPECT_NEAR(Number(report, "Exact/Weak/PressureRatio"), 1.7065786040000333, 1e-15);
    EXPECT_NEAR(Number(report, "Exact/Weak/DownstreamMach"), 1.6405222290010812, 1e-15);
    EXPECT_NEAR(Number(report, "Exact/Weak/TotalPressureRatio"), 0.98464402250343274, 1e-15);
    // The two solutions lie on either side of the angle at the greatest deflection: weak 39.31,
    // limit 64.67, strong 83.70 degrees.
    EXPECT_NEAR(Number(report, "Exact/Strong/ShockAngleDeg"), 83.700080375746915, 1e-13);
    EXPECT_NEAR(Number(report, "Exact/Strong/DensityRatio"), 2.6487317019648756, 1e-15);
    EXPECT_TRUE(At(report, "Exact/LeastAttachedMach").isNull());
    EXPECT_TRUE(At(report, "ExactReason").isNull());
    // Sorted, as keys() gives them. LeastAttachedMach is in the list although its value is null
    // here, so the set of members does not change with the case.
    const QStringList exact{"Detached",           "LeastAttachedMach",  "Mach",   "MachAngleDeg", "MaxWedgeAngleDeg",
                            "ShockAngleAtMaxDeg", "SonicWedgeAngleDeg", "Strong", "Weak"};
    EXPECT_EQ(At(report, "Exact").toObject().keys(), exact);
    const QStringList jump{"DensityRatio", "DownstreamMach",   "PressureRatio",     "ShockAngleDeg",
                           "SpeedRatio",   "TemperatureRatio", "TotalPressureRatio"};
    EXPECT_EQ(At(report, "Exact/Weak").toObject().keys(), jump);
    EXPECT_EQ(At(report, "Exact/Strong").toObject().keys(), jump);

    // Past the limit both solutions are null, and in their place comes the least Mach number at
    // which a wedge of 30 degrees would keep its shock attached, above the 2 of this stream.
    const QJsonObject d = Report(RunSolverInShell("--angle 30"));
    EXPECT_EQ(At(d, "Exact/Detached"), true);
    EXPECT_TRUE(At(d, "Exact/Weak").isNull());
    EXPECT_TRUE(At(d, "Exact/Strong").isNull());
    // The digits this test has always read: 2.51920342604160…
    const double least = Number(d, "Exact/LeastAttachedMach");
    // An interval from the last digit shown up to the next one: it accepts any value that begins
    // with these digits.
    EXPECT_TRUE(least >= 2.51920342604160 && least < 2.51920342604161) << least;
}

TEST(SolveCliExact, NoExactAnswerGivesTheReason)
{
    // The reason explains the missing exact solution and Error the stop of the graphical one, so
    // they are independent: with gamma 1 or a subsonic stream only the reason is given. 300 / 340
    // is printed as 0,882 because of the chosen separator.
    const struct {
        const char* args;
        const char* error;  // null: the run stops on no error
        const char* reason;
    } cases[] = {
        {"--sound-speed 0 --decimal-separator ,", "Floating point division by zero",
         "Скорость звука a = 0 м/с не больше нуля: число Маха не имеет смысла, точного решения нет"},
        {"--gamma 1 --decimal-separator ,", nullptr,
         "Отношение теплоёмкостей γ = 1 не больше 1: совершенного газа с таким γ нет, точного решения нет"},
        {"--speed 300 --decimal-separator ,", nullptr,
         "Поток не сверхзвуковой: M = 0,882 не больше 1, косой скачок не образуется"},
    };
    for (const auto& c : cases) {
        const SolverResult r = RunSolverInShell(c.args);
        EXPECT_EQ(r.status, 0) << c.args;
        const QJsonObject report = Report(r);
        // Where no text is expected, Error is not examined at all.
        if (c.error) {
            EXPECT_EQ(At(report, "Error"), QString::fromUtf8(c.error)) << c.args;
        }
        EXPECT_TRUE(At(report, "Exact").isNull()) << c.args;
        EXPECT_EQ(At(report, "ExactReason"), QString::fromUtf8(c.reason)) << c.args << "\n" << r.out;
    }
}

TEST(SolveCliExact, SweepPrintsOneCsvRowPerAngle)
{
    // From 0 to 30 in steps of 10 with the end included: four rows, and five lines with the
    // header.
    const SolverResult r = RunSolverInShell("--sweep-angle 0:30:10 --decimal-separator ,");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 5u) << r.out;
    // With a decimal comma the fields are separated by semicolons, so that a comma inside a number
    // does not split it.
    EXPECT_EQ(lines[0],
              "chi_deg;graphical_beta_deg;graphical_p2_p1;graphical_rho1_rho2;graphical_t2_t1;graphical_v2_v1;"
              "exact_beta_deg;exact_p2_p1;exact_rho2_rho1;exact_t2_t1;exact_v2_v1;exact_m2;exact_p02_p01;"
              "diff_beta_pct;diff_p2_p1_pct;diff_rho2_rho1_pct;diff_t2_t1_pct;diff_v2_v1_pct;"
              "max_wedge_angle_deg;detached;error;exact_reason");
    std::vector<std::vector<std::string>> rows;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        rows.push_back(Split(lines[k], ';'));
        // The rows are read by index up to 21 below, so a row with fewer fields has to stop the
        // test here.
        ASSERT_EQ(rows.back().size(), 22u) << lines[k];
    }
    // chi = 20: the captions, the exact weak shock, the differences.
    const std::vector<std::string>& a = rows[2];
    EXPECT_EQ(a[0], "20");
    EXPECT_NEAR(Number(a[1]), 52.7278249037, 1e-9);
    // Compared as texts: these columns hold the rounded captions, the same ones the JSON of the
    // default problem shows.
    EXPECT_EQ((std::vector<std::string>{a[2], a[3], a[4], a[5]}),
              (std::vector<std::string>{"2,955", "0,478", "1,413", "0,719"}));
    EXPECT_NEAR(Number(a[6]), 53.422940527228653, 1e-12);
    EXPECT_NEAR(Number(a[7]), 2.8428627050361582, 1e-14);
    EXPECT_NEAR(Number(a[11]), 1.2102184008268029, 1e-14);
    // The difference is graphical minus exact in percent of the exact value: (52.7278 - 53.4229) /
    // 53.4229 gives -1.301.
    EXPECT_NEAR(Number(a[13]), -1.30115567712507, 1e-9);
    EXPECT_NEAR(Number(a[14]), 3.94452024591936, 1e-9);
    // The caption is rho1/rho2 and the exact column rho2/rho1, so the caption is inverted first: 1
    // / 0.478 = 2.0921 against the exact 2.0420 is 2.45 percent more.
    EXPECT_NEAR(Number(a[15]), 2.45075163571078, 1e-9) << "rho2/rho1 against the reciprocal of the caption";
    EXPECT_NEAR(Number(a[18]), 22.973531760937939, 1e-12);
    EXPECT_EQ(a[19], "false");
    EXPECT_EQ(a[20], "");
    // chi = 0 and chi = 30: no graphical values; detached at 30.
    for (const auto& row : {rows[0], rows[3]})
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(row[k], "") << row[0] << " column " << k;
    // Without a turn the weak shock shrinks to a Mach wave, so its angle is the Mach angle, 30
    // degrees at M = 2.
    EXPECT_NEAR(Number(rows[0][6]), 30, 1e-12);
    EXPECT_EQ(rows[0][19], "false");
    EXPECT_EQ(rows[3][6], "");
    EXPECT_EQ(rows[3][19], "true");

    // Equal ends give a single row. With a decimal point the fields are separated by commas, and
    // the caption reads 2.955.
    const SolverResult period = RunSolverInShell("--sweep-angle 20:20:1");
    ASSERT_EQ(Lines(period.out).size(), 2u) << period.out;
    EXPECT_EQ(period.out.rfind("chi_deg,graphical_beta_deg,", 0), 0u);
    EXPECT_EQ(Split(Lines(period.out)[1], ',')[2], "2.955");
}

TEST(SolveCliExact, SweepRowsCarryTheRunsError)
{
    const SolverResult r = RunSolverInShell("--sound-speed 0 --sweep-angle 5:5:1");
    ASSERT_EQ(r.status, 0) << r.out;
    // at(1) throws when there is no second line, so a missing row ends the test with an error
    // instead of reading past the end.
    const std::vector<std::string> row = Split(Lines(r.out).at(1), ',');
    ASSERT_EQ(row.size(), 22u) << r.out;
    // The last two columns are the stop of the graphical solution and the reason for the missing
    // exact one, with the same texts as in the JSON.
    EXPECT_EQ(row[20], "Floating point division by zero");
    EXPECT_EQ(row[21], "Скорость звука a = 0 м/с не больше нуля: число Маха не имеет смысла, точного решения нет");
    // Checked in the raw output, because Split drops the quotes. Without them the comma in the
    // reason would make a further column.
    EXPECT_NE(r.out.find("\"Скорость звука"), std::string::npos) << "quoted: the reason holds a comma";
}

TEST(SolveCliExact, BadSweepExitsWithTwo)
{
    // An end before the start, a step of zero, texts that are no numbers, then one part too few
    // and one too many.
    for (const char* args : {"--sweep-angle 10:0:1", "--sweep-angle 0:10:0", "--sweep-angle a:b:c",
                             "--sweep-angle 0:10", "--sweep-angle 0:10:1:2"}) {
        const SolverResult r = RunSolverInShell(args);
        EXPECT_EQ(r.status, 2) << args << "\n" << r.out;
        EXPECT_EQ(r.out, "") << args;
        // Only the beginning of the message is fixed, the option's name; the wording after it is
        // left open.
        EXPECT_EQ(r.err.rfind("lambrika-solve: --sweep-angle: ", 0), 0u) << r.err;
    }
    // A picture or a parameter file belongs to one run: refused, and nothing
    // is written.
    QTemporaryDir dir;
    for (const char* option : {"--bmp", "--png", "--svg", "--save"}) {
        // The same name for all four options, since none of them may create it.
        const QString file = dir.filePath("x");
        const SolverResult r =
            RunSolverInShell(std::string("--sweep-angle 0:10:5 ") + option + " " + file.toStdString());
        EXPECT_EQ(r.status, 2) << option << "\n" << r.out;
        EXPECT_EQ(r.out, "") << option;
        // The message lists all four options, whichever was given, so one text serves every turn
        // of the loop.
        EXPECT_EQ(r.err,
                  "lambrika-solve: --sweep-angle prints a table of many runs: --bmp, --png, --svg and --save "
                  "need one run\n")
            << option;
        EXPECT_FALSE(QFile::exists(file)) << option;
    }
}

}  // namespace
