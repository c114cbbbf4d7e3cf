// The vector canvas against the raster canvas: the same calls must show the
// same pixels where the picture is pixel-aligned, with lines as strokes,
// clipped coordinates, dashes measured as the bitmap measures them, text as
// text and the clearing fill as a wipe.
#include "canvas/svg_canvas.h"

#include "canvas/canvas_font.h"
#include "canvas/raster_canvas.h"
#include "tests/support/svg_picture.h"

#include <QBuffer>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace lambrika {
namespace {

using test_support::ReadSvgElements;
using test_support::RenderSvg;
using test_support::SvgElement;

constexpr int kW = 609;
constexpr int kH = 449;

QByteArray Document(SvgCanvas& canvas)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    canvas.Write(buffer, QStringLiteral("Ламбрика"), QStringLiteral("проба"));
    return buffer.data();
}

std::vector<SvgElement> Elements(SvgCanvas& canvas, const char* name)
{
    std::vector<SvgElement> result;
    for (const SvgElement& e : ReadSvgElements(Document(canvas)))
        if (e.name == QLatin1String(name))
            result.push_back(e);
    return result;
}

// Pixels of the rendering that do not show the bitmap's colour, with the
// first few for the message. Qt draws 1-pixel strokes without their joins,
// so a corner pixel of a polyline is three quarters covered: each pixel is
// compared by its colour family at half strength.
int DifferingPixels(const QImage& rendering, const QImage& bitmap, std::string& where)
{
    using test_support::FamilyOf;
    int count = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (FamilyOf(rendering.pixel(x, y), 128) != FamilyOf(bitmap.pixel(x, y), 128) && ++count <= 5)
                where += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return count;
}

using Drawing = std::function<void(Canvas&)>;

