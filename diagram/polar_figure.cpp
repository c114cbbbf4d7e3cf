#include "diagram/polar_figure.h"

#include "core/constants.h"
#include "core/exact_shock.h"
#include "core/shock_polar.h"

#include <cmath>
#include <string>
#include <vector>

namespace lambrika {
namespace {

// The stream the figure is drawn for. Speeds are in units of the critical
// speed c*, so the circle has radius 1 and OA·OB = 1.
constexpr double kGamma = 1.4;
constexpr double kMach = 2.2;
constexpr double kWedgeDegrees = 17.0;

using Point = CurvePoint;

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
Point operator/(Point a, double k) { return {a.x / k, a.y / k}; }

// The points of the construction, in the velocity plane.
struct Construction {
    ShockPolar polar{kMach, kGamma};
    double wedge = RadiansDouble(kWedgeDegrees);
    long double shockAngle = 0;  // β = φ, of the weak shock that turns the stream by χ
    long double tailAngle = 0;   // where the branches beyond B are cut off
    PolarPoint a, b, c, k, d;
};

Construction Solve()
{
    Construction s;
    const ShockPolar& polar = s.polar;
    s.shockAngle = *ShockAngleFor(kMach, s.wedge, kGamma, ShockBranch::Weak);
    s.a = polar.NormalShock();
    s.b = polar.FreeStream();
    s.c = polar.Behind(s.shockAngle);
    // K, where the polar crosses the circle, is the sonic point: behind it
    // the speed is c*, and c* does not change across the shock.
    s.k = polar.Behind(SonicDeflection(kMach, kGamma).ShockAngle);
    const long double od = s.b.U * std::cos(s.shockAngle);
    s.d = {od * std::cos(s.shockAngle), od * std::sin(s.shockAngle)};
    constexpr double kTailHeight = 0.09;
    s.tailAngle = polar.AngleBelowAxis(kTailHeight);
    return s;
}

// Maps the velocity plane onto the picture; the half-pixel origin puts the
// axes on pixel centres so that they come out crisp.
struct Frame {
    Point origin{34.5, 177.5};
    double scale = 166;  // pixels per c*

