// The command-line solver as a user runs it: its JSON, its picture files and
// its exit codes.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>
#include <sys/wait.h>

namespace {

struct Result {
    int status = -1;
    std::string out;  // stdout and stderr together
};

Result RunSolver(const std::string& args)
{
    const std::string command = std::string(LAMBRIKA_SOLVE_PATH) + " " + args + " 2>&1";
    Result r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return r;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        r.out.append(buffer, n);
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

double Field(const std::string& json, const std::string& name)
{
    const std::string key = "\"" + name + "\": ";
    const std::size_t at = json.find(key);
    if (at == std::string::npos)
        return -1e300;
    double value = 0;
    const char* begin = json.data() + at + key.size();
    std::from_chars(begin, json.data() + json.size(), value);
    return value;
}

TEST(SolveCli, DefaultProblemAsJson)
{
    const Result r = RunSolver("--decimal-separator ,");
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char* part : {"\"PointAx\": 254", "\"PolarEndX\": 730", "\"PointCx\": 460", "\"PointCy\": 166",
                             "\"DetachedScans\": 0", "\"ShockDetached\": false", "\"Error\": null",
                             "\"Captions\": {\"Mach\": \"2\", \"SpeedRatio\": \"0,719\", \"DensityRatio\": \"0,478\", "
                             "\"PressureRatio\": \"2,955\", \"TemperatureRatio\": \"1,413\", \"SoundSpeed\": \"340\", "
                             "\"Gamma\": \"1,4\", \"MaxWedgeAngle\": \"45,6\"}"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
    EXPECT_NEAR(Field(r.out, "ShockAngle") * 180 / 3.14159265358979323846, 52.728, 0.0005);
    EXPECT_EQ(Field(r.out, "Gamma"), 1.4);
}

TEST(SolveCli, DetachedShockAndOptions)
{
    const Result r = RunSolver("--angle 30 --speed 680 --sound-speed 340 --gamma 1.4 --decimal-separator .");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(Field(r.out, "BowRadius"), 21);
    EXPECT_EQ(Field(r.out, "BowEndX"), 17);
    EXPECT_EQ(Field(r.out, "BowEndY"), 12);
    EXPECT_EQ(Field(r.out, "DetachedScans"), 7);
    EXPECT_NE(r.out.find("\"ShockDetached\": true"), std::string::npos);
    EXPECT_NE(r.out.find("\"Gamma\": \"1.4\""), std::string::npos);
    EXPECT_EQ(r.out.find("\"SpeedRatio\""), std::string::npos) << "ratio captions are set only for an attached shock";
}

TEST(SolveCli, FloatingPointStopIsReportedInTheJson)
{
    const Result r = RunSolver("--sound-speed 0");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"Error\": \"Floating point division by zero\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"PointAx\": null"), std::string::npos);
    EXPECT_NE(r.out.find("\"Captions\": {}"), std::string::npos);
}

TEST(SolveCli, BadArgumentsExitWithTwo)
{
    for (const char* args : {"--speed 1.5", "--bogus 1", "--gamma", "--sound-speed 1,4", "--angle 99999999999"}) {
        const Result r = RunSolver(args);
        EXPECT_EQ(r.status, 2) << args << "\n" << r.out;
        EXPECT_EQ(r.out.find('{'), std::string::npos) << args;
    }
    const Result help = RunSolver("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: lambrika-solve"), std::string::npos);
}

TEST(SolveCli, WritesTheDiagramAsBitmap)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("d.bmp");
    const Result r = RunSolver("--bmp " + name.toStdString());
    ASSERT_EQ(r.status, 0) << r.out;
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(54);
    EXPECT_EQ(header.left(2), "BM");
    QImage image(name, "BMP");
    ASSERT_EQ(image.size(), QSize(609, 449));
    EXPECT_EQ(image.pixel(423, 301), qRgb(255, 0, 0)) << "the red pixel of point C";
    EXPECT_EQ(image.pixel(5, 440), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(200, 300), qRgb(0, 0, 0)) << "the Vy axis";
    int blue = 0, green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            blue += image.pixel(x, y) == qRgb(0, 0, 255);
            green += image.pixel(x, y) == qRgb(0, 128, 0);
        }
    EXPECT_GT(blue, 1000) << "the wedge";
    EXPECT_GT(green, 500) << "the polar";

    const QString flat = dir.filePath("flat.bmp");
    ASSERT_EQ(RunSolver("--angle 0 --bmp " + flat.toStdString()).status, 0);
    QImage plate(flat, "BMP");
    for (int y = 0; y < plate.height(); ++y)
        for (int x = 0; x < plate.width(); ++x)
            ASSERT_NE(plate.pixel(x, y), qRgb(0, 0, 255)) << "no wedge at 0 degrees: " << x << "," << y;
}

