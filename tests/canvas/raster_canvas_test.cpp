/*
 * Draws on a RasterCanvas and compares the pixels left in its QImage with points, patterns or
 * pictures worked out apart from it. Results are read back through At for one pixel or PixelsOf
 * for the whole set of one colour; comparing whole sets finds stray pixels as well as missing
 * ones. The tests rely on a new canvas being white with a solid black pen one pixel wide wherever
 * they set nothing else. Thin lines are checked against a plain line walk, text against a QPainter
 * drawing, and coordinates near the 64-bit limits against sets built by hand.
 */
#include "canvas/raster_canvas.h"

#include "tests/diagram/textbook_line.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lambrika {
namespace {

using PixelSet = std::set<std::pair<int, int>>;

// VisibleTextbook and HugeCases cut their expected pixels to this size, so a canvas compared with
// them must be kW by kH.
constexpr int kW = 609;
constexpr int kH = 449;

// QImage::pixel needs a point inside the image, so callers keep x and y within the canvas they
// pass.
Colour At(RasterCanvas& canvas, int x, int y) { return FromQRgb(canvas.image().pixel(x, y)); }

// Matches the colour exactly: a pixel blended by antialiasing would belong to neither the ink's
// set nor the background's, and so would show up as a difference.
PixelSet PixelsOf(RasterCanvas& canvas, Colour c)
{
    const QImage& image = canvas.image();
    PixelSet result;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (FromQRgb(image.pixel(x, y)) == c) {
                result.emplace(x, y);
            }
        }
    }
    return result;
}

// Walks the whole line and keeps the points on the image. The work grows with the line's full
// length, which suits ends around 32767 but not those of HugeCases, whose pixels are listed
// directly.
PixelSet VisibleTextbook(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    PixelSet result;
    for (const auto& [x, y] : reference::TextbookLine(x0, y0, x1, y1)) {
        if (x >= 0 && y >= 0 && x < kW && y < kH) {
            result.emplace(static_cast<int>(x), static_cast<int>(y));
        }
    }
    return result;
}

std::string Describe(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    return "(" + std::to_string(x0) + ", " + std::to_string(y0) + ") -> (" + std::to_string(x1) + ", " +
           std::to_string(y1) + ")";
}

TEST(RasterCanvas, StartsWhiteAndConvertsBgrColours)
{
    RasterCanvas canvas(kW, kH);
    ASSERT_EQ(canvas.image().format(), QImage::Format_RGB32);
    ASSERT_EQ(canvas.image().size(), QSize(kW, kH));
    EXPECT_EQ(PixelsOf(canvas, colours::White).size(), static_cast<std::size_t>(kW * kH));

    canvas.SetPixel(0, 0, colours::Red);
    canvas.SetPixel(1, 0, colours::Blue);
    // MedGray has unequal red and blue parts, A0 and A4, so like pure red and pure blue it shows
    // whether the two channels were swapped in conversion.
    canvas.SetPixel(2, 0, colours::MedGray);
    // One point lies just left of the image, the next just past its right edge with a y too large
    // for 32 bits. Both writes must be dropped; nothing else here is black, so the count of black
    // pixels must stay zero.
    canvas.SetPixel(-1, 0, colours::Black);
    canvas.SetPixel(kW, 5'000'000'000, colours::Black);
    const QImage& image = canvas.image();
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(2, 0), qRgb(0xA0, 0xA0, 0xA4));
    EXPECT_EQ(PixelsOf(canvas, colours::Black).size(), 0u);
}

TEST(RasterCanvas, LineToExcludesTheEndPixelAndMovesThePen)
{
    RasterCanvas canvas(20, 20);
    canvas.MoveTo(2, 3);
    // Lights x 2 to 7 and leaves the pen on (8, 3), which the next segment lights as its own first
    // pixel. The corner is therefore neither missing nor drawn twice, and the last end, (8, 9),
    // stays white.
    canvas.LineTo(8, 3);
    canvas.LineTo(8, 9);
    canvas.LineTo(8, 9);  // zero length: nothing
    PixelSet expected;
    for (int x = 2; x < 8; ++x) {
        expected.emplace(x, 3);
    }
    for (int y = 3; y < 9; ++y) {
        expected.emplace(8, y);
    }
    EXPECT_EQ(PixelsOf(canvas, colours::Black), expected);
}

