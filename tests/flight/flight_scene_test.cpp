/*
 * Runs single ticks of the flight scene on a recording canvas and checks the drawing calls, their
 * rounded coordinates and the pen in force at each. A test builds a state from a wedge and a shock
 * angle, calls TickFlightScene, then picks polylines out of the recorded ops by their starting
 * point. The wedge apex lies at (200, 250) and the scene ends at column 600, so most expected
 * numbers are 400 columns times a tangent, with rows growing downwards. State and check boxes
 * carry over between ticks, which the tests of erasing and of the detached shock rely on.
 */
#include "flight/flight_scene.h"

#include "core/constants.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace lambrika {
namespace {

using Point = std::array<std::int64_t, 2>;

// Takes degrees and stores radians. Everything else keeps its default, so the shock is attached
// unless a test sets FlightDetached.
FlightState Scene(double wedgeDegrees, double shockDegrees)
{
    FlightState f;
    f.FlightWedgeAngle = RadiansDouble(wedgeDegrees);
    f.FlightShockAngle = RadiansDouble(shockDegrees);
    return f;
}

// Meaningful only for ops whose first two arguments are a point, such as MoveTo, LineTo and
// TextOut. Callers check the kind separately.
Point At(const CanvasOp& op) { return {op.args[0], op.args[1]}; }

// Index of the first op at or after `from` that is `kind` to (x, y).
std::optional<std::size_t> Find(const std::vector<CanvasOp>& ops, OpKind kind, Point p, std::size_t from = 0)
{
    for (std::size_t i = from; i < ops.size(); ++i)
        if (ops[i].kind == kind && At(ops[i]) == p)
            return i;
    return std::nullopt;
}

// The points of the polyline that starts with MoveTo(start): the LineTo ends
// that follow it up to the next op of another kind.
std::vector<Point> PolylineFrom(const std::vector<CanvasOp>& ops, Point start, std::size_t from = 0)
{
    std::vector<Point> points;
    const auto begin = Find(ops, OpKind::MoveTo, start, from);
    // A missing start gives an empty list, so a comparison with expected points fails instead of
    // reading past the ops.
    if (!begin)
        return points;
    // A pen change ends the polyline as well, since it is recorded as an op of its own.
    for (std::size_t i = *begin + 1; i < ops.size() && ops[i].kind == OpKind::LineTo; ++i)
        points.push_back(At(ops[i]));
    return points;
}

TEST(FlightScene, FirstTickErasesADottedWhiteRayAlongTheAxis)
{
    FlightState f = Scene(20, 40);
    FlightCheckBoxes boxes;
    RecordingCanvas canvas;
    TickFlightScene(f, boxes, canvas);
    const auto& ops = canvas.ops();
    // Stops the test before the fixed indexes below could run past the end.
    ASSERT_GT(ops.size(), 12u);
    const Pen erasing{colours::White, 1, PenStyle::Dot};
    // The erasing ray comes first in the tick, right after three other ops. A fresh state has a
    // previous angle of 0, so the ray is level.
    EXPECT_EQ(At(ops[3]), (Point{200, 250}));
    EXPECT_EQ(ops[3].kind, OpKind::MoveTo);
    EXPECT_EQ(At(ops[4]), (Point{600, 250}));
    EXPECT_EQ(ops[4].kind, OpKind::LineTo);
    EXPECT_EQ(ops[4].pen, erasing);
    // Its angle arc of radius 100 to 0 collapses onto (300, 250).
    EXPECT_EQ(PolylineFrom(ops, {300, 250}), std::vector<Point>(6, Point{300, 250}));
    // The current ray (angle 0, outside the field) runs there in white too,
    // and then the wedge redraws the axis in black.
    std::vector<Pen> axisPens;
    // Collected in drawing order, because the last line drawn over the axis decides its colour on
    // screen.
    for (const CanvasOp& op : ops)
        if (op.kind == OpKind::LineTo && At(op) == Point{600, 250})
            axisPens.push_back(op.pen);
    EXPECT_EQ(axisPens, (std::vector<Pen>{erasing, erasing, Pen{colours::Black, 1, PenStyle::Solid}})) << canvas.Dump();
}

TEST(FlightScene, PointerRayIsGreyInsideTheFieldAndErasedOnTheNextTick)
{
    // 400 tan 0.5 = 218.5 -> the ray ends at (600, 31); its arc ends at (288, 202).
    for (bool inField : {true, false}) {
        FlightState f = Scene(20, 40);
        f.PointerAngle = 0.5;
        f.PointerInField = inField;
        FlightCheckBoxes boxes;
        RecordingCanvas canvas;
        TickFlightScene(f, boxes, canvas);
        const auto& ops = canvas.ops();
        // The ray erased on this first tick is still the level one to (600, 250), so this end
        // point can only belong to the current ray.
        const auto ray = Find(ops, OpKind::LineTo, {600, 31});
        ASSERT_TRUE(ray) << canvas.Dump();
        EXPECT_EQ(ops[*ray].pen, (Pen{inField ? colours::MedGray : colours::White, 1, PenStyle::Dot}));
        // Searched from the ray onwards: the arc of the erased ray also starts at (300, 250) and
        // would be found first.
        const auto arc = PolylineFrom(ops, {300, 250}, *ray);
        ASSERT_EQ(arc.size(), 6u);
        EXPECT_EQ(arc.back(), (Point{288, 202}));
        // The tick stores the angle it has drawn, which tells the next tick what to erase.
        EXPECT_EQ(f.PrevPointerAngle, 0.5);

        // Emptying the record makes the indexes count from the start of the second tick.
        canvas.Clear();
        // With a new angle set, a white ray to (600, 31) can only come from the remembered one.
        f.PointerAngle = -0.5;
        TickFlightScene(f, boxes, canvas);
        ASSERT_GT(canvas.ops().size(), 4u);
        EXPECT_EQ(At(canvas.ops()[4]), (Point{600, 31}));
        EXPECT_EQ(canvas.ops()[4].pen, (Pen{colours::White, 1, PenStyle::Dot}));
        EXPECT_TRUE(Find(canvas.ops(), OpKind::LineTo, {600, 469}));  // mirrored below
    }
}

// Strokes sit at every tenth column from the apex up to 400. For 20 degrees i0 is 19, so they run
// from 20 to 400, which makes 39 on each face.
TEST(FlightScene, WedgeHatchingStartsAtTheFirstMultipleOfTenFromI0)
{
    struct Case {
        double degrees;
        std::int64_t firstI;
        std::size_t strokes;
    };
    // i0 = Round(400 / (degrees + 1)): 19, 200 and 4.
    const Case cases[] = {{20, 20, 39}, {1, 200, 21}, {88, 10, 40}};
    for (const Case& c : cases) {
        FlightState f = Scene(c.degrees, 40);
        FlightCheckBoxes boxes;
        RecordingCanvas canvas;
        TickFlightScene(f, boxes, canvas);
        const auto& ops = canvas.ops();
        // The hatching follows the wedge caption up to the next colour change.
        const auto caption =
            std::find_if(ops.begin(), ops.end(), [](const CanvasOp& op) { return op.kind == OpKind::TextOut; });
        // The wedge caption is the first text of the tick; without it there is no place to start
        // from.
        ASSERT_NE(caption, ops.end());
        std::vector<CanvasOp> strokes;
        for (auto it = caption + 1; it != ops.end() && it->kind != OpKind::PenColor; ++it)
            strokes.push_back(*it);
        // Each position gives four ops: a MoveTo and a LineTo for the lower face, then the same
        // for the upper one.
        ASSERT_EQ(strokes.size(), 4 * c.strokes) << c.degrees << "\n" << canvas.Dump();
        // The rows are rounded to the nearest integer, with exact halves going to the even one in
        // the default rounding mode.
        const double slope = std::tan(RadiansDouble(c.degrees));
        const auto yl = static_cast<std::int64_t>(std::nearbyint(250 + c.firstI * slope));
        const auto yu = static_cast<std::int64_t>(std::nearbyint(250 - c.firstI * slope));
        const std::int64_t x = 200 + c.firstI;
        // Each stroke goes 4 columns right and 8 rows towards the axis, so the lower one rises and
        // the upper one falls.
        EXPECT_EQ(At(strokes[0]), (Point{x, yl})) << c.degrees;
        EXPECT_EQ(At(strokes[1]), (Point{x + 4, yl - 8})) << c.degrees;
        EXPECT_EQ(At(strokes[2]), (Point{x, yu})) << c.degrees;
        EXPECT_EQ(At(strokes[3]), (Point{x + 4, yu + 8})) << c.degrees;
        EXPECT_EQ(strokes.back().pen, (Pen{colours::Black, 2, PenStyle::Solid}));
        // The fourth op from the end is the MoveTo of the last lower stroke, at 200 + 400.
        EXPECT_EQ(At(strokes[strokes.size() - 4])[0], 600);
    }
}

TEST(FlightScene, TwentyDegreeWedgeHatchingByHand)
{
    // tan 20° · 20 = 7.28: rows 257 and 243.
    FlightState f = Scene(20, 40);
    FlightCheckBoxes boxes;
    RecordingCanvas canvas;
    TickFlightScene(f, boxes, canvas);
    EXPECT_EQ(PolylineFrom(canvas.ops(), {220, 257}), (std::vector<Point>{{224, 249}}));
    EXPECT_EQ(PolylineFrom(canvas.ops(), {220, 243}), (std::vector<Point>{{224, 251}}));
    // Position 10 would start at row 250 + 3.64, rounded to 254, but it lies below i0 = 19 and
    // gets no stroke.
    EXPECT_FALSE(Find(canvas.ops(), OpKind::MoveTo, {210, 254}));
}

// Switching an element off changes its colour and not its geometry: drawing the same lines in
// white wipes what an earlier tick left.
TEST(FlightScene, SwitchedOffElementsAreDrawnWhiteButTheShockCaptionStays)
{
    struct Case {
        bool shock, streamlines;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}, Case{true, false}}) {
        FlightState f = Scene(20, 40);
        FlightCheckBoxes boxes{c.shock, c.streamlines, false};
        RecordingCanvas canvas;
        TickFlightScene(f, boxes, canvas);
        const auto& ops = canvas.ops();

        // Upper streamline at row 80: 170 / tan 40° = 202.6 -> bend at 403,
        // end 80 - 197.4 · tan 20° = 8.15 -> 8. Lower one at 260: 211.9 and 401.25.
        EXPECT_EQ(PolylineFrom(ops, {0, 80}), (std::vector<Point>{{403, 80}, {600, 8}}));
        EXPECT_EQ(PolylineFrom(ops, {0, 260}), (std::vector<Point>{{212, 260}, {600, 401}}));
        const Colour streamColour = c.streamlines ? colours::Blue : colours::White;
        // The rows lie 170, 90 and 10 pixels from the axis on either side. Two ops after the
        // MoveTo is the deflected part behind the bend.
        for (std::int64_t y0 : {80, 160, 240, 260, 340, 420}) {
            const auto line = Find(ops, OpKind::MoveTo, {0, y0});
            ASSERT_TRUE(line) << y0;
            EXPECT_EQ(ops[*line + 2].pen, (Pen{streamColour, 1, PenStyle::Solid})) << y0;
        }

        // Shock: 400 tan 40° = 335.6 -> rows -86 and 586.
        const Colour shockColour = c.shock ? colours::Red : colours::White;
        // The front is a closed triangle that starts two columns ahead of the apex. Its ends lie
        // outside the window, and the recording keeps them unclipped.
        EXPECT_EQ(PolylineFrom(ops, {198, 250}), (std::vector<Point>{{600, -86}, {600, 586}, {198, 250}}));
        const auto shock = Find(ops, OpKind::MoveTo, {198, 250});
        ASSERT_TRUE(shock);
        EXPECT_EQ(ops[*shock + 1].pen, (Pen{shockColour, 1, PenStyle::Solid}));
        const auto arc = PolylineFrom(ops, {500, 250});
        ASSERT_EQ(arc.size(), 6u);
        // 300 at 40°: (429.8, 57.2).
        EXPECT_EQ(arc.back(), (Point{430, 57}));

        // Captions: wedge at (404.6, 193.9), shock at (478.1, 115.4).
        const auto texts = canvas.OfKind(OpKind::TextOut);
        // Two texts are expected in every case, including the one where the shock itself is white.
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, "20 град");
        EXPECT_EQ(At(texts[0]), (Point{405, 194}));
        EXPECT_EQ(texts[1].text, "fi= 40 град");
        EXPECT_EQ(At(texts[1]), (Point{478, 115}));

        // An attached shock leaves the box enabled and its check mark as it was.
        EXPECT_TRUE(boxes.StreamlinesEnabled);
        EXPECT_EQ(boxes.StreamlinesChecked, c.streamlines);
    }
}