    Point operator()(const PolarPoint& s) const
    {
        return origin + Point{static_cast<double>(s.U) * scale, -static_cast<double>(s.V) * scale};
    }
};

Point Unit(Point p) { return p / std::hypot(p.x, p.y); }

// The point at distance radius from centre in the direction angle (radians,
// counter-clockwise from the u axis, as in the velocity plane).
Point AtAngle(Point centre, double radius, double angle)
{
    return centre + Point{std::cos(angle), -std::sin(angle)} * radius;
}

double AngleOf(Point direction) { return std::atan2(-direction.y, direction.x); }

const FigurePen kThin{colours::Black, 1, {}, true};

// A label: runs of main text, each with an optional subscript, set in
// italic serif as symbols are in print. A subscript is smaller and dropped
// below the baseline.
struct Run {
    std::string main;
    std::string sub;
};
using Label = std::vector<Run>;

constexpr FigureFont kLabelFont{14, true};
constexpr FigureFont kSubscriptFont{11, true};
constexpr double kSubscriptDrop = 3;

Label Symbol(const char* main, const char* sub = "") { return {{main, sub}}; }

Label SpeedSymbol(const char* sub) { return Symbol("υ", sub); }

// Writes the label centred on centre (the box from the main text's cap
// height down to the subscripts' baseline), turned by degrees
// counter-clockwise.
void DrawLabel(Canvas& canvas, const Label& label, Point centre, double degrees = 0)
{
    double width = 0;
    for (const Run& run : label)
        width += canvas.FigureTextWidth(run.main, kLabelFont) + canvas.FigureTextWidth(run.sub, kSubscriptFont);

    double x = -width / 2;
    const double baseline = (canvas.FigureCapHeight(kLabelFont) + kSubscriptDrop) / 2 - kSubscriptDrop;
    for (const Run& run : label) {
        canvas.WriteFigureText(centre, degrees, {x, baseline}, run.main, kLabelFont);
        x += canvas.FigureTextWidth(run.main, kLabelFont);
        if (!run.sub.empty()) {
            canvas.WriteFigureText(centre, degrees, {x, baseline + kSubscriptDrop}, run.sub, kSubscriptFont);
            x += canvas.FigureTextWidth(run.sub, kSubscriptFont);
        }
    }
}

void DrawArrowhead(Canvas& canvas, Point tip, Point from)
{
    constexpr double kLength = 8;
    constexpr double kHalfWidth = 2.5;
    const Point along = Unit(tip - from);
    const Point across{-along.y, along.x};
    const Point back = tip - along * kLength;
    canvas.FillFigureShape({tip, back + across * kHalfWidth, back - across * kHalfWidth}, colours::Black);
}

void DrawLine(Canvas& canvas, Point from, Point to, const FigurePen& pen = kThin)
{
    canvas.StrokeFigureLine({from, to}, pen);
}

void DrawArrow(Canvas& canvas, Point from, Point to)
{
    DrawLine(canvas, from, to);
    DrawArrowhead(canvas, to, from);
}

void DrawDoubleArrow(Canvas& canvas, Point from, Point to)
{
    DrawArrow(canvas, from, to);
    DrawArrowhead(canvas, from, to);
}

// An arc about centre from angle a to angle b (radians, as for AtAngle).
void DrawArc(Canvas& canvas, Point centre, double radius, double a, double b)
{
    constexpr int kSteps = 64;
    std::vector<Point> points{AtAngle(centre, radius, a)};
    for (int i = 1; i <= kSteps; ++i)
        points.push_back(AtAngle(centre, radius, a + (b - a) * i / kSteps));
    canvas.StrokeFigureLine(points, kThin);
}

void DrawDot(Canvas& canvas, Point p) { canvas.FillFigureDisc(p, 2, colours::Black); }

// Where the pieces of the figure lie on the picture.
struct Layout {
    Frame frame;
    Point o, a, b, c, k, d, c1, cy;
    Point outward;  // unit normal of BC, from O towards D
    double axisRight = kPolarFigureWidth - 6;
    double starAngle = 1.22;  // direction of the c* arrow, between OD and the vertical axis
    double innerOffset = 8;   // υ₂ₙ from BC, pixels
    double outerOffset = 34;  // υ₁ₙ from BC, pixels
    double rowA = 0;          // OA's double arrow
    double rowB = 0;          // OB's double arrow, below the polar
};

Layout Place(const Construction& s)
{
    Layout l;
    const Frame& f = l.frame;
    l.o = f({0, 0});
    l.a = f(s.a);
    l.b = f(s.b);
    l.c = f(s.c);
    l.k = f(s.k);
    l.d = f(s.d);
    l.c1 = f({s.c.U, 0});
    l.cy = f({0, s.c.V});
    l.outward = Unit(l.d - l.o);
    l.rowA = l.o.y + 14;
    l.rowB = f({0, -0.56L}).y;
    return l;
}

void DrawAxesAndCircle(Canvas& canvas, const Layout& l)
{
    DrawArrow(canvas, {l.o.x - 16, l.o.y}, {l.axisRight, l.o.y});
    DrawArrow(canvas, {l.o.x, l.o.y + 12}, {l.o.x, l.o.y - 150});
    DrawArc(canvas, l.o, l.frame.scale, -0.30, 1.50);
    DrawArrow(canvas, l.o, AtAngle(l.o, l.frame.scale, l.starAngle));
}

// The loop through A, K, C and B and the two branches crossing at B, with
// their asymptote as thin red dashes. The dashes are not smoothed so that
// they stay pure red.
void DrawPolar(Canvas& canvas, const Construction& s, const Layout& l)
{
    constexpr int kSteps = 600;
    const auto at = [&](int i) { return s.tailAngle + (kHalfPi - s.tailAngle) * i / kSteps; };
    std::vector<Point> upper;
    std::vector<Point> lower;
    for (int i = 0; i <= kSteps; ++i) {
        const PolarPoint behind = s.polar.Behind(at(i));
        upper.push_back(l.frame(behind));
        lower.push_back(l.frame({behind.U, -behind.V}));
    }
    const FigurePen polarPen{colours::Black, 1.4, {}, true};
    canvas.StrokeFigureLine(upper, polarPen);
    canvas.StrokeFigureLine(lower, polarPen);

    const FigurePen dashPen{colours::Red, 1, {}, false};
    const double x = static_cast<double>(std::lround(l.frame({s.polar.AsymptoteU(), 0}).x));
    const int axis = static_cast<int>(l.o.y);
    for (int y = axis - 52; y < axis + 52; y += 13)
        DrawLine(canvas, {x, static_cast<double>(y)}, {x, static_cast<double>(y + 5)}, dashPen);
}

void DrawConstruction(Canvas& canvas, const Construction& s, const Layout& l)
{
    // υ₂ = OC with its projections on the axes.
    DrawArrow(canvas, l.o, l.c);
    const FigurePen dashed{colours::Black, 1, {4, 3}, true};
    DrawLine(canvas, l.c, l.c1, dashed);
    DrawLine(canvas, l.c, l.cy, dashed);

    // BC carried on to D, and OD square to it.
    DrawLine(canvas, l.b, l.d);
    DrawArrow(canvas, l.o, l.d);
    const Point toO = Unit(l.o - l.d) * 7;
    const Point toB = Unit(l.b - l.d) * 7;
    canvas.StrokeFigureLine({l.d + toO, l.d + toO + toB, l.d + toB}, kThin);

    // υ₂ₙ = DC and υ₁ₙ = DB, beside BC on the side away from O where the
    // polar leaves room.
    DrawArrow(canvas, l.d + l.outward * l.innerOffset, l.c + l.outward * l.innerOffset);
    DrawArrow(canvas, l.d + l.outward * l.outerOffset, l.b + l.outward * l.outerOffset);

    // χ and φ at O; β at C between CC₁ and CB.
    const double wedge = s.wedge;
    const auto shockAngle = static_cast<double>(s.shockAngle);
    DrawArc(canvas, l.o, 58, 0, wedge);
    DrawArc(canvas, l.o, 36, 0, shockAngle);
    DrawArc(canvas, l.c, 18, -kPiDouble / 2, AngleOf(l.b - l.c));

    // OA and OB, dimensioned below the axis; OB's row clears the polar.
    DrawLine(canvas, {l.o.x, l.o.y + 3}, {l.o.x, l.rowB + 4});
    DrawLine(canvas, {l.b.x, l.o.y + 3}, {l.b.x, l.rowB + 4});
    DrawDoubleArrow(canvas, {l.o.x, l.rowA}, {l.a.x, l.rowA});
    DrawDoubleArrow(canvas, {l.o.x, l.rowB}, {l.b.x, l.rowB});

    for (const Point& p : {l.o, l.a, l.b, l.c, l.k, l.d, l.c1})
        DrawDot(canvas, p);
}

// Each label sits where the lines around it leave a gap; the offsets were
// chosen by eye for this stream and wedge.
void DrawLabels(Canvas& canvas, const Construction& s, const Layout& l)
{
    DrawLabel(canvas, Symbol("O"), l.o + Point{-10, 11});
    DrawLabel(canvas, Symbol("A"), l.a + Point{-9, -9});
    DrawLabel(canvas, Symbol("B"), l.b + Point{16, 10});
    DrawLabel(canvas, Symbol("K"), l.k + Point{-4, -11});
    DrawLabel(canvas, Symbol("C"), l.c + Point{-10, 13});
    DrawLabel(canvas, Symbol("C", "1"), l.c1 + Point{10, 11});
    DrawLabel(canvas, Symbol("D"), l.d + Point{-11, -5});
    DrawLabel(canvas, Symbol("c*"), AtAngle(l.o, l.frame.scale * 0.8, l.starAngle) + Point{-11, 0});
    DrawLabel(canvas, SpeedSymbol("x"), {l.axisRight - 7, l.o.y + 12});
    DrawLabel(canvas, SpeedSymbol("y"), {l.o.x + 14, l.o.y - 146});

    const double wedge = s.wedge;
    const auto shockAngle = static_cast<double>(s.shockAngle);
    const double oc = std::hypot(l.c.x - l.o.x, l.c.y - l.o.y);
    DrawLabel(canvas, SpeedSymbol("2"), AtAngle(l.o, 0.3 * oc, wedge) + Point{0, -10});
    DrawLabel(canvas, SpeedSymbol("2x"), {l.c1.x - 22, l.o.y + 12});
    DrawLabel(canvas, SpeedSymbol("2y"), {l.o.x - 17, l.cy.y});
    DrawLabel(canvas, SpeedSymbol("1"), {(l.o.x + l.b.x) / 2, l.rowB + 11});

    DrawLabel(canvas, Symbol("χ"), AtAngle(l.o, 68, wedge / 2));
    DrawLabel(canvas, Symbol("φ"), AtAngle(l.o, 46, shockAngle * 0.72));
    DrawLabel(canvas, Symbol("β"), AtAngle(l.c, 27, (-kPiDouble / 2 + AngleOf(l.b - l.c)) / 2));

    // The tangential components run along OD, written on its upper side.
    const Point upSide{l.outward.y, -l.outward.x};
    DrawLabel(canvas, Label{{"υ", "1τ"}, {" = υ", "2τ"}}, l.o + (l.d - l.o) * 0.6 + upSide * 9,
              DegreesDouble(shockAngle));
    DrawLabel(canvas, SpeedSymbol("2n"), (l.d + l.c) / 2 + l.outward * (l.innerOffset + l.outerOffset) / 2);
    DrawLabel(canvas, SpeedSymbol("1n"), (l.d + l.b) / 2 + l.outward * (l.outerOffset + 13));
    DrawLabel(canvas, Symbol("φ = β"), {kPolarFigureWidth - 40, 22});
}

}  // namespace

void DrawPolarFigure(Canvas& canvas)
{
    const Construction construction = Solve();
    const Layout layout = Place(construction);
    DrawAxesAndCircle(canvas, layout);
    DrawPolar(canvas, construction, layout);
    DrawConstruction(canvas, construction, layout);
    DrawLabels(canvas, construction, layout);
    canvas.WriteFigureCaption({0, kPolarFigureHeight - 24}, {kPolarFigureWidth, 20}, "Ударная поляра", {14, false});
}

}  // namespace lambrika