TEST(RasterCanvas, ThinLinesLightTheTextbookPixels)
{
    RasterCanvas canvas(kW, kH);
    // The constant seed gives the same lines on each run with the same library, so a failure can
    // be repeated.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> coordinate(-32767, 32767);
    // Reaches past all four edges of the image, so short lines get clipped too.
    std::uniform_int_distribution<std::int64_t> onImage(-20, 640);
    for (int i = 0; i < 60; ++i) {
        const bool far = i % 2 == 0;
        const std::int64_t x0 = far ? coordinate(random) : onImage(random);
        const std::int64_t y0 = far ? coordinate(random) : onImage(random);
        // Aim the far lines through the image so most of them show.
        const std::int64_t x1 = far ? kW - x0 : onImage(random);
        // Mirrors the start about the image's centre: x0 = -30000 gives x1 = 30609, and the
        // midpoint is (304.5, 224.5) for any start.
        const std::int64_t y1 = far ? kH - y0 : onImage(random);
        // The canvas is shared by all 60 lines, so the previous one has to be wiped or its green
        // would count as part of this one.
        canvas.Fill(colours::White);
        canvas.SetPenColor(colours::Green);
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
        ASSERT_EQ(PixelsOf(canvas, colours::Green), VisibleTextbook(x0, y0, x1, y1)) << Describe(x0, y0, x1, y1);
    }
}

// The pattern expected of a pen style: the first `on` pixels of each period are ink and the rest
// are gap, so {18, 24} means 18 on and 6 off.
struct DashCase {
    PenStyle style;
    int on;
    int period;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter, so it must
// stay in the namespace of DashCase.
void PrintTo(const DashCase& c, std::ostream* out) { *out << c.on << " on, " << c.period - c.on << " off"; }

class RasterDash : public ::testing::TestWithParam<DashCase> {};

// Row y drawn with the pattern starting at x = start; the end column red.
void ExpectPattern(RasterCanvas& canvas, int y, int start, int end, const DashCase& c)
{
    // Pixels left of the image cannot be read, but the phase still counts from start. With start =
    // -5, x = 0 has phase 5: ink for 18 on, 6 off, but gap for 3 on, 3 off.
    for (int x = std::max(start, 0); x < end; ++x) {
        const Colour expected = (x - start) % c.period < c.on ? colours::Black : colours::White;
        ASSERT_EQ(At(canvas, x, y), expected) << "row " << y << ", x " << x;
    }
    // The end pixel is excluded from the line, so it keeps the red of the fill: neither ink nor
    // gap may touch it.
    EXPECT_EQ(At(canvas, end, y), colours::Red) << "row " << y << ": end pixel";
}

TEST_P(RasterDash, PatternRunsAcrossCallsAndPaintsGapsWhite)
{
    const DashCase& c = GetParam();
    RasterCanvas canvas(120, 60);
    canvas.Fill(colours::Red);  // gaps must cover what was there
    canvas.SetPenStyle(c.style);

    canvas.MoveTo(0, 10);
    canvas.LineTo(100, 10);
    ExpectPattern(canvas, 10, 0, 100, c);

    // A polyline of 1-pixel and zero-length segments looks the same.
    canvas.MoveTo(0, 20);
    for (int x = 1; x <= 100; ++x) {
        // If the pattern began again at each call, every one-pixel segment would draw the
        // pattern's first pixel and the row would come out solid black. The second call has no
        // length and must not advance the phase.
        canvas.LineTo(x, 20);
        canvas.LineTo(x, 20);
    }
    ExpectPattern(canvas, 20, 0, 100, c);

    // Setting the style it already has, or changing the colour, keeps the phase.
    canvas.MoveTo(0, 30);
    canvas.LineTo(10, 30);
    canvas.SetPenStyle(c.style);
    canvas.SetPenColor(colours::Black);
    canvas.LineTo(100, 30);
    ExpectPattern(canvas, 30, 0, 100, c);

    // MoveTo starts the pattern afresh.
    canvas.MoveTo(0, 40);
    canvas.LineTo(10, 40);
    // The pen already stands on (10, 40), yet the move must still restart the pattern. Carried on
    // from x = 0, the dotted line would have phase 10 % 6 = 4 here, a gap, where ink is expected.
    canvas.MoveTo(10, 40);
    canvas.LineTo(100, 40);
    ExpectPattern(canvas, 40, 10, 100, c);
    // The part drawn before the second MoveTo keeps its own pattern, counted from x = 0.
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(At(canvas, x, 40), x % c.period < c.on ? colours::Black : colours::White);
    }