TEST(SolveCli, ExtremeInputsStillWriteABitmap)
{
    QTemporaryDir dir;
    for (const char* args : {"--angle 90", "--angle 180", "--speed 1000000", "--speed 1000000 --angle 90"}) {
        const QString name = dir.filePath("x.bmp");
        const Result r = RunSolver(std::string(args) + " --bmp " + name.toStdString());
        EXPECT_EQ(r.status, 0) << args << "\n" << r.out;
        EXPECT_EQ(QImage(name, "BMP").size(), QSize(609, 449)) << args;
    }
}

TEST(SolveCli, UnwritableBitmapExitsWithOne)
{
    const Result r = RunSolver("--bmp /nonexistent-folder/d.bmp");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("Cannot create file /nonexistent-folder/d.bmp"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"PointCx\": 460"), std::string::npos) << "the solution is still printed";
}

TEST(SolveCli, WritesTheDiagramAsPngAndSvg)
{
    QTemporaryDir dir;
    const std::string bmp = dir.filePath("d.bmp").toStdString();
    const std::string png = dir.filePath("d.png").toStdString();
    const std::string svg = dir.filePath("d.svg").toStdString();
    for (const char* angle : {"20", "30"}) {
        const Result r = RunSolver(std::string("--angle ") + angle + " --bmp " + bmp + " --png " + png + " --svg " + svg);
        ASSERT_EQ(r.status, 0) << r.out;
        const QImage bitmap = QImage(QString::fromStdString(bmp), "BMP").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(bitmap.size(), QSize(609, 449));
        EXPECT_EQ(QImage(QString::fromStdString(png), "PNG").convertToFormat(QImage::Format_RGB32), bitmap) << angle;

        QFile file(QString::fromStdString(svg));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(file.readAll());
        QStringList texts;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("text"))
                texts << xml.readElementText();
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_TRUE(texts.contains(QString(angle) + " град")) << texts.join('|').toStdString();
        EXPECT_EQ(texts.contains("C"), std::string(angle) == "20") << "C only on the attached shock";
    }

    // Without a bitmap option the SVG is drawn all the same.
    const std::string alone = dir.filePath("alone.svg").toStdString();
    ASSERT_EQ(RunSolver("--svg " + alone).status, 0);
    QFile file(QString::fromStdString(alone));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_NE(file.readAll().indexOf("53 град"), -1);
}

TEST(SolveCli, UnwritablePngOrSvgExitsWithOne)
{
    for (const char* option : {"--png", "--svg"}) {
        const Result r = RunSolver(std::string(option) + " /nonexistent-folder/d");
        EXPECT_EQ(r.status, 1) << option;
        EXPECT_NE(r.out.find("Cannot create file /nonexistent-folder/d\n"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("\"PointCx\": 460"), std::string::npos) << "the solution is still printed";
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
        QFile file(opened);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("340\r\n137\r\n300\r\n200\r\n");
    }
    const Result r = RunSolver("--open " + opened.toStdString() + " --save " + saved.toStdString());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(Field(r.out, "FreeStreamSpeed"), 365) << "V1 clamped into the input's limits";
    EXPECT_EQ(Field(r.out, "Gamma"), 1.37);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("340\r\n137\r\n365\r\n180\r\n")) << "the wedge clamped to 180";

    const QString bad = dir.filePath("bad.lmb");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("340\r\n1,4\r\n");
    }
    const Result failed = RunSolver("--open " + bad.toStdString());
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.out.find("Invalid numeric input."), std::string::npos) << failed.out;
    EXPECT_EQ(failed.out.find('{'), std::string::npos);
}

}  // namespace

