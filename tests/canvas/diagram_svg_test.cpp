// The diagram's picture files against its bitmap: the PNG holds exactly the
// bitmap's pixels; the SVG holds the diagram's lines and captions and,
// rendered at the bitmap's size, shows the same picture.
#include "canvas/diagram_svg.h"

#include "core/errors.h"
#include "canvas/bitmap_file.h"
#include "canvas/raster_canvas.h"
#include "tests/support/svg_picture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace lambrika {
namespace {

using test_support::PictureDistance;
using test_support::ReadSvgElements;
using test_support::RenderSvg;
using test_support::SvgElement;

struct Problem {
    const char* name;
    double a, gamma;
    std::int32_t v1, chi;
};

const Problem kDefault{"default", 340, 1.4, 680, 20};
const Problem kDetached{"detached", 340, 1.4, 680, 30};
const Problem kFlat{"flat plate", 340, 1.4, 680, 0};
const Problem kStopsAfterTheAxes{"stopped at the end of the polar", 1e20, 1.4, 680, 20};
const Problem kStopsAtTheLimitingAngle{"stopped at the limiting angle", 340, 0.8, 680, 20};
const Problem kSteep{"V1 = 1e6 at 90 degrees", 340, 1.4, 1000000, 90};

// The diagram as the window keeps it: the bitmap and the record of its
// drawing, after the given runs, one after the other.
struct Diagram {
    RasterCanvas canvas{kDiagramWidth, kDiagramHeight};
    DiagramRecord record;
    FlowSolution flow;
};

std::unique_ptr<Diagram> Draw(const std::vector<Problem>& runs)
{
    auto d = std::make_unique<Diagram>();
    for (const Problem& p : runs) {
        d->flow.SoundSpeed = p.a;
        d->flow.Gamma = p.gamma;
        ApplyResult result;
        SolveTrace trace;
        try {
            d->record.Run(d->flow, ApplyInputs{p.chi, p.v1}, d->canvas, result, trace);
        } catch (const FloatError&) {
        }
    }
    return d;
}

QByteArray ReadAll(const QString& name)
{
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

QByteArray SvgOf(const Diagram& d)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("диаграмма.svg"));
    SaveDiagramSvg(d.record, name);
    return ReadAll(name);
}