// Three ticks share one state and one set of boxes, because the effect of a detached shock on the
// streamlines shows only on the following tick.
TEST(FlightScene, DetachedShockClearsAndDisablesTheStreamlineBox)
{
    FlightState f = Scene(30, 56.2);
    f.FlightDetached = true;
    f.FlightBowRadius = 21;
    f.FlightBowEndX = 17;
    f.FlightBowEndY = 12;
    FlightCheckBoxes boxes{true, true, true};
    RecordingCanvas canvas;
    TickFlightScene(f, boxes, canvas);
    // Still blue on this tick: the box is cleared after the streamlines.
    auto line = Find(canvas.ops(), OpKind::MoveTo, {0, 80});
    ASSERT_TRUE(line);
    EXPECT_EQ(canvas.ops()[*line + 1].pen.color, colours::Blue);
    EXPECT_FALSE(boxes.StreamlinesChecked);
    EXPECT_FALSE(boxes.StreamlinesEnabled);
    // A detached shock has no angle caption, whereas an attached one keeps it even when switched
    // off.
    for (const std::string& text : canvas.Texts())
        EXPECT_EQ(text.find("fi="), std::string::npos) << text;

    // The box cleared by the first tick is read by this one, which therefore paints the
    // streamlines white.
    canvas.Clear();
    TickFlightScene(f, boxes, canvas);
    line = Find(canvas.ops(), OpKind::MoveTo, {0, 80});
    ASSERT_TRUE(line);
    EXPECT_EQ(canvas.ops()[*line + 1].pen.color, colours::White);

    // Back to an attached shock: enabled again, still unchecked.
    f.FlightDetached = false;
    // Attaching the shock again does not bring back the check mark that was cleared.
    TickFlightScene(f, boxes, canvas);
    EXPECT_TRUE(boxes.StreamlinesEnabled);
    EXPECT_FALSE(boxes.StreamlinesChecked);
}

