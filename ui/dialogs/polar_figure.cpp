#include "ui/dialogs/polar_figure.h"

#include "canvas/canvas_font.h"
#include "core/constants.h"
#include "core/exact_shock.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace lambrika {
namespace {

constexpr int kWidth = 402;
constexpr int kHeight = 320;

// The stream the figure is drawn for. Speeds are in units of the critical
// speed c*, so the circle has radius 1 and OA·OB = 1.
constexpr double kGamma = 1.4;
constexpr double kMach = 2.2;
constexpr double kWedgeDegrees = 17.0;

struct Speed {
    double u = 0;  // along the oncoming stream
    double v = 0;  // across it
};

// The shock polar of a stream of Mach number mach, traced by the shock angle
// beta: the tangential component is kept across the shock and the normal
// components obey Prandtl's relation λ₁ₙ·λ₂ₙ = 1 − (γ−1)/(γ+1)·λτ². Below the
// Mach angle the same formulas continue the curve past B into the branches
// that run off towards the asymptote.
class ShockPolar {
public:
    ShockPolar(double gamma, double mach)
        : m_gamma(gamma), m_lambda1(std::sqrt((gamma + 1) / 2 * mach * mach / (1 + (gamma - 1) / 2 * mach * mach)))
    {
    }

    // The oncoming speed OB, in c*.
    double Lambda1() const { return m_lambda1; }

    // The velocity behind a shock at angle beta (radians), on the upper
    // branch between A and B; angles below the Mach angle give the branch
    // below the axis beyond B.
    Speed Behind(double beta) const
    {
        const double normal1 = m_lambda1 * std::sin(beta);
        const double tangential = m_lambda1 * std::cos(beta);
        const double normal2 = (1 - (m_gamma - 1) / (m_gamma + 1) * tangential * tangential) / normal1;
        const double jump = normal1 - normal2;
        return {m_lambda1 - jump * std::sin(beta), jump * std::cos(beta)};
    }

    // The u of the vertical line the branches beyond B approach as the shock
    // angle goes to zero.
    double AsymptoteU() const { return 2 * m_lambda1 / (m_gamma + 1) + 1 / m_lambda1; }

private:
    double m_gamma;
    double m_lambda1;
};

// The root of f in [lo, hi], where f changes sign once.
double Bisect(const std::function<double(double)>& f, double lo, double hi)
{
    const bool rising = f(hi) > f(lo);
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        if ((f(mid) > 0) == rising)
            hi = mid;
        else
            lo = mid;
    }
    return (lo + hi) / 2;
}

// The points of the construction, in the velocity plane.
struct Construction {
    ShockPolar polar{kGamma, kMach};
    double wedge = kWedgeDegrees * kPiDouble / 180;
    double shockAngle = 0;  // β = φ, of the weak shock that turns the stream by χ
    double tailAngle = 0;   // where the branches beyond B are cut off
    Speed a, b, c, k, d;
};

Construction Solve()
{
    Construction s;
    const ShockPolar& polar = s.polar;
    const double lambda1 = polar.Lambda1();
    const double mu = static_cast<double>(MachAngle(kMach));
    s.shockAngle = static_cast<double>(*ShockAngleFor(kMach, s.wedge, kGamma, ShockBranch::Weak));
    // K, where the polar crosses the circle, is the sonic point: behind it
    // the speed is c*, and c* does not change across the shock.
    const double sonicAngle = static_cast<double>(SonicDeflection(kMach, kGamma).ShockAngle);
    s.a = {1 / lambda1, 0};
    s.b = {lambda1, 0};
    s.c = polar.Behind(s.shockAngle);
    s.k = polar.Behind(sonicAngle);
    const double od = lambda1 * std::cos(s.shockAngle);
    s.d = {od * std::cos(s.shockAngle), od * std::sin(s.shockAngle)};
    constexpr double kTailHeight = 0.09;
    s.tailAngle = Bisect([&](double beta) { return polar.Behind(beta).v + kTailHeight; }, mu / 3, mu);
    return s;
}

// Maps the velocity plane onto the picture; the half-pixel origin puts the
// axes on pixel centres so that they come out crisp.
struct Frame {
    QPointF origin{34.5, 177.5};
    double scale = 166;  // pixels per c*