    // Pixels off the image still advance the pattern.
    canvas.MoveTo(-c.period - 5, 50);
    // For Dash the line starts at -29, so 29 pixels have passed at x = 0 and the phase is 29 % 24
    // = 5. For Dot it starts at -11, and 11 % 6 is 5 as well. That is why the check can use a
    // start of -5 for both.
    canvas.LineTo(100, 50);
    ExpectPattern(canvas, 50, -5, 100, c);
}

INSTANTIATE_TEST_SUITE_P(Styles, RasterDash,
                         ::testing::Values(DashCase{PenStyle::Dash, 18, 24}, DashCase{PenStyle::Dot, 3, 6}),
                         [](const ::testing::TestParamInfo<DashCase>& info) {
                             // The suffix becomes part of the test's name and must be unique
                             // within the suite. Any style other than Dash is called "Dot" here,
                             // so a third style needs a name of its own.
                             return std::string(info.param.style == PenStyle::Dash ? "Dash" : "Dot");
                         });

// A line with at least one end far off the image, and the pixels that a solid thin pen must light
// on a kW by kH canvas.
struct HugeCase {
    std::int64_t x0, y0, x1, y1;
    PixelSet expected;
};

std::vector<HugeCase> HugeCases()
{
    // The line moves one column sideways in 5e18 rows, so it is still in column 300 when it leaves
    // the top of the image. Its start, row 200, is lit, which makes 201 pixels.
    PixelSet column300;
    for (int y = 0; y <= 200; ++y) {
        column300.emplace(300, y);
    }
    // Here 400 columns are spread over 9.2e18 rows, about one step in 2.3e16 rows, so the visible
    // part stays in column 200.
    PixelSet ray;
    for (int y = 0; y <= 250; ++y) {
        ray.emplace(200, y);
    }
    PixelSet row100;
    for (int x = 0; x < kW; ++x) {
        row100.emplace(x, 100);
    }
    // The line enters and leaves along x = y; the image is less high than wide, so the visible
    // part ends at (448, 448).
    PixelSet diagonal;
    for (int i = 0; i < kH; ++i) {
        diagonal.emplace(i, i);
    }
    // The last two lines are longer than a signed 64-bit difference can hold: from 5e18 to -5e18
    // is 1e19, and from INT64_MIN to INT64_MAX is 2^64 - 1. The very last runs along row -3, above
    // the image, so its expected set is empty.
    return {
        {300, 200, 301, -5'000'000'000'000'000'000, column300},
        {200, 250, 600, 250 - 9'200'000'000'000'000'000, ray},
        {-10'000'000'000'000'000, 100, 10'000'000'000'000'000, 100, row100},
        {5'000'000'000'000'000'000, 5'000'000'000'000'000'000, -5'000'000'000'000'000'000, -5'000'000'000'000'000'000,
         diagonal},
        {INT64_MIN, -3, INT64_MAX, -3, {}},
    };
}