// Lines along the pixel rows and columns render to the bitmap's pixels: the
// end pixel left out, the dash pattern running on across
// LineTo calls and restarting where the bitmap's does, white gaps over
// earlier lines, and cut lines whose ends lie at 1e16.
TEST(SvgCanvas, PixelAlignedLinesRenderAsTheBitmapDrawsThem)
{
    const struct {
        const char* what;
        Drawing draw;
    } cases[] = {
        {"solid chain, end pixel left out",
         [](Canvas& c) {
             c.MoveTo(10, 10);
             c.LineTo(50, 10);
             c.LineTo(50, 40);
             c.LineTo(20, 40);
         }},
        {"dash pattern running across LineTo calls",
         [](Canvas& c) {
             c.SetPenStyle(PenStyle::Dash);
             c.MoveTo(5, 100);
             c.LineTo(30, 100);
             c.LineTo(30, 107);
             c.LineTo(100, 107);
             c.LineTo(100, 300);
         }},
        {"MoveTo and a style change restart the pattern, a colour change does not",
         [](Canvas& c) {
             c.SetPenStyle(PenStyle::Dash);
             c.MoveTo(0, 20);
             c.LineTo(40, 20);
             c.MoveTo(40, 30);
             c.LineTo(80, 30);
             c.SetPenColor(colours::Red);
             c.LineTo(200, 30);
             c.SetPenStyle(PenStyle::Dot);
             c.LineTo(260, 30);
             c.SetPenStyle(PenStyle::Dot);
             c.LineTo(260, 60);
         }},
        {"gaps painted white over an earlier line",
         [](Canvas& c) {
             c.MoveTo(0, 200);
             c.LineTo(400, 200);
             c.SetPenColor(colours::Green);
             c.SetPenStyle(PenStyle::Dash);
             c.MoveTo(50, 200);
             c.LineTo(300, 200);
         }},
        {"lines cut at the edges, ends at 1e16",
         [](Canvas& c) {
             c.SetPenColor(colours::Blue);
             c.MoveTo(-10'000'000'000'000'000, 300);
             c.LineTo(10'000'000'000'000'000, 300);
             c.SetPenStyle(PenStyle::Dash);
             c.MoveTo(400, -5'000'000'000'000'000);
             c.LineTo(400, 5'000'000'000'000'000);
             c.MoveTo(-7, 5);
             c.LineTo(3, 5);
             c.MoveTo(608, 440);
             c.LineTo(620, 440);
         }},
        {"pixels",
         [](Canvas& c) {
             c.SetPixel(0, 0, colours::Red);
             c.SetPixel(608, 448, colours::Blue);
             c.SetPixel(-1, 3, colours::Black);
             c.MoveTo(70, 70);
             c.LineTo(71, 70);  // one pixel long
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RasterCanvas raster(kW, kH);
        SvgCanvas svg(kW, kH);
        c.draw(raster);
        c.draw(svg);
        std::string where;
        EXPECT_EQ(DifferingPixels(RenderSvg(Document(svg), QSize(kW, kH)), raster.image(), where), 0) << where;
        for (const SvgElement& line : Elements(svg, "polyline"))
            for (const QPointF& p : test_support::PolylinePoints(line))
                EXPECT_TRUE(p.x() > -2 && p.x() < kW + 2 && p.y() > -2 && p.y() < kH + 2)
                    << "(" << p.x() << ", " << p.y() << ") off the picture";
    }
}

// Consecutive LineTo calls with one pen make one stroke; each dash is a
// stroke of its own, over a white line for the gaps.
TEST(SvgCanvas, LinesAreStrokesWithTheirPens)
{
    SvgCanvas svg(kW, kH);
    svg.SetPenColor(colours::Green);
    svg.MoveTo(10, 10);
    svg.LineTo(100, 50);
    svg.LineTo(200, 60);
    svg.LineTo(300, 10);
    svg.SetPenColor(colours::Blue);
    svg.SetPenWidth(3);
    svg.MoveTo(200, 220);
    svg.LineTo(530, 340);
    svg.SetPenWidth(2);
    svg.MoveTo(200, 300);
    svg.LineTo(204, 292);
    svg.SetPenWidth(1);
    svg.SetPenColor(colours::Red);
    svg.SetPenStyle(PenStyle::Dash);
    svg.MoveTo(0, 400);
    svg.LineTo(100, 400);  // 100 pixels: dashes 0-17, 24-41, 48-65, 72-89, 96-99

    const std::vector<SvgElement> lines = Elements(svg, "polyline");
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0]["stroke"], "#008000");
    EXPECT_EQ(lines[0]["stroke-width"], "1");
    EXPECT_EQ(lines[0]["stroke-linecap"], "square");
    const std::vector<QPointF> polar = test_support::PolylinePoints(lines[0]);
    ASSERT_EQ(polar.size(), 4u) << "one polyline through the vertices";
    EXPECT_EQ(polar[0], QPointF(10.5, 10.5));
    EXPECT_EQ(polar[2], QPointF(200.5, 60.5));
    // The last pixel drawn is one step along the major axis short of the end.
    EXPECT_DOUBLE_EQ(polar[3].x(), 299.5);
    EXPECT_NEAR(polar[3].y(), 10.5 + 0.5, 1e-9);

    EXPECT_EQ(lines[1]["stroke"], "#0000ff");
    EXPECT_EQ(lines[1]["stroke-width"], "3");
    EXPECT_EQ(lines[1]["stroke-linecap"], "round");
    EXPECT_EQ(test_support::PolylinePoints(lines[1]), (std::vector<QPointF>{{200.5, 220.5}, {530.5, 340.5}}))
        << "odd widths on pixel centres";
    EXPECT_EQ(lines[2]["stroke-width"], "2");
    EXPECT_EQ(test_support::PolylinePoints(lines[2]), (std::vector<QPointF>{{200, 300}, {204, 292}}))
        << "even widths on pixel corners";

    EXPECT_EQ(lines[3]["stroke"], "#ffffff") << "the gaps' white line comes first";
    EXPECT_EQ(test_support::PolylinePoints(lines[3]), (std::vector<QPointF>{{0.5, 400.5}, {99.5, 400.5}}));
    const double dashes[][2] = {{0, 17}, {24, 41}, {48, 65}, {72, 89}, {96, 99}};
    for (int k = 0; k < 5; ++k) {
        const SvgElement& dash = lines[4 + static_cast<std::size_t>(k)];
        EXPECT_EQ(dash["stroke"], "#ff0000");
        EXPECT_EQ(test_support::PolylinePoints(dash),
                  (std::vector<QPointF>{{dashes[k][0] + 0.5, 400.5}, {dashes[k][1] + 0.5, 400.5}}))
            << k;
    }
}

// Steep and shallow lines keep the bitmap's dash positions: the pattern
// counts pixel steps along the major axis, not length.
TEST(SvgCanvas, DashesOfSlantedLinesFallOnTheBitmapsDashPixels)
{
    RasterCanvas raster(kW, kH);
    SvgCanvas svg(kW, kH);
    for (Canvas* c : {static_cast<Canvas*>(&raster), static_cast<Canvas*>(&svg)}) {
        c->SetPenStyle(PenStyle::Dash);
        c->MoveTo(20, 20);
        c->LineTo(300, 300);  // 45 degrees
        c->LineTo(320, 440);  // steep
        c->MoveTo(20, 400);
        c->LineTo(600, 380);  // shallow
    }
    const QImage rendering = RenderSvg(Document(svg), QSize(kW, kH));
    // Each dash of the bitmap is covered in the rendering and each gap's
    // pixel stays white, away from the dash ends where edges blend.
    const QImage& bitmap = raster.image();
    int checked = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (bitmap.pixel(x, y) != qRgb(0, 0, 0))
                continue;
            ++checked;
            EXPECT_LT(qGray(rendering.pixel(x, y)), 200) << x << ", " << y;
        }
    EXPECT_GT(checked, 500);
    // A dash of the rendering ends where the bitmap's ends: the pixel a
    // dash length beyond the start of the 45-degree line is in a gap.
    EXPECT_EQ(bitmap.pixel(20 + 19, 20 + 19), qRgb(255, 255, 255));
    EXPECT_GT(qGray(rendering.pixel(20 + 19, 20 + 19)), 200);
    EXPECT_LT(qGray(rendering.pixel(20 + 17, 20 + 17)), 200);
}

// Outlined ellipses on a white fill and the flight window's particle dot,
// where the bitmap puts them; boxes far off the bitmap are left out.
TEST(SvgCanvas, EllipsesStandWhereTheBitmapsDo)
{
    RasterCanvas raster(kW, kH);
    SvgCanvas svg(kW, kH);
    for (Canvas* c : {static_cast<Canvas*>(&raster), static_cast<Canvas*>(&svg)}) {
        c->SetPenColor(colours::Red);
        c->MoveTo(100, 120);
        c->LineTo(200, 120);  // under the first ellipse's white fill
        c->Ellipse(100, 100, 161, 141);
        c->SetPenWidth(3);
        c->SetPenColor(colours::Blue);
        c->Ellipse(300, 300, 302, 302);
        c->Ellipse(400, 380, 450, 420);
        c->Ellipse(-100'000'000, 0, 100'000'000, 10);
    }
    EXPECT_EQ(Elements(svg, "ellipse").size() + Elements(svg, "circle").size(), 3u);
    const QImage rendering = RenderSvg(Document(svg), QSize(kW, kH));
    EXPECT_EQ(test_support::PictureDistance(raster.image(), rendering), 0);
    EXPECT_EQ(rendering.pixel(130, 120), qRgb(255, 255, 255)) << "the fill covers the line";
    EXPECT_EQ(test_support::FamilyOf(rendering.pixel(301, 301), 128), test_support::Family::Blue) << "the dot";
}

TEST(SvgCanvas, TextIsAWhiteBoxWithTheTextInTheCanvasFont)
{
    RasterCanvas raster(kW, kH);
    SvgCanvas svg(kW, kH);
    for (Canvas* c : {static_cast<Canvas*>(&raster), static_cast<Canvas*>(&svg)}) {
        c->MoveTo(380, 170);
        c->LineTo(480, 170);  // under the text box
        c->TextOut(405, 164, "20 град");
        c->TextOut(-1000, 50, "вне");
        c->TextOut(5'000'000'000'000'000, 5'000'000'000'000'000, "D");
        c->TextOut(-6, 300, "Vx");  // partly on the picture
    }
    const QSize box = raster.TextSize("20 град");
    const std::vector<SvgElement> texts = Elements(svg, "text");
    ASSERT_EQ(texts.size(), 2u) << "boxes wholly off the picture are left out";
    EXPECT_EQ(texts[0].text, "20 град");
    EXPECT_EQ(texts[0]["font-family"], "DejaVu Sans");
    EXPECT_EQ(texts[0]["font-size"], "11");
    EXPECT_EQ(texts[0]["x"], "405");
    const QImage device(1, 1, QImage::Format_RGB32);
    EXPECT_EQ(texts[0]["y"].toInt(), 164 + QFontMetrics(CanvasFont(), &device).ascent()) << "on the box's baseline";
    EXPECT_EQ(texts[1].text, "Vx");

    std::vector<SvgElement> boxes;
    for (const SvgElement& e : ReadSvgElements(Document(svg)))
        if (e.name == QLatin1String("rect") && e["x"] == "405")
            boxes.push_back(e);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["y"], "164");
    EXPECT_EQ(boxes[0]["width"].toInt(), box.width());
    EXPECT_EQ(boxes[0]["height"].toInt(), box.height());
    EXPECT_EQ(boxes[0]["fill"], "#ffffff");

    // The box covers the line in both pictures; the glyphs stand where the
    // bitmap's do.
    const QImage rendering = RenderSvg(Document(svg), QSize(kW, kH));
    EXPECT_EQ(test_support::PictureDistance(raster.image(), rendering), 0);
    EXPECT_EQ(raster.image().pixel(406, 170), qRgb(255, 255, 255));
    EXPECT_EQ(rendering.pixel(406, 170), qRgb(255, 255, 255));
}

// The diagram's clearing fill (Border mode, a colour nothing is drawn in)
// wipes the picture; a fill whose region the picture cannot know is left
// out.
TEST(SvgCanvas, FillThatReachesEveryPixelWipesThePicture)
{
    SvgCanvas svg(kW, kH);
    svg.MoveTo(0, 10);
    svg.LineTo(100, 10);
    svg.TextOut(20, 20, "A");
    svg.SetPixel(5, 5, colours::Red);
    svg.FloodFill(100, 100, colours::Black, FillMode::Border);  // black is drawn: unknown region
    svg.FloodFill(100, 100, colours::White, FillMode::Surface);
    EXPECT_EQ(Elements(svg, "polyline").size(), 1u);
    EXPECT_EQ(Elements(svg, "text").size(), 1u);

    svg.FloodFill(-1, 100, colours::MedGray, FillMode::Border);  // outside: nothing
    EXPECT_EQ(Elements(svg, "polyline").size(), 1u);
    svg.SetPenColor(colours::Green);
    svg.LineTo(200, 10);  // still pending when the fill comes
    svg.FloodFill(100, 100, colours::MedGray, FillMode::Border);
    EXPECT_TRUE(Elements(svg, "polyline").empty());
    EXPECT_TRUE(Elements(svg, "text").empty());
    const QImage blank = RenderSvg(Document(svg), QSize(kW, kH));
    EXPECT_EQ(blank.pixel(5, 5), qRgb(255, 255, 255));

    svg.MoveTo(0, 30);
    svg.LineTo(50, 30);
    EXPECT_EQ(Elements(svg, "polyline").size(), 1u) << "drawing goes on after the wipe";
}

TEST(SvgCanvas, DocumentIsThePictureAtItsPixelSize)
{
    SvgCanvas svg(kW, kH);
    QXmlStreamReader xml(Document(svg));
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QLatin1String("svg"));
    EXPECT_EQ(xml.attributes().value("viewBox"), QLatin1String("0 0 609 449"));
    // 609 CSS pixels at 96 per inch.
    EXPECT_NEAR(xml.attributes().value("width").chopped(2).toDouble(), 609 / 96.0 * 25.4, 0.01);
    EXPECT_NEAR(xml.attributes().value("height").chopped(2).toDouble(), 449 / 96.0 * 25.4, 0.01);
    std::string error;
    const std::vector<SvgElement> elements = ReadSvgElements(Document(svg), &error);
    EXPECT_EQ(error, "");
    ASSERT_GE(elements.size(), 3u);
    EXPECT_EQ(elements[0].name, "title");
    EXPECT_EQ(elements[0].text, "Ламбрика");
}

}  // namespace
}  // namespace lambrika