TEST(FlightScene, BowChordsRunUntilTheArcAnglePlusBetaPassesHalfPi)
{
    struct Case {
        double beta;
        std::size_t chords;
    };
    // 0.1 + 1.5 > π/2: one chord; 0.6 + 0.981 > π/2 after six; β = 0 needs
    // 16 (1.6); β = π/2 still draws one.
    const Case cases[] = {{1.5, 1}, {0.981, 6}, {0.0, 16}, {kPiDouble / 2, 1}};
    for (const Case& c : cases) {
        FlightState f = Scene(30, 0);
        // Set directly because the cases are in radians, while Scene would convert from degrees.
        f.FlightShockAngle = c.beta;
        f.FlightDetached = true;
        f.FlightBowRadius = 21;
        f.FlightBowEndX = 20;
        f.FlightBowEndY = 2;
        FlightCheckBoxes boxes{true, false, true};
        RecordingCanvas canvas;
        TickFlightScene(f, boxes, canvas);
        // Both halves of the bow start at the nose, 21 columns ahead of the apex: 200 - 21 = 179.
        // The upper one is drawn first, so the lower one is found by searching past its MoveTo.
        const auto upper = PolylineFrom(canvas.ops(), {179, 250});
        const auto nose = Find(canvas.ops(), OpKind::MoveTo, {179, 250});
        ASSERT_TRUE(nose);
        const auto lower = PolylineFrom(canvas.ops(), {179, 250}, *nose + 1);
        // One more point than there are chords: the last LineTo is the straight branch out to
        // column 600.
        ASSERT_EQ(upper.size(), c.chords + 1) << c.beta << "\n" << canvas.Dump();
        ASSERT_EQ(lower.size(), c.chords + 1) << c.beta;
        // 21 at 0.1 rad: (179.1, 250 -+ 2.1).
        EXPECT_EQ(upper.front(), (Point{179, 248}));
        EXPECT_EQ(lower.front(), (Point{179, 252}));
        EXPECT_EQ(canvas.ops()[*nose + 1].pen, (Pen{colours::Red, 2, PenStyle::Solid}));
        // The angle reached stays in the state after the tick. The tolerance is there because 0.1
        // has no exact binary form.
        EXPECT_NEAR(f.ArcAngle, 0.1 * static_cast<double>(c.chords), 1e-9);
    }
}