TEST(RasterCanvas, HugeCoordinatesDrawTheVisiblePart)
{
    for (const HugeCase& c : HugeCases()) {
        for (PenStyle style : {PenStyle::Solid, PenStyle::Dash, PenStyle::Dot}) {
            // A new canvas for each style keeps ink and pen settings of the previous pass out of
            // the comparison.
            RasterCanvas canvas(kW, kH);
            canvas.SetPenStyle(style);
            canvas.MoveTo(c.x0, c.y0);
            canvas.LineTo(c.x1, c.y1);
            const PixelSet black = PixelsOf(canvas, colours::Black);
            if (style == PenStyle::Solid) {
                EXPECT_EQ(black, c.expected) << Describe(c.x0, c.y0, c.x1, c.y1);
            } else {
                // Dashes: black only on the line, and some of it when visible.
                PixelSet outside;
                for (const auto& p : black) {
                    if (!c.expected.count(p)) {
                        outside.insert(p);
                    }
                }
                EXPECT_TRUE(outside.empty()) << Describe(c.x0, c.y0, c.x1, c.y1);
                // The visible parts are at least 201 pixels long and the longest gap is 6, so a
                // dashed line cannot fall wholly into a gap. An empty result is right only for the
                // line that misses the image.
                EXPECT_EQ(black.empty(), c.expected.empty()) << Describe(c.x0, c.y0, c.x1, c.y1);
            }
        }
    }
}

TEST(RasterCanvas, WideLinesAreThickAndSolid)
{
    RasterCanvas canvas(kW, kH);
    canvas.SetPenStyle(PenStyle::Dash);  // wide pens ignore the pattern
    canvas.SetPenWidth(3);
    canvas.MoveTo(10, 50);
    canvas.LineTo(100, 50);
    canvas.MoveTo(200, 10);
    canvas.LineTo(200, 100);
    canvas.SetPenWidth(2);
    canvas.MoveTo(10, 150);
    canvas.LineTo(100, 150);
    canvas.SetPenWidth(3);
    canvas.MoveTo(400, 250);  // nearly vertical, far off the top
    canvas.LineTo(600, 250 - 9'200'000'000'000'000'000);

    auto blackRows = [&](int x, int from, int to) {
        std::set<int> rows;
        for (int y = from; y <= to; ++y) {
            if (At(canvas, x, y) == colours::Black) {
                rows.insert(y);
            }
        }
        return rows;
    };
    // Stays two pixels away from the ends at 10 and 100, so the check does not depend on the shape
    // of the wide pen's caps.
    for (int x = 12; x < 98; ++x) {
        ASSERT_EQ(blackRows(x, 40, 60), (std::set<int>{49, 50, 51})) << "x " << x;
        // An even width has no middle row. Row 150 must be lit with one neighbour, and the test
        // leaves open whether that is 149 or 151.
        ASSERT_EQ(blackRows(x, 140, 160).size(), 2u) << "x " << x;
        ASSERT_TRUE(blackRows(x, 140, 160).count(150)) << "x " << x;
    }
    for (int y = 12; y < 98; ++y) {
        std::set<int> columns;
        for (int x = 190; x <= 210; ++x) {
            if (At(canvas, x, y) == colours::Black) {
                columns.insert(x);
            }
        }
        ASSERT_EQ(columns, (std::set<int>{199, 200, 201})) << "y " << y;
    }
    // The line drifts 200 columns in 9.2e18 rows, so its middle stays in column 400 up to the top
    // edge. The rows near its start at 250 are left out.
    for (int y = 0; y < 240; ++y) {
        ASSERT_EQ(At(canvas, 400, y), colours::Black) << "ray, y " << y;
    }
}

