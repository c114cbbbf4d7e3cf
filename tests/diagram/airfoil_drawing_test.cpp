// The airfoil drawings on the recording canvas: the nose shocks drawn at
// their angles, each face's state marked on the curve that leads to it in
// the hodograph, vacuum and detachment drawn, nothing outside its box, and
// the curves named to a canvas that draws them smooth.
#include "diagram/airfoil_body.h"
#include "diagram/airfoil_hodograph.h"
#include "diagram/airfoil_picture.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace lambrika {
namespace {

// Draws the body and hodograph of a diamond airfoil on canvases that log their calls, then checks
// the log against geometry worked out anew from the solver's answer. A test solves a case with
// View, passes it to a drawing function, rebuilds the lines with Segments and measures them
// against expected pixels, angles or texts. Each run draws on a new canvas, so no state passes
// between tests. SmoothCurveCanvas forwards its calls to a RecordingCanvas of its own, which lets
// its log be compared with that of a plain one.
struct Segment {
    double x0, y0, x1, y1;
    Pen pen;
};

// The segments drawn, each from the MoveTo or LineTo before it.
std::vector<Segment> Segments(const RecordingCanvas& canvas)
{
    std::vector<Segment> segments;
    double x = 0, y = 0;
    for (const CanvasOp& op : canvas.ops()) {
        // The segment is stored before x and y move on, since it starts at the position the
        // previous call left. A LineTo with no call before it would start at (0, 0).
        if (op.kind == OpKind::LineTo)
            segments.push_back({x, y, double(op.args[0]), double(op.args[1]), op.pen});
        if (op.kind == OpKind::MoveTo || op.kind == OpKind::LineTo) {
            x = double(op.args[0]);
            y = double(op.args[1]);
        }
    }
    return segments;
}

double Distance(double px, double py, const Segment& s)
{
    const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, length2 = dx * dx + dy * dy;
    // The point's projection on the line, held to the segment's ends; a segment of no length gives
    // t = 0 and so avoids 0/0. For (0, 0) to (10, 0) and the point (13, 4), t = 1.3 becomes 1 and
    // the distance is hypot(3, 4) = 5.
    const double t = length2 > 0 ? std::clamp(((px - s.x0) * dx + (py - s.y0) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(px - s.x0 - t * dx, py - s.y0 - t * dy);
}

// How near the pen of that colour and width came to the point.
double Nearest(const RecordingCanvas& canvas, PixelPoint p, Colour colour, int width)
{
    // If no segment has this pen the result stays infinite, so a caller's EXPECT_LT fails instead
    // of passing on a line that was not drawn.
    double best = std::numeric_limits<double>::infinity();
    for (const Segment& s : Segments(canvas))
        if (s.pen.color == colour && s.pen.width == width)
            best = std::min(best, Distance(double(p.X), double(p.Y), s));
    return best;
}

// Solves one case and packs it as the drawing functions take it. The angles are in degrees, and a
// speed of 340 * mach over a sound speed of 340 gives the Mach number back. The answer may hold no
// airfoil, so a caller must pick a solvable case or check before it dereferences.
AirfoilView View(double mach, double epsilon, double alpha)
{
    AirfoilView v;
    v.Mach = mach;
    v.Gamma = 1.4;
    v.HalfAngleDegrees = epsilon;
    v.IncidenceDegrees = alpha;
    v.Answer = SolveDiamondAirfoil({{340, 340 * mach, 1.4}, epsilon, alpha});
    v.DecimalSeparator = ",";
    return v;
}

// The mark (a small ellipse) centred nearest to the pixel, and how far.
double NearestMark(const RecordingCanvas& canvas, PixelPoint p)
{
    // An ellipse's right and bottom bounds are taken as exclusive, hence the -1 in the centre:
    // bounds 10 and 17 cover pixels 10 to 16, with centre (10 + 17 - 1) / 2 = 13. Dividing by 2.0
    // keeps half pixels.
    double best = std::numeric_limits<double>::infinity();
    for (const CanvasOp& op : canvas.OfKind(OpKind::Ellipse))
        best = std::min(best, std::hypot((op.args[0] + op.args[2] - 1) / 2.0 - double(p.X),
                                         (op.args[1] + op.args[3] - 1) / 2.0 - double(p.Y)));
    return best;
}

// The whole string must be equal; a text that merely contains the wanted one does not count.
bool HasText(const RecordingCanvas& canvas, const std::string& text)
{
    const std::vector<std::string> texts = canvas.Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(AirfoilDrawingTest, NoseShocksLeaveAtTheirAngles)
{
    const AirfoilView v = View(2, 10, 5);
    RecordingCanvas canvas;
    DrawAirfoilBody(canvas, kBodyBox, v);
    const PixelPoint nose = BodyLeadingEdge(v, kBodyBox);
    const DiamondAirfoil& d = *v.Answer.Airfoil;
    std::vector<double> angles;
    // Only lines that begin within a pixel of the nose count. Pixel y grows downward, so y0 - y1
    // makes an upward line's angle positive: (100, 200) to (200, 100) gives +45°.
    for (const Segment& s : Segments(canvas))
        if (s.pen.color == kShockColour && std::hypot(s.x0 - double(nose.X), s.y0 - double(nose.Y)) < 1)
            angles.push_back(std::atan2(s.y0 - s.y1, s.x1 - s.x0) * 180 / M_PI);
    // This must stop the test, as both elements are read below. After the sort the downward ray,
    // with its negative angle, comes first.
    ASSERT_EQ(angles.size(), 2u) << canvas.Dump();
    std::sort(angles.begin(), angles.end());
    // Upward at the upper shock's beta, downward at the lower one's; the
    // segments run 100 pixels and more, so rounding moves them by < 0.5°.
    EXPECT_NEAR(angles[1], double(d.UpperFront.ShockAngle.value() * 180 / M_PI), 0.5);
    EXPECT_NEAR(angles[0], -double(d.LowerFront.ShockAngle.value() * 180 / M_PI), 0.5);
    // The pressures as the table writes them.
    EXPECT_TRUE(HasText(canvas, "p/p₁ = 1,3154")) << "the upper front face's pressure";
    EXPECT_TRUE(HasText(canvas, "p/p₁ = 2,1947"));
}

TEST(AirfoilDrawingTest, EachFaceStateLiesOnItsCurve)
{
    struct Case {
        double mach, epsilon, alpha;
    };
    // Shock above and below; an expansion at the upper nose.
    for (const Case c : {Case{2, 10, 5}, Case{3, 5, 8}}) {
        const AirfoilView v = View(c.mach, c.epsilon, c.alpha);
        RecordingCanvas canvas;
        DrawAirfoilHodograph(canvas, kHodographBox, v);
        const HodographFrame f = HodographFrameOf(v, kHodographBox);
        const DiamondAirfoil& d = *v.Answer.Airfoil;
        const FaceDirections dir = FaceDirectionsOf(v);
        const auto pixel = [&](const FaceFlow& face, long double direction) {
            const long double m2 = *face.Mach * *face.Mach;
            // At M = 2 this is sqrt(9.6 / 3.6) = 1.633. As M grows it tends to sqrt(2.4 / 0.4) =
            // sqrt(6), the radius of the circle on which vacuum lies.
            const long double speed = std::sqrt(2.4L * m2 / (2 + 0.4L * m2));  // V/a*, gamma 1.4
            return f.ToPixel(speed * std::cos(direction), speed * std::sin(direction));
        };
        // Pairs each face with its own flow direction. The pointers refer into v, which outlives
        // the loop.
        const std::pair<const FaceFlow*, long double> faces[] = {{&d.UpperFront, dir.UpperFront},
                                                                 {&d.UpperRear, dir.UpperRear},
                                                                 {&d.LowerFront, dir.LowerFront},
                                                                 {&d.LowerRear, dir.LowerRear}};
        for (const auto& [face, direction] : faces) {
            const PixelPoint at = pixel(*face, direction);
            EXPECT_LT(NearestMark(canvas, at), 1.0) << c.mach << " " << c.alpha;
            // Compressed on the polar; expanded at the end of the thick
            // stretch of its epicycloid.
            if (face->Wave == WaveKind::Shock)
                EXPECT_LT(Nearest(canvas, at, kShockColour, 1), 1.5) << c.mach << " " << c.alpha;
            else
                EXPECT_LT(Nearest(canvas, at, kFanColour, 3), 1.5) << c.mach << " " << c.alpha;
        }
    }
}

TEST(AirfoilDrawingTest, VacuumSitsOnTheLimitingCircle)
{
    // The upper front face lies along the stream (15 - 15 = 0°) and the rear one turns away from
    // it by 30°. From M = 10 a gas of gamma 1.4 reaches vacuum after about 130.5 - 102.3 = 28.1°,
    // so only the rear face is in vacuum.
    const AirfoilView v = View(10, 15, 15);
    ASSERT_TRUE(v.Answer.Airfoil && v.Answer.Airfoil->UpperRear.Vacuum);
    RecordingCanvas canvas;
    DrawAirfoilHodograph(canvas, kHodographBox, v);
    EXPECT_TRUE(HasText(canvas, "ВЗ: вакуум"));
    const std::optional<HodographStates> s = HodographStatesOf(v);
    ASSERT_TRUE(s);
    // The limiting speed over the critical one is sqrt((gamma + 1) / (gamma - 1)), which is
    // sqrt(6) for gamma 1.4.
    EXPECT_NEAR(std::hypot(double(s->UpperRear.X), double(s->UpperRear.Y)), std::sqrt(6.0), 1e-12);

    RecordingCanvas body;
    DrawAirfoilBody(body, kBodyBox, v);
    EXPECT_TRUE(HasText(body, "вакуум, p = 0"));
}

TEST(AirfoilDrawingTest, DetachedShockIsDrawnAndSaid)
{
    // The lower front face would turn the stream by 20 + 5 = 25°, more than the 23° or so that an
    // attached shock allows at M = 2.
    const AirfoilView v = View(2, 20, 5);
    ASSERT_EQ(v.Answer.Reason, NoAirfoilReason::ShockDetached);
    RecordingCanvas canvas;
    DrawAirfoilPicture(canvas, v);
    const std::vector<std::string> texts = canvas.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Скачок отошёл от носка — решения нет"), 2) << "both pictures";
    // The bow shock stands ahead of the nose; no fans, no face pressures.
    const PixelPoint nose = BodyLeadingEdge(v, kBodyBox);
    bool ahead = false;
    const double legendRow = kAirfoilPictureHeight - 12;
    // Both pictures share this canvas. The legend's samples use the wave colours too, so lines
    // along its row are passed over; otherwise the fan sample would fail the colour check.
    for (const Segment& s : Segments(canvas)) {
        if (s.y0 == legendRow && s.y1 == legendRow)
            continue;
        EXPECT_NE(s.pen.color, kFanColour);
        // One segment ending more than 5 pixels left of the nose is enough. The bound on the box's
        // width confines the search to the body's picture, since the hodograph uses the shock
        // colour as well.
        ahead |= s.pen.color == kShockColour && s.x1 < double(nose.X) - 5 && s.x1 < kBodyBox.Width;
    }
    EXPECT_TRUE(ahead);
    for (const std::string& t : texts)
        EXPECT_EQ(t.find("p/p₁"), std::string::npos) << t;
}

// The body's corners in pixels: the shoulders and the trailing edge, the
// nose turned up by alpha and the chord as long as the picture makes it.
std::vector<PixelPoint> Corners(const AirfoilView& v)
{
    const PixelPoint nose = BodyLeadingEdge(v, kBodyBox);
    const double chord = BodyChordPixels(kBodyBox), a = double(v.IncidenceDegrees) * M_PI / 180;
    const double t = std::tan(double(v.HalfAngleDegrees) * M_PI / 180);
    // Takes fractions of the chord, x along it and z upward from it, turns them by alpha and flips
    // z for pixel y. At alpha = 30° the trailing edge (1, 0) lands 0.866 chords right of the nose
    // and 0.5 below it.
    const auto at = [&](double x, double z) {
        return PixelPoint{nose.X + chord * (x * std::cos(a) + z * std::sin(a)),
                          nose.Y - chord * (-x * std::sin(a) + z * std::cos(a))};
    };
    // The shoulders stand at half chord, so they rise by 0.5 * tan(epsilon): 0.182 of the chord
    // for 20°.
    return {at(0.5, t / 2), at(1, 0), at(0.5, -t / 2)};
}

TEST(AirfoilDrawingTest, BowShockStandsClearOfTheBody)
{
    struct Case {
        double mach, epsilon, alpha;
    };
    // Detached at M = 2, at M = 10 with the body steep, and behind a
    // subsonic stream.
    const Case cases[] = {{2, 20, 5}, {2, 20, -12}, {10, 40, 30}, {10, 30, 30}, {1.2, 10, 0}, {2, 20, 2.8}};
    for (const Case& c : cases) {
        const AirfoilView v = View(c.mach, c.epsilon, c.alpha);
        // Only the lack of a solution is asked for, not its reason. In the last case the lower
        // face turns the stream by 22.8°, still just under the attachment limit of about 22.97° at
        // M = 2.
        ASSERT_FALSE(v.Answer.Airfoil) << c.mach << " " << c.epsilon << " " << c.alpha;
        RecordingCanvas canvas;
        DrawAirfoilBody(canvas, kBodyBox, v);
        std::vector<Segment> shock;
        for (const Segment& s : Segments(canvas))
            if (s.pen.color == kShockColour && !(s.y0 == s.y1 && s.y0 == kBodyBox.Height - 12))
                shock.push_back(s);
        ASSERT_FALSE(shock.empty());
        const PixelPoint nose = BodyLeadingEdge(v, kBodyBox);
        std::vector<PixelPoint> corners = Corners(v);
        corners.push_back(nose);
        for (const PixelPoint& corner : corners) {
            // Where the shock crosses the corner's height, it is well ahead.
            bool crossed = false;
            for (const Segment& s : shock) {
                // A positive product means both ends lie on one side of the corner's height. Level
                // segments are skipped because the interpolation below divides by y1 - y0.
                if ((s.y0 - double(corner.Y)) * (s.y1 - double(corner.Y)) > 0 || s.y0 == s.y1)
                    continue;
                // From (100, 50) to (120, 90) at height 60, x = 100 + 20 * 10 / 40 = 105, so the
                // corner must lie to the right of 110.
                const double x = s.x0 + (s.x1 - s.x0) * (double(corner.Y) - s.y0) / (s.y1 - s.y0);
                EXPECT_LT(x, double(corner.X) - 5) << c.mach << " " << c.epsilon << " " << c.alpha << ": corner at "
                                                   << double(corner.X) << ", " << double(corner.Y);
                crossed = true;
            }
            // A crossing is demanded only of corners inside the picture and above its bottom 24
            // pixels. For other corners a crossing is still checked if there is one.
            if (corner.Y > 0 && corner.Y < kBodyBox.Height - 24) {
                EXPECT_TRUE(crossed) << "the shock spans the body's height";
            }
        }
    }
}

// The names in the hodograph cover no state's mark and no other name; each
// face in vacuum is named so, those at one point in one name.
TEST(AirfoilDrawingTest, StateNamesLeaveTheMarksInSight)
{
    struct Case {
        double mach, epsilon, alpha;
        std::vector<std::string> vacuumNames;
    };
    // With the 28.1° from M = 10 to vacuum, {10, 1, 30} turns the upper faces away by 29° and 31°,
    // both into vacuum at one point. {10, 10, -30} turns the lower ones by 20° and 40°, so only
    // the rear one gets there.
    const Case cases[] = {{2, 5, 0, {}},
                          {2, 5, 3, {}},
                          {2, 10, 5, {}},
                          {10, 15, 15, {"ВЗ: вакуум"}},
                          {10, 10, -30, {"НЗ: вакуум"}},
                          {10, 1, 30, {"ВП, ВЗ: вакуум"}}};
    for (const Case& c : cases) {
        const AirfoilView v = View(c.mach, c.epsilon, c.alpha);
        ASSERT_TRUE(v.Answer.Airfoil) << c.epsilon << " " << c.alpha;
        RecordingCanvas canvas;
        DrawAirfoilHodograph(canvas, kHodographBox, v);
        const HodographFrame f = HodographFrameOf(v, kHodographBox);
        const HodographStates s = HodographStatesOf(v).value();
        std::vector<PixelPoint> marks;
        for (const PixelPoint& p : {s.FreeStream, s.UpperFront, s.UpperRear, s.LowerFront, s.LowerRear})
            marks.push_back(f.ToPixel(p.X, p.Y));
        struct Box {
            double left, top, right, bottom;
            std::string text;
        };
        std::vector<Box> names;
        // Names are picked out by how they begin, so other texts in the picture are left alone.
        // Each box is an estimate: the approximate text width, and 14 pixels of height down from
        // the TextOut point.
        for (const CanvasOp& op : canvas.OfKind(OpKind::TextOut)) {
            const std::string& t = op.text;
            if (t == "1" || t.starts_with("ВП") || t.starts_with("ВЗ") || t.starts_with("НП") || t.starts_with("НЗ") ||
                t.starts_with("1,"))
                names.push_back({double(op.args[0]), double(op.args[1]), double(op.args[0] + ApproximateTextWidth(t)),
                                 double(op.args[1] + 14), t});
        }
        const std::string where = std::to_string(c.epsilon) + " " + std::to_string(c.alpha) + " ";
        for (const Box& b : names) {
            // A mark counts as a square reaching 3 pixels each way, and an overlap needs both
            // axes. The comparisons are strict: a mark at x = 50 just touches a name whose left
            // edge is 53, and that passes.
            for (const PixelPoint& m : marks)
                EXPECT_FALSE(double(m.X) + 3 > b.left && double(m.X) - 3 < b.right && double(m.Y) + 3 > b.top &&
                             double(m.Y) - 3 < b.bottom)
                    << where << "«" << b.text << "» over the mark at " << double(m.X) << ", " << double(m.Y);
            // Boxes are told apart by address, not content, so the same name written twice in one
            // place still fails.
            for (const Box& o : names)
                if (&o != &b) {
                    EXPECT_FALSE(b.left < o.right && o.left < b.right && b.top < o.bottom && o.top < b.bottom)
                        << where << "«" << b.text << "» over «" << o.text << "»";
                }
        }
        std::vector<std::string> vacuum;
        for (const Box& b : names)
            if (b.text.ends_with("вакуум"))
                vacuum.push_back(b.text);
        // The lists are compared in drawing order, so a repeated name fails, as does any vacuum
        // name where the case expects none.
        EXPECT_EQ(vacuum, c.vacuumNames) << where;
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const Box& b) { return b.text.starts_with("1"); }))
            << where << "the free stream is named";
    }
}

// The legend's strip along the bottom belongs to it: no wave runs through.
TEST(AirfoilDrawingTest, WavesStopAboveTheLegend)
{
    for (const double alpha : {-30.0, -5.0, 0.0, 5.0, 30.0}) {
        for (const double epsilon : {5.0, 15.0, 20.0}) {
            const AirfoilView v = View(2.5, epsilon, alpha);
            RecordingCanvas canvas;
            DrawAirfoilBody(canvas, kBodyBox, v);
            const double legendRow = kBodyBox.Height - 12;
            for (const Segment& s : Segments(canvas)) {
                // Other pens may enter the strip. The sketch colour is held to the limit with the
                // waves, and so are cases with no attached solution, such as epsilon 20° with
                // alpha 30°, a turn of 50°.
                if (s.pen.color != kShockColour && s.pen.color != kFanColour && s.pen.color != kSketchColour)
                    continue;
                if (s.y0 == legendRow && s.y1 == legendRow)
                    continue;  // the legend's own sample of the line
                EXPECT_LT(std::max(s.y0, s.y1), kBodyBox.Height - 20) << epsilon << " " << alpha;
            }
        }
    }
}

TEST(AirfoilDrawingTest, EachDrawingStaysInItsBox)
{
    for (const double alpha : {-30.0, -10.0, 0.0, 4.5, 30.0}) {
        for (const double epsilon : {0.0, 10.0, 45.0}) {
            const AirfoilView v = View(3, epsilon, alpha);
            for (const PictureBox& box : {kBodyBox, kHodographBox}) {
                RecordingCanvas canvas;
                // The left edge serves to tell the two boxes apart and choose the matching drawing
                // function.
                if (box.Left == kBodyBox.Left)
                    DrawAirfoilBody(canvas, box, v);
                else
                    DrawAirfoilHodograph(canvas, box, v);
                for (const CanvasOp& op : canvas.ops()) {
                    // Only pen moves and lines are held to the box, not texts or marks. The right
                    // and bottom bounds are exclusive: a box at 0 of width 400 ends at pixel 399.
                    if (op.kind != OpKind::MoveTo && op.kind != OpKind::LineTo)
                        continue;
                    EXPECT_GE(op.args[0], box.Left) << alpha << " " << epsilon;
                    EXPECT_LT(op.args[0], box.Left + box.Width) << alpha << " " << epsilon;
                    EXPECT_GE(op.args[1], box.Top);
                    EXPECT_LT(op.args[1], box.Top + box.Height);
                }
            }
        }
    }
}

// A canvas that draws smooth curves: logs the calls as RecordingCanvas does
// and keeps each smooth curve with the LineTo calls made inside it.
class SmoothCurveCanvas final : public Canvas {
public:
    struct Curve {
        std::vector<CurvePoint> points;
        std::vector<CanvasOp> lines;
        Pen pen;
    };

