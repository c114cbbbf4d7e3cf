// A free-stream speed far below the speed of sound gives a dashed polar tail
// of millions of samples far right of the picture: it is jumped over, and
// the pen still ends on the polar's last sample.
#include "core/errors.h"
#include "core/numbers.h"
#include "tests/support/recording_canvas.h"
#include "diagram/apply_run.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lambrika {
namespace {

TEST(PolarTail, FarTailIsJumpedToItsLastSample)
{
    FlowSolution flow;
    flow.SoundSpeed = 10000.0;
    flow.Gamma = 1.4;
    RecordingCanvas canvas;
    ApplyResult result;
    SolveTrace trace;
    RunApplySequence(flow, ApplyInputs{0, 1}, canvas, result, trace);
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

// Counts the lines drawn, and where the pen ends.
struct CountingCanvas : Canvas {
    std::int64_t lines = 0;
    std::int64_t x = 0, y = 0;
    void MoveTo(std::int64_t nx, std::int64_t ny) override { x = nx, y = ny; }
    void LineTo(std::int64_t nx, std::int64_t ny) override
    {
        ++lines;
        x = nx, y = ny;
    }
    void Ellipse(std::int64_t, std::int64_t, std::int64_t, std::int64_t) override {}
    void TextOut(std::int64_t, std::int64_t, std::string_view) override {}
    void SetPixel(std::int64_t, std::int64_t, Colour) override {}
    void FloodFill(std::int64_t, std::int64_t, Colour, FillMode) override {}
};

// A speed of sound thousands of times V1 (a typed into the settings, up to
// 2^31 - 1) puts tens of millions of samples right of the picture; the
// tail is jumped from just past the picture's right edge, not millions of
// pixels further on, so one Apply stays a few hundred thousand lines at most.
TEST(PolarTail, TailsOfHugeSpeedsOfSoundAreJumpedJustPastThePicture)
{
    const struct {
        double a;
        std::int32_t v1;
    } cases[] = {{1e9, 5000}, {1e7, 365}, {2147483647.0, 8200}, {2147483647.0, 300000}, {1e8, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "a " << c.a << ", V1 " << c.v1);
        FlowSolution flow;
        flow.SoundSpeed = c.a;
        flow.Gamma = 1.4;
        CountingCanvas canvas;
        ApplyResult result;
        SolveTrace trace;
        RunApplySequence(flow, ApplyInputs{0, c.v1}, canvas, result, trace);
        ASSERT_TRUE(trace.PolarEndX.has_value());
        ASSERT_GT(*trace.PolarEndX, 3 * c.v1) << "a long tail";
        EXPECT_LT(canvas.lines, 2'000'000);
    }
}

}  // namespace
}  // namespace lambrika