TEST(RasterCanvas, PainterAndDirectWritesKeepCallOrder)
{
    // Ellipses go through the painter, lines and text straight into the
    // image; the picture must show them in call order all the same.
    RasterCanvas canvas(60, 50);
    canvas.Fill(colours::Green);
    canvas.Ellipse(10, 10, 41, 41);
    canvas.SetPenColor(colours::Red);
    canvas.MoveTo(0, 25);
    canvas.LineTo(55, 25);
    canvas.SetPenColor(colours::Black);
    canvas.Ellipse(20, 20, 31, 31);
    canvas.SetPenWidth(3);
    canvas.SetPenColor(colours::Blue);
    canvas.MoveTo(47, 0);
    canvas.LineTo(47, 49);
    canvas.Ellipse(44, 5, 51, 12);
    canvas.TextOut(30, 40, "V1");
    // The probes tell which call came last at a point. Red at (15, 25) puts the line after the
    // large ellipse, and white at (25, 25) puts the small ellipse after the line; drawing held
    // back by either route would change one of them.
    EXPECT_EQ(At(canvas, 5, 25), colours::Red);
    EXPECT_EQ(At(canvas, 15, 25), colours::Red);    // line over the large ellipse's filling
    EXPECT_EQ(At(canvas, 25, 25), colours::White);  // small ellipse's filling over the line
    EXPECT_EQ(At(canvas, 47, 25), colours::Blue);   // wide line over the thin one
    EXPECT_EQ(At(canvas, 47, 8), colours::White);   // ellipse over the wide line
    EXPECT_EQ(At(canvas, 30, 40), colours::White);  // the text's box over the large ellipse
}

TEST(RasterCanvas, ImageCopiesDoNotChangeWithLaterDrawing)
{
    RasterCanvas canvas(30, 30);
    // QImage copies share one pixel buffer until a holder detaches. Drawing that wrote into the
    // shared buffer would alter this copy too, so each way of drawing is tried after a copy is
    // taken.
    const QImage before = canvas.image();
    canvas.SetPixel(1, 1, colours::Red);
    canvas.SetPenWidth(3);
    canvas.MoveTo(0, 10);
    canvas.LineTo(29, 10);
    canvas.Ellipse(5, 20, 7, 22);
    EXPECT_EQ(FromQRgb(before.pixel(1, 1)), colours::White);
    EXPECT_EQ(FromQRgb(before.pixel(15, 10)), colours::White);
    EXPECT_EQ(FromQRgb(before.pixel(6, 21)), colours::White);
    EXPECT_EQ(At(canvas, 15, 10), colours::Black);

    // Again after drawing has resumed on the image once.
    const QImage second = canvas.image();
    canvas.SetPixel(2, 2, colours::Red);
    canvas.SetPenWidth(1);
    canvas.MoveTo(0, 25);
    canvas.LineTo(29, 25);
    // Fill replaces the whole picture while `second` is still held; the SetPixel after it checks
    // that writing goes on correctly from there.
    canvas.Fill(colours::Blue);
    canvas.SetPixel(3, 3, colours::Red);
    EXPECT_EQ(FromQRgb(second.pixel(2, 2)), colours::White);
    EXPECT_EQ(FromQRgb(second.pixel(15, 25)), colours::White);
    // The wide line was drawn before `second` was taken, so it must still be there although the
    // canvas itself has since been filled blue.
    EXPECT_EQ(FromQRgb(second.pixel(15, 10)), colours::Black);
    const QImage third = canvas.image();
    // The blue fill left no black on the canvas, so this flood meets no border and spreads from
    // (10, 10) over the image.
    canvas.FloodFill(10, 10, colours::Black, FillMode::Border);
    canvas.TextOut(0, 0, "V1");
    EXPECT_EQ(FromQRgb(third.pixel(10, 10)), colours::Blue);
    EXPECT_EQ(FromQRgb(third.pixel(0, 0)), colours::Blue);
    EXPECT_EQ(At(canvas, 10, 10), colours::White);
}