TEST(DiagramFiles, PngHoldsExactlyTheBitmapsPixels)
{
    QTemporaryDir dir;
    for (const Problem& p : {kDefault, kDetached, kFlat, kStopsAfterTheAxes}) {
        SCOPED_TRACE(p.name);
        const auto d = Draw({kDefault, p});
        const QString name = dir.filePath(QStringLiteral("рисунок.png"));
        SavePngFile(d->canvas.image(), name);
        EXPECT_EQ(ReadAll(name).left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        const QImage back = QImage(name, "PNG").convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(back, d->canvas.image());
    }
}

// Polylines (or paths) by stroke colour and width, e.g. "#0000ff/3".
std::multiset<std::string> Strokes(const std::vector<SvgElement>& elements, const char* kind = "polyline")
{
    std::multiset<std::string> result;
    for (const SvgElement& e : elements)
        if (e.name == QLatin1String(kind))
            result.insert((e["stroke"] + "/" + e["stroke-width"]).toStdString());
    return result;
}

std::set<std::string> Texts(const std::vector<SvgElement>& elements)
{
    std::set<std::string> result;
    for (const SvgElement& e : elements)
        if (e.name == QLatin1String("text"))
            result.insert(e.text.toStdString());
    return result;
}

TEST(DiagramFiles, SvgHoldsTheDiagramsLinesAndCaptions)
{
    std::string error;
    const std::vector<SvgElement> attached = ReadSvgElements(SvgOf(*Draw({kDefault})), &error);
    ASSERT_EQ(error, "");
    const std::multiset<std::string> strokes = Strokes(attached);
    const std::multiset<std::string> curves = Strokes(attached, "path");
    EXPECT_EQ(curves.count("#008000/1"), 2u + 2) << "the polar's halves, solid, then dashed beyond B";
    EXPECT_EQ(curves.count("#ffffff/1"), 2u) << "the white under each half's dashes";
    EXPECT_EQ(strokes.count("#008000/1") + strokes.count("#ffffff/1"), 0u) << "no pixel staircase of the polar";
    EXPECT_EQ(strokes.count("#0000ff/3"), 2u) << "the wedge's rays";
    EXPECT_EQ(strokes.count("#0000ff/2"), 2u * 32 + 1) << "the hatching and the wedge's arc";
    EXPECT_EQ(strokes.count("#ff0000/2"), 3u) << "the shock lines and the shock's arc";
    EXPECT_EQ(strokes.count("#000000/1"), 3u) << "the axes and the line B-D";
    EXPECT_EQ(strokes.count("#000000/2"), 1u) << "the free-stream arrow";
    EXPECT_EQ(Texts(attached),
              (std::set<std::string>{"20 град", "53 град", "C", "D", "O", "Vy", "Vx", "B", "A", "V1"}));
    int redPixels = 0;
    for (const SvgElement& e : attached) {
        if (e.name == QLatin1String("rect") && e["fill"] == "#ff0000") {
            ++redPixels;
            EXPECT_EQ(QPointF(e["x"].toDouble(), e["y"].toDouble()), QPointF(423, 301)) << "the red pixel";
        }
    }
    EXPECT_EQ(redPixels, 1);

    const std::vector<SvgElement> bow = ReadSvgElements(SvgOf(*Draw({kDetached})));
    const std::multiset<std::string> bowStrokes = Strokes(bow);
    EXPECT_EQ(bowStrokes.count("#ff0000/3"), 2u) << "the bow's halves, arc and branch in one";
    EXPECT_EQ(bowStrokes.count("#ff0000/2"), 0u) << "no shock lines";
    EXPECT_EQ(bowStrokes.count("#000000/3"), 1u) << "the free-stream arrow";
    EXPECT_EQ(Texts(bow), (std::set<std::string>{"30 град", "O", "Vy", "Vx", "B", "A", "V1"}));

    // No coordinate strays from the picture, even where the lines' ends
    // lie near 1e16.
    for (const SvgElement& e : ReadSvgElements(SvgOf(*Draw({kSteep}))))
        for (const QPointF& p : test_support::PolylinePoints(e))
            EXPECT_TRUE(p.x() > -3 && p.x() < 612 && p.y() > -3 && p.y() < 452) << p.x() << ", " << p.y();
}

// The points a path passes through: the start of each subpath and the end
// of each cubic piece; `cubic` tells whether every piece is one, and
// `subpaths` counts the starts.
std::vector<QPointF> PathNodes(const SvgElement& path, bool& cubic, int& subpaths)
{
    std::vector<QPointF> nodes;
    cubic = true;
    subpaths = 0;
    QString d = path["d"];
    d.replace(QLatin1Char(','), QLatin1Char(' '));
    QChar command;
    int coordinate = 0;  // within the current command's points
    for (const QString& token : d.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString number = token;
        if (token.front().isLetter()) {
            command = token.front();
            number = token.mid(1);
            coordinate = 0;
            subpaths += command == QLatin1Char('M');
            cubic = cubic && (command == QLatin1Char('M') || command == QLatin1Char('C'));
            if (number.isEmpty())
                continue;
        }
        // x and y alternate; the end of a C is its third point.
        const int point = coordinate / 2;
        if (coordinate % 2 == 0 && (command == QLatin1Char('M') || point % 3 == 2))
            nodes.emplace_back(number.toDouble(), 0);
        else if (coordinate % 2 == 1 && (command == QLatin1Char('M') || point % 3 == 2))
            nodes.back().setY(number.toDouble());
        ++coordinate;
    }
    cubic = cubic && nodes.size() > static_cast<std::size_t>(subpaths);
    return nodes;
}

// In the file the polar is a smooth curve through its computed points, a
// node every few pixels, the solid part's nodes lying on the bitmap's
// staircase within a pixel; the solid half runs from A to B, the dashed
// part goes on from B in dashes of its own.
TEST(DiagramFiles, SvgPolarIsASmoothCurveNotThePixelStaircase)
{
    const struct {
        Problem problem;
        int dashedParts;  // V1 far above a leaves no sample beyond B
    } cases[] = {{kDefault, 2}, {kSteep, 0}, {{"V1 near a, 5 degrees", 340, 1.4, 400, 5}, 2}};
    for (const auto& [p, dashedParts] : cases) {
        SCOPED_TRACE(p.name);
        const auto d = Draw({p});
        const QImage& bitmap = d->canvas.image();
        // The polar's green, or the wedge's blue and the shock's red over it.
        const auto greenNear = [&bitmap](const QPointF& node) {
            for (int y = static_cast<int>(node.y()) - 1; y <= static_cast<int>(node.y()) + 1; ++y)
                for (int x = static_cast<int>(node.x()) - 1; x <= static_cast<int>(node.x()) + 1; ++x)
                    if (bitmap.valid(x, y) && bitmap.pixel(x, y) != qRgb(255, 255, 255) &&
                        bitmap.pixel(x, y) != qRgb(0, 0, 0))
                        return true;
            return false;
        };
        int greenPixels = 0;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                greenPixels += bitmap.pixel(x, y) == qRgb(0, 128, 0);

        std::vector<std::vector<QPointF>> solid;
        int nodes = 0;
        int dashed = 0;
        for (const SvgElement& e : ReadSvgElements(SvgOf(*d))) {
            if (e.name != QLatin1String("path") || e["stroke"] != "#008000")
                continue;
            bool cubic = false;
            int subpaths = 0;
            const std::vector<QPointF> points = PathNodes(e, cubic, subpaths);
            EXPECT_TRUE(cubic) << e["d"].toStdString();
            nodes += static_cast<int>(points.size());
            if (points.front() == QPointF(530.5, 220.5)) {
                ++dashed;  // its nodes may fall in the bitmap's gaps
                continue;
            }
            EXPECT_EQ(subpaths, 1);
            for (const QPointF& node : points)
                EXPECT_TRUE(greenNear(node)) << node.x() << ", " << node.y();
            solid.push_back(points);
        }
        ASSERT_EQ(solid.size(), 2u) << "each half's solid part";
        EXPECT_EQ(dashed, dashedParts) << "each half's dashes beyond B";
        EXPECT_LT(nodes * 3, greenPixels) << "a node every few pixels, not one per pixel step";
        for (const std::vector<QPointF>& half : solid) {
            EXPECT_GE(half.size(), 8u);
            EXPECT_EQ(half.back(), QPointF(530.5, 220.5)) << "B";
            EXPECT_EQ(half.front().y(), 220.5) << "A, on the axis";
        }
    }
}

// The measure finds what a wrong picture would get wrong: a shift of a
// few pixels, a mirror image, a missing bow.
TEST(DiagramFiles, PictureDistanceSeesShiftsMirrorsAndMissingLines)
{
    const auto d = Draw({kDetached});
    const QImage& bitmap = d->canvas.image();
    EXPECT_EQ(PictureDistance(bitmap, bitmap), 0);
    EXPECT_GT(PictureDistance(bitmap, bitmap.copy(3, 0, bitmap.width(), bitmap.height())), 1000);
    EXPECT_GT(PictureDistance(bitmap, bitmap.copy(0, -3, bitmap.width(), bitmap.height())), 1000);
    EXPECT_GT(PictureDistance(bitmap, bitmap.mirrored(false, true)), 1000);
    const auto attached = Draw({kDefault});
    EXPECT_GT(PictureDistance(bitmap, attached->canvas.image()), 1000);
}

TEST(DiagramFiles, SvgRenderedAtTheBitmapsSizeShowsTheBitmapsPicture)
{
    const std::vector<std::vector<Problem>> histories = {
        {kDefault},
        {kDetached},
        {kFlat},
        {kSteep},
        {kDefault, kStopsAfterTheAxes},
        {kDetached, kStopsAtTheLimitingAngle},
        {kDetached, {"stopped before drawing", 0, 1.4, 680, 20}},
    };
    for (const std::vector<Problem>& runs : histories) {
        SCOPED_TRACE(runs.back().name);
        const auto d = Draw(runs);
        const QImage rendering = RenderSvg(SvgOf(*d), QSize(kDiagramWidth, kDiagramHeight));
        EXPECT_EQ(PictureDistance(d->canvas.image(), rendering), 0);
    }
}

TEST(DiagramFiles, UnwritableSvgReportsItsNameAndKeepsTheEarlierFile)
{
    const auto d = Draw({kDefault});
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("нет/рисунок.svg"));
    try {
        SaveDiagramSvg(d->record, missing);
        ADD_FAILURE() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + missing.toStdString());
    }

    // A write that fails half-way (the file size limit binds every user)
    // leaves the earlier file and no temporary file.
    const QString name = dir.filePath(QStringLiteral("old.svg"));
    {
        QFile earlier(name);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("the earlier picture");
    }
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(SaveDiagramSvg(d->record, name), UserError);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(ReadAll(name), QByteArray("the earlier picture"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.svg")});
}

}  // namespace
}  // namespace lambrika
