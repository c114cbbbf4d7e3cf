/*
 * Checks the polar figure by its pixels alone: the image is made once for the suite, converted to
 * a fixed 32-bit format and then only read. Small predicates sort pixels into white, dark, red and
 * grey, and the tests scan with them for the colours, the clear margins, the red dashes and the
 * caption. All tests share the one image through a static pointer, so Figure() may be called only
 * between the suite's set-up and tear-down.
 */
#include "canvas/polar_figure_image.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace lambrika {
namespace {

// The mask drops the alpha byte, leaving just the three colour bytes to compare.
bool IsWhite(QRgb p) { return (p & 0xFFFFFF) == 0xFFFFFF; }

// Black lines, with the grey of their antialiased edges.
bool IsDark(QRgb p) { return std::max({qRed(p), qGreen(p), qBlue(p)}) < 96; }

// A half-blended edge such as (255, 128, 128) is neither red nor grey, so the demand for no
// coloured pixels below also means dashes without blended edges.
bool IsRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80; }

bool IsGrey(QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p); }

class PolarFigureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_figure = new QImage(PolarFigureImage().convertToFormat(QImage::Format_RGB32)); }
    static void TearDownTestSuite()
    {
        delete s_figure;
        s_figure = nullptr;
    }

    static const QImage& Figure() { return *s_figure; }

    static bool RowIsWhite(int y)
    {
        for (int x = 0; x < Figure().width(); ++x) {
            if (!IsWhite(Figure().pixel(x, y)))
                return false;
        }
        return true;
    }

private:
    static QImage* s_figure;
};

QImage* PolarFigureTest::s_figure = nullptr;

TEST_F(PolarFigureTest, HasTheSizeThePictureWindowIsLaidOutFor)
{
    EXPECT_EQ(Figure().width(), 402);
    EXPECT_EQ(Figure().height(), 320);
}

TEST_F(PolarFigureTest, IsABlackLineDrawingOnWhiteAcrossThePicture)
{
    const QImage& f = Figure();
    int white = 0;
    int dark = 0;
    int coloured = 0;
    QRect darkBounds;
    for (int y = 0; y < f.height(); ++y) {
        for (int x = 0; x < f.width(); ++x) {
            const QRgb p = f.pixel(x, y);
            white += IsWhite(p);
            if (IsDark(p)) {
                ++dark;
                // The box starts as a null rectangle, which a union ignores, so the first dark
                // pixel becomes the whole box and later ones stretch it.
                darkBounds |= QRect(x, y, 1, 1);
            }
            coloured += !IsGrey(p) && !IsRed(p);
        }
    }
    const int total = f.width() * f.height();
    // For 402 × 320 = 128640 pixels, white must number between 96480 and 126067.
    EXPECT_GT(white, total * 3 / 4) << "mostly white";
    EXPECT_LT(white, total * 49 / 50) << "a drawing, not a blank page";
    EXPECT_GT(dark, 2000);
    EXPECT_EQ(coloured, 0) << "only black, grey, white and the red dashes";
    // The construction fills the picture rather than a corner of it.
    EXPECT_LT(darkBounds.left(), 40);
    EXPECT_GT(darkBounds.right(), 360);
    EXPECT_LT(darkBounds.top(), 40);
    EXPECT_GT(darkBounds.bottom(), 290);
}

TEST_F(PolarFigureTest, NothingRunsOffTheEdges)
{
    const QImage& f = Figure();
    constexpr int kMargin = 2;
    for (int y = 0; y < f.height(); ++y) {
        for (int x = 0; x < f.width(); ++x) {
            const bool inFrame = x < kMargin || y < kMargin || x >= f.width() - kMargin || y >= f.height() - kMargin;
            if (inFrame) {
                ASSERT_TRUE(IsWhite(f.pixel(x, y))) << "at " << x << ", " << y;
            }
        }
    }
}

TEST_F(PolarFigureTest, RedDashesStandInOneColumnNearTheRightEdge)
{
    const QImage& f = Figure();
    std::vector<QPoint> red;
    for (int y = 0; y < f.height(); ++y) {
        for (int x = 0; x < f.width(); ++x) {
            if (IsRed(f.pixel(x, y)))
                red.push_back({x, y});
        }
    }
    ASSERT_FALSE(red.empty());
    const auto [left, right] =
        std::minmax_element(red.begin(), red.end(), [](const QPoint& a, const QPoint& b) { return a.x() < b.x(); });
    EXPECT_EQ(left->x(), right->x()) << "one vertical line";
    EXPECT_GE(left->x(), f.width() * 3 / 4) << "near the right edge";

    // Rows are in order, so a gap between two red pixels starts a new dash.
    int dashes = 1;
    // Rows 10, 11, 12, 20 count as two dashes, since 20 > 12 + 1. This relies on the red pixels
    // sharing one column, as checked above.
    for (std::size_t i = 1; i < red.size(); ++i)
        dashes += red[i].y() > red[i - 1].y() + 1;
    EXPECT_GE(dashes, 3);
    EXPECT_LE(dashes, 12) << "a few short dashes, not a dotted line";
    EXPECT_GE(red.back().y() - red.front().y(), 40);
}

TEST_F(PolarFigureTest, CaptionIsCentredBelowTheDrawing)
{
    const QImage& f = Figure();
    int bottom = f.height() - 1;
    // Climbs from the foot to the last row with ink, then on to the first blank row above it. A
    // blank row must therefore part the caption from the drawing.
    while (bottom > 0 && RowIsWhite(bottom))
        --bottom;
    int top = bottom;
    while (top > 0 && !RowIsWhite(top - 1))
        --top;
    ASSERT_GT(top, f.height() * 7 / 8) << "the caption is a line of its own at the foot";
    EXPECT_LT(bottom - top, 20) << "one line of text";

    int left = f.width();
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < f.width(); ++x) {
            if (IsDark(f.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_LE(left, right);
    // Compares the two side margins: ink from 150 to 251 leaves 150 columns on the left and 401 -
    // 251 = 150 on the right.
    EXPECT_NEAR(left, f.width() - 1 - right, 3) << "centred";
    EXPECT_LT(right - left, f.width() / 2) << "a short caption";
}

}  // namespace
}  // namespace lambrika
