// The record of the diagram's last drawing: drawing it again must give the
// very calls, under the same pens, that made the picture the bitmap holds,
// also when runs stopped with an error before or while drawing.
#include "diagram/diagram_record.h"

#include "core/errors.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace lambrika {
namespace {

// The calls that put something on the picture, each with its pen.
std::vector<CanvasOp> Drawing(const RecordingCanvas& canvas)
{
    std::vector<CanvasOp> ops;
    for (const CanvasOp& op : canvas.ops())
        if (op.kind != OpKind::PenColor && op.kind != OpKind::PenWidth && op.kind != OpKind::PenStyle)
            ops.push_back(op);
    return ops;
}

struct Problem {
    double a, gamma;
    std::int32_t v1, chi;
    bool stops;  // with a floating-point error
};

// Runs one Apply through the record on `canvas`; returns whether it stopped.
bool Apply(DiagramRecord& record, const Problem& p, Canvas& canvas, FlowSolution& flow)
{
    flow.SoundSpeed = p.a;
    flow.Gamma = p.gamma;
    ApplyResult result;
    SolveTrace trace;
    try {
        record.Run(flow, ApplyInputs{p.chi, p.v1}, canvas, result, trace);
    } catch (const FloatError&) {
        return true;
    }
    return false;
}

TEST(DiagramRecord, RedrawMakesTheLastRunsDrawingCalls)
{
    const Problem problems[] = {
        {340, 1.4, 680, 20, false},      // attached shock
        {340, 1.4, 680, 30, false},      // bow
        {340, 1.4, 680, 0, false},       // flat plate
        {340, 1.4, 1000000, 90, false},  // coordinates near 1e16
        {340, 0.8, 680, 20, true},       // stops after the picture, at the limiting angle
        {1e20, 1.4, 680, 20, true},      // stops after the axes, at the end of the polar
    };
    // One record and one canvas through all runs, as in the window.
    DiagramRecord record;
    RecordingCanvas canvas;
    FlowSolution flow;
    for (const Problem& p : problems) {
        SCOPED_TRACE(testing::Message() << "a=" << p.a << " gamma=" << p.gamma << " V1=" << p.v1 << " chi=" << p.chi);
        canvas.Clear();
        ASSERT_EQ(Apply(record, p, canvas, flow), p.stops);
        const std::vector<CanvasOp> drawn = Drawing(canvas);
        ASSERT_FALSE(drawn.empty());
        RecordingCanvas again;
        record.Redraw(again);
        EXPECT_EQ(Drawing(again), drawn) << again.Dump();
    }
}

// A run that stops before its first drawing call leaves the bitmap as the
// run before drew it, and so the record.
TEST(DiagramRecord, RunStoppedBeforeDrawingKeepsThePictureBefore)
{
    DiagramRecord record;
    RecordingCanvas canvas;
    FlowSolution flow;
    RecordingCanvas nothing;
    record.Redraw(nothing);
    EXPECT_TRUE(nothing.ops().empty()) << "no run yet";

    ASSERT_FALSE(Apply(record, {340, 1.4, 680, 20, false}, canvas, flow));
    const std::vector<CanvasOp> picture = Drawing(canvas);
    for (int k = 0; k < 2; ++k) {
        canvas.Clear();
        EXPECT_TRUE(Apply(record, {0, 1.4, 680, 30, true}, canvas, flow)) << "the Mach number divides by zero";
        EXPECT_TRUE(Drawing(canvas).empty());
    }
    RecordingCanvas again;
    record.Redraw(again);
    EXPECT_EQ(Drawing(again), picture);
}

// A run sets only the pen settings it needs: what the canvas had before
// shows in its lines and belongs to the record.
TEST(DiagramRecord, PenTheRunStartedWithIsPartOfTheRecord)
{
    DiagramRecord record;
    RecordingCanvas canvas;
    canvas.SetPenStyle(PenStyle::Dash);
    FlowSolution flow;
    ASSERT_FALSE(Apply(record, {340, 1.4, 680, 20, false}, canvas, flow));
    const std::vector<CanvasOp> drawn = Drawing(canvas);
    ASSERT_GT(drawn.size(), 1u);
    ASSERT_EQ(drawn[1].kind, OpKind::MoveTo);
    EXPECT_EQ(drawn[2].pen.style, PenStyle::Dash) << "the axes take the style left on the canvas";

    RecordingCanvas again;  // a fresh canvas has a solid pen
    record.Redraw(again);
    EXPECT_EQ(Drawing(again), drawn);
}

}  // namespace
}  // namespace lambrika
