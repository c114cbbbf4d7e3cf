// The command-line solver as a user runs it: its JSON, its picture files and
// its exit codes.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

// A status of -1 means no exit code was obtained, because the pipe did not open or the process did
// not exit normally. Exit codes run from 0 to 255, so -1 can never pass for an expected one.
struct Result {
    int status = -1;
    std::string out;  // stdout and stderr together
};

// The command goes through the shell, which splits args at spaces and expands them. Paths are
// inserted unquoted, so one containing a space or a shell character would arrive as several
// arguments or altered.
Result RunSolver(const std::string& args)
{
    const std::string command = std::string(LAMBRIKA_SOLVE_PATH) + " " + args + " 2>&1";
    Result r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return r;
    char buffer[4096];
    std::size_t n;
    // Reads until end of file, so pclose below waits for a process that has already finished
    // writing. Closing earlier could break the pipe under the solver and change its exit code.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        r.out.append(buffer, n);
    const int raw = pclose(pipe);
    // pclose returns a wait status, not an exit code: exit code 2 has to be extracted with
    // WEXITSTATUS. A failed pclose or an end by signal gives -1.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

// Finds the first occurrence of the quoted name followed by a colon and one space, so it depends
// on the solver's exact JSON spacing. A missing name gives -1e300, which no expectation here
// matches.
double Field(const std::string& json, const std::string& name)
{
    const std::string key = "\"" + name + "\": ";
    const std::size_t at = json.find(key);
    if (at == std::string::npos)
        return -1e300;
    // Stays 0 when the text after the key is no number, such as null, since from_chars then leaves
    // it untouched. An expected 0 is therefore better checked as text, as "DetachedScans" is
    // below.
    double value = 0;
    const char* begin = json.data() + at + key.size();
    std::from_chars(begin, json.data() + json.size(), value);
    return value;
}

TEST(SolveCli, DefaultProblemAsJson)
{
    // The comma applies to the captions, as in "0,719", while the JSON numbers keep the point.
    // Field relies on that: from_chars would stop at a comma and read 1,4 as 1.
    const Result r = RunSolver("--decimal-separator ,");
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char* part : {"\"PointAx\": 254", "\"PolarEndX\": 730", "\"PointCx\": 460", "\"PointCy\": 166",
                             "\"DetachedScans\": 0", "\"ShockDetached\": false", "\"error\": null",
                             "\"labels\": {\"Label6\": \"2\", \"Label8\": \"0,719\", \"Label1\": \"0,478\", "
                             "\"Label2\": \"2,955\", \"Label11\": \"1,413\", \"Label12\": \"340\", "
                             "\"Label13\": \"1,4\", \"Label3\": \"45,6\"}"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
    // The JSON gives the angle in radians. The tolerance accepts what rounds to 52.728 degrees at
    // three decimals.
    EXPECT_NEAR(Field(r.out, "ShockAngle") * 180 / 3.14159265358979323846, 52.728, 0.0005);
    EXPECT_EQ(Field(r.out, "Gamma"), 1.4);
}

TEST(SolveCli, DetachedShockAndOptions)
{
    // 680 / 340 is Mach 2, where with gamma 1.4 an attached shock can turn the flow by about 23
    // degrees at most. A wedge of 30 degrees therefore forces the detached case.
    const Result r = RunSolver("--angle 30 --speed 680 --sound-speed 340 --gamma 1.4 --decimal-separator .");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(Field(r.out, "BowRadius"), 21);
    EXPECT_EQ(Field(r.out, "BowEndX"), 17);
    EXPECT_EQ(Field(r.out, "BowEndY"), 12);
    EXPECT_EQ(Field(r.out, "DetachedScans"), 7);
    EXPECT_NE(r.out.find("\"ShockDetached\": true"), std::string::npos);
    EXPECT_NE(r.out.find("\"Label13\": \"1.4\""), std::string::npos);
    EXPECT_EQ(r.out.find("\"Label8\""), std::string::npos) << "ratio captions are set only for an attached shock";
}

TEST(SolveCli, FloatingPointStopIsReportedInTheJson)
{
    // A calculation that stops still exits with 0. The failure shows in "error", in null results
    // and in an empty label set.
    const Result r = RunSolver("--sound-speed 0");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"error\": \"Floating point division by zero\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"PointAx\": null"), std::string::npos);
    EXPECT_NE(r.out.find("\"labels\": {}"), std::string::npos);
}

TEST(SolveCli, BadArgumentsExitWithTwo)
{
    // In turn: a fraction for the speed, an unknown option, an option without its value, a decimal
    // comma, and a number beyond the 32-bit integer range.
    for (const char* args : {"--speed 1.5", "--bogus 1", "--gamma", "--sound-speed 1,4", "--angle 99999999999"}) {
        const Result r = RunSolver(args);
        EXPECT_EQ(r.status, 2) << args << "\n" << r.out;
        // No brace in the output means that no JSON was printed at all.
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
            // Each comparison adds 0 or 1, so these are counts of exactly matching pixels. The
            // lower bounds leave room for small changes in the drawing.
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
    // Steep wedges and a very high speed, alone and combined. What is checked is that the run
    // succeeds and the picture keeps its size, not what it shows.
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
    // 20 degrees gives the attached shock and 30 the detached one. Both rounds write to the same
    // three files.
    for (const char* angle : {"20", "30"}) {
        const Result r = RunSolver(std::string("--angle ") + angle + " --bmp " + bmp + " --png " + png + " --svg " + svg);
        ASSERT_EQ(r.status, 0) << r.out;
        // QImage's comparison also takes the pixel format into account, so both pictures are
        // brought to the same one first. PNG is lossless, hence exact equality.
        const QImage bitmap = QImage(QString::fromStdString(bmp), "BMP").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(bitmap.size(), QSize(609, 449));
        EXPECT_EQ(QImage(QString::fromStdString(png), "PNG").convertToFormat(QImage::Format_RGB32), bitmap) << angle;

        QFile file(QString::fromStdString(svg));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(file.readAll());
        QStringList texts;
        // Malformed XML also ends this loop, which is why hasError is checked after it.
        // readElementText raises an error on a child element, so each text element must hold plain
        // text.
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("text"))
                texts << xml.readElementText();
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_TRUE(texts.contains(QString(angle) + " град")) << texts.join('|').toStdString();
        // Compares two truth values: "C" must be present at 20 degrees and absent at 30. The list
        // is searched for whole strings, so a C inside a longer caption does not count.
        EXPECT_EQ(texts.contains("C"), std::string(angle) == "20") << "C only on the attached shock";
    }

    // Without a bitmap option the SVG is drawn all the same.
    const std::string alone = dir.filePath("alone.svg").toStdString();
    ASSERT_EQ(RunSolver("--svg " + alone).status, 0);
    QFile file(QString::fromStdString(alone));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The default problem's shock angle of 52.728 degrees, rounded for its caption.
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
        // The second line is gamma times 100, so 137 gives 1.37. The third is V1 and the fourth
        // the wedge angle, both outside their limits here: 300 becomes 365 and 200 becomes 180.
        // The enclosing block closes the file, and so flushes it, before the solver reads it.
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
        // "1,4" is not accepted as a number in the file. This ends with 1, unlike a bad
        // command-line argument, which ends with 2, and no JSON is printed.
        f.write("340\r\n1,4\r\n");
    }
    const Result failed = RunSolver("--open " + bad.toStdString());
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.out.find("Invalid numeric input."), std::string::npos) << failed.out;
    EXPECT_EQ(failed.out.find('{'), std::string::npos);
}

}  // namespace
