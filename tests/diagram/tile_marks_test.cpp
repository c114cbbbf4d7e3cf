// Finding the tiles whose pixels changed: the marks themselves and the
// raster canvas marking the tiles in which it gives pixels a new colour, so
// that the flight window repaints what changed and little more.
#include "canvas/raster_canvas.h"
#include "diagram/tile_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <utility>

namespace lambrika {
namespace {

using Tiles = std::set<std::pair<int, int>>;  // (column, row) of 16-pixel tiles

constexpr int kW = 591;  // the flight window's client area
constexpr int kH = 498;

Tiles TilesOf(const std::vector<TileMarks::Rect>& rects)
{
    Tiles tiles;
    for (const TileMarks::Rect& r : rects)
        for (int y = r.top; y < r.top + r.height; y += TileMarks::kTile)
            for (int x = r.left; x < r.left + r.width; x += TileMarks::kTile)
                tiles.emplace(x / TileMarks::kTile, y / TileMarks::kTile);
    return tiles;
}

// The tiles in which `after` differs from `before`.
Tiles Changed(const QImage& before, const QImage& after)
{
    Tiles tiles;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                tiles.emplace(x / TileMarks::kTile, y / TileMarks::kTile);
    return tiles;
}

TEST(TileMarks, RunsOfMarkedTilesBecomeOneRectanglePerRowAndAreCleared)
{
    TileMarks marks(kW, kH);
    marks.Mark(0, 0);
    marks.Mark(17, 5);                // the next tile: one run with the first
    marks.Mark(590, 497);             // the last, partial tile
    marks.MarkArea(-40, 40, 40, 60);  // clipped on the left; tiles 0..2 of rows 2 and 3
    const std::vector<TileMarks::Rect> rects = marks.Take();
    const std::vector<TileMarks::Rect> expected = {{0, 0, 32, 16}, {0, 32, 48, 16}, {0, 48, 48, 16}, {576, 496, 15, 2}};
    EXPECT_EQ(rects, expected);
    EXPECT_TRUE(marks.Take().empty()) << "taken means cleared";
    marks.MarkArea(600, 0, 700, 10);
    EXPECT_TRUE(marks.Take().empty()) << "wholly outside";
}

// Random drawing calls of every kind the windows use. A line, a text or a
// pixel marks exactly the tiles whose pixels it changed; fills and dots mark
// all they cover. Over a frame of calls the marks cover every
// tile that differs from what was shown.
TEST(TileMarks, TheCanvasMarksTheTilesWhosePixelsItChanges)
{
    RasterCanvas canvas(kW, kH);
    TileMarks marks(kW, kH);
    canvas.TrackDrawing(&marks);
    std::mt19937 random(11);
    auto coordinate = [&](int limit) { return static_cast<std::int64_t>(random() % (limit + 200)) - 100; };
    const Colour colours[] = {colours::Black, colours::White, colours::Red, colours::Blue};
    auto line = [&](int width, PenStyle style) {
        canvas.SetPenWidth(width);
        canvas.SetPenStyle(style);
        canvas.MoveTo(coordinate(kW), coordinate(kH));
        canvas.LineTo(coordinate(kW), coordinate(kH));
    };
    const struct {
        const char* what;
        bool exact;
        std::function<void()> draw;
    } calls[] = {
        {"thin line", true, [&] { line(1, PenStyle::Solid); }},
        {"dotted line", true, [&] { line(1, PenStyle::Dot); }},
        {"wide line", true, [&] { line(2 + static_cast<int>(random() % 2), PenStyle::Solid); }},
        {"dot", false,
         [&] {
             canvas.SetPenWidth(3);
             const auto x = coordinate(kW), y = coordinate(kH);
             canvas.Ellipse(x, y, x + 2, y + 2);
         }},
        {"text", true,
         [&] { canvas.TextOut(coordinate(kW), coordinate(kH), random() % 2 ? "20 град" : "fi= 53 град"); }},
        {"pixel", true, [&] { canvas.SetPixel(coordinate(kW), coordinate(kH), canvas.pen().color); }},
        {"fill", false,
         [&] {
             canvas.FillRect(static_cast<int>(coordinate(kW)), static_cast<int>(coordinate(kH)), 40, 30,
                             canvas.pen().color);
         }},
    };
    auto markedTiles = [&] {
        Tiles marked;
        for (int y = 0; y < kH; y += TileMarks::kTile)
            for (int x = 0; x < kW; x += TileMarks::kTile)
                if (marks.Marked(x, y))
                    marked.emplace(x / TileMarks::kTile, y / TileMarks::kTile);
        return marked;
    };
    QImage shown = canvas.image().copy();
    for (int step = 0; step < 200; ++step) {
        SCOPED_TRACE(step);
        const int drawn = 1 + static_cast<int>(random() % 3);  // calls between two repaints
        std::string what;
        for (int i = 0; i < drawn; ++i) {
            const auto& call = calls[random() % std::size(calls)];
            canvas.SetPenColor(colours[random() % std::size(colours)]);
            const QImage before = canvas.image().copy();
            const Tiles earlier = markedTiles();
            call.draw();
            Tiles byThisCall;
            const Tiles now = markedTiles();
            std::set_difference(now.begin(), now.end(), earlier.begin(), earlier.end(),
                                std::inserter(byThisCall, byThisCall.end()));
            const Tiles changed = Changed(before, canvas.image());
            Tiles newlyChanged;
            std::set_difference(changed.begin(), changed.end(), earlier.begin(), earlier.end(),
                                std::inserter(newlyChanged, newlyChanged.end()));
            if (call.exact)
                EXPECT_EQ(byThisCall, newlyChanged) << call.what;
            else
                EXPECT_TRUE(std::includes(now.begin(), now.end(), changed.begin(), changed.end())) << call.what;
            what += std::string(call.what) + "; ";
        }
        const Tiles marked = markedTiles();
        const Tiles changed = Changed(shown, canvas.image());
        EXPECT_TRUE(std::includes(marked.begin(), marked.end(), changed.begin(), changed.end())) << what;
        EXPECT_EQ(TilesOf(marks.Take()), marked) << "the rectangles hold the marked tiles";
        shown = canvas.image().copy();
    }

    // A scene drawn over itself changes nothing: its wide line, dotted ray
    // and caption mark no tile, apart from where the ray crosses the wide
    // line (those pixels change and change back on the way).
    auto scene = [&](bool withRay) {
        canvas.SetPenColor(colours::Black);
        canvas.SetPenWidth(3);
        canvas.MoveTo(200, 250);
        canvas.LineTo(600, 104);
        canvas.SetPenWidth(1);
        if (withRay) {
            canvas.SetPenStyle(PenStyle::Dot);
            canvas.MoveTo(200, 250);
            canvas.LineTo(600, 50);
            canvas.SetPenStyle(PenStyle::Solid);
        }
        canvas.TextOut(405, 194, "20 град");
    };
    scene(false);
    marks.Take();
    scene(false);
    EXPECT_EQ(TilesOf(marks.Take()), Tiles{});
    scene(true);
    marks.Take();
    scene(true);
    EXPECT_EQ(TilesOf(marks.Take()), (Tiles{{12, 15}, {13, 15}})) << "only where the ray leaves the apex";
}

}  // namespace
}  // namespace lambrika
