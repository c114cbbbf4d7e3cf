// The Apply sequence recorded on a canvas: the coordinates, pens and order
// of the diagram for an attached shock, a bow and a flat plate.
#include "core/errors.h"
#include "diagram/null_canvas.h"
#include "tests/support/recording_canvas.h"
#include "diagram/apply_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace lambrika {
namespace {

// One run with all it read and wrote, kept together so that a test can look at the picture and the
// results after the call.
struct DrawnRun {
    FlowSolution flow;
    RecordingCanvas canvas;
    ApplyResult result;
    SolveTrace trace;
    std::vector<CanvasOp> drawing;  // the ops without the pen changes
};

// Only for runs expected to finish: an exception from the sequence passes through and the DrawnRun
// is lost with it. The default v1 of 680 over the sound speed of 340 gives Mach 2.
std::unique_ptr<DrawnRun> Apply(std::int32_t chi, std::int32_t v1 = 680)
{
    auto run = std::make_unique<DrawnRun>();
    run->flow.SoundSpeed = 340.0;
    run->flow.Gamma = 1.4;
    RunApplySequence(run->flow, ApplyInputs{chi, v1}, run->canvas, run->result, run->trace);
    // Each op carries the pen in force when it was made, so the pen changes can be dropped here
    // and colours, widths and styles still be checked. Without them, drawing calls that follow
    // each other are neighbours in the list.
    for (const CanvasOp& op : run->canvas.ops())
        if (op.kind != OpKind::PenColor && op.kind != OpKind::PenWidth && op.kind != OpKind::PenStyle)
            run->drawing.push_back(op);
    return run;
}

// A step of an expected run of ops: kind, x, y and, for text, the text.
struct Step {
    OpKind kind;
    std::int64_t x, y;
    // Left empty, it accepts whatever text the op has.
    std::string text = {};
};

// Compares the first two arguments only; pen, colour and fill mode are left to separate checks.
bool Matches(const CanvasOp& op, const Step& s)
{
    return op.kind == s.kind && op.args[0] == s.x && op.args[1] == s.y && (s.text.empty() || op.text == s.text);
}

// Index of the first place where the steps occur consecutively, or -1.
long FindRun(const std::vector<CanvasOp>& ops, const std::vector<Step>& steps, std::size_t from = 0)
{
    // Adding on the left, rather than subtracting the sizes, keeps the unsigned arithmetic from
    // wrapping when there are more steps than ops; the loop then does not run and the answer is
    // -1.
    for (std::size_t k = from; k + steps.size() <= ops.size(); ++k) {
        bool all = true;
        for (std::size_t j = 0; j < steps.size() && all; ++j)
            all = Matches(ops[k + j], steps[j]);
        if (all)
            return static_cast<long>(k);
    }
    // Callers must rule out -1 with an ASSERT before they index with the result.
    return -1;
}

long FindText(const std::vector<CanvasOp>& ops, const std::string& text)
{
    for (std::size_t k = 0; k < ops.size(); ++k)
        if (ops[k].kind == OpKind::TextOut && ops[k].text == text)
            return static_cast<long>(k);
    return -1;
}

constexpr auto M = OpKind::MoveTo;
constexpr auto L = OpKind::LineTo;
constexpr auto T = OpKind::TextOut;

TEST(ApplyDrawing, DefaultProblem)
{
    const auto run = Apply(20);
    const auto& ops = run->drawing;
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].kind, OpKind::FloodFill);
    EXPECT_EQ(ops[0].args[0], 100);
    EXPECT_EQ(ops[0].colour, colours::MedGray);
    EXPECT_EQ(ops[0].mode, FillMode::Border);

    // Axes, then each polar pass: MoveTo(323, 220) and 477 green segments,
    // the last 50 dashed, the first sample 9 pixels off the axis.
    const long axes = FindRun(ops, {{M, 50, 220},
                                    {L, 600, 220},
                                    {L, 595, 225},
                                    {L, 595, 215},
                                    {L, 600, 220},
                                    {M, 200, 440},
                                    {L, 200, 10},
                                    {L, 205, 15},
                                    {L, 195, 15},
                                    {L, 200, 10}});
    // Index 1 puts the axes straight after the fill. Their ten ops take places 1 to 10, so the
    // first polar pass starts at 11.
    ASSERT_EQ(axes, 1) << run->canvas.Dump();
    std::size_t k = 11;
    // Pixel y grows downwards: the first pass goes below the axis, to y = 229, and the second
    // above it, to y = 211.
    for (int s : {1, -1}) {
        ASSERT_TRUE(Matches(ops[k], {M, 323, 220})) << ops[k];
        EXPECT_EQ(ops[k + 1].args[1], 220 + 9 * s);
        for (int seg = 1; seg <= 477; ++seg) {
            const CanvasOp& op = ops[k + seg];
            ASSERT_EQ(op.kind, L);
            EXPECT_EQ(op.pen.color, colours::Green);
            EXPECT_EQ(op.pen.width, 1);
            // Segments 428 to 477 are the 50 dashed ones.
            EXPECT_EQ(op.pen.style, seg > 427 ? PenStyle::Dash : PenStyle::Solid) << seg;
        }
        // One MoveTo and 477 LineTo make 478 ops, so after both passes k = 11 + 2 * 478 = 967.
        k += 478;
    }

    // The wedge rays, 3 pixels wide and blue, then the hatching from i = 20.
    ASSERT_TRUE(Matches(ops[k], {M, 200, 220}));
    // The ray spans 330 pixels in x, and 330 * tan 20° is about 120, hence y = 220 + 120; the
    // other ray ends at 220 - 120 = 100.
    ASSERT_TRUE(Matches(ops[k + 1], {L, 530, 340}));
    EXPECT_EQ(ops[k + 1].pen.width, 3);
    EXPECT_EQ(ops[k + 1].pen.color, colours::Blue);
    ASSERT_TRUE(Matches(ops[k + 3], {L, 530, 100}));
    ASSERT_EQ(ops[k + 4].args[0], 220) << "first hatching stroke at i = 20";
    EXPECT_EQ(ops[k + 4].pen.width, 2);
    std::size_t strokes = 0;
    // A stroke is a MoveTo and a LineTo, so the index moves by two. The angle's arc also opens
    // with a MoveTo, and its start (400, 220) has to be named to end the count there.
    for (std::size_t j = k + 4; ops[j].kind == M && !Matches(ops[j], {M, 400, 220}); j += 2)
        ++strokes;
    EXPECT_EQ(strokes, 64u);

    // The wedge angle's arc has radius 200 about the nose (200, 220). Its end is 200 * cos 20° =
    // 188 to the right and 200 * sin 20° = 68 up, which gives (388, 152).
    EXPECT_GE(FindRun(ops, {{M, 400, 220},
                            {L, 400, 208},
                            {L, 399, 197},
                            {L, 397, 185},
                            {L, 395, 174},
                            {L, 392, 163},
                            {L, 388, 152},
                            {T, 405, 164, "20 град"}}),
              0);

    // The shock lines rise 526 pixels over 400, an angle of about 53°, as the label says; their
    // ends are 220 + 526 = 746 and 220 - 526 = -306. The line from (530, 220) to (200, -31) has
    // slope 251 / 330, the inverse of 526 / 400, so it meets the upper shock line at a right
    // angle. At x = 423 it is 81 pixels above the axis, as far as the red pixel at y = 301 is
    // below. Ends outside the picture are recorded unclipped.
    const long solution = FindRun(ops, {{OpKind::SetPixel, 423, 301},
                                        {M, 530, 220},
                                        {L, 200, -31},
                                        {M, 200, 220},
                                        {L, 600, 746},
                                        {M, 200, 220},
                                        {L, 600, -306},
                                        {T, 316, 41, "D"},
                                        {T, 423, 119, "C"},
                                        {M, 300, 220},
                                        {L, 295, 190},
                                        {L, 282, 162},
                                        {L, 261, 140},
                                        {T, 292, 152, "53 град"}});
    ASSERT_GE(solution, 0) << run->canvas.Dump();
    EXPECT_EQ(ops[solution].colour, colours::Red);
    EXPECT_EQ(ops[solution + 2].pen.width, 1);
    EXPECT_EQ(ops[solution + 4].pen.width, 2);
    EXPECT_EQ(ops[solution + 4].pen.color, colours::Red);

    // These eleven ops must come last, so a drawing call added after the arrow fails the size
    // check below.
    const long texts = FindRun(ops, {{T, 185, 225, "O"},
                                     {T, 180, 20, "Vy"},
                                     {T, 580, 230, "Vx"},
                                     {T, 540, 230, "B"},
                                     {T, 313, 225, "A"},
                                     {M, 50, 220},
                                     {L, 150, 220},
                                     {L, 147, 217},
                                     {L, 147, 223},
                                     {L, 150, 220},
                                     {T, 140, 200, "V1"}});
    ASSERT_GT(texts, solution);
    EXPECT_EQ(ops[texts + 6].pen.width, 2) << "the free-stream arrow keeps the shock lines' width";
    EXPECT_EQ(ops[texts + 6].pen.color, colours::Black);
    EXPECT_EQ(static_cast<std::size_t>(texts + 11), ops.size()) << "nothing after the arrow";
}