TEST(RasterCanvas, EllipseIsOutlinedAndFilledWhiteInsideItsBox)
{
    RasterCanvas canvas(60, 60);
    canvas.Fill(colours::Red);
    // The corners come in reverse order and must give the same box as (10, 10, 30, 30), which is
    // drawn on a second canvas below and compared pixel for pixel.
    canvas.Ellipse(30, 30, 10, 10);
    const PixelSet outline = PixelsOf(canvas, colours::Black);
    ASSERT_FALSE(outline.empty());
    // The starting values lie outside the 60 by 60 image, so the first outline pixel replaces them
    // all.
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (const auto& [x, y] : outline) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    EXPECT_EQ(minX, 10);
    EXPECT_EQ(maxX, 29);  // right and bottom exclusive
    EXPECT_EQ(minY, 10);
    EXPECT_EQ(maxY, 29);
    EXPECT_EQ(At(canvas, 20, 20), colours::White);
    // Close to the left edge of the outline, to show that the filling reaches outwards and not
    // just around the centre.
    EXPECT_EQ(At(canvas, 14, 20), colours::White);
    EXPECT_EQ(At(canvas, 10, 10), colours::Red);  // box corner, outside the ellipse
    EXPECT_EQ(At(canvas, 40, 40), colours::Red);

    RasterCanvas ordered(60, 60);
    ordered.Fill(colours::Red);
    ordered.Ellipse(10, 10, 30, 30);
    EXPECT_EQ(ordered.image(), canvas.image());
}

TEST(RasterCanvas, SmallEllipseWithThreePixelPenStampsARoundDot)
{
    // The flight window's particle: Ellipse(x, y, x + 2, y - 2), pen width 3.
    const PixelSet expected = {{100, 97}, {101, 97}, {99, 98},  {100, 98}, {101, 98},  {102, 98},
                               {99, 99},  {100, 99}, {101, 99}, {102, 99}, {100, 100}, {101, 100}};
    // The same two by two box with its corners named in three orders. The dot is four by four
    // without its corner pixels, 2 + 4 + 4 + 2 = 12, reaching one pixel beyond the box on each
    // side.
    for (const auto& box :
         std::vector<std::vector<std::int64_t>>{{100, 100, 102, 98}, {102, 98, 100, 100}, {100, 98, 102, 100}}) {
        RasterCanvas canvas(kW, kH);
        canvas.SetPenWidth(3);
        canvas.SetPenColor(colours::Red);
        canvas.Ellipse(box[0], box[1], box[2], box[3]);
        EXPECT_EQ(PixelsOf(canvas, colours::Red), expected) << Describe(box[0], box[1], box[2], box[3]);
        // With 12 red pixels and all the others white, no blended edge pixel can have slipped in.
        EXPECT_EQ(PixelsOf(canvas, colours::White).size(), static_cast<std::size_t>(kW * kH) - 12);
    }

    // At the corner only the part on the image is drawn.
    RasterCanvas corner(10, 10);
    corner.SetPenWidth(3);
    // The whole dot would cover -2 to 1 in both directions without its corners. Three of its
    // pixels fall on the image; (1, 1) is one of the missing corners.
    corner.Ellipse(-1, -1, 1, 1);
    EXPECT_EQ(PixelsOf(corner, colours::Black), (PixelSet{{0, 0}, {1, 0}, {0, 1}}));
    // A box at the 64-bit limit lies far to the right and must add nothing to the three pixels
    // already there.
    corner.Ellipse(INT64_MAX - 2, 0, INT64_MAX, 2);
    EXPECT_EQ(PixelsOf(corner, colours::Black).size(), 3u);
}

TEST(RasterCanvas, TextUsesTheCanvasFontOnAnOpaqueBox)
{
    RasterCanvas canvas(200, 60);
    canvas.Fill(colours::Red);
    const std::string text = "20 град";
    const QSize box = canvas.TextSize(text);
    ASSERT_GT(box.width(), 20);
    ASSERT_GE(box.height(), 11);
    ASSERT_LE(box.height(), 16);
    canvas.TextOut(30, 20, text);

    int black = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 200; ++x) {
            // The box is half open, so TextSize and TextOut must agree to the pixel: column 30 +
            // width - 1 belongs to the text and column 30 + width must still be red.
            const bool inBox = x >= 30 && x < 30 + box.width() && y >= 20 && y < 20 + box.height();
            const Colour c = At(canvas, x, y);
            if (inBox) {
                // Crisp glyphs: nothing but black ink on white.
                ASSERT_TRUE(c == colours::White || c == colours::Black) << x << ", " << y;
                black += c == colours::Black ? 1 : 0;
            } else {
                ASSERT_EQ(c, colours::Red) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(black, 30);

    // The font must really be installed, not replaced by a fallback.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    // QFont keeps the family asked for, while QFontInfo reports the one actually matched, so this
    // is where a substitute shows.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
}

// The text as the painter writes it straight onto a canvas-sized image of
// the given colour, with the canvas font and box.
QImage PainterText(QSize size, Colour background, int x, int y, const std::string& text)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(ToQRgb(background));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    // The comparison is pixel for pixel, so family, size, hinting and the lack of antialiasing
    // must all agree with the canvas; a change of font there has to be repeated here.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    const QString s = QString::fromStdString(text);
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect box(x, y, metrics.horizontalAdvance(s), metrics.height());
    painter.fillRect(box, QColor(Qt::white));
    painter.setPen(QColor(Qt::black));
    // drawText takes the baseline, whereas y is the top of the box, hence the added ascent.
    painter.drawText(QPoint(x, y + metrics.ascent()), s);
    return image;
}