    QPointF operator()(const Speed& s) const { return origin + QPointF(s.u * scale, -s.v * scale); }
};

QPointF Unit(const QPointF& p) { return p / std::hypot(p.x(), p.y()); }

// The point at distance radius from centre in the direction angle (radians,
// counter-clockwise from the u axis, as in the velocity plane).
QPointF AtAngle(const QPointF& centre, double radius, double angle)
{
    return centre + QPointF(std::cos(angle), -std::sin(angle)) * radius;
}

double AngleOf(const QPointF& direction) { return std::atan2(-direction.y(), direction.x()); }

QFont SerifFont(int pixels, bool italic)
{
    QFont font = PixelFont(QStringLiteral("Liberation Serif"), pixels, std::nullopt, italic);
    font.setStyleHint(QFont::Serif);
    return font;
}

// A label: runs of main text, each with an optional subscript, set in
// italic serif as symbols are in print. A subscript is smaller and dropped
// below the baseline.
struct Run {
    QString main;
    QString sub;
};
using Label = std::vector<Run>;

constexpr int kLabelPixels = 14;
constexpr int kSubscriptPixels = 11;
constexpr double kSubscriptDrop = 3;

Label Symbol(const char* main, const char* sub = "") { return {{QString::fromUtf8(main), QString::fromUtf8(sub)}}; }

Label SpeedSymbol(const char* sub) { return Symbol("υ", sub); }

// Writes the label centred on centre (the box from the main text's cap
// height down to the subscripts' baseline), turned by degrees
// counter-clockwise.
void DrawLabel(QPainter& painter, const Label& label, const QPointF& centre, double degrees = 0)
{
    const QFont mainFont = SerifFont(kLabelPixels, true);
    const QFont subFont = SerifFont(kSubscriptPixels, true);
    const QFontMetricsF mainMetrics(mainFont);
    const QFontMetricsF subMetrics(subFont);
    double width = 0;
    for (const Run& run : label)
        width += mainMetrics.horizontalAdvance(run.main) + subMetrics.horizontalAdvance(run.sub);

    painter.save();
    painter.translate(centre);
    painter.rotate(-degrees);
    double x = -width / 2;
    const double baseline = (mainMetrics.capHeight() + kSubscriptDrop) / 2 - kSubscriptDrop;
    for (const Run& run : label) {
        painter.setFont(mainFont);
        painter.drawText(QPointF(x, baseline), run.main);
        x += mainMetrics.horizontalAdvance(run.main);
        if (!run.sub.isEmpty()) {
            painter.setFont(subFont);
            painter.drawText(QPointF(x, baseline + kSubscriptDrop), run.sub);
            x += subMetrics.horizontalAdvance(run.sub);
        }
    }
    painter.restore();
}

void DrawArrowhead(QPainter& painter, const QPointF& tip, const QPointF& from)
{
    constexpr double kLength = 8;
    constexpr double kHalfWidth = 2.5;
    const QPointF along = Unit(tip - from);
    const QPointF across(-along.y(), along.x());
    const QPointF back = tip - along * kLength;
    painter.save();
    painter.setBrush(painter.pen().color());
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygonF({tip, back + across * kHalfWidth, back - across * kHalfWidth}));
    painter.restore();
}

void DrawArrow(QPainter& painter, const QPointF& from, const QPointF& to)
{
    painter.drawLine(from, to);
    DrawArrowhead(painter, to, from);
}

void DrawDoubleArrow(QPainter& painter, const QPointF& from, const QPointF& to)
{
    DrawArrow(painter, from, to);
    DrawArrowhead(painter, from, to);
}

// An arc about centre from angle a to angle b (radians, as for AtAngle).
void DrawArc(QPainter& painter, const QPointF& centre, double radius, double a, double b)
{
    constexpr int kSteps = 64;
    QPainterPath path(AtAngle(centre, radius, a));
    for (int i = 1; i <= kSteps; ++i)
        path.lineTo(AtAngle(centre, radius, a + (b - a) * i / kSteps));
    painter.drawPath(path);
}

void DrawDot(QPainter& painter, const QPointF& p)
{
    painter.save();
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(p, 2, 2);
    painter.restore();
}

