/*
 * Checks that clipping a line to a pixel grid gives exactly the pixels the whole line would put
 * there, in the same order. Stepped collects what a ClippedLine visits, and the tests compare that
 * list with pixels worked out by hand, with Reference, which walks the whole line and keeps what
 * falls on the grid, or, for endpoints too far apart to walk, with plain rows, columns and a
 * diagonal. ClipSegment, which cuts a long double segment to a rectangle in place, is tested on
 * its own at the end.
 */
#include "diagram/line_clip.h"

#include "tests/diagram/textbook_line.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace lambrika {
namespace {

using Pixels = std::vector<std::pair<int, int>>;

// With no pixels on the grid firstIndex stays 0 and means nothing.
struct Visible {
    Pixels pixels;
    std::uint64_t firstIndex = 0;  // index along the line of pixels[0]
};

// The whole line's pixels that fall on the w x h grid.
Visible Reference(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int w, int h)
{
    // Walks every pixel, so the cost grows with the line's length and not with the grid. A line
    // from (-2, 0) to (2, 0) first meets the grid at index 2.
    Visible v;
    const auto all = reference::TextbookLine(x0, y0, x1, y1);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto [x, y] = all[i];
        if (x >= 0 && y >= 0 && x < w && y < h) {
            if (v.pixels.empty()) {
                v.firstIndex = i;
            }
            v.pixels.emplace_back(static_cast<int>(x), static_cast<int>(y));
        }
    }
    return v;
}

// Keeps the order of the visits, so comparing two lists also catches a reversed line or a repeated
// pixel.
Pixels Stepped(const ClippedLine& line)
{
    Pixels p;
    line.ForEach([&p](int x, int y) { p.emplace_back(x, y); });
    return p;
}

std::string Describe(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    return "(" + std::to_string(x0) + ", " + std::to_string(y0) + ") -> (" + std::to_string(x1) + ", " +
           std::to_string(y1) + ")";
}