    // The pen setters pass straight to m_log, so the current pen is kept there and must be read
    // from m_log, not from this canvas's own base.
    void SetPenColor(Colour c) override { m_log.SetPenColor(c); }
    void SetPenWidth(int w) override { m_log.SetPenWidth(w); }
    void SetPenStyle(PenStyle s) override { m_log.SetPenStyle(s); }
    void MoveTo(std::int64_t x, std::int64_t y) override { m_log.MoveTo(x, y); }
    void LineTo(std::int64_t x, std::int64_t y) override
    {
        // The call is logged first, because the copy kept for the curve is the log's last entry,
        // complete with its pen.
        m_log.LineTo(x, y);
        if (m_open)
            curves.back().lines.push_back(m_log.ops().back());
    }
    void Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override
    {
        m_log.Ellipse(x1, y1, x2, y2);
    }
    void TextOut(std::int64_t x, std::int64_t y, std::string_view text) override { m_log.TextOut(x, y, text); }
    void SetPixel(std::int64_t x, std::int64_t y, Colour c) override { m_log.SetPixel(x, y, c); }
    void FloodFill(std::int64_t x, std::int64_t y, Colour c, FillMode mode) override { m_log.FloodFill(x, y, c, mode); }
    bool DrawsSmoothCurves() const override { return true; }
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    void BeginSmoothCurve(std::vector<CurvePoint> points) override
    {
        EXPECT_FALSE(m_open) << "curves do not nest";
        // The pen is taken as it stands when the curve begins. The entry must exist before m_open
        // is set, since LineTo appends to curves.back() while it is.
        curves.push_back({std::move(points), {}, m_log.pen()});
        m_open = true;
    }
    void EndSmoothCurve() override
    {
        EXPECT_TRUE(m_open);
        m_open = false;
    }