// Where the pieces of the figure lie on the picture.
struct Layout {
    Frame frame;
    QPointF o, a, b, c, k, d, c1, cy;
    QPointF outward;  // unit normal of BC, from O towards D
    double axisRight = kWidth - 6;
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
    l.c1 = f({s.c.u, 0});
    l.cy = f({0, s.c.v});
    l.outward = Unit(l.d - l.o);
    l.rowA = l.o.y() + 14;
    l.rowB = f({0, -0.56}).y();
    return l;
}

void DrawAxesAndCircle(QPainter& painter, const Layout& l)
{
    DrawArrow(painter, QPointF(l.o.x() - 16, l.o.y()), QPointF(l.axisRight, l.o.y()));
    DrawArrow(painter, QPointF(l.o.x(), l.o.y() + 12), QPointF(l.o.x(), l.o.y() - 150));
    DrawArc(painter, l.o, l.frame.scale, -0.30, 1.50);
    DrawArrow(painter, l.o, AtAngle(l.o, l.frame.scale, l.starAngle));
}

// The loop through A, K, C and B and the two branches crossing at B, with
// their asymptote as thin red dashes. The dashes are drawn without
// antialiasing so that they stay pure red.
void DrawPolar(QPainter& painter, const Construction& s, const Layout& l)
{
    constexpr int kSteps = 600;
    const auto at = [&](int i) { return s.tailAngle + (kPiDouble / 2 - s.tailAngle) * i / kSteps; };
    const Speed first = s.polar.Behind(at(0));
    QPainterPath upper(l.frame(first));
    QPainterPath lower(l.frame({first.u, -first.v}));
    for (int i = 1; i <= kSteps; ++i) {
        const Speed behind = s.polar.Behind(at(i));
        upper.lineTo(l.frame(behind));
        lower.lineTo(l.frame({behind.u, -behind.v}));
    }
    painter.save();
    painter.setPen(QPen(Qt::black, 1.4));
    painter.drawPath(upper);
    painter.drawPath(lower);

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::red, 1));
    const int x = static_cast<int>(std::lround(l.frame({s.polar.AsymptoteU(), 0}).x()));
    const int axis = static_cast<int>(l.o.y());
    for (int y = axis - 52; y < axis + 52; y += 13)
        painter.drawLine(x, y, x, y + 5);
    painter.restore();
}

void DrawConstruction(QPainter& painter, const Construction& s, const Layout& l)
{
    // υ₂ = OC with its projections on the axes.
    DrawArrow(painter, l.o, l.c);
    painter.save();
    QPen dashed(Qt::black, 1, Qt::CustomDashLine);
    dashed.setDashPattern({4, 3});
    painter.setPen(dashed);
    painter.drawLine(l.c, l.c1);
    painter.drawLine(l.c, l.cy);
    painter.restore();

    // BC carried on to D, and OD square to it.
    painter.drawLine(l.b, l.d);
    DrawArrow(painter, l.o, l.d);
    const QPointF toO = Unit(l.o - l.d) * 7;
    const QPointF toB = Unit(l.b - l.d) * 7;
    painter.drawPolyline(QPolygonF({l.d + toO, l.d + toO + toB, l.d + toB}));

    // υ₂ₙ = DC and υ₁ₙ = DB, beside BC on the side away from O where the
    // polar leaves room.
    DrawArrow(painter, l.d + l.outward * l.innerOffset, l.c + l.outward * l.innerOffset);
    DrawArrow(painter, l.d + l.outward * l.outerOffset, l.b + l.outward * l.outerOffset);

    // χ and φ at O; β at C between CC₁ and CB.
    DrawArc(painter, l.o, 58, 0, s.wedge);
    DrawArc(painter, l.o, 36, 0, s.shockAngle);
    DrawArc(painter, l.c, 18, -kPiDouble / 2, AngleOf(l.b - l.c));

    // OA and OB, dimensioned below the axis; OB's row clears the polar.
    painter.drawLine(QPointF(l.o.x(), l.o.y() + 3), QPointF(l.o.x(), l.rowB + 4));
    painter.drawLine(QPointF(l.b.x(), l.o.y() + 3), QPointF(l.b.x(), l.rowB + 4));
    DrawDoubleArrow(painter, QPointF(l.o.x(), l.rowA), QPointF(l.a.x(), l.rowA));
    DrawDoubleArrow(painter, QPointF(l.o.x(), l.rowB), QPointF(l.b.x(), l.rowB));

    for (const QPointF& p : {l.o, l.a, l.b, l.c, l.k, l.d, l.c1})
        DrawDot(painter, p);
}

