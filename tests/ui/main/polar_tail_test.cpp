// A free-stream speed far below the speed of sound gives a dashed polar tail
// of millions of samples far right of the picture: it is jumped over, and
// the pen still ends on the polar's last sample.
#include "core/errors.h"
#include "core/numbers.h"
#include "ui/canvas/recording_canvas.h"
#include "ui/main/hodograph.h"
#include "tests/support/recorded_view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lambrika {
namespace {

using test_support::RecordedView;

TEST(PolarTail, FarTailIsJumpedToItsLastSample)
{
    FlowSolution flow;
    flow.SoundSpeed = 10000.0;
    flow.Gamma = 1.4;
    RecordingCanvas canvas;
    RecordedView labels;
    SolveTrace trace;
    RunApplySequence(flow, ApplyInputs{0, 1, ","}, canvas, labels, trace);
    ASSERT_EQ(trace.PolarEndX, 1000001);

    std::size_t dashed = 0;
    const CanvasOp* last = nullptr;
    const std::vector<CanvasOp> lines = canvas.OfKind(OpKind::LineTo);
    for (const CanvasOp& op : lines)
        if (op.pen.color == colours::Green && op.pen.style == PenStyle::Dash) {
            ++dashed;
            last = &op;
        }
    EXPECT_LT(dashed, 2u * 10000u) << "not one LineTo per sample";
    ASSERT_NE(last, nullptr);

    // The last sample of the lower half, from the polar's own formula.
    const long double K = 2.0L / (1.4L + 1.0L);
    const long double c = 10000.0L * 10000.0L / 1.0L;
    long double t = 1.0L - 1000001.0L;
    const long double p = std::sqrt(std::fabs(((t * t) * ((1.0L - c) * K - t)) / (K * c + t)));
    EXPECT_EQ(last->args[0], Round(1000001.0L * 330.0L + 200.0L));
    EXPECT_EQ(last->args[1], -Round(p * 330.0L) + 220);
}

}  // namespace
}  // namespace lambrika