TEST(FlightScene, BowBranchesRunWithSlopeTanBetaFromTheBowEnd)
{
    // tan 1.5 · (20 + 400) = 5922.6: rows 250 - 5922.6 - 2 and 250 + 5922.6 + 2.
    FlightState f = Scene(30, 0);
    f.FlightShockAngle = 1.5;
    f.FlightDetached = true;
    f.FlightBowRadius = 21;
    f.FlightBowEndX = 20;
    f.FlightBowEndY = 2;
    FlightCheckBoxes boxes;
    RecordingCanvas canvas;
    TickFlightScene(f, boxes, canvas);
    const auto nose = Find(canvas.ops(), OpKind::MoveTo, {179, 250});
    ASSERT_TRUE(nose);
    // The branch leaves from the last chord point, (179, 248), although its end row is worked out
    // from the bow end. A single chord is drawn, since 0.1 + 1.5 already passes π/2.
    EXPECT_EQ(PolylineFrom(canvas.ops(), {179, 250}), (std::vector<Point>{{179, 248}, {600, -5675}}));
    EXPECT_EQ(PolylineFrom(canvas.ops(), {179, 250}, *nose + 1), (std::vector<Point>{{179, 252}, {600, 6175}}));
    // With default boxes the bow is switched off, so it is white but keeps its width of 2 and its
    // full shape.
    EXPECT_EQ(canvas.ops()[*nose + 1].pen, (Pen{colours::White, 2, PenStyle::Solid}));
}

