/*
 * Checks the two canvases that tests use in place of a real drawing surface. For RecordingCanvas
 * one sequence of calls is compared record by record with a handwritten log, and further tests
 * cover the queries, Clear and the exact dump text. For NullCanvas the pen must still follow its
 * setters while drawing calls have no effect on it.
 */
#include "diagram/null_canvas.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace lambrika {
namespace {

TEST(RecordingCanvas, RecordsEveryCallInOrderWithThePenInForce)
{
    RecordingCanvas canvas;
    canvas.MoveTo(200, 250);
    canvas.SetPenColor(colours::Red);
    canvas.SetPenWidth(3);
    // Far outside 32 bits but within 64, so a coordinate narrowed on the way into the log would
    // not compare equal.
    canvas.LineTo(600, -5'000'000'000'000'000'000);
    canvas.SetPenStyle(PenStyle::Dot);
    // The second x is smaller than the first; the log must keep the corners as passed, not sorted.
    canvas.Ellipse(10, 12, 8, 14);
    canvas.TextOut(5, 6, "20 град");
    canvas.SetPixel(1, 2, colours::Green);
    canvas.FloodFill(3, 4, colours::Black, FillMode::Surface);

    // The pens the log should show as the setters run: each differs from the one before in a
    // single property, so a record made before its change would not match.
    const Pen start{};
    const Pen red{colours::Red, 1, PenStyle::Solid};
    const Pen redWide{colours::Red, 3, PenStyle::Solid};
    const Pen redWideDot{colours::Red, 3, PenStyle::Dot};
    std::vector<CanvasOp> expected(9);
    expected[0] = {OpKind::MoveTo, {200, 250, 0, 0}, "", 0, FillMode::Border, start};
    expected[1] = {OpKind::PenColor, {}, "", colours::Red, FillMode::Border, red};
    expected[2] = {OpKind::PenWidth, {3, 0, 0, 0}, "", 0, FillMode::Border, redWide};
    expected[3] = {OpKind::LineTo, {600, -5'000'000'000'000'000'000, 0, 0}, "", 0, FillMode::Border, redWide};
    expected[4] = {OpKind::PenStyle, {}, "", 0, FillMode::Border, redWideDot};
    expected[5] = {OpKind::Ellipse, {10, 12, 8, 14}, "", 0, FillMode::Border, redWideDot};
    expected[6] = {OpKind::TextOut, {5, 6, 0, 0}, "20 град", 0, FillMode::Border, redWideDot};
    expected[7] = {OpKind::SetPixel, {1, 2, 0, 0}, "", colours::Green, FillMode::Border, redWideDot};
    expected[8] = {OpKind::FloodFill, {3, 4, 0, 0}, "", colours::Black, FillMode::Surface, redWideDot};
    EXPECT_EQ(canvas.ops(), expected) << canvas.Dump();
    EXPECT_EQ(canvas.pen(), redWideDot);
}

TEST(RecordingCanvas, QueryHelpers)
{
    RecordingCanvas canvas;
    canvas.MoveTo(0, 0);
    canvas.LineTo(1, 1);
    canvas.TextOut(0, 0, "A");
    canvas.LineTo(2, 0);
    canvas.TextOut(0, 10, "fi= 30 град");

    ASSERT_EQ(canvas.Count(OpKind::LineTo), 2u);
    EXPECT_EQ(canvas.Count(OpKind::Ellipse), 0u);
    const std::vector<CanvasOp> lines = canvas.OfKind(OpKind::LineTo);
    // Stops the test here if the size is wrong, since lines[1] is read next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].args[0], 2);
    EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"A", "fi= 30 град"}));

    const std::string dump = canvas.Dump();
    EXPECT_NE(dump.find("1: LineTo(1, 1) pen(0x000000, 1, Solid)"), std::string::npos) << dump;
    EXPECT_NE(dump.find("4: TextOut(0, 10, \"fi= 30 град\")"), std::string::npos) << dump;

    // Clear has to drop this logged op and still leave the pen it set.
    canvas.SetPenColor(colours::MedGray);
    canvas.Clear();
    EXPECT_TRUE(canvas.ops().empty());
    EXPECT_EQ(canvas.pen().color, colours::MedGray);
}

// Blue prints as 0xFF0000 because the blue byte is the highest of the three and red the lowest.
TEST(RecordingCanvas, DumpShowsColoursAsBgrHex)
{
    RecordingCanvas canvas;
    canvas.SetPenColor(colours::MedGray);
    canvas.FloodFill(7, 8, colours::Blue, FillMode::Border);
    EXPECT_EQ(canvas.Dump(),
              "0: PenColor(0xA4A0A0) pen(0xA4A0A0, 1, Solid)\n"
              "1: FloodFill(7, 8, 0xFF0000, Border) pen(0xA4A0A0, 1, Solid)\n");
}

TEST(NullCanvas, KeepsThePenAndIgnoresDrawing)
{
    NullCanvas canvas;
    // Calls go through the base class, as from drawing code that knows only Canvas. The extreme
    // coordinates must pass without effect on the pen.
    Canvas& base = canvas;
    base.SetPenColor(colours::Blue);
    base.SetPenWidth(2);
    base.SetPenStyle(PenStyle::Dash);
    base.MoveTo(INT64_MIN, INT64_MAX);
    base.LineTo(INT64_MAX, INT64_MIN);
    base.TextOut(0, 0, "x");
    EXPECT_EQ(base.pen(), (Pen{colours::Blue, 2, PenStyle::Dash}));
}

}  // namespace
}  // namespace lambrika
