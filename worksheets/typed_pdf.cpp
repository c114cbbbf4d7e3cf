#include "worksheets/typed_pdf.h"

#include "canvas/svg_canvas.h"
#include "core/constants.h"
#include "core/diamond_airfoil.h"
#include "core/input_fields.h"
#include "core/problem_kinds.h"
#include "core/set_code.h"
#include "core/exact_shock.h"
#include "diagram/airfoil_picture.h"
#include "diagram/cone_picture.h"
#include "diagram/interaction_picture.h"
#include "worksheets/page_parts.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace lambrika {

namespace {

constexpr double kWidth = kPageWidth;
constexpr double kPageBottom = 2670;

// The kind's figures: the sheet's, to work on, and the key's, the program's
// own drawing of the variant. A new kind is one entry.
struct KindFigures {
    ProblemType Type;
    void (*Sheet)(QPainter&, const QRectF&, const std::vector<long double>& given, long double gamma);
    void (*Key)(QPainter&, const QRectF&, const std::vector<long double>& given, long double gamma);
};

// The diamond at its incidence in the free stream, with nothing of the
// answer: the chord, the half-angle and the incidence marked.
void AirfoilSheetFigure(QPainter& p, const QRectF& area, const std::vector<long double>& given, long double)
{
    const double epsilon = static_cast<double>(Radians(given[1]));
    const double alpha = static_cast<double>(Radians(given[2]));
    const double chord = std::min(area.width() * 0.6, area.height() * 1.2);
    const QPointF centre = area.center();
    // Nose up by alpha: the chord turns clockwise on the page (y down).
    const QPointF along(std::cos(alpha) * chord / 2, -std::sin(alpha) * chord / 2);
    const double half = std::tan(epsilon) * chord / 2;
    const QPointF across(std::sin(alpha) * half, std::cos(alpha) * half);
    const QPointF nose = centre - along, tail = centre + along;
    const QPolygonF body({nose, centre - across, tail, centre + across});
    p.setPen(QPen(Qt::black, 5));
    p.setBrush(QColor(230, 230, 230));
    p.drawPolygon(body);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 2, Qt::DashLine));
    p.drawLine(nose, tail);
    p.drawLine(nose, nose + QPointF(chord * 0.35, 0));
    // The free stream from the left.
    p.setPen(QPen(Qt::black, 4));
    const double arrowY = area.top() + area.height() * 0.18;
    const QPointF from(area.left() + 20, arrowY), to(area.left() + chord * 0.3, arrowY);
    p.drawLine(from, to);
    p.drawPolygon(QPolygonF({to, to + QPointF(-30, -12), to + QPointF(-30, 12)}));
    p.setFont(PageFont(36));
    p.drawText(QRectF(to.x() + 16, arrowY - 30, 300, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("M₁"));
    p.drawText(QRectF(nose.x() + chord * 0.36, nose.y() - 60, 200, 60), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("α"));
    p.drawText(QRectF(0, centre.y() + half + chord * 0.1, area.width(), 60), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("ε — полуугол при вершине, α — угол атаки, хорда b = 1"));
}

// A picture drawn on the vector canvas by `draw`, scaled to the area's
// width (or height), centred across it, from its top.
void PaintPicture(QPainter& p, const QRectF& area, int width, int height, const std::function<void(Canvas&)>& draw)
{
    SvgCanvas picture(width, height);
    draw(picture);
    const double scale = std::min(area.width() / width, area.height() / height);
    p.save();
    p.translate(area.left() + (area.width() - width * scale) / 2, area.top());
    p.scale(scale, scale);
    picture.PaintOver(p, 0);
    p.restore();
}