// At Mach 2 an attached shock can turn the flow by about 23° at most, so a wedge of 30° has a
// detached one.
TEST(ApplyDrawing, DetachedBow)
{
    const auto run = Apply(30);
    const auto& ops = run->drawing;
    EXPECT_EQ(run->canvas.Count(OpKind::SetPixel), 0u);
    for (const char* text : {"C", "D"})
        EXPECT_EQ(FindText(ops, text), -1) << text;
    // The axes also begin with MoveTo(50, 220); the LineTo to x = 150 is what tells the arrow from
    // them.
    const long arrow = FindRun(ops, {{M, 50, 220}, {L, 150, 220}});
    ASSERT_GE(arrow, 0);
    // The attached case has width 2 here, left by its shock lines; with none drawn, the arrow has
    // width 3.
    EXPECT_EQ(ops[arrow + 1].pen.width, 3);

    // The bow starts on the axis 21 pixels ahead of the nose at x = 200, and its last segment runs
    // straight to x = 600.
    const long upper = FindRun(ops, {{M, 179, 220},
                                     {L, 179, 218},
                                     {L, 179, 216},
                                     {L, 180, 214},
                                     {L, 181, 212},
                                     {L, 182, 210},
                                     {L, 183, 208},
                                     {L, 600, -415}});
    ASSERT_GT(upper, arrow) << run->canvas.Dump();
    EXPECT_EQ(ops[upper + 1].pen.color, colours::Red);
    EXPECT_EQ(ops[upper + 1].pen.width, 3);
    // The upper half mirrored about y = 220: 218 becomes 222, and -415, which is 635 above the
    // axis, becomes 855.
    const long lower = FindRun(ops, {{M, 179, 220},
                                     {L, 179, 222},
                                     {L, 179, 224},
                                     {L, 180, 226},
                                     {L, 181, 228},
                                     {L, 182, 230},
                                     {L, 183, 232},
                                     {L, 600, 855}});
    // The upper half has eight ops, so nothing is drawn between the halves, and the next check
    // lets nothing follow the lower one.
    EXPECT_EQ(lower, upper + 8);
    EXPECT_EQ(static_cast<std::size_t>(lower + 8), ops.size());
    EXPECT_TRUE(run->result.Detached) << "the ratios' pictures are hidden";
}