// Hand-worked pixels: minor offsets round i*dy/dx with ties towards the start.
TEST(ClipLine, PixelsOfSeveralSlopes)
{
    struct Case {
        std::int64_t x0, y0, x1, y1;
        Pixels expected;
    };
    // All cases fit the 20 x 20 grid, so nothing is clipped. The end pixel is left out, and a line
    // of length zero has none. Ties depend on the direction: from (0, 0) to (4, 2) the offset 0.5
    // at x = 1 stays at y = 0, while from (4, 2) back the 0.5 at x = 3 stays at y = 2.
    const std::vector<Case> cases = {
        {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {4, 2, 0, 0, {{4, 2}, {3, 2}, {2, 1}, {1, 1}}},
        {0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        {10, 10, 5, 8, {{10, 10}, {9, 10}, {8, 9}, {7, 9}, {6, 8}}},
        {3, 3, 6, 0, {{3, 3}, {4, 2}, {5, 1}}},
        {7, 1, 7, 4, {{7, 1}, {7, 2}, {7, 3}}},
        {2, 2, 2, 2, {}},
        {2, 2, 3, 2, {{2, 2}}},
    };
    for (const Case& c : cases) {
        const ClippedLine line = ClipLine(c.x0, c.y0, c.x1, c.y1, 20, 20);
        EXPECT_EQ(Stepped(line), c.expected) << Describe(c.x0, c.y0, c.x1, c.y1);
    }
}

// Clipping must only choose where stepping starts and stops: the visible
// pixels are those of the whole line, whatever side it enters from.
TEST(ClipLine, ClippedLinesMatchTheWholeLine)
{
    std::mt19937_64 random(20240501);
    const int w = 61;
    const int h = 47;
    // A failed ASSERT leaves only this lambda, so the remaining lines are still checked.
    auto check = [&](std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
        const Visible ref = Reference(x0, y0, x1, y1, w, h);
        const ClippedLine line = ClipLine(x0, y0, x1, y1, w, h);
        ASSERT_EQ(Stepped(line), ref.pixels) << Describe(x0, y0, x1, y1);
        // For a line that misses the grid no firstIndex is required.
        if (!ref.pixels.empty()) {
            ASSERT_EQ(line.firstIndex, ref.firstIndex) << Describe(x0, y0, x1, y1);
        }
        // The length is that of the whole line along its longer axis, not the number of visible
        // pixels.
        ASSERT_EQ(line.length, static_cast<std::uint64_t>(std::max(std::llabs(x1 - x0), std::llabs(y1 - y0))));
    };
    std::uniform_int_distribution<std::int64_t> near(-150, 210);
    for (int i = 0; i < 20000; ++i) {
        check(near(random), near(random), near(random), near(random));
    }
    // Far fewer lines than above, as Reference may walk some 65,000 pixels for each.
    std::uniform_int_distribution<std::int64_t> far(-32767, 32767);
    for (int i = 0; i < 300; ++i) {
        check(far(random), far(random), far(random), far(random));
    }
    // Lines that run through the grid from far outside on both sides.
    for (int i = 0; i < 300; ++i) {
        const std::int64_t x0 = far(random);
        const std::int64_t y0 = far(random);
        // The end mirrors the start through the grid's centre (30, 23), give or take 21 pixels:
        // (1000, 500) goes to about (-940, -454). The midpoint thus stays on the grid.
        check(x0, y0, 2 * (w / 2) - x0 + near(random) / 10, 2 * (h / 2) - y0 + near(random) / 10);
    }
}

TEST(ClipLine, HugeEndpointsGiveTheVisiblePart)
{
    constexpr std::int64_t kMin = INT64_MIN;
    constexpr std::int64_t kMax = INT64_MAX;
    const int w = 609;
    const int h = 449;
    // Both ends are included and either may be the larger, so the list can follow the line's
    // direction.
    auto column = [](int x, int from, int to) {
        Pixels p;
        for (int y = from; from <= to ? y <= to : y >= to; y += from <= to ? 1 : -1) {
            p.emplace_back(x, y);
        }
        return p;
    };
    auto row = [](int y, int from, int to) {
        Pixels p;
        for (int x = from; from <= to ? x <= to : x >= to; x += from <= to ? 1 : -1) {
            p.emplace_back(x, y);
        }
        return p;
    };
    // The grid is wider than tall, so the diagonal leaves through the bottom after h pixels.
    Pixels diagonal;
    for (int i = 0; i < h; ++i) {
        diagonal.emplace_back(i, i);
    }
    struct Case {
        std::int64_t x0, y0, x1, y1;
        Pixels expected;
    };
    // Differences such as 5e18 - (-5e18) = 1e19 no longer fit a signed 64-bit integer. In the
    // steep cases the minor offset stays far below half a pixel within the grid, so the visible
    // part is a straight column.
    const std::vector<Case> cases = {
        {300, 200, 301, -5'000'000'000'000'000'000, column(300, 200, 0)},
        {200, 250, 600, 250 - 9'200'000'000'000'000'000, column(200, 250, 0)},
        {200, 250, 600, 250 + 10'000'000'000'000'000, column(200, 250, h - 1)},
        {-10'000'000'000'000'000, 100, 10'000'000'000'000'000, 100, row(100, 0, w - 1)},
        {5'000'000'000'000'000'000, 300, -5'000'000'000'000'000'000, 300, row(300, w - 1, 0)},
        {-5'000'000'000'000'000'000, -5'000'000'000'000'000'000, 5'000'000'000'000'000'000, 5'000'000'000'000'000'000,
         diagonal},
        {kMin, kMin, kMax, kMax, diagonal},
        {kMin, -10, kMax, -10, {}},
        {kMax - 99, kMin, kMin, kMax - 99, {}},  // x + y = -100 throughout
    };
    for (const Case& c : cases) {
        const ClippedLine line = ClipLine(c.x0, c.y0, c.x1, c.y1, w, h);
        EXPECT_EQ(Stepped(line), c.expected) << Describe(c.x0, c.y0, c.x1, c.y1);
    }
    // The largest possible length: 2^63 - 1 + 2^63 = 2^64 - 1 just fits the unsigned type.
    EXPECT_EQ(ClipLine(kMin, 0, kMax, 1, w, h).length, UINT64_MAX);
}

TEST(ClipSegment, CutsToTheRectangleAndRejectsMisses)
{
    long double x0 = -10, y0 = 5, x1 = 30, y1 = 5;
    ASSERT_TRUE(ClipSegment(x0, y0, x1, y1, 0, 0, 20, 10));
    EXPECT_EQ(x0, 0.0L);
    EXPECT_EQ(x1, 20.0L);
    EXPECT_EQ(y0, 5.0L);

    // Runs past the rectangle at y = 20, beyond its edge at 10. On a miss x must stay at -10, not
    // be left cut to 0.
    long double a0 = -10, b0 = 20, a1 = 30, b1 = 20;
    EXPECT_FALSE(ClipSegment(a0, b0, a1, b1, 0, 0, 20, 10));
    EXPECT_EQ(a0, -10.0L);

    // Wholly inside, so the ends must come back unchanged.
    long double c0 = 2, d0 = 3, c1 = 4, d1 = 5;
    ASSERT_TRUE(ClipSegment(c0, d0, c1, d1, 0, 0, 20, 10));
    EXPECT_EQ(c0, 2.0L);
    EXPECT_EQ(d1, 5.0L);
}

}  // namespace
}  // namespace lambrika
