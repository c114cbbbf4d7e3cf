#include "diagram/wide_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace lambrika {
namespace {

constexpr std::uint32_t kBlank = 0xFFFFFFFF;
constexpr std::uint32_t kInk = 0xFF000000;
constexpr std::uint32_t kGuard = 0xFF00FF00;

// A target with a guard frame of kGuard pixels on every side and rows
// longer than the target, so any write beyond its edges shows.
class Board {
public:
    Board(int width, int height)
        : m_width(width),
          m_height(height),
          m_stride(width + 2 * kFrame + 3),
          m_pixels(static_cast<std::size_t>(m_stride) * (height + 2 * kFrame), kGuard)
    {
        for (int y = 0; y < height; ++y) {
            std::fill_n(&m_pixels[Index(0, y)], width, kBlank);
        }
    }

    PixelTarget Target() { return {&m_pixels[Index(0, 0)], m_stride, m_width, m_height}; }
    bool Inked(int x, int y) const { return m_pixels[Index(x, y)] == kInk; }
    int InkedCount() const
    {
        int n = 0;
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                n += Inked(x, y) ? 1 : 0;
            }
        }
        return n;
    }
    // Every pixel outside the target still holds the guard colour.
    bool FrameIntact() const
    {
        for (std::size_t i = 0; i < m_pixels.size(); ++i) {
            const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(i) / m_stride - kFrame;
            const std::ptrdiff_t column = static_cast<std::ptrdiff_t>(i) % m_stride - kFrame;
            const bool inside = row >= 0 && row < m_height && column >= 0 && column < m_width;
            if (!inside && m_pixels[i] != kGuard) {
                return false;
            }
        }
        return true;
    }
    std::vector<std::uint32_t> Pixels() const { return m_pixels; }

private:
    static constexpr int kFrame = 4;
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>((y + kFrame) * m_stride + x + kFrame); }

    int m_width;
    int m_height;
    std::ptrdiff_t m_stride;
    std::vector<std::uint32_t> m_pixels;
};

// Distance from the centre of pixel (x, y) to the segment the pen of this
// width sweeps: the segment itself for odd widths, half a pixel up and left
// for even ones.
long double DistanceToPen(int x, int y, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width)
{
    const long double shift = width % 2 == 0 ? -0.5L : 0.0L;
    const long double ax = x0 + shift, ay = y0 + shift;
    const long double dx = static_cast<long double>(x1) - x0;
    const long double dy = static_cast<long double>(y1) - y0;
    const long double px = x - ax, py = y - ay;
    const long double t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0L, 1.0L);
    return std::hypot(px - t * dx, py - t * dy);
}

std::string Describe(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width)
{
    return "(" + std::to_string(x0) + ", " + std::to_string(y0) + ") -> (" + std::to_string(x1) + ", " +
           std::to_string(y1) + "), width " + std::to_string(width);
}

TEST(WideLine, CoversTheBandAndStaysWithinIt)
{
    constexpr int kW = 97;
    constexpr int kH = 71;
    // Pixels closer than this to the band's edge may fall either way.
    constexpr long double kSlack = 1e-6L;
    std::mt19937_64 random(11);
    std::uniform_int_distribution<std::int64_t> coordinate(-30, 130);
    std::uniform_int_distribution<int> widthOf(2, 7);
    for (int i = 0; i < 400; ++i) {
        const std::int64_t x0 = coordinate(random), y0 = coordinate(random);
        std::int64_t x1 = coordinate(random), y1 = coordinate(random);
        if (i % 4 == 0) {
            y1 = y0;  // level and upright lines: no slope to lean on
        } else if (i % 4 == 1) {
            x1 = x0;
        }
        if (x0 == x1 && y0 == y1) {
            continue;
        }
        const int width = i < 200 ? 2 + i % 2 : widthOf(random);
        const long double radius = width / 2.0L;
        Board board(kW, kH);
        DrawWideLine(board.Target(), x0, y0, x1, y1, width, kInk);
        ASSERT_TRUE(board.FrameIntact()) << Describe(x0, y0, x1, y1, width);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const long double d = DistanceToPen(x, y, x0, y0, x1, y1, width);
                if (d < radius - kSlack) {
                    ASSERT_TRUE(board.Inked(x, y)) << Describe(x0, y0, x1, y1, width) << ": hole at " << x << ", " << y;
                } else if (d > radius + kSlack) {
                    ASSERT_FALSE(board.Inked(x, y))
                        << Describe(x0, y0, x1, y1, width) << ": stray pixel at " << x << ", " << y;
                }
            }
        }
    }
}