    const RecordingCanvas& log() const { return m_log; }
    std::vector<Curve> curves;

private:
    RecordingCanvas m_log;
    bool m_open = false;
};

// The hodograph's circles, polars and epicycloids and the body's bow shock
// reach a canvas that draws smooth curves as such: each through the points
// of the stretch it stands for, inside its box, with the very calls made on
// any other canvas.
TEST(AirfoilDrawingTest, CurvesAreNamedToASmoothCanvas)
{
    const struct {
        const char* what;
        double mach, epsilon, alpha;
        PictureBox box;
        Colour colour;
        std::size_t fewest;  // curves of that colour
    } cases[] = {
        {"the two circles", 2, 10, 5, kHodographBox, 0x707070, 2},
        {"a polar for each front shock", 2, 10, 0, kHodographBox, kShockColour, 2},
        {"the epicycloids of the fans", 2, 10, 0, kHodographBox, kFanColour, 4},
        {"a detached bow shock", 1.2, 30, 0, kBodyBox, kShockColour, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AirfoilView v = View(c.mach, c.epsilon, c.alpha);
        RecordingCanvas plain;
        SmoothCurveCanvas smooth;
        if (c.box.Left == kBodyBox.Left) {
            DrawAirfoilBody(plain, c.box, v);
            DrawAirfoilBody(smooth, c.box, v);
        } else {
            DrawAirfoilHodograph(plain, c.box, v);
            DrawAirfoilHodograph(smooth, c.box, v);
        }
        // Naming a curve must add to the drawing calls without changing them, so the two logs have
        // to match call for call.
        EXPECT_EQ(smooth.log().ops(), plain.ops()) << "the same calls on either canvas";
        std::size_t ofColour = 0;
        for (const SmoothCurveCanvas::Curve& curve : smooth.curves) {
            ofColour += curve.pen.color == c.colour ? 1 : 0;
            // The first point is where the pen already stands, so five points go with four LineTo
            // calls and lines[0] belongs to points[1]. A mismatch must stop the test before the
            // indexing below.
            ASSERT_EQ(curve.lines.size() + 1, curve.points.size());
            for (std::size_t k = 0; k < curve.lines.size(); ++k) {
                const CurvePoint& p = curve.points[k + 1];
                // Half a pixel is what rounding an exact point to the nearest whole pixel can move
                // it.
                EXPECT_NEAR(p.x, static_cast<double>(curve.lines[k].args[0]), 0.5);
                EXPECT_NEAR(p.y, static_cast<double>(curve.lines[k].args[1]), 0.5);
                EXPECT_TRUE(p.x >= c.box.Left && p.x <= c.box.Left + c.box.Width - 1 && p.y >= c.box.Top &&
                            p.y <= c.box.Top + c.box.Height - 1)
                    << p.x << ", " << p.y;
            }
        }
        // A lower bound, so further curves in that colour are allowed. The checks in the loop
        // apply to every curve, whatever its colour.
        EXPECT_GE(ofColour, c.fewest);
    }
}

}  // namespace
}  // namespace lambrika