namespace {

// The number after "name": that follows the first occurrence of anchor.
double FieldAfter(const std::string& json, const std::string& anchor, const std::string& name)
{
    const std::size_t at = json.find(anchor);
    return at == std::string::npos ? -1e300 : Field(json.substr(at), name);
}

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
    fields.push_back(field);
    return fields;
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

double Number(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    double value = -1e300;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

TEST(SolveCliExact, AttachedAndDetachedShockInTheJson)
{
    const Result r = RunSolver("--angle 10");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"Error\": null, \"Exact\": {\"Mach\": 2, \"MachAngleDeg\": "), std::string::npos) << r.out;
    EXPECT_NEAR(Field(r.out, "MachAngleDeg"), 30, 1e-13);
    EXPECT_NEAR(Field(r.out, "MaxWedgeAngleDeg"), 22.973531760937939, 1e-13);
    EXPECT_NEAR(Field(r.out, "ShockAngleAtMaxDeg"), 64.668979830579506, 1e-13);
    EXPECT_NEAR(Field(r.out, "SonicWedgeAngleDeg"), 22.705986752585878, 1e-13);
    EXPECT_NE(r.out.find("\"Detached\": false"), std::string::npos);
    EXPECT_NEAR(FieldAfter(r.out, "\"Weak\"", "ShockAngleDeg"), 39.313931844818870, 1e-13);
    EXPECT_NEAR(FieldAfter(r.out, "\"Weak\"", "PressureRatio"), 1.7065786040000333, 1e-15);
    EXPECT_NEAR(FieldAfter(r.out, "\"Weak\"", "DownstreamMach"), 1.6405222290010812, 1e-15);
    EXPECT_NEAR(FieldAfter(r.out, "\"Weak\"", "TotalPressureRatio"), 0.98464402250343274, 1e-15);
    EXPECT_NEAR(FieldAfter(r.out, "\"Strong\"", "ShockAngleDeg"), 83.700080375746915, 1e-13);
    EXPECT_NEAR(FieldAfter(r.out, "\"Strong\"", "DensityRatio"), 2.6487317019648756, 1e-15);
    EXPECT_NE(r.out.find("\"LeastAttachedMach\": null}, \"ExactReason\": null}"), std::string::npos) << r.out;

    const Result d = RunSolver("--angle 30");
    EXPECT_NE(
        d.out.find("\"Detached\": true, \"Weak\": null, \"Strong\": null, \"LeastAttachedMach\": 2.51920342604160"),
        std::string::npos)
        << d.out;
}

TEST(SolveCliExact, NoExactAnswerGivesTheReason)
{
    const struct {
        const char* args;
        const char* json;
    } cases[] = {
        {"--sound-speed 0 --decimal-separator ,",
         "\"Error\": \"Floating point division by zero\", \"Exact\": null, \"ExactReason\": \"Скорость звука a = 0 "
         "м/с не больше нуля: число Маха не имеет смысла, точного решения нет\"}"},
        {"--gamma 1 --decimal-separator ,",
         "\"Exact\": null, \"ExactReason\": \"Отношение теплоёмкостей γ = 1 не больше 1: совершенного газа с "
         "таким γ нет, точного решения нет\"}"},
        {"--speed 300 --decimal-separator ,",
         "\"Exact\": null, \"ExactReason\": \"Поток не сверхзвуковой: M = 0,882 не больше 1, косой скачок не "
         "образуется\"}"},
    };
    for (const auto& c : cases) {
        const Result r = RunSolver(c.args);
        EXPECT_EQ(r.status, 0) << c.args;
        EXPECT_NE(r.out.find(c.json), std::string::npos) << c.args << "\n" << r.out;
    }
}