void AirfoilKeyFigure(QPainter& p, const QRectF& area, const std::vector<long double>& given, long double gamma)
{
    AirfoilView view;
    view.Mach = given[0];
    view.Gamma = gamma;
    view.HalfAngleDegrees = given[1];
    view.IncidenceDegrees = given[2];
    view.Answer = SolveDiamondAirfoil({{1.0L, given[0], gamma}, given[1], given[2]});
    view.DecimalSeparator = std::string(1, ',');  // assigned a literal, GCC 12 warns falsely of an overlap
    PaintPicture(p, area, kAirfoilPictureWidth, kAirfoilPictureHeight,
                 [&view](Canvas& canvas) { DrawAirfoilPicture(canvas, view); });
}

// An empty frame to construct in: the axes from (xFrom, yFrom) to (xTo,
// yTo) at one scale each, a grid at round steps, the numbers and the
// captions.
// With equalScale both axes have one scale, so that circles of the
// construction stay circles; the frame shrinks to keep it.
void EmptyFrame(QPainter& p, const QRectF& area, const QString& xCaption, double xFrom, double xTo,
                const QString& yCaption, double yFrom, double yTo, bool equalScale = false)
{
    QRectF f = area.adjusted(90, 10, -10, -70);
    if (equalScale) {
        const double scale = std::min(f.width() / (xTo - xFrom), f.height() / (yTo - yFrom));
        f.setSize(QSizeF(scale * (xTo - xFrom), scale * (yTo - yFrom)));
    }
    const double xs = f.width() / (xTo - xFrom), ys = f.height() / (yTo - yFrom);
    const auto at = [&](double x, double y) {
        return QPointF(f.left() + (x - xFrom) * xs, f.bottom() - (y - yFrom) * ys);
    };
    const double xStep = TickStep(xTo - xFrom), yStep = TickStep(yTo - yFrom);
    p.setFont(PageFont(26));
    for (double x = std::ceil(xFrom / xStep) * xStep; x <= xTo + xStep * 1e-9; x += xStep) {
        p.setPen(QPen(QColor(200, 200, 200), 1.5));
        p.drawLine(at(x, yFrom), at(x, yTo));
        p.setPen(Qt::black);
        p.drawText(QRectF(at(x, yFrom).x() - 80, f.bottom() + 6, 160, 34), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(x, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    for (double y = std::ceil(yFrom / yStep) * yStep; y <= yTo + yStep * 1e-9; y += yStep) {
        p.setPen(QPen(QColor(200, 200, 200), 1.5));
        p.drawLine(at(xFrom, y), at(xTo, y));
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left(), at(xFrom, y).y() - 17, 82, 34), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(y, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(f);
    if (xFrom < 0 && xTo > 0)
        p.drawLine(at(0, yFrom), at(0, yTo));
    p.setFont(PageFont(32, true));
    p.drawText(QRectF(f.right() - 400, f.bottom() + 30, 400, 40), Qt::AlignRight | Qt::AlignVCenter, xCaption);
    p.drawText(QRectF(f.left() + 10, f.top() + 4, 500, 40), Qt::AlignLeft | Qt::AlignTop, yCaption);
}

// The p-theta plane of the reflection's polars: deflections either side of
// the wall's direction as far as the incident polar reaches, pressures up
// to above the highest a polar of the variant reaches.
void ReflectionSheetFigure(QPainter& p, const QRectF& area, const std::vector<long double>& given, long double gamma)
{
    const long double mach = given[0];
    const double reach = static_cast<double>(Degrees(MaxDeflection(mach, gamma).Deflection));
    // The normal shocks of the free stream and of the stream behind the
    // incident shock: the tops of the two polars.
    long double top = JumpAcross(mach, kHalfPi, gamma).PressureRatio;
    if (const std::optional<long double> beta = ShockAngleFor(mach, Radians(given[1]), gamma, ShockBranch::Weak)) {
        const ShockJump incident = JumpAcross(mach, *beta, gamma);
        top = std::max(top, incident.PressureRatio * JumpAcross(incident.DownstreamMach, kHalfPi, gamma).PressureRatio);
    }
    const double side = std::ceil((reach + 2) / 5) * 5;
    EmptyFrame(p, area.adjusted(0, 0, 0, -area.height() * 0.1), QStringLiteral("θ, °"), -side, side,
               QStringLiteral("p/p₁"), 0, std::ceil(static_cast<double>(top) * 1.1));
}

void ReflectionKeyFigure(QPainter& p, const QRectF& area, const std::vector<long double>& given, long double gamma)
{
    const InteractionView view =
        SolveInteractionView(InteractionCase::WallReflection, {1.0L, given[0], gamma}, given[1], 0, ",");
    PaintPicture(p, area, kInteractionPictureWidth, kInteractionPictureHeight,
                 [&view](Canvas& canvas) { DrawInteractionPicture(canvas, view); });
}

// The velocity plane of the cone's construction in a* units: from the axis
// to past the free stream's speed, up to where the turned states lie.
void ConeSheetFigure(QPainter& p, const QRectF& area, const std::vector<long double>& given, long double gamma)
{
    const double free = static_cast<double>(CriticalSpeedRatio(given[0], gamma));
    const double right = std::ceil(free * 11) / 10;
    EmptyFrame(p, area.adjusted(0, 0, 0, -area.height() * 0.1), QStringLiteral("Vx/a*"), 0, right,
               QStringLiteral("Vy/a*"), 0, std::ceil(right * 6) / 10, true);
}

void ConeKeyFigure(QPainter& p, const QRectF& area, const std::vector<long double>& given, long double gamma)
{
    const ConeView view = MakeConeView({{1.0L, given[0], gamma}, given[1]}, ",");
    PaintPicture(p, area, kConePictureWidth, kConePictureHeight,
                 [&view](Canvas& canvas) { DrawConePicture(canvas, view); });
}

constexpr KindFigures kFigures[] = {
    {ProblemType::Airfoil, AirfoilSheetFigure, AirfoilKeyFigure},
    {ProblemType::Reflection, ReflectionSheetFigure, ReflectionKeyFigure},
    {ProblemType::Cone, ConeSheetFigure, ConeKeyFigure},
};

const KindFigures& FiguresOf(ProblemType type)
{
    for (const KindFigures& f : kFigures)
        if (f.Type == type)
            return f;
    throw std::logic_error("no figures for this problem type");
}

std::vector<long double> GivenValues(const ProblemKind& kind, const TypedVariant& v)
{
    std::vector<long double> values;
    for (std::size_t k = 0; k < kind.Given.size(); ++k)
        values.push_back(GivenValue(kind.Given[k], v.Given[k]));
    return values;
}

long double GammaOfSet(const TypedPages& pages)
{
    return static_cast<long double>(GammaOfTenths(pages.Definition.GammaTenths));
}

// The furniture of both documents' pages, as the wedge's: the header, the
// variant's number and the set code, the given data. Returns the height used.
double PageTop(QPainter& p, const TypedPages& pages, const TypedVariant& v, const QString& code, const QString& what)
{
    p.setPen(Qt::black);
    const double below = DrawTitle(p, HeaderLine(pages.Header)) - 70;
    p.translate(0, below);
    p.setFont(PageFont(44, true));
    p.drawText(QRectF(0, 90, kWidth, 60), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Вариант %1").arg(v.Number) + what);
    p.setFont(PageFont(34));
    p.drawText(QRectF(0, 90, kWidth, 60), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Код набора: ") + code);
    p.drawLine(QPointF(0, 165), QPointF(kWidth, 165));
    p.setFont(PageFont(38));
    p.drawText(QRectF(0, 190, kWidth, 60), Qt::AlignLeft | Qt::AlignVCenter, Q(GivenLine(pages.Definition, v)));
    p.translate(0, -below);
    return 270 + below;
}

// Text wrapped within the page's width from y; returns the y below it.
double Paragraph(QPainter& p, double y, const QString& text)
{
    const QRectF used = p.boundingRect(QRectF(0, y, kWidth, 1000), Qt::TextWordWrap, text);
    p.drawText(QRectF(0, y, kWidth, used.height()), Qt::TextWordWrap, text);
    return y + used.height() + 8;
}

QString Blank(const AskedQuantity& q)
{
    const QString caption = Q(q.Caption);
    switch (q.Is) {
        case AskedQuantity::Kind::Angle:
            return caption + QStringLiteral(" = ____________ °");
        case AskedQuantity::Kind::Ratio:
            return caption + QStringLiteral(" = ____________");
        case AskedQuantity::Kind::Choice:
            break;
    }
    QString words;
    for (const std::string& option : q.Options)
        words += (words.isEmpty() ? QString() : QStringLiteral("   /   ")) + Q(option);
    return caption + QStringLiteral(":   ") + words;
}

constexpr double kRow = 52;

void DrawSheetPage(QPainter& p, const TypedPages& pages, const TypedVariant& v, const QString& code)
{
    const ProblemKind& kind = KindOf(pages.Definition.Type);
    double y = PageTop(p, pages, v, code, QString());
    p.setFont(PageFont(34));
    for (const char* task : kind.Tasks)
        y = Paragraph(p, y, Q(task));
    y += 16;
    p.setFont(PageFont(38, true));
    p.drawText(QRectF(0, y, kWidth, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ответы"));
    y += 60;
    p.setFont(PageFont(32));
    for (const AskedQuantity& q : kind.Asked) {
        p.drawText(QRectF(0, y, kWidth, kRow), Qt::AlignLeft | Qt::AlignVCenter, Blank(q));
        y += kRow;
    }
    y += 30;
    FiguresOf(kind.Type).Sheet(p, QRectF(0, y, kWidth, kPageBottom - y), GivenValues(kind, v), GammaOfSet(pages));
}

void DrawKeyPage(QPainter& p, const TypedPages& pages, const TypedVariant& v, const QString& code)
{
    const ProblemKind& kind = KindOf(pages.Definition.Type);
    const std::vector<TypedAnswer> answers = SolveTypedVariants(pages.Definition, {v});
    double y = PageTop(p, pages, v, code, QStringLiteral(" — ответы"));
    p.setFont(PageFont(32));
    for (std::size_t k = 0; k < kind.Asked.size(); ++k) {
        p.drawText(QRectF(0, y, kWidth * 0.62, kRow), Qt::AlignLeft | Qt::AlignVCenter, Q(kind.Asked[k].Caption));
        p.drawText(QRectF(kWidth * 0.64, y, kWidth * 0.36, kRow), Qt::AlignLeft | Qt::AlignVCenter,
                   Q(AskedValueText(kind.Asked[k], answers[0].Values[k])));
        y += kRow;
    }
    y += 30;
    FiguresOf(kind.Type).Key(p, QRectF(0, y, kWidth, kPageBottom - y), GivenValues(kind, v), GammaOfSet(pages));
}

bool WriteDocument(QIODevice& device, const TypedPages& pages, const QString& what,
                   void (*page)(QPainter&, const TypedPages&, const TypedVariant&, const QString&))
{
    const QString code = Q(EncodeTypedSetCode(pages.Definition));
    return WritePages(device, HeaderLine(pages.Header) + what, pages.Variants.size(),
                      [&](QPainter& painter, std::size_t k) { page(painter, pages, pages.Variants[k], code); });
}

}  // namespace

bool WriteTypedWorksheet(QIODevice& device, const TypedPages& pages)
{
    return WriteDocument(device, pages, QStringLiteral(" — задания"), DrawSheetPage);
}

bool WriteTypedAnswerKey(QIODevice& device, const TypedPages& pages)
{
    return WriteDocument(device, pages, QStringLiteral(" — ответы"), DrawKeyPage);
}

}  // namespace lambrika
