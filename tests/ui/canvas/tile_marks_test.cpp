// Finding the tiles whose pixels changed: the marks themselves, the raster
// canvas marking every tile it draws into, and the comparison that keeps of
// those exactly the tiles that differ from what the window showed, so that
// the flight window repaints what changed and no more.
#include "ui/canvas/changed_tiles.h"
#include "ui/canvas/raster_canvas.h"
#include "ui/canvas/tile_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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
    marks.Mark(17, 5);   // the next tile: one run with the first
    marks.Mark(590, 497);  // the last, partial tile
    marks.MarkArea(-40, 40, 40, 60);  // clipped on the left; tiles 0..2 of rows 2 and 3
    const std::vector<TileMarks::Rect> rects = marks.Take();
    const std::vector<TileMarks::Rect> expected = {
        {0, 0, 32, 16}, {0, 32, 48, 16}, {0, 48, 48, 16}, {576, 496, 15, 2}};
    EXPECT_EQ(rects, expected);
    EXPECT_TRUE(marks.Take().empty()) << "taken means cleared";
    marks.MarkArea(600, 0, 700, 10);
    EXPECT_TRUE(marks.Take().empty()) << "wholly outside";
}

bool Covers(const Tiles& marked, const Tiles& changed)
{
    return std::includes(marked.begin(), marked.end(), changed.begin(), changed.end());
}

// Random drawing calls of every kind the windows use: the canvas marks every
// tile a call changes, and the comparison keeps exactly the changed ones.
TEST(ChangedTiles, ExactlyTheTilesWhosePixelsChanged)
{
    RasterCanvas canvas(kW, kH);
    ChangedTiles changes(kW, kH);
    canvas.TrackDrawing(&changes.drawn());
    changes.Shown(canvas.image());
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
        std::function<void()> draw;
    } calls[] = {
        {"thin line", [&] { line(1, PenStyle::Solid); }},
        {"dotted line", [&] { line(1, PenStyle::Dot); }},
        {"wide line", [&] { line(2 + static_cast<int>(random() % 2), PenStyle::Solid); }},
        {"dot", [&] {
             canvas.SetPenWidth(3);
             const auto x = coordinate(kW), y = coordinate(kH);
             canvas.Ellipse(x, y, x + 2, y + 2);
         }},
        {"text", [&] { canvas.TextOut(coordinate(kW), coordinate(kH), random() % 2 ? "20 град" : "fi= 53 град"); }},
        {"pixel", [&] { canvas.SetPixel(coordinate(kW), coordinate(kH), canvas.pen().color); }},
        {"fill", [&] { canvas.FillRect(static_cast<int>(coordinate(kW)), static_cast<int>(coordinate(kH)), 40, 30,
                                       canvas.pen().color); }},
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
            call.draw();
            Tiles marked;
            for (int y = 0; y < kH; y += TileMarks::kTile)
                for (int x = 0; x < kW; x += TileMarks::kTile)
                    if (changes.drawn().Marked(x, y))
                        marked.emplace(x / TileMarks::kTile, y / TileMarks::kTile);
            EXPECT_TRUE(Covers(marked, Changed(before, canvas.image()))) << call.what;
            what += std::string(call.what) + "; ";
        }
        EXPECT_EQ(TilesOf(changes.Take(canvas.image())), Changed(shown, canvas.image())) << what;
        shown = canvas.image().copy();
    }

    // A scene drawn over itself, its dotted ray crossing its wide line
    // (pixels change and change back on the way), changes nothing.
    auto scene = [&] {
        canvas.SetPenColor(colours::Black);
        canvas.SetPenWidth(3);
        canvas.MoveTo(200, 250);
        canvas.LineTo(600, 104);
        canvas.SetPenWidth(1);
        canvas.SetPenStyle(PenStyle::Dot);
        canvas.MoveTo(200, 250);
        canvas.LineTo(600, 50);
        canvas.SetPenStyle(PenStyle::Solid);
        canvas.TextOut(405, 194, "20 град");
    };
    scene();
    changes.Take(canvas.image());
    scene();
    EXPECT_EQ(TilesOf(changes.Take(canvas.image())), Tiles{});
}

}  // namespace
}  // namespace lambrika