TEST(RasterCanvas, TextLooksTheSameFromTheFirstCallOnAndIsCutAtTheEdges)
{
    struct Case {
        int x, y;
        std::string text;
    };
    // One text lies wholly inside, one is cut at the left and top, one runs over the bottom edge,
    // and the empty one has a box of zero width that must leave the red untouched.
    const std::vector<Case> cases = {{30, 20, "fi= 53 град"}, {-7, -4, "20 град"}, {185, 52, "V1"}, {0, 0, ""}};
    RasterCanvas canvas(200, 60);
    auto check = [&](const Case& c, const char* when) {
        canvas.Fill(colours::Red);
        canvas.TextOut(c.x, c.y, c.text);
        EXPECT_EQ(canvas.image(), PainterText(QSize(200, 60), colours::Red, c.x, c.y, c.text))
            << when << " \"" << c.text << "\" at " << c.x << ", " << c.y;
    };
    for (const Case& c : cases) {
        check(c, "first");
    }
    // The same texts drawn a second time must not differ from their first drawing, whether or not
    // anything was kept from it.
    for (const Case& c : cases) {
        check(c, "again");
    }
    // More texts than are kept: the first ones are made again when needed.
    for (int i = 0; i < 100; ++i) {
        canvas.TextOut(0, 0, std::to_string(i) + " град");
    }
    for (const Case& c : cases) {
        check(c, "after many others");
    }

    // Off the image, as far as the 64-bit limits, nothing shows.
    canvas.Fill(colours::Red);
    // The reference gets pixels of its own, so stray drawing on the canvas cannot change it as
    // well.
    const QImage red = canvas.image().copy();
    // Besides the 64-bit limits, where adding the text's width or height would overflow, the list
    // has starts on the first column and first row past the image, 200 and 60.
    const std::vector<std::pair<std::int64_t, std::int64_t>> offImage = {
        {INT64_MIN, 0}, {INT64_MAX, 0}, {0, INT64_MIN}, {0, INT64_MAX}, {-200, 5}, {200, 5}, {5, 60}};
    for (const auto& [x, y] : offImage) {
        canvas.TextOut(x, y, "fi= 53 град");
    }
    EXPECT_EQ(canvas.image(), red);
}

TEST(RasterCanvas, CyrillicLettersGetTheirOwnGlyphs)
{
    // A font without the letters would draw the same replacement box for each.
    auto glyph = [](const std::string& letter) {
        RasterCanvas canvas(20, 20);
        canvas.TextOut(2, 2, letter);
        return canvas.image().copy();
    };
    const QImage g = glyph("г");
    const QImage r = glyph("р");
    const QImage a = glyph("а");
    const QImage d = glyph("д");
    EXPECT_NE(g, r);
    EXPECT_NE(r, a);
    EXPECT_NE(a, d);
    EXPECT_NE(g, d);
    RasterCanvas blank(20, 20);
    // The text's white box cannot be seen on a white canvas, so a difference from the blank one
    // means that real ink was drawn.
    EXPECT_NE(g, blank.image());
}

