// The cone's drawings on the recording canvas: the streamlines carry the
// free stream's mass between the shock and the cone, the shock, the wedge's
// shock and the cone drawn at their angles, the cone curve outside the
// wedge's polar and the solution's arc from the one to the other, the
// detached shock drawn and said, nothing outside its box.
#include "core/constants.h"
#include "core/exact_shock.h"
#include "core/shock_polar.h"
#include "diagram/airfoil_body.h"
#include "diagram/cone_flow_drawing.h"
#include "diagram/cone_hodograph.h"
#include "diagram/cone_picture.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace lambrika {
namespace {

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
        if (op.kind == OpKind::LineTo)
            segments.push_back({x, y, double(op.args[0]), double(op.args[1]), op.pen});
        if (op.kind == OpKind::MoveTo || op.kind == OpKind::LineTo) {
            x = double(op.args[0]);
            y = double(op.args[1]);
        }
    }
    return segments;
}

// The segments of one pen, the legend's samples along the bottom left out.
std::vector<Segment> SegmentsOf(const RecordingCanvas& canvas, Colour colour, int width)
{
    std::vector<Segment> chosen;
    for (const Segment& s : Segments(canvas))
        if (s.pen.color == colour && s.pen.width == width && !(s.y0 == s.y1 && s.y0 == kConePictureHeight - 12))
            chosen.push_back(s);
    return chosen;
}