// Without a wedge the black axis is missing too, as it is drawn together with the wedge. The shock
// caption remains the only text.
TEST(FlightScene, NoWedgeAtZeroDegrees)
{
    FlightState f = Scene(0, 40);
    FlightCheckBoxes boxes;
    RecordingCanvas canvas;
    TickFlightScene(f, boxes, canvas);
    for (const CanvasOp& op : canvas.ops()) {
        if (op.kind == OpKind::LineTo) {
            EXPECT_NE(op.pen.color, colours::Black) << op;
        }
    }
    EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"fi= 40 град"}));
}

TEST(FlightScene, ElementsWithoutFiniteCoordinatesAreSkipped)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    {
        // β = 0: the streamlines divide by tan β = 0; the shock lies on the axis.
        FlightState f = Scene(20, 0);
        FlightCheckBoxes boxes{true, true, true};
        RecordingCanvas canvas;
        EXPECT_NO_THROW(TickFlightScene(f, boxes, canvas));
        EXPECT_FALSE(Find(canvas.ops(), OpKind::MoveTo, {0, 80}));
        // Both ends of the front fall on the same axis point, yet all three lines are still drawn.
        EXPECT_EQ(PolylineFrom(canvas.ops(), {198, 250}), (std::vector<Point>{{600, 250}, {600, 250}, {198, 250}}));
        EXPECT_EQ(canvas.Texts().back(), "fi= 0 град");
    }
    {
        // θ = 90°: tan θ = 1.6e16 still fits, so the faces are drawn.
        FlightState f = Scene(90, 40);
        FlightCheckBoxes boxes{true, true, true};
        RecordingCanvas canvas;
        EXPECT_NO_THROW(TickFlightScene(f, boxes, canvas));
        // Lines of pen width 3 are counted as the two wedge faces.
        std::size_t faces = 0;
        for (const CanvasOp& op : canvas.ops())
            faces += op.kind == OpKind::LineTo && op.pen.width == 3;
        EXPECT_EQ(faces, 2u);
        EXPECT_EQ(canvas.Texts().front(), "90 град");
    }
    {
        // NaN shock angle, attached and detached: no shock, no caption, no bow.
        for (bool detached : {false, true}) {
            FlightState f = Scene(20, 0);
            f.FlightShockAngle = kNaN;
            f.FlightDetached = detached;
            f.FlightBowRadius = 21;
            // The shock box is checked, so a drawn shock or bow would be red, and finding no red
            // line means it was left out and not merely painted white.
            FlightCheckBoxes boxes{true, true, true};
            RecordingCanvas canvas;
            EXPECT_NO_THROW(TickFlightScene(f, boxes, canvas));
            // Only the parts that depend on the shock angle drop out; the wedge keeps its caption.
            EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"20 град"}));
            for (const CanvasOp& op : canvas.ops()) {
                if (op.kind == OpKind::LineTo) {
                    EXPECT_NE(op.pen.color, colours::Red) << op;
                }
            }
        }
    }
}

}  // namespace
}  // namespace lambrika