TEST(WideLine, PenShapesOfTwoAndThreePixels)
{
    // A short level stroke from column 5 to 10: 2 pixels tall from one
    // pixel before the start to the end pixel; 3 pixels tall with the caps
    // reaching one pixel beyond both ends.
    Board two(20, 10);
    DrawWideLine(two.Target(), 5, 5, 10, 5, 2, kInk);
    Board three(20, 10);
    DrawWideLine(three.Target(), 5, 5, 10, 5, 3, kInk);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            EXPECT_EQ(two.Inked(x, y), y >= 4 && y <= 5 && x >= 4 && x <= 10) << x << ", " << y;
            EXPECT_EQ(three.Inked(x, y), y >= 4 && y <= 6 && x >= 4 && x <= 11) << x << ", " << y;
        }
    }
}

TEST(WideLine, NarrowPensAndHugeWidths)
{
    for (int width : {INT_MIN, -3, 0, 1}) {
        Board board(30, 20);
        DrawWideLine(board.Target(), 0, 0, 29, 19, width, kInk);
        EXPECT_EQ(board.InkedCount(), 0) << "width " << width;
    }
    // Wider than the target: a short stroke in the middle covers all of it.
    Board board(30, 20);
    DrawWideLine(board.Target(), 14, 10, 16, 10, INT_MAX, kInk);
    EXPECT_EQ(board.InkedCount(), 30 * 20);
    EXPECT_TRUE(board.FrameIntact());
}

struct FarCase {
    std::int64_t x0, y0, x1, y1;      // the line as drawn
    std::int64_t nx0, ny0, nx1, ny1;  // the same line with ends just off the target
};

TEST(WideLine, HugeCoordinatesDrawTheVisiblePart)
{
    constexpr std::int64_t kFar = 9'200'000'000'000'000'000;
    const std::vector<FarCase> cases = {
        {-kFar, 40, kFar, 40, -20, 40, 200, 40},
        {INT64_MIN, 0, INT64_MAX, 0, -20, 0, 200, 0},
        {60, kFar, 60, -kFar, 60, 200, 60, -20},
        {5'000'000'000'000'000'000, 5'000'000'000'000'000'000, -5'000'000'000'000'000'000, -5'000'000'000'000'000'000,
         200, 200, -20, -20},
        {INT64_MIN, INT64_MIN, INT64_MAX, INT64_MAX, -20, -20, 200, 200},
        // A ray a hair off the vertical: over the target it is column 70.
        {70, 50, 270, 50 - kFar, 70, 50, 70, -20},
        {INT64_MIN, -3, INT64_MAX, -3, -20, -3, 200, -3},
    };
    for (const FarCase& c : cases) {
        for (int width : {2, 3}) {
            Board far(120, 90);
            DrawWideLine(far.Target(), c.x0, c.y0, c.x1, c.y1, width, kInk);
            Board near(120, 90);
            DrawWideLine(near.Target(), c.nx0, c.ny0, c.nx1, c.ny1, width, kInk);
            EXPECT_TRUE(far.Pixels() == near.Pixels()) << Describe(c.x0, c.y0, c.x1, c.y1, width);
        }
    }
}

TEST(WideLine, BothDirectionsPaintTheSamePixels)
{
    // Half the lines pass through the target with both ends near 2^57 away:
    // cutting those from either end rounds differently.
    std::mt19937_64 random(5);
    std::uniform_int_distribution<std::int64_t> near(-50, 150);
    std::uniform_int_distribution<std::int64_t> onTarget(0, 99);
    std::uniform_int_distribution<std::int64_t> step(-60, 60);
    std::uniform_int_distribution<std::int64_t> reach(1, std::int64_t{1} << 57);
    for (int i = 0; i < 1000; ++i) {
        std::int64_t x0 = near(random), y0 = near(random), x1 = near(random), y1 = near(random);
        if (i % 2 == 0) {
            const std::int64_t px = onTarget(random), py = onTarget(random);
            const std::int64_t dx = step(random), dy = step(random) | 1;
            const std::int64_t k = reach(random), m = reach(random);
            x0 = px + dx * k;
            y0 = py + dy * k;
            x1 = px - dx * m;
            y1 = py - dy * m;
        }
        const int width = 2 + i % 3;
        Board forward(100, 100);
        DrawWideLine(forward.Target(), x0, y0, x1, y1, width, kInk);
        Board backward(100, 100);
        DrawWideLine(backward.Target(), x1, y1, x0, y0, width, kInk);
        ASSERT_TRUE(forward.Pixels() == backward.Pixels()) << Describe(x0, y0, x1, y1, width);
    }
}

}  // namespace
}  // namespace lambrika