TEST(ApplyDrawing, FlatPlateDrawsNoWedgeNoSolution)
{
    const auto run = Apply(0);
    EXPECT_EQ(run->canvas.Count(OpKind::SetPixel), 0u);
    // The whole list is compared in order, so a label for the wedge or shock angle, or a C or D,
    // would fail it.
    EXPECT_EQ(run->canvas.Texts(), (std::vector<std::string>{"O", "Vy", "Vx", "B", "A", "V1"}));
    for (const CanvasOp& op : run->canvas.ops())
        EXPECT_NE(op.pen.color, colours::Blue) << op;
}

// A run does not put the pen back. The red, 3 pixel pen of the bow is what another run on the same
// canvas would start with.
TEST(ApplyDrawing, PenSettingsCarryOverBetweenRuns)
{
    const auto run = Apply(30);
    EXPECT_EQ(run->canvas.pen().color, colours::Red);
    EXPECT_EQ(run->canvas.pen().width, 3);
}

TEST(ApplyDrawing, ExtremeAnglesAndSpeedsComplete)
{
    for (auto [chi, v1] : {std::pair{90, 680}, {180, 680}, {179, 5000}, {20, 1000000}}) {
        SCOPED_TRACE(testing::Message() << chi << " " << v1);
        // Made anew for each problem, so no result of an earlier one can satisfy the checks.
        FlowSolution flow;
        flow.SoundSpeed = 340.0;
        flow.Gamma = 1.4;
        NullCanvas canvas;
        ApplyResult result;
        SolveTrace trace;
        EXPECT_NO_THROW(RunApplySequence(flow, ApplyInputs{chi, v1}, canvas, result, trace));
        // The limiting angle comes after the picture, as the next test shows, so a value here
        // means the run got past the drawing.
        EXPECT_TRUE(result.Rounded.MaxWedgeAngleDegrees);
    }
}

TEST(ApplyDrawing, FailedRunKeepsWhatWasDrawn)
{
    // Built here and not by Apply(), because the run must outlive the exception for its canvas and
    // results to be examined.
    auto run = std::make_unique<DrawnRun>();
    run->flow.SoundSpeed = 340.0;
    run->flow.Gamma = 0.8;
    EXPECT_THROW(RunApplySequence(run->flow, ApplyInputs{20, 680}, run->canvas, run->result, run->trace), FloatError);
    EXPECT_EQ(run->canvas.Texts().back(), "V1") << "the diagram is complete before the limiting angle fails";
    // Results are filled in as the run goes: those set before the error stay, and the one that
    // failed has no value.
    EXPECT_TRUE(run->result.Gamma);
    EXPECT_FALSE(run->result.MaxWedgeAngleDegrees);
}

}  // namespace
}  // namespace lambrika