TEST(RasterCanvas, FloodFillBorderModeStopsAtTheBorderColour)
{
    RasterCanvas canvas(80, 60);
    canvas.Fill(colours::Blue);
    canvas.MoveTo(10, 10);
    canvas.LineTo(50, 10);
    canvas.LineTo(50, 40);
    canvas.LineTo(10, 40);
    canvas.LineTo(10, 10);
    // Border mode stops at black alone: this red pixel must be painted over, and the white one
    // below, already in the fill's colour, must not hold the flood up.
    canvas.SetPixel(20, 20, colours::Red);
    canvas.SetPixel(45, 35, colours::White);
    canvas.FloodFill(30, 25, colours::Black, FillMode::Border);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 80; ++x) {
            const bool border =
                ((y == 10 || y == 40) && x >= 10 && x <= 50) || ((x == 10 || x == 50) && y >= 10 && y <= 40);
            const bool inside = x > 10 && x < 50 && y > 10 && y < 40;
            const Colour expected = border ? colours::Black : inside ? colours::White : colours::Blue;
            ASSERT_EQ(At(canvas, x, y), expected) << x << ", " << y;
        }
    }
}

TEST(RasterCanvas, FloodFillIsFourConnected)
{
    // A 45-degree line touches its neighbours only at corners; a 4-connected
    // fill must not pass between them.
    RasterCanvas canvas(kW, kH);
    canvas.Fill(colours::Green);
    canvas.MoveTo(0, 0);
    // The end pixel is excluded, so aiming at (449, 449) lights the diagonal down to (448, 448) on
    // the bottom row and leaves no way round it. A flood that also stepped diagonally would slip
    // from (1, 0) to (0, 1).
    canvas.LineTo(kH, kH);
    canvas.FloodFill(300, 10, colours::Black, FillMode::Border);
    EXPECT_EQ(At(canvas, 300, 10), colours::White);
    EXPECT_EQ(At(canvas, kW - 1, kH - 1), colours::White);
    EXPECT_EQ(At(canvas, 1, 0), colours::White);
    EXPECT_EQ(At(canvas, 0, 1), colours::Green);
    EXPECT_EQ(At(canvas, 10, 300), colours::Green);
    EXPECT_EQ(At(canvas, 200, 200), colours::Black);
}

TEST(RasterCanvas, FloodFillSurfaceModeAndOutsideStarts)
{
    RasterCanvas canvas(30, 10);
    canvas.Fill(colours::Blue);
    canvas.SetPenColor(colours::Red);
    canvas.MoveTo(2, 5);
    canvas.LineTo(8, 5);
    canvas.LineTo(8, 8);
    canvas.SetPixel(20, 5, colours::Red);  // not connected
    canvas.SetPixel(9, 4, colours::Red);   // diagonal neighbour only

    const QImage before = canvas.image().copy();
    // The first three starts lie off the image: left of it, on the first column past its right
    // edge, and at the 64-bit limit. They must do nothing in either mode.
    canvas.FloodFill(-1, 5, colours::Red, FillMode::Surface);
    canvas.FloodFill(30, 5, colours::Red, FillMode::Border);
    canvas.FloodFill(5, INT64_MIN, colours::Red, FillMode::Border);
    canvas.FloodFill(5, 5, colours::Red, FillMode::Border);  // starts on the border
    EXPECT_EQ(canvas.image(), before);

    // Surface mode replaces the connected pixels of the given colour, here the bent red line:
    // seven on row 5, then (8, 6) and (8, 7). The line's end, (8, 8), was never drawn.
    canvas.FloodFill(4, 5, colours::Red, FillMode::Surface);
    PixelSet expectedWhite;
    for (int x = 2; x <= 8; ++x) {
        expectedWhite.emplace(x, 5);
    }
    expectedWhite.emplace(8, 6);
    expectedWhite.emplace(8, 7);
    EXPECT_EQ(PixelsOf(canvas, colours::White), expectedWhite);
    EXPECT_EQ(PixelsOf(canvas, colours::Red), (PixelSet{{20, 5}, {9, 4}}));
}

}  // namespace
}  // namespace lambrika