TEST(SolveCliExact, SweepPrintsOneCsvRowPerAngle)
{
    const Result r = RunSolver("--sweep-angle 0:30:10 --decimal-separator ,");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 5u) << r.out;
    EXPECT_EQ(lines[0],
              "chi_deg;graphical_beta_deg;graphical_p2_p1;graphical_rho1_rho2;graphical_t2_t1;graphical_v2_v1;"
              "exact_beta_deg;exact_p2_p1;exact_rho2_rho1;exact_t2_t1;exact_v2_v1;exact_m2;exact_p02_p01;"
              "diff_beta_pct;diff_p2_p1_pct;diff_rho2_rho1_pct;diff_t2_t1_pct;diff_v2_v1_pct;"
              "max_wedge_angle_deg;detached;error;exact_reason");
    std::vector<std::vector<std::string>> rows;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        rows.push_back(Split(lines[k], ';'));
        ASSERT_EQ(rows.back().size(), 22u) << lines[k];
    }
    // chi = 20: the captions, the exact weak shock, the differences.
    const std::vector<std::string>& a = rows[2];
    EXPECT_EQ(a[0], "20");
    EXPECT_NEAR(Number(a[1]), 52.7278249037, 1e-9);
    EXPECT_EQ((std::vector<std::string>{a[2], a[3], a[4], a[5]}),
              (std::vector<std::string>{"2,955", "0,478", "1,413", "0,719"}));
    EXPECT_NEAR(Number(a[6]), 53.422940527228653, 1e-12);
    EXPECT_NEAR(Number(a[7]), 2.8428627050361582, 1e-14);
    EXPECT_NEAR(Number(a[11]), 1.2102184008268029, 1e-14);
    EXPECT_NEAR(Number(a[13]), -1.30115567712507, 1e-9);
    EXPECT_NEAR(Number(a[14]), 3.94452024591936, 1e-9);
    EXPECT_NEAR(Number(a[15]), 2.45075163571078, 1e-9) << "rho2/rho1 against the reciprocal of the caption";
    EXPECT_NEAR(Number(a[18]), 22.973531760937939, 1e-12);
    EXPECT_EQ(a[19], "false");
    EXPECT_EQ(a[20], "");
    // chi = 0 and chi = 30: no graphical values; detached at 30.
    for (const auto& row : {rows[0], rows[3]})
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(row[k], "") << row[0] << " column " << k;
    EXPECT_NEAR(Number(rows[0][6]), 30, 1e-12);
    EXPECT_EQ(rows[0][19], "false");
    EXPECT_EQ(rows[3][6], "");
    EXPECT_EQ(rows[3][19], "true");

    const Result period = RunSolver("--sweep-angle 20:20:1");
    ASSERT_EQ(Lines(period.out).size(), 2u) << period.out;
    EXPECT_EQ(period.out.rfind("chi_deg,graphical_beta_deg,", 0), 0u);
    EXPECT_EQ(Split(Lines(period.out)[1], ',')[2], "2.955");
}

TEST(SolveCliExact, SweepRowsCarryTheRunsError)
{
    const Result r = RunSolver("--sound-speed 0 --sweep-angle 5:5:1");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::vector<std::string> row = Split(Lines(r.out).at(1), ',');
    ASSERT_EQ(row.size(), 22u) << r.out;
    EXPECT_EQ(row[20], "Floating point division by zero");
    EXPECT_EQ(row[21], "Скорость звука a = 0 м/с не больше нуля: число Маха не имеет смысла, точного решения нет");
    EXPECT_NE(r.out.find("\"Скорость звука"), std::string::npos) << "quoted: the reason holds a comma";
}

TEST(SolveCliExact, BadSweepExitsWithTwo)
{
    for (const char* args : {"--sweep-angle 10:0:1", "--sweep-angle 0:10:0", "--sweep-angle a:b:c",
                             "--sweep-angle 0:10", "--sweep-angle 0:10:1:2", "--sweep-angle 0:10:5 --bmp x.bmp",
                             "--sweep-angle 0:10:5 --save x.lmb"}) {
        const Result r = RunSolver(args);
        EXPECT_EQ(r.status, 2) << args << "\n" << r.out;
        EXPECT_EQ(r.out.find("chi_deg"), std::string::npos) << args;
    }
}

}  // namespace