double Distance(double px, double py, const Segment& s)
{
    const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((px - s.x0) * dx + (py - s.y0) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(px - s.x0 - t * dx, py - s.y0 - t * dy);
}

// How near the pen of that colour and width came to the point.
double Nearest(const RecordingCanvas& canvas, PixelPoint p, Colour colour, int width)
{
    double best = std::numeric_limits<double>::infinity();
    for (const Segment& s : SegmentsOf(canvas, colour, width))
        best = std::min(best, Distance(double(p.X), double(p.Y), s));
    return best;
}

double NearestMark(const RecordingCanvas& canvas, PixelPoint p)
{
    double best = std::numeric_limits<double>::infinity();
    for (const CanvasOp& op : canvas.OfKind(OpKind::Ellipse))
        best = std::min(best, std::hypot((op.args[0] + op.args[2] - 1) / 2.0 - double(p.X),
                                         (op.args[1] + op.args[3] - 1) / 2.0 - double(p.Y)));
    return best;
}

ConeView View(double mach, double coneAngle, double gamma = 1.4)
{
    return MakeConeView({{340, 340 * mach, gamma}, coneAngle}, ",");
}

bool HasText(const RecordingCanvas& canvas, const std::string& text)
{
    const std::vector<std::string> texts = canvas.Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

long double SpeedOverCritical(long double mach, long double gamma)
{
    const long double m2 = mach * mach;
    return std::sqrt((gamma + 1) * m2 / (2 + (gamma - 1) * m2));
}

struct Case {
    double mach, coneAngle, gamma;
};
// Slender, nearly the Mach cone, and thick cones, near the least supersonic stream, hypersonic,
// a monatomic gas, close to the largest cone.
const Case kAttached[] = {{2, 15, 1.4}, {2, 0.01, 1.4},     {3, 30, 1.4},  {1.2, 10, 1.4},
                          {10, 5, 1.4}, {2.5, 20, 5.0 / 3}, {2, 40.6, 1.4}};

// Continuity across the cone of ray theta from the apex out to r: the mass
// the free stream brings inside the streamline's height h, pi h^2 rho1 V1,
// flows through it as pi r^2 sin theta rho (-V theta). rho / rho1 follows
// from the shock's density ratio V1n / V2n and the isentropic flow behind
// it, a^2 = (gamma+1)/2 - (gamma-1)/2 V^2 over a*^2.
TEST(ConeDrawingTest, StreamlinesCarryTheFreeStreamsMass)
{
    for (const Case& c : kAttached) {
        const ConeView v = View(c.mach, c.coneAngle, c.gamma);
        ASSERT_TRUE(v.Attached()) << c.mach << " " << c.coneAngle;
        const long double gamma = c.gamma, beta = v.Attached()->Shock->ShockAngle;
        const std::vector<ConicalRay> field = ConicalFieldBehind(v.Mach(), beta, gamma);
        ASSERT_GE(field.size(), 3u);
        const long double v1 = SpeedOverCritical(v.Mach(), gamma);
        const long double shockDensity = v1 * std::sin(beta) / -field.front().NormalSpeed;
        const auto sound2 = [&](const ConicalRay& ray) {
            return (gamma + 1) / 2 -
                   (gamma - 1) / 2 * (ray.RadialSpeed * ray.RadialSpeed + ray.NormalSpeed * ray.NormalSpeed);
        };
        const long double height = 50;
        const std::vector<MeridianPoint> line = ConicalStreamline(field, gamma, height, 1e4);
        ASSERT_GT(line.size(), 2u);
        // Each of the field's rays, the surface's aside, is a point of the line.
        std::size_t next = 0;
        for (const MeridianPoint& p : line) {
            const long double theta = std::atan2(p.Y, p.X), r = std::hypot(p.X, p.Y);
            if (next + 1 < field.size() && std::fabs(theta - field[next].Ray) < 1e-15L) {
                const ConicalRay& ray = field[next];
                const long double density =
                    shockDensity * std::pow(sound2(ray) / sound2(field.front()), 1 / (gamma - 1));
                const long double flux = r * r * std::sin(theta) * density * -ray.NormalSpeed;
                EXPECT_NEAR(double(flux / (height * height * v1)), 1.0, 1e-7)
                    << c.mach << " " << c.coneAngle << " at ray " << next;
                ++next;
            }
            // Between the shock and the cone, turning towards the cone.
            EXPECT_LE(theta, beta + 1e-15L);
            EXPECT_GT(theta, field.back().Ray);
        }
        const long double end = std::atan2(line.back().Y, line.back().X);
        EXPECT_EQ(next,
                  std::count_if(field.begin(), field.end() - 1, [&](const ConicalRay& r) { return r.Ray >= end; }))
            << c.mach << " " << c.coneAngle << ": every ray crossed";
        EXPECT_GT(std::hypot(line.back().X, line.back().Y), 1e4) << "it ends beyond the reach";
        // Near the Mach cone the line leaves the reach still far from the
        // surface; about any other cone it has come close.
        if (c.coneAngle >= 1) {
            EXPECT_EQ(next, field.size() - 1) << c.mach << " " << c.coneAngle;
            EXPECT_LT(double(end - field.back().Ray), 1e-3) << c.mach << " " << c.coneAngle;
        }
    }
    // The Mach cone leaves the stream as it was.
    const std::vector<ConicalRay> mach = ConicalFieldBehind(3, std::asin(1.0L / 3), 1.4);
    const std::vector<MeridianPoint> straight = ConicalStreamline(mach, 1.4, 50, 1e3);
    ASSERT_GE(straight.size(), 2u);
    for (const MeridianPoint& p : straight)
        EXPECT_NEAR(double(p.Y), 50.0, 1e-12);
    EXPECT_GT(straight.back().X, 1e3);
}

// The upper ray's angle of a segment from the apex, degrees.
std::vector<double> AnglesFromApex(const std::vector<Segment>& segments, PixelPoint apex)
{
    std::vector<double> angles;
    for (const Segment& s : segments)
        if (std::hypot(s.x0 - double(apex.X), s.y0 - double(apex.Y)) < 1)
            angles.push_back(std::atan2(s.y0 - s.y1, s.x1 - s.x0) * 180 / M_PI);
    std::sort(angles.begin(), angles.end());
    return angles;
}

TEST(ConeDrawingTest, ShocksAndConeLeaveTheApexAtTheirAngles)
{
    for (const Case& c : kAttached) {
        const ConeView v = View(c.mach, c.coneAngle, c.gamma);
        RecordingCanvas canvas;
        DrawConeFlow(canvas, kConeFlowBox, v);
        const PixelPoint apex = ConeFlowFrameOf(kConeFlowBox).Apex;
        const ConeFlow& flow = *v.Attached();
        const auto both = [](long double radians) {
            const double degrees = double(radians * 180 / kPi);
            return std::vector<double>{-degrees, degrees};
        };
        const auto near = [&](const std::vector<double>& drawn, const std::vector<double>& wanted, const char* what) {
            ASSERT_EQ(drawn.size(), wanted.size()) << what << " " << c.mach << " " << c.coneAngle;
            // The lines run 100 pixels and more: rounding turns them by < 0.5°.
            for (std::size_t k = 0; k < drawn.size(); ++k)
                EXPECT_NEAR(drawn[k], wanted[k], 0.5) << what << " " << c.mach << " " << c.coneAngle;
        };
        near(AnglesFromApex(SegmentsOf(canvas, kShockColour, 2), apex), both(flow.Shock->ShockAngle), "shock");
        near(AnglesFromApex(SegmentsOf(canvas, kBodyColour, 3), apex), both(flow.ConeAngle), "cone");
        if (flow.Wedge) {
            const std::vector<Segment> wedge = SegmentsOf(canvas, kWedgeShockColour, 1);
            ASSERT_FALSE(wedge.empty());
            EXPECT_EQ(wedge.front().pen.style, PenStyle::Dash);
            near(AnglesFromApex(wedge, apex), both(flow.Wedge->ShockAngle), "wedge");
        }
    }
    const ConeView v = View(2, 15);
    RecordingCanvas canvas;
    DrawConeFlow(canvas, kConeFlowBox, v);
    EXPECT_TRUE(HasText(canvas, "Конус в потоке: M₁ = 2, θк = 15°"));
    EXPECT_TRUE(HasText(canvas, "Конус: β = 33,915°, Mк = 1,707, pк/p₁ = 1,5663")) << "Anderson's P10.1";
}

// Behind the shock every streamline runs between the shock and the cone,
// on both sides; ahead of it straight along the stream.
TEST(ConeDrawingTest, StreamlinesBendBetweenShockAndCone)
{
    for (const Case& c : kAttached) {
        const ConeView v = View(c.mach, c.coneAngle, c.gamma);
        RecordingCanvas canvas;
        DrawConeFlow(canvas, kConeFlowBox, v);
        const ConeFlowFrame f = ConeFlowFrameOf(kConeFlowBox);
        const double beta = double(v.Attached()->Shock->ShockAngle), cone = double(v.Attached()->ConeAngle);
        int above = 0, below = 0, ahead = 0;
        const std::string where = std::to_string(c.mach) + " " + std::to_string(c.coneAngle);
        for (const Segment& s : SegmentsOf(canvas, kStreamlineColour, 1)) {
            for (const auto& [x, y] : {std::pair{s.x0, s.y0}, std::pair{s.x1, s.y1}}) {
                const double dx = x - double(f.Apex.X), dy = double(f.Apex.Y) - y;
                const double angle = std::atan2(std::fabs(dy), dx);
                // A pixel and a half of rounding either way.
                const double slack = 1.5 / std::max(std::hypot(dx, dy), 1.0);
                EXPECT_GT(angle, cone - slack) << where << ": inside the cone at " << x << ", " << y;
                if (angle > beta + slack) {
                    EXPECT_EQ(s.y0, s.y1) << where << ": ahead of the shock the stream is straight";
                    ++ahead;
                }
                (dy > 0 ? above : below) += 1;
            }
        }
        EXPECT_GT(above, 20) << where;
        EXPECT_NEAR(above, below, 0.02 * above) << where << ": the halves mirror each other";
        EXPECT_GT(ahead, 0) << where;
    }
}

// For the same turn of the stream a cone leaves a faster flow on its
// surface than a wedge behind its shock: the cone curve's weak branch runs
// outside the polar.
TEST(ConeDrawingTest, ConeCurveRunsOutsideThePolar)
{
    for (const Case& c : kAttached) {
        const long double mach = c.mach, gamma = c.gamma;
        const ConeCurve curve = ConeCurveOf(mach, gamma, kConeCurveSteps);
        EXPECT_EQ(curve.Weak.size() + curve.Strong.size(), std::size_t(kConeCurveSteps) + 1) << "one point shared";
        const ShockPolar polar(mach, gamma);
        EXPECT_NEAR(double(curve.Weak.front().U), double(polar.FreeStream().U), 1e-15) << "the Mach cone";
        EXPECT_NEAR(double(curve.Strong.back().U), double(polar.NormalShock().U), 1e-15);
        const long double largest = MaxConeAngle(mach, gamma).ConeAngle;
        EXPECT_NEAR(double(std::atan2(curve.Weak.back().V, curve.Weak.back().U)), double(largest), 1e-12)
            << "the weak branch ends at the largest cone";
        int compared = 0;
        for (std::size_t k = 1; k < curve.Weak.size(); ++k) {
            const PolarPoint p = curve.Weak[k];
            const long double turn = std::atan2(p.V, p.U);
            const std::optional<long double> wedgeBeta = ShockAngleFor(mach, turn, gamma, ShockBranch::Weak);
            if (!wedgeBeta)
                continue;
            const PolarPoint w = polar.Behind(*wedgeBeta);
            EXPECT_GT(std::hypot(p.U, p.V), std::hypot(w.U, w.V)) << c.mach << " at " << double(turn * 180 / kPi);
            ++compared;
        }
        EXPECT_GE(compared, 3) << c.mach;
    }
}

// The arc starts behind the shock on the polar and ends on the cone curve
// in the cone's direction at the surface's speed; both ends marked.
TEST(ConeDrawingTest, SolutionArcRunsFromThePolarToTheConeCurve)
{
    for (const Case& c : kAttached) {
        const ConeView v = View(c.mach, c.coneAngle, c.gamma);
        const ConeFlow& flow = *v.Attached();
        const std::vector<PolarPoint> arc = SolutionArc(v.Mach(), flow.Shock->ShockAngle, c.gamma);
        const std::string where = std::to_string(c.mach) + " " + std::to_string(c.coneAngle);
        const PolarPoint behind = ShockPolar(v.Mach(), c.gamma).Behind(flow.Shock->ShockAngle);
        EXPECT_NEAR(double(arc.front().U), double(behind.U), 1e-15) << where;
        EXPECT_NEAR(double(arc.front().V), double(behind.V), 1e-15) << where;
        EXPECT_NEAR(double(std::atan2(arc.front().V, arc.front().U)), double(flow.Shock->Deflection), 1e-15) << where;
        // The cone of the shock angle found: as near the cone asked for as
        // the root allows, which a hundredth of a degree makes ill-conditioned.
        EXPECT_NEAR(double(std::atan2(arc.back().V, arc.back().U)), double(flow.ConeAngle), 1e-8) << where;
        EXPECT_NEAR(double(std::hypot(arc.back().U, arc.back().V)),
                    double(SpeedOverCritical(flow.Surface->Mach, c.gamma)), 1e-14)
            << where;

        RecordingCanvas canvas;
        DrawConeHodograph(canvas, kConeHodographBox, v);
        const HodographFrame f = ConeHodographFrameOf(v, kConeHodographBox);
        const PixelPoint start = f.ToPixel(arc.front().U, arc.front().V), end = f.ToPixel(arc.back().U, arc.back().V);
        EXPECT_LT(Nearest(canvas, start, kShockColour, 1), 1.5) << where << ": the arc starts on the polar";
        EXPECT_LT(Nearest(canvas, end, kConeCurveColour, 2), 1.5) << where << ": and ends on the cone curve";
        EXPECT_LT(Nearest(canvas, start, kStreamlineColour, 3), 1.0) << where;
        EXPECT_LT(Nearest(canvas, end, kStreamlineColour, 3), 1.0) << where;
        EXPECT_LT(NearestMark(canvas, start), 1.0) << where;
        EXPECT_LT(NearestMark(canvas, end), 1.0) << where;
        if (flow.Wedge) {
            const PolarPoint w = ShockPolar(v.Mach(), c.gamma).Behind(flow.Wedge->ShockAngle);
            EXPECT_LT(NearestMark(canvas, f.ToPixel(w.U, w.V)), 1.0) << where << ": the wedge's state";
        }
    }
}

TEST(ConeDrawingTest, DetachedShockIsDrawnAndSaid)
{
    const ConeView v = View(2, 45);
    ASSERT_EQ(v.Answer.Reason, NoConeReason::ShockDetached);
    RecordingCanvas canvas;
    DrawConePicture(canvas, v);
    const std::vector<std::string> texts = canvas.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Скачок отошёл от вершины: θк больше θк,max = 40,688°"), 2)
        << "both pictures";
    EXPECT_TRUE(HasText(canvas, "Присоединённый скачок — при M₁ больше 2,372"));
    EXPECT_TRUE(HasText(canvas, "Клин: скачок отошёл"));
    // A bow shock ahead of the apex; no streamlines, no arc, no wedge.
    const PixelPoint apex = ConeFlowFrameOf(kConeFlowBox).Apex;
    const std::vector<Segment> shock = SegmentsOf(canvas, kShockColour, 2);
    EXPECT_TRUE(std::any_of(shock.begin(), shock.end(), [&](const Segment& s) { return s.x1 < double(apex.X) - 5; }));
    EXPECT_TRUE(SegmentsOf(canvas, kStreamlineColour, 1).empty());
    EXPECT_TRUE(SegmentsOf(canvas, kStreamlineColour, 3).empty());
    EXPECT_TRUE(SegmentsOf(canvas, kWedgeShockColour, 1).empty());
    // The largest cone marked, on the curve and below the detached cone's
    // direction.
    const ConeCurve curve = ConeCurveOf(v.Mach(), v.Gamma(), kConeCurveSteps);
    const PixelPoint largest =
        ConeHodographFrameOf(v, kConeHodographBox).ToPixel(curve.Weak.back().U, curve.Weak.back().V);
    EXPECT_LT(NearestMark(canvas, largest), 1.0);
    EXPECT_LT(Nearest(canvas, largest, kConeCurveColour, 2), 1.5);
    EXPECT_TRUE(HasText(canvas, "θк,max"));
    EXPECT_LT(double(std::atan2(curve.Weak.back().V, curve.Weak.back().U)), 45 * M_PI / 180);
}

TEST(ConeDrawingTest, EveryReasonIsSaid)
{
    const struct {
        FreeStream stream;
        double coneAngle;
        const char* caption;
    } cases[] = {
        {{0, 680, 1.4}, 10, "Скорость звука не больше нуля — решения нет"},
        {{340, 680, 1.0}, 10, "γ не больше 1 — решения нет"},
        {{340, 300, 1.4}, 10, "Поток не сверхзвуковой — решения нет"},
        {{340, 680, 1.4}, 90, "θк вне 0…90° — такого конуса нет"},
        {{340, 680, 1.4}, -1, "θк вне 0…90° — такого конуса нет"},
    };
    for (const auto& c : cases) {
        const ConeView v = MakeConeView({c.stream, c.coneAngle}, ",");
        RecordingCanvas canvas;
        DrawConePicture(canvas, v);
        const std::vector<std::string> texts = canvas.Texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), c.caption), 2) << c.caption;
        EXPECT_TRUE(SegmentsOf(canvas, kShockColour, 2).empty()) << c.caption;
    }
    EXPECT_EQ(NoConeCaption(View(2, 15)), "");
}

