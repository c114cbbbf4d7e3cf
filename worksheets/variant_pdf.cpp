#include "worksheets/variant_pdf.h"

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

// Page coordinates are tenths of a millimetre inside the margins.
constexpr double kMargin = 15.0;  // mm
constexpr double kWidth = 1800;   // 210 mm less the margins
constexpr int kResolution = 600;  // dots per inch of the PDF's coordinates

const QString kFamily = QStringLiteral("DejaVu Serif");

QString Q(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QFont PageFont(double size, bool bold = false)
{
    QFont font(kFamily);
    font.setPixelSize(static_cast<int>(std::lround(size)));
    font.setBold(bold);
    return font;
}

// The header as one line of text: a line break, a tab or another control
// character typed or pasted into it is a space, on the page and in the
// document's title alike.
QString HeaderLine(const std::string& header)
{
    QString line = Q(header);
    for (QChar& c : line)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return line;
}

// The header across the top of the page, never beyond its edges: on one
// line at full size where it fits, else on one line at a smaller size down
// to kSmallestTitle, else wrapped at that size (inside a word that is wider
// than the page), smaller still where more lines than kMostTitleHeight
// holds would be needed. Returns the height it takes, 70 for one line.
double DrawTitle(QPainter& p, const QString& title)
{
    constexpr int kFullTitle = 52, kSmallestTitle = 30;
    constexpr double kLineHeight = 70, kMostTitleHeight = 240;
    const int oneLine = Qt::AlignHCenter | Qt::AlignVCenter;
    for (int size = kFullTitle; size >= kSmallestTitle; size -= 2) {
        p.setFont(PageFont(size, true));
        if (p.boundingRect(QRectF(0, 0, 0, kLineHeight), oneLine | Qt::TextDontClip, title).width() <= kWidth) {
            p.drawText(QRectF(0, 0, kWidth, kLineHeight), oneLine, title);
            return kLineHeight;
        }
    }
    QTextOption wrapped(Qt::AlignHCenter);
    wrapped.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QRectF used;
    for (double size = kSmallestTitle; size >= 1; size *= 0.9) {
        p.setFont(PageFont(size, true));
        used = p.boundingRect(QRectF(0, 0, kWidth, 1e9), title, wrapped);
        if (used.height() <= kMostTitleHeight)
            break;
    }
    const double height = std::max(kLineHeight, used.height());
    p.drawText(QRectF(0, 0, kWidth, height), title, wrapped);
    return height;
}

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

// A step between ticks that puts five to ten of them on `span`.
double TickStep(double span)
{
    const double unit = std::pow(10.0, std::floor(std::log10(span)));
    for (double m : {0.1, 0.2, 0.25, 0.5, 1.0, 2.0, 2.5, 5.0, 10.0})
        if (span / (m * unit) <= 10)
            return m * unit;
    return 10 * unit;
}

// The velocity plane with the same scale on both axes, Vx from 0 past V1
// and Vy above and a little below the axis, as the polar of this V1 needs.
void DrawEmptyPlane(QPainter& p, const QRectF& frame, std::int32_t v1)
{
    const double step = TickStep(1.15 * v1);
    const double xMax = std::ceil(1.15 * v1 / step) * step;
    const double scale = frame.width() / xMax;  // page units per m/s
    const double yBelow = std::ceil(0.1 * xMax / step) * step;
    const double origin = frame.bottom() - yBelow * scale;
    const QPointF o(frame.left(), origin);

    p.setPen(QPen(QColor(200, 200, 200), 1.5));
    for (double x = step; x < xMax + step / 2; x += step)
        p.drawLine(QPointF(o.x() + x * scale, frame.top()), QPointF(o.x() + x * scale, frame.bottom()));
    for (double y = -yBelow; o.y() - y * scale > frame.top() - 0.5; y += step)
        p.drawLine(QPointF(frame.left(), o.y() - y * scale), QPointF(frame.right(), o.y() - y * scale));
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    p.setPen(QPen(Qt::black, 4));
    p.drawLine(QPointF(frame.left(), o.y()), QPointF(frame.right(), o.y()));
    p.setFont(PageFont(28));
    p.setPen(Qt::black);
    for (double x = step; x < xMax - step / 2; x += step)  // the last one would cross the frame
        p.drawText(QRectF(o.x() + x * scale - 100, o.y() + 6, 200, 36), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(static_cast<long long>(std::lround(x))));
    for (double y = step; o.y() - y * scale > frame.top() + 20; y += step)
        p.drawText(QRectF(o.x() + 8, o.y() - y * scale - 18, 200, 36), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(static_cast<long long>(std::lround(y))));
    p.setFont(PageFont(34, true));
    p.drawText(QRectF(frame.right() - 300, o.y() - 50, 290, 44), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Vx, м/с"));
    p.drawText(QRectF(frame.left() + 10, frame.top() + 6, 300, 44), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Vy, м/с"));
}

void DrawWorksheetPage(QPainter& p, const VariantPages& pages, const Variant& v, const QString& code)
{
    double y = PageTop(p, pages, v, code, QString());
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
    y += 90;
    const double bottom = 2670;
    const double height = std::min(bottom - y, kWidth * 0.7);
    DrawEmptyPlane(p, QRectF(0, y, kWidth, height), v.Speed);
}

void DrawAnswerPage(QPainter& p, const VariantPages& pages, const Variant& v, const QString& code)
{
    SvgCanvas diagram(kDiagramWidth, kDiagramHeight);
    const VariantAnswer a = SolveVariant(pages.Definition, v, diagram);
    double y = PageTop(p, pages, v, code, QStringLiteral(" — ответы"));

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
    y += rowHeight + 40;

    // The program's diagram of this variant, the same drawing as the main
    // window's, across the page.
    const double scale = kWidth / kDiagramWidth;
    p.save();
    p.translate(0, y);
    p.scale(scale, scale);
    p.setClipRect(QRectF(0, 0, kDiagramWidth, kDiagramHeight));
    diagram.Paint(p);
    p.restore();
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, y, kWidth, kDiagramHeight * scale));
}

bool WriteDocument(QIODevice& device, const VariantPages& pages, const QString& title,
                   const std::function<void(QPainter&, const Variant&, const QString&)>& page)
{
    QPdfWriter writer(&device);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("Ламбрика"));
    writer.setTitle(title);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const QString code = Q(EncodeSetCode(pages.Definition));
    const double unit = kResolution / 254.0;  // device dots per tenth of a millimetre
    for (std::size_t k = 0; k < pages.Variants.size(); ++k) {
        if (k > 0 && !writer.newPage())
            return false;
        painter.save();
        painter.scale(unit, unit);
        page(painter, pages.Variants[k], code);
        painter.restore();
    }
    return painter.end();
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
