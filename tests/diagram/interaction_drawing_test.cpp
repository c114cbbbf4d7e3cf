// The shock interactions' pictures on the recording canvas: every shock and
// slip line of the flow at its angle, each region labelled, each state on
// the polar of the state ahead of it in the hodograph and in the p-theta
// diagram, the reflected polar reaching the wall's direction exactly when
// the reflection can be regular, what has no answer said, and nothing
// drawn outside its box.
#include "core/constants.h"
#include "core/exact_shock.h"
#include "core/shown_number.h"
#include "diagram/airfoil_body.h"
#include "diagram/airfoil_view.h"
#include "diagram/interaction_flow.h"
#include "diagram/interaction_hodograph.h"
#include "diagram/interaction_picture.h"
#include "diagram/interaction_pressure.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace lambrika {
namespace {

struct Segment {
    double x0, y0, x1, y1;
    Pen pen;
    double Length() const { return std::hypot(x1 - x0, y1 - y0); }
    // Its direction in degrees, counter-clockwise from the x axis (y up),
    // taken left to right.
    double Degrees() const
    {
        const double a = std::atan2(y0 - y1, x1 - x0) * 180 / M_PI;
        return a > 90 ? a - 180 : a < -90 ? a + 180 : a;
    }
};

// The segments drawn, each from the MoveTo or LineTo before it.
std::vector<Segment> Segments(const RecordingCanvas& canvas)
{
    std::vector<Segment> segments;
    double x = 0, y = 0;
    for (const CanvasOp& op : canvas.ops()) {
        if (op.kind == OpKind::LineTo)
            segments.push_back({x, y, double(op.args[0]), double(op.args[1]), op.pen});
        if (op.kind == OpKind::MoveTo || op.kind == OpKind::LineTo) {
            x = double(op.args[0]);
            y = double(op.args[1]);
        }
    }
    return segments;
}

double Distance(PixelPoint p, const Segment& s)
{
    const double px = double(p.X), py = double(p.Y);
    const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((px - s.x0) * dx + (py - s.y0) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(px - s.x0 - t * dx, py - s.y0 - t * dy);
}

// How near the pen of that colour came to the point.
double Nearest(const RecordingCanvas& canvas, PixelPoint p, Colour colour)
{
    double best = std::numeric_limits<double>::infinity();
    for (const Segment& s : Segments(canvas))
        if (s.pen.color == colour)
            best = std::min(best, Distance(p, s));
    return best;
}

// The mark (a small ellipse) centred nearest to the pixel, and how far.
double NearestMark(const RecordingCanvas& canvas, PixelPoint p)
{
    double best = std::numeric_limits<double>::infinity();
    for (const CanvasOp& op : canvas.OfKind(OpKind::Ellipse))
        best = std::min(best, std::hypot((op.args[0] + op.args[2] - 1) / 2.0 - double(p.X),
                                         (op.args[1] + op.args[3] - 1) / 2.0 - double(p.Y)));
    return best;
}

bool HasText(const RecordingCanvas& canvas, const std::string& text)
{
    const std::vector<std::string> texts = canvas.Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

InteractionView View(InteractionCase kind, double mach, double first, double second = 0, double gamma = 1.4)
{
    return SolveInteractionView(kind, {340, 340 * mach, gamma}, first, second, ",");
}

double Deg(long double radians) { return double(radians * 180 / kPi); }

// Whether a long segment of that colour runs at that angle.
bool DrawnAt(const RecordingCanvas& canvas, Colour colour, double degrees)
{
    const std::vector<Segment> segments = Segments(canvas);
    return std::any_of(segments.begin(), segments.end(), [&](const Segment& s) {
        return s.pen.color == colour && s.Length() > 40 && std::fabs(s.Degrees() - degrees) < 0.6;
    });
}

// The segments of that colour above the legend's row.
std::size_t FlowSegments(const RecordingCanvas& canvas, Colour colour)
{
    const double legendRow = kInteractionFlowBox.Top + kInteractionFlowBox.Height - 12;
    const std::vector<Segment> segments = Segments(canvas);
    return std::count_if(segments.begin(), segments.end(), [&](const Segment& s) {
        return s.pen.color == colour && !(s.y0 == legendRow && s.y1 == legendRow);
    });
}

// Every text of the canvas, one after another with a space between.
std::string JoinedTexts(const RecordingCanvas& canvas)
{
    std::string joined;
    for (const std::string& t : canvas.Texts())
        joined += t + " ";
    return joined;
}

const InteractionCase kReflection = InteractionCase::WallReflection;
const InteractionCase kCrossing = InteractionCase::OppositeFamilies;
const InteractionCase kMerging = InteractionCase::SameFamily;

TEST(InteractionDrawingTest, ShocksAndSlipLinesRunAtTheirAngles)
{
    struct Case {
        const char* what;
        InteractionView view;
        std::vector<double> shocks;      // degrees, up positive
        std::optional<double> slipLine;  // degrees
        bool stem = false;               // a Mach stem on the wall
    };
    const InteractionView regular = View(kReflection, 2.8, 16);
    const InteractionView mach = View(kReflection, 3, 23);
    const InteractionView crossing = View(kCrossing, 3, 20, 15);
    const InteractionView merging = View(kMerging, 2, 10, 10);
    ASSERT_TRUE(regular.Reflection.Reflection && mach.Reflection.Reflection && crossing.Intersection.Intersection &&
                merging.Merging.Merging);
    const WallReflection& r = *regular.Reflection.Reflection;
    const WallReflection& m = *mach.Reflection.Reflection;
    const ShockIntersection& x = *crossing.Intersection.Intersection;
    const ShockMerging& g = *merging.Merging.Merging;
    const std::vector<Case> cases{
        {"regular reflection", regular, {Deg(r.Incident->ShockAngle), -Deg(r.Regular->AngleToWall)}, std::nullopt},
        {"Mach reflection",
         mach,
         {Deg(m.Incident->ShockAngle), Deg(m.WedgeAngle - m.MachReflection->ReflectedShockAngle)},
         Deg(m.MachReflection->SlipLineAngle),
         true},
        {"crossing",
         crossing,
         {-Deg(x.Upper.IncidentShockAngle), Deg(x.Lower.IncidentShockAngle),
          Deg(x.Upper.TransmittedShockAngle - x.UpperTurn), Deg(x.LowerTurn - x.Lower.TransmittedShockAngle)},
         -Deg(x.SlipLineAngle)},
        {"merging",
         merging,
         {Deg(g.FirstShockAngle), Deg(g.SecondShockAngle), Deg(g.TransmittedShockAngle)},
         Deg(g.TransmittedTurn)},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        DrawInteractionFlow(canvas, kInteractionFlowBox, c.view);
        for (const double angle : c.shocks)
            EXPECT_TRUE(DrawnAt(canvas, kShockColour, angle)) << c.what << ": a shock at " << angle << "°";
        // The Mach stem stands on the wall, normal to it at its foot; a
        // regular reflection has none.
        const std::vector<Segment> segments = Segments(canvas);
        const bool stem = std::any_of(segments.begin(), segments.end(), [](const Segment& s) {
            return s.pen.color == kShockColour && std::fabs(s.Degrees()) > 80 && s.Length() > 2;
        });
        EXPECT_EQ(stem, c.stem) << c.what;
        if (c.slipLine) {
            EXPECT_TRUE(DrawnAt(canvas, kSlipLineColour, *c.slipLine)) << c.what << ": the slip line";
        } else {
            EXPECT_EQ(FlowSegments(canvas, kSlipLineColour), 0u) << c.what << ": a regular reflection has none";
        }
    }
}

// Each region's number with its M and p/p1, as the window's table rounds
// them; the textbook's region 3 of a regular reflection (Anderson, Example
// 4.10: M3 = 1.4578, p3/p1 = 6.6075).
TEST(InteractionDrawingTest, EveryRegionIsLabelled)
{
    const InteractionView regular = View(kReflection, 2.8, 16);
    RecordingCanvas anderson;
    DrawInteractionFlow(anderson, kInteractionFlowBox, regular);
    EXPECT_TRUE(HasText(anderson, "3: M = 1,458")) << anderson.Dump();
    EXPECT_TRUE(HasText(anderson, "p/p₁ = 6,6075"));

    const std::vector<std::pair<InteractionView, std::size_t>> cases{{regular, 3u},
                                                                     {View(kReflection, 3, 23), 4u},
                                                                     {View(kCrossing, 3, 20, 15), 5u},
                                                                     {View(kMerging, 2, 10, 10), 5u}};
    for (const auto& [view, count] : cases) {
        const std::vector<DrawnState> states = DrawnStatesOf(view);
        ASSERT_EQ(states.size(), count);
        RecordingCanvas canvas;
        DrawInteractionFlow(canvas, kInteractionFlowBox, view);
        for (const DrawnState& s : states) {
            EXPECT_TRUE(HasText(canvas, s.Name + ": M = " + DrawnNumber(s.Mach, ","))) << s.Name;
            EXPECT_TRUE(HasText(canvas, "p/p₁ = " + ShownNumber(s.PressureRatio, kPressureRatioDigits, ","))) << s.Name;
        }
    }
}

// Where weak shocks leave the flow too low for two lines, each region
// holds its number and the values are listed under the title.
TEST(InteractionDrawingTest, ALowFlowListsItsRegions)
{
    for (const InteractionView& view :
         {View(kReflection, 10, 5), View(kCrossing, 10, 5, 3), View(kMerging, 10, 5, 5), View(kMerging, 3, 5, 5)}) {
        const std::vector<DrawnState> states = DrawnStatesOf(view);
        ASSERT_GE(states.size(), 3u);
        RecordingCanvas canvas;
        DrawInteractionFlow(canvas, kInteractionFlowBox, view);
        for (const DrawnState& s : states) {
            EXPECT_TRUE(HasText(canvas, s.Name + ": M = " + DrawnNumber(s.Mach, ",") +
                                            ", p/p₁ = " + ShownNumber(s.PressureRatio, kPressureRatioDigits, ",")))
                << s.Name << "\n"
                << canvas.Dump();
            EXPECT_TRUE(HasText(canvas, s.Name)) << s.Name;
        }
    }
}

// The states and what they lie on: in the hodograph a state behind a shock
// is on the polar of the state ahead (its speed over a* and its direction);
// in the p-theta diagram at its direction and pressure, on the same polar.
TEST(InteractionDrawingTest, EachStateLiesOnThePolarOfTheStateAhead)
{
    struct Case {
        InteractionView view;
        // The state and the colour of the curve it lies on.
        std::vector<std::pair<std::string, Colour>> states;
    };
    const std::string prime(kPrime);
    const std::vector<Case> cases{
        {View(kReflection, 2.8, 16), {{"2", kIncidentPolarColour}, {"3", kSecondPolarColour}}},
        {View(kReflection, 3, 20.5),
         {{"2", kIncidentPolarColour},
          {"3", kSecondPolarColour},
          {"3" + prime, kSecondPolarColour},
          {"4" + prime, kIncidentPolarColour}}},
        {View(kReflection, 3, 23), {{"3", kSecondPolarColour}, {"4", kIncidentPolarColour}}},
        {View(kCrossing, 3, 20, 15),
         {{"2", kIncidentPolarColour},
          {"3", kIncidentPolarColour},
          {"4", kSecondPolarColour},
          {"4" + prime, kSecondPolarColour}}},
        {View(kMerging, 2, 10, 10),
         {{"2", kIncidentPolarColour},
          {"3", kSecondPolarColour},
          {"4", kIncidentPolarColour},
          {"5", kSecondPolarColour}}},
        {View(kMerging, 3, 5, 5), {{"4", kIncidentPolarColour}, {"5", kFanColour}}},
    };
    for (const Case& c : cases) {
        const std::vector<DrawnState> states = DrawnStatesOf(c.view);
        RecordingCanvas hodograph, pressure;
        DrawInteractionHodograph(hodograph, kInteractionHodographBox, c.view);
        DrawInteractionPressure(pressure, kInteractionPressureBox, c.view);
        const HodographFrame h = InteractionHodographFrameOf(c.view, kInteractionHodographBox);
        const PressureFrame p = PressureFrameOf(c.view, kInteractionPressureBox);
        for (const auto& [name, colour] : c.states) {
            const std::optional<DrawnState> s = FindState(states, name);
            ASSERT_TRUE(s) << name;
            const PixelPoint velocity = HodographVelocityOf(*s, c.view.Gamma);
            const PixelPoint inHodograph = h.ToPixel(velocity.X, velocity.Y);
            const PixelPoint inPressure = p.ToPixel(double(s->Direction * 180 / kPi), s->PressureRatio);
            EXPECT_LT(NearestMark(hodograph, inHodograph), 1.0) << name;
            EXPECT_LT(NearestMark(pressure, inPressure), 1.0) << name;
            EXPECT_LT(Nearest(hodograph, inHodograph, colour), 1.5) << name << " in the hodograph";
            EXPECT_LT(Nearest(pressure, inPressure, colour), 1.5) << name << " in the p-θ diagram";
        }
        // The normal shock's point on the free stream's polar.
        const long double normal = JumpAcross(c.view.Mach, kHalfPi, c.view.Gamma).PressureRatio;
        EXPECT_LT(NearestMark(pressure, p.ToPixel(0, normal)), 1.0);
        EXPECT_TRUE(HasText(pressure, "A"));
    }
}

// The reflected polar, drawn from state 2, reaches the wall's direction
// (the axis, v = 0) while the reflection can be regular and stays short of
// it once the reflected shock would detach.
TEST(InteractionDrawingTest, ReflectedPolarReachesTheWallOnlyForARegularReflection)
{
    struct Case {
        double mach, theta;
        bool reaches;
    };
    // Regular, dual, past detachment, Mach; at M1 = 2 as well.
    const Case cases[] = {{2.8, 16, true}, {3, 20.5, true}, {3, 22.5, false},
                          {3, 23, false},  {2, 10, true},   {2, 15, false}};
    for (const Case& c : cases) {
        const InteractionView v = View(kReflection, c.mach, c.theta);
        ASSERT_TRUE(v.Reflection.Reflection);
        ASSERT_EQ(v.Reflection.Reflection->Regular.has_value(), c.reaches) << c.mach << " " << c.theta;
        RecordingCanvas canvas;
        DrawInteractionHodograph(canvas, kInteractionHodographBox, v);
        const HodographFrame f = InteractionHodographFrameOf(v, kInteractionHodographBox);
        double lowest = -std::numeric_limits<double>::infinity();  // the largest pixel y
        for (const Segment& s : Segments(canvas))
            if (s.pen.color == kSecondPolarColour && s.y0 != kInteractionPictureHeight - 12)
                lowest = std::max({lowest, s.y0, s.y1});
        if (c.reaches)
            EXPECT_GE(lowest, double(f.Origin.Y)) << c.mach << " " << c.theta;
        else
            EXPECT_LT(lowest, double(f.Origin.Y) - 1) << c.mach << " " << c.theta;
    }
}

TEST(InteractionDrawingTest, WhatHasNoAnswerIsSaid)
{
    struct Case {
        InteractionView view;
        std::string caption;
        std::size_t states;  // the states still drawn
    };
    const std::vector<Case> cases{
        {View(kReflection, 2, 30), "Скачок отошёл от клина — отражения нет", 1},
        {View(kReflection, 3, 23), "Регулярное отражение невозможно — маховское отражение", 4},
        {View(kReflection, 3, 20.5), "Возможны оба отражения: регулярное и маховское", 5},
        {View(kCrossing, 2, 30, 10), "Скачок клина отошёл — решения нет", 1},
        {View(kCrossing, 2, 20, 20), "Прошедший скачок отошёл бы — решения нет", 3},
        {View(kMerging, 2, 10, 20), "Второй скачок отошёл от стенки — решения нет", 2},
        {View(kMerging, 2, 25, 5), "Первый скачок отошёл от стенки — решения нет", 1},
        {View(kReflection, 0.8, 10), "Поток не сверхзвуковой — решения нет", 0},
        {View(kCrossing, 2, 10, 10, 1), "γ не больше 1 — решения нет", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawnStatesOf(c.view).size(), c.states) << c.caption;
        RecordingCanvas flow, hodograph, pressure;
        DrawInteractionFlow(flow, kInteractionFlowBox, c.view);
        DrawInteractionHodograph(hodograph, kInteractionHodographBox, c.view);
        DrawInteractionPressure(pressure, kInteractionPressureBox, c.view);
        EXPECT_TRUE(HasText(flow, c.caption)) << flow.Dump();
        // Broken into lines where the box is narrow.
        EXPECT_NE(JoinedTexts(hodograph).find(c.caption), std::string::npos) << c.caption;
        EXPECT_NE(JoinedTexts(pressure).find(c.caption), std::string::npos) << c.caption;
        // A detached shock still shows, ahead of its corner; without a
        // stream there is none.
        if (c.states == 1) {
            EXPECT_GT(FlowSegments(flow, kShockColour), 0u) << c.caption;
        }
        if (c.states == 0) {
            EXPECT_EQ(FlowSegments(flow, kShockColour), 0u) << c.caption;
        }
    }
}

TEST(InteractionDrawingTest, EachDrawingStaysInItsBox)
{
    std::vector<InteractionView> views;
    for (const double theta : {0.0, 5.0, 16.0, 21.5, 25.0, 40.0, 89.0})
        for (const double mach : {1.2, 2.0, 3.0, 10.0})
            views.push_back(View(kReflection, mach, theta));
    for (const auto& [first, second] :
         std::vector<std::pair<double, double>>{{0, 0}, {20, 15}, {0, 20}, {5, 30}, {30, 30}, {1, 1}})
        for (const double mach : {1.5, 3.0, 8.0}) {
            views.push_back(View(kCrossing, mach, first, second));
            views.push_back(View(kMerging, mach, first, second));
        }
    views.push_back(View(kMerging, 3, 10, 10, 1.05));
    views.push_back(View(kReflection, 3, 10, 0, 5));
    for (const InteractionView& v : views) {
        const std::pair<PictureBox, void (*)(Canvas&, const PictureBox&, const InteractionView&)> parts[] = {
            {kInteractionFlowBox, DrawInteractionFlow},
            {kInteractionHodographBox, DrawInteractionHodograph},
            {kInteractionPressureBox, DrawInteractionPressure}};
        for (const auto& [box, draw] : parts) {
            RecordingCanvas canvas;
            draw(canvas, box, v);
            const std::string where = std::to_string(int(v.Case)) + " M " + std::to_string(double(v.Mach)) + " " +
                                      std::to_string(double(v.FirstDegrees)) + " " +
                                      std::to_string(double(v.SecondDegrees));
            for (const CanvasOp& op : canvas.ops()) {
                if (op.kind != OpKind::MoveTo && op.kind != OpKind::LineTo && op.kind != OpKind::TextOut &&
                    op.kind != OpKind::Ellipse)
                    continue;
                const std::int64_t right =
                    op.kind == OpKind::TextOut ? op.args[0] + ApproximateTextWidth(op.text) : op.args[0];
                EXPECT_GE(op.args[0], box.Left) << where << " " << op;
                EXPECT_LE(right, box.Left + box.Width) << where << " " << op;
                EXPECT_GE(op.args[1], box.Top) << where << " " << op;
                EXPECT_LT(op.args[1], box.Top + box.Height) << where << " " << op;
            }
        }
    }
}

// A canvas that draws smooth curves: the calls go to a recording canvas,
// and each smooth curve is kept with its pen and the LineTo calls inside it.
class SmoothCurveCanvas final : public Canvas {
public:
    struct Curve {
        std::vector<CurvePoint> points;
        std::size_t lines = 0;
        Pen pen;
    };

    void SetPenColor(Colour c) override { m_log.SetPenColor(c); }
    void SetPenWidth(int w) override { m_log.SetPenWidth(w); }
    void SetPenStyle(PenStyle s) override { m_log.SetPenStyle(s); }
    void MoveTo(std::int64_t x, std::int64_t y) override { m_log.MoveTo(x, y); }
    void LineTo(std::int64_t x, std::int64_t y) override
    {
        m_log.LineTo(x, y);
        if (m_open)
            ++curves.back().lines;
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
        curves.push_back({std::move(points), 0, m_log.pen()});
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

// The polars, the sonic circle and the sketched stem and detached shock
// reach a vector canvas as the smooth curves they are, inside the picture,
// with the very calls made on any other canvas.
TEST(InteractionDrawingTest, CurvesAreNamedToASmoothCanvas)
{
    struct Case {
        InteractionView view;
        Colour colour;
        int width;
        std::size_t fewest;  // curves of that pen in the whole picture
    };
    const std::vector<Case> cases{
        {View(kReflection, 3, 23), kIncidentPolarColour, 1, 2},  // the incident polar in both diagrams
        {View(kReflection, 3, 23), kSecondPolarColour, 1, 2},
        {View(kReflection, 3, 23), kShockColour, 2, 1},  // the stem
        {View(kReflection, 2, 30), kShockColour, 2, 1},  // the detached shock
        {View(kCrossing, 3, 20, 15), kSecondPolarColour, 1, 4},
        {View(kMerging, 3, 5, 5), kFanColour, 2, 2},
        {View(kMerging, 3, 5, 5), 0x707070, 1, 1},  // the sonic circle
    };
    for (const Case& c : cases) {
        SmoothCurveCanvas smooth;
        RecordingCanvas plain;
        DrawInteractionPicture(smooth, c.view);
        DrawInteractionPicture(plain, c.view);
        EXPECT_EQ(smooth.log().ops(), plain.ops()) << "the same calls on both canvases";
        std::size_t count = 0;
        for (const SmoothCurveCanvas::Curve& curve : smooth.curves) {
            EXPECT_EQ(curve.points.size(), curve.lines + 1);
            for (const CurvePoint& p : curve.points) {
                EXPECT_GE(p.x, 0);
                EXPECT_LT(p.x, kInteractionPictureWidth);
                EXPECT_GE(p.y, 0);
                EXPECT_LT(p.y, kInteractionPictureHeight);
            }
            count += curve.pen.color == c.colour && curve.pen.width == c.width;
        }
        EXPECT_GE(count, c.fewest) << std::hex << c.colour;
    }
}

TEST(InteractionDrawingTest, AxisTicksAreRoundNumbers)
{
    struct Case {
        double low, high;
        int count;
        std::vector<double> ticks;
    };
    const Case cases[] = {{0, 10.6, 5, {0, 2, 4, 6, 8, 10}},
                          {-23.4, 25.1, 6, {-20, -10, 0, 10, 20}},
                          {0, 4.77, 5, {0, 1, 2, 3, 4}},
                          {-0.31, 0.42, 3, {-0.2, 0, 0.2, 0.4}},
                          {0, 130, 5, {0, 20, 40, 60, 80, 100, 120}},
                          {3, 3, 5, {}}};
    for (const Case& c : cases) {
        const std::vector<long double> ticks = AxisTicks(c.low, c.high, c.count);
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.low << " " << c.high;
        for (std::size_t k = 0; k < ticks.size(); ++k)
            EXPECT_NEAR(double(ticks[k]), c.ticks[k], 1e-12) << c.low << " " << c.high;
    }
}

}  // namespace
}  // namespace lambrika