// A canvas that draws smooth curves and keeps only the pen of each.
class SmoothCurvePens final : public Canvas {
public:
    void MoveTo(std::int64_t, std::int64_t) override {}
    void LineTo(std::int64_t, std::int64_t) override {}
    void Ellipse(std::int64_t, std::int64_t, std::int64_t, std::int64_t) override {}
    void TextOut(std::int64_t, std::int64_t, std::string_view) override {}
    void SetPixel(std::int64_t, std::int64_t, Colour) override {}
    void FloodFill(std::int64_t, std::int64_t, Colour, FillMode) override {}
    bool DrawsSmoothCurves() const override { return true; }
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    void BeginSmoothCurve(std::vector<CurvePoint> points) override
    {
        EXPECT_GE(points.size(), 2u);
        pens.push_back(pen());
    }

    std::size_t Count(Colour colour, int width) const
    {
        return std::count_if(pens.begin(), pens.end(),
                             [&](const Pen& p) { return p.color == colour && p.width == width; });
    }
    std::vector<Pen> pens;
};

// The vector picture shows the curves as the smooth curves they are: the
// streamlines on both sides and the arc, both branches of the cone curve,
// the polar, the sonic circle, a detached bow shock.
TEST(ConeDrawingTest, CurvesAreNamedToASmoothCanvas)
{
    SmoothCurvePens attached;
    DrawConePicture(attached, View(2, 15));
    EXPECT_EQ(attached.Count(kStreamlineColour, 1), 8u) << "four streamlines on each side";
    EXPECT_EQ(attached.Count(kStreamlineColour, 3), 1u) << "the arc";
    EXPECT_EQ(attached.Count(kConeCurveColour, 2), 1u);
    EXPECT_EQ(attached.Count(kConeCurveColour, 1), 1u) << "the strong branch";
    EXPECT_EQ(attached.Count(kShockColour, 1), 1u) << "the polar";
    EXPECT_EQ(attached.Count(0x707070, 1), 1u) << "the sonic circle";
    SmoothCurvePens detached;
    DrawConeFlow(detached, kConeFlowBox, View(2, 45));
    EXPECT_EQ(detached.Count(kShockColour, 2), 1u) << "the bow shock";
}

