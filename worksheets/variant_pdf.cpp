#include "worksheets/variant_pdf.h"

#include "worksheets/page_parts.h"

#include "canvas/svg_canvas.h"
#include "core/answer_texts.h"
#include "core/constants.h"
#include "core/set_code.h"
#include "diagram/apply_run.h"
#include "diagram/variant_answers.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <functional>

namespace lambrika {

namespace {

constexpr double kWidth = kPageWidth;

// The page furniture every page of both documents shares; returns the
// height used.
double PageTop(QPainter& p, const VariantPages& pages, const Variant& v, const QString& code, const QString& what)
{
    p.setPen(Qt::black);
    // A header of more than one line moves the rest down.
    const double below = DrawTitle(p, HeaderLine(pages.Header)) - 70;
    p.translate(0, below);
    p.setFont(PageFont(44, true));
    p.drawText(QRectF(0, 90, kWidth, 60), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Вариант %1").arg(v.Number) + what);
    p.setFont(PageFont(34));
    p.drawText(QRectF(0, 90, kWidth, 60), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Код набора: ") + code);
    p.drawLine(QPointF(0, 165), QPointF(kWidth, 165));
    p.setFont(PageFont(38));
    const QString given = QStringLiteral("Дано: χ = %1°,  υ₁ = %2 м/с,  a = %3 м/с,  γ = %4")
                              .arg(v.AngleDegrees)
                              .arg(v.Speed)
                              .arg(pages.Definition.SoundSpeed)
                              .arg(Q(GammaTenthsText(pages.Definition.GammaTenths)));
    p.drawText(QRectF(0, 190, kWidth, 60), Qt::AlignLeft | Qt::AlignVCenter, given);
    p.translate(0, -below);
    return 270 + below;
}

// The velocity plane both documents draw in the same place at the same
// scale, so that a student's construction on the sheet can be laid over the
// key's: the same scale on both axes, Vx from a little left of O to past V1,
// Vy from a little below the axis up to the frame's top, the key's diagram
// (the main window's) fitting across it.
struct VelocityPlane {
    QRectF Frame;
    QPointF Origin;     // O on the page
    double Scale = 0;   // page units per m/s
    double Step = 0;    // m/s between ticks
    double Right = 0;   // Vx at the frame's right edge, m/s
    double Margin = 0;  // m/s left of O and below the axis
};

// Where the plane's frame stands: this far below the page's top furniture
// (PageTop's height), past the tasks of the sheet and the table of the key.
constexpr double kPlaneBelowTop = 620;
constexpr double kPlaneBottom = 2670;

VelocityPlane PlaneOf(double pageTop, std::int32_t v1)
{
    VelocityPlane plane;
    // Wide enough for the key's diagram: all of it right of O, and left of
    // O the arrow of V1 with its caption.
    const double diagramRight = static_cast<double>(kDiagramWidth - kDiagramOriginX) / kFreeStreamPixels * v1;
    plane.Step = TickStep(diagramRight);
    plane.Right = std::ceil(diagramRight / plane.Step) * plane.Step;
    plane.Margin = std::ceil(0.19 * v1 / plane.Step) * plane.Step;
    const double top = pageTop + kPlaneBelowTop;
    plane.Frame = QRectF(0, top, kWidth, std::min(kPlaneBottom - top, kWidth * 0.7));
    plane.Scale = kWidth / (plane.Right + plane.Margin);
    plane.Origin = QPointF(plane.Margin * plane.Scale, plane.Frame.bottom() - plane.Margin * plane.Scale);
    return plane;
}

void DrawPlaneGrid(QPainter& p, const VelocityPlane& plane)
{
    const QRectF& f = plane.Frame;
    const QPointF& o = plane.Origin;
    const double s = plane.Scale, step = plane.Step;
    p.setPen(QPen(QColor(200, 200, 200), 1.5));
    for (double x = step - plane.Margin; x < plane.Right + step / 2; x += step)
        p.drawLine(QPointF(o.x() + x * s, f.top()), QPointF(o.x() + x * s, f.bottom()));
    for (double y = -plane.Margin; o.y() - y * s > f.top() - 0.5; y += step)
        p.drawLine(QPointF(f.left(), o.y() - y * s), QPointF(f.right(), o.y() - y * s));
}

// The frame, the axes, the tick numbers and the captions, over the grid and
// whatever is drawn on it.
void DrawPlaneAxes(QPainter& p, const VelocityPlane& plane)
{
    const QRectF& f = plane.Frame;
    const QPointF& o = plane.Origin;
    const double s = plane.Scale, step = plane.Step;
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(f);
    p.setPen(QPen(Qt::black, 4));
    p.drawLine(QPointF(f.left(), o.y()), QPointF(f.right(), o.y()));
    p.drawLine(QPointF(o.x(), f.top()), QPointF(o.x(), f.bottom()));
    p.setFont(PageFont(28));
    p.setPen(Qt::black);
    for (double x = step; x < plane.Right - step / 2; x += step)  // the last one would cross the frame
        p.drawText(QRectF(o.x() + x * s - 100, o.y() + 6, 200, 36), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(static_cast<long long>(std::lround(x))));
    // The caption of Vy takes the top of the axis; the numbers start below it.
    const QRectF vyCaption(o.x() + 10, f.top() + 6, 300, 44);
    for (double y = step; o.y() - y * s - 18 > vyCaption.bottom() + 4; y += step)
        p.drawText(QRectF(o.x() + 8, o.y() - y * s - 18, 200, 36), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(static_cast<long long>(std::lround(y))));
    p.setFont(PageFont(34, true));
    p.drawText(QRectF(f.right() - 300, o.y() - 50, 290, 44), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Vx, м/с"));
    p.drawText(vyCaption, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Vy, м/с"));
}

void DrawWorksheetPage(QPainter& p, const VariantPages& pages, const Variant& v, const QString& code)
{
    const double pageTop = PageTop(p, pages, v, code, QString());
    double y = pageTop;
    p.setFont(PageFont(36));
    const QString tasks[] = {
        QStringLiteral("1. Постройте ударную поляру на плоскости годографа и найдите угол скачка β."),
        QStringLiteral("2. Найдите M₁ и отношения p₂/p₁, ρ₂/ρ₁, T₂/T₁, υ₂/υ₁ на скачке."),
        QStringLiteral("3. Присоединён ли скачок к клину?"),
    };
    for (const QString& task : tasks) {
        p.drawText(QRectF(0, y, kWidth, 56), Qt::AlignLeft | Qt::AlignVCenter, task);
        y += 56;
    }
    y += 24;
    p.setFont(PageFont(38, true));
    p.drawText(QRectF(0, y, kWidth, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ответы"));
    y += 64;
    p.setFont(PageFont(38));
    const QString blanks[] = {QStringLiteral("β = ____________ °"),   QStringLiteral("M₁ = ____________"),
                              QStringLiteral("p₂/p₁ = ____________"), QStringLiteral("ρ₂/ρ₁ = ____________"),
                              QStringLiteral("T₂/T₁ = ____________"), QStringLiteral("υ₂/υ₁ = ____________")};
    for (int k = 0; k < 6; ++k) {
        const int row = k / 2;  // two blanks a row
        p.drawText(QRectF((k % 2) * kWidth / 2, y + row * 66, kWidth / 2, 60), Qt::AlignLeft | Qt::AlignVCenter,
                   blanks[k]);
    }
    y += 3 * 66;
    p.drawText(QRectF(0, y, kWidth, 60), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Скачок присоединён:   да   /   нет"));
    const VelocityPlane plane = PlaneOf(pageTop, v.Speed);
    DrawPlaneGrid(p, plane);
    DrawPlaneAxes(p, plane);
}

void DrawAnswerPage(QPainter& p, const VariantPages& pages, const Variant& v, const QString& code)
{
    SvgCanvas diagram(kDiagramWidth, kDiagramHeight);
    const VariantAnswer a = SolveVariant(pages.Definition, v, diagram);
    const double pageTop = PageTop(p, pages, v, code, QStringLiteral(" — ответы"));
    double y = pageTop;

    const std::string_view comma = ",";
    const GraphicalAnswer& g = a.Graphical;
    const ShockJump& e = a.ExactWeak;
    const QString mach = Q(RatioAnswerText(a.Mach, comma));
    const QString rows[][3] = {
        {QStringLiteral("β, °"), Q(AngleAnswerText(g.ShockAngleDegrees, comma)),
         Q(AngleAnswerText(Degrees(e.ShockAngle), comma))},
        {QStringLiteral("M₁"), mach, mach},
        {QStringLiteral("p₂/p₁"), Q(RatioAnswerText(g.PressureRatio, comma)),
         Q(RatioAnswerText(e.PressureRatio, comma))},
        {QStringLiteral("ρ₂/ρ₁"), Q(RatioAnswerText(g.DensityRatio, comma)), Q(RatioAnswerText(e.DensityRatio, comma))},
        // The main window shows rho1/rho2, as V2/V1 of the normal components.
        {QStringLiteral("ρ₁/ρ₂"), Q(RatioAnswerText(g.InverseDensityRatio, comma)),
         Q(RatioAnswerText(1.0L / e.DensityRatio, comma))},
        {QStringLiteral("T₂/T₁"), Q(RatioAnswerText(g.TemperatureRatio, comma)),
         Q(RatioAnswerText(e.TemperatureRatio, comma))},
        {QStringLiteral("υ₂/υ₁"), Q(RatioAnswerText(g.SpeedRatio, comma)), Q(RatioAnswerText(e.SpeedRatio, comma))},
        {QStringLiteral("M₂"), QStringLiteral("—"), Q(RatioAnswerText(e.DownstreamMach, comma))},
    };
    const double columns[] = {0, 420, 1110};
    const double rowHeight = 58;
    p.setFont(PageFont(36, true));
    p.drawText(QRectF(columns[1], y, 690, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("построение программы"));
    p.drawText(QRectF(columns[2], y, 690, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("точно (слабый скачок)"));
    y += rowHeight;
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(0, y), QPointF(kWidth, y));
    p.setFont(PageFont(38));
    for (const auto& row : rows) {
        for (int c = 0; c < 3; ++c)
            p.drawText(QRectF(columns[c], y, 600, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, row[c]);
        y += rowHeight;
    }
    y += 12;
    p.drawText(QRectF(0, y, kWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Скачок присоединён: да"));

    // The program's diagram of this variant, the same drawing as the main
    // window's, on the sheet's plane: O on the plane's O and V1 as long.
    const VelocityPlane plane = PlaneOf(pageTop, v.Speed);
    DrawPlaneGrid(p, plane);
    const double pixel = plane.Scale * v.Speed / kFreeStreamPixels;  // page units per pixel of the diagram
    p.save();
    p.setClipRect(plane.Frame);
    p.translate(plane.Origin);
    p.scale(pixel, pixel);
    p.translate(-kDiagramOriginX, -kDiagramOriginY);
    diagram.PaintOver(p, 0);
    p.restore();
    DrawPlaneAxes(p, plane);
}

bool WriteDocument(QIODevice& device, const VariantPages& pages, const QString& title,
                   const std::function<void(QPainter&, const Variant&, const QString&)>& page)
{
    const QString code = Q(EncodeSetCode(pages.Definition));
    return WritePages(device, title, pages.Variants.size(),
                      [&](QPainter& painter, std::size_t k) { page(painter, pages.Variants[k], code); });
}

}  // namespace

bool WriteWorksheet(QIODevice& device, const VariantPages& pages)
{
    return WriteDocument(
        device, pages, HeaderLine(pages.Header) + QStringLiteral(" — задания"),
        [&pages](QPainter& p, const Variant& v, const QString& code) { DrawWorksheetPage(p, pages, v, code); });
}

bool WriteAnswerKey(QIODevice& device, const VariantPages& pages)
{
    return WriteDocument(
        device, pages, HeaderLine(pages.Header) + QStringLiteral(" — ответы"),
        [&pages](QPainter& p, const Variant& v, const QString& code) { DrawAnswerPage(p, pages, v, code); });
}

}  // namespace lambrika