// Each label sits where the lines around it leave a gap; the offsets were
// chosen by eye for this stream and wedge.
void DrawLabels(QPainter& painter, const Construction& s, const Layout& l)
{
    DrawLabel(painter, Symbol("O"), l.o + QPointF(-10, 11));
    DrawLabel(painter, Symbol("A"), l.a + QPointF(-9, -9));
    DrawLabel(painter, Symbol("B"), l.b + QPointF(16, 10));
    DrawLabel(painter, Symbol("K"), l.k + QPointF(-4, -11));
    DrawLabel(painter, Symbol("C"), l.c + QPointF(-10, 13));
    DrawLabel(painter, Symbol("C", "1"), l.c1 + QPointF(10, 11));
    DrawLabel(painter, Symbol("D"), l.d + QPointF(-11, -5));
    DrawLabel(painter, Symbol("c*"), AtAngle(l.o, l.frame.scale * 0.8, l.starAngle) + QPointF(-11, 0));
    DrawLabel(painter, SpeedSymbol("x"), QPointF(l.axisRight - 7, l.o.y() + 12));
    DrawLabel(painter, SpeedSymbol("y"), QPointF(l.o.x() + 14, l.o.y() - 146));

    const double oc = std::hypot(l.c.x() - l.o.x(), l.c.y() - l.o.y());
    DrawLabel(painter, SpeedSymbol("2"), AtAngle(l.o, 0.3 * oc, s.wedge) + QPointF(0, -10));
    DrawLabel(painter, SpeedSymbol("2x"), QPointF(l.c1.x() - 22, l.o.y() + 12));
    DrawLabel(painter, SpeedSymbol("2y"), QPointF(l.o.x() - 17, l.cy.y()));
    DrawLabel(painter, SpeedSymbol("1"), QPointF((l.o.x() + l.b.x()) / 2, l.rowB + 11));

    DrawLabel(painter, Symbol("χ"), AtAngle(l.o, 68, s.wedge / 2));
    DrawLabel(painter, Symbol("φ"), AtAngle(l.o, 46, s.shockAngle * 0.72));
    DrawLabel(painter, Symbol("β"), AtAngle(l.c, 27, (-kPiDouble / 2 + AngleOf(l.b - l.c)) / 2));

    // The tangential components run along OD, written on its upper side.
    const QPointF upSide(l.outward.y(), -l.outward.x());
    DrawLabel(painter,
              Label{{QStringLiteral("υ"), QStringLiteral("1τ")}, {QStringLiteral(" = υ"), QStringLiteral("2τ")}},
              l.o + (l.d - l.o) * 0.6 + upSide * 9, s.shockAngle * 180 / kPiDouble);
    DrawLabel(painter, SpeedSymbol("2n"), (l.d + l.c) / 2 + l.outward * (l.innerOffset + l.outerOffset) / 2);
    DrawLabel(painter, SpeedSymbol("1n"), (l.d + l.b) / 2 + l.outward * (l.outerOffset + 13));
    DrawLabel(painter, Symbol("φ = β"), QPointF(kWidth - 40, 22));
}

}  // namespace

QPixmap PolarConstructionFigure(double devicePixelRatio)
{
    const Construction construction = Solve();
    const Layout layout = Place(construction);

    QImage image(static_cast<int>(std::ceil(kWidth * devicePixelRatio)),
                 static_cast<int>(std::ceil(kHeight * devicePixelRatio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    DrawAxesAndCircle(painter, layout);
    DrawPolar(painter, construction, layout);
    DrawConstruction(painter, construction, layout);
    DrawLabels(painter, construction, layout);

    painter.setFont(SerifFont(14, false));
    painter.drawText(QRectF(0, kHeight - 24, kWidth, 20), Qt::AlignCenter, QStringLiteral("Ударная поляра"));
    painter.end();
    return QPixmap::fromImage(image);
}

}  // namespace lambrika