TEST(ConeDrawingTest, EachDrawingStaysInItsBox)
{
    const Case cases[] = {{2, 15, 1.4},  {1.05, 5, 1.4}, {1000, 30, 1.4},  {3, 0, 1.4},   {2, 60, 1.4},
                          {5, 20, 1.01}, {5, 20, 3.0},   {1.0001, 1, 1.4}, {0.5, 10, 1.4}};
    for (const Case& c : cases) {
        const ConeView v = View(c.mach, c.coneAngle, c.gamma);
        for (const PictureBox& box : {kConeFlowBox, kConeHodographBox}) {
            RecordingCanvas canvas;
            if (box.Left == kConeFlowBox.Left)
                DrawConeFlow(canvas, box, v);
            else
                DrawConeHodograph(canvas, box, v);
            for (const CanvasOp& op : canvas.ops()) {
                if (op.kind != OpKind::MoveTo && op.kind != OpKind::LineTo)
                    continue;
                EXPECT_GE(op.args[0], box.Left) << c.mach << " " << c.coneAngle << " " << c.gamma;
                EXPECT_LT(op.args[0], box.Left + box.Width) << c.mach << " " << c.coneAngle << " " << c.gamma;
                EXPECT_GE(op.args[1], box.Top);
                EXPECT_LT(op.args[1], box.Top + box.Height);
            }
        }
    }
}

}  // namespace
}  // namespace lambrika

namespace lambrika {
namespace {

bool SameCurve(const ConeCurve& a, const ConeCurve& b)
{
    const auto same = [](const std::vector<PolarPoint>& x, const std::vector<PolarPoint>& y) {
        return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(),
                                                  [](PolarPoint p, PolarPoint q) { return p.U == q.U && p.V == q.V; });
    };
    return same(a.Weak, b.Weak) && same(a.Strong, b.Strong);
}

// A kept curve is the curve of the stream asked for, whichever streams were
// drawn between, also for the same M1 in another gas.
TEST(ConeHodograph, AKeptCurveIsTheTracedCurveOfItsOwnStream)
{
    const std::pair<long double, long double> streams[] = {{2.0L, 1.4L}, {3.0L, 1.4L}, {2.0L, 1.4L},
                                                           {2.0L, 1.3L}, {3.0L, 1.4L}, {2.0L, 1.3L}};
    for (const auto& [mach, gamma] : streams)
        EXPECT_TRUE(SameCurve(KeptConeCurve(mach, gamma), ConeCurveOf(mach, gamma, kConeCurveSteps)))
            << "M = " << static_cast<double>(mach) << ", γ = " << static_cast<double>(gamma);
}

}  // namespace
}  // namespace lambrika
