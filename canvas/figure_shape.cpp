/*
 * Converts figure descriptions to Qt objects and paints whichever kind of shape the variant holds.
 * Measuring and painting build their fonts through the same helper, so a layout based on the
 * measured advances fits the painted text.
 */
#include "canvas/figure_shape.h"

#include "canvas/canvas_font.h"
#include "canvas/raster_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace lambrika {

namespace {

QColor ToQColor(Colour c) { return QColor(ToQRgb(c)); }

QFont QFontOf(FigureFont font) { return FigureSerifFont(font.pixels, font.italic); }

}  // namespace

QPolygonF FigurePolygonOf(const std::vector<CurvePoint>& points)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const CurvePoint& p : points)
        polygon << QPointF(p.x, p.y);
    return polygon;
}

FigureStroke FigureStrokeOf(const std::vector<CurvePoint>& points, const FigurePen& pen)
{
    QPen qpen(ToQColor(pen.color), pen.width);
    // Qt counts dash lengths in pen widths: with a width of 2, a dash of 3 is 6 units long. No
    // dashes leaves the line solid.
    if (!pen.dashes.empty())
        qpen.setDashPattern(QList<qreal>(pen.dashes.begin(), pen.dashes.end()));
    return {FigurePolygonOf(points), qpen, pen.smooth};
}

QString FigureString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

double FigureTextAdvance(std::string_view text, FigureFont font)
{
    return QFontMetricsF(QFontOf(font)).horizontalAdvance(FigureString(text));
}

double FigureFontCapHeight(FigureFont font) { return QFontMetricsF(QFontOf(font)).capHeight(); }

void PaintFigureShape(QPainter& painter, const FigureShape& shape)
{
    // Paired with the restore at the end, so one shape's pen, hint and rotation do not carry over
    // to the next.
    painter.save();
    if (const auto* stroke = std::get_if<FigureStroke>(&shape)) {
        // A stroke can switch smoothing off but not on: it is smooth only if the painter already
        // was.
        painter.setRenderHint(QPainter::Antialiasing, stroke->smooth && painter.testRenderHint(QPainter::Antialiasing));
        painter.setPen(stroke->pen);
        painter.setBrush(Qt::NoBrush);
        if (stroke->points.size() == 2) {
            painter.drawLine(stroke->points[0], stroke->points[1]);
        } else {
            // The path starts from the first point, so a stroke must have at least one.
            QPainterPath path(stroke->points.front());
            for (qsizetype i = 1; i < stroke->points.size(); ++i)
                path.lineTo(stroke->points[i]);
            painter.drawPath(path);
        }
    } else if (const auto* fill = std::get_if<FigureFill>(&shape)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill->colour);
        painter.drawPolygon(fill->corners);
    } else if (const auto* disc = std::get_if<FigureDisc>(&shape)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc->colour);
        painter.drawEllipse(disc->centre, disc->radius, disc->radius);
    } else if (const auto* text = std::get_if<FigureText>(&shape)) {
        painter.setPen(Qt::black);
        painter.translate(text->origin);
        // QPainter turns clockwise for positive angles, so the minus makes degrees
        // counterclockwise. Moving to the origin first makes the text turn about it, and start is
        // then measured along the turned axes: at 90 degrees, a start of (10, 0) lies 10 units
        // above the origin.
        painter.rotate(-text->degrees);
        painter.setFont(QFontOf(text->font));
        painter.drawText(text->start, text->text);
    } else if (const auto* caption = std::get_if<FigureCaption>(&shape)) {
        painter.setPen(Qt::black);
        painter.setFont(QFontOf(caption->font));
        painter.drawText(caption->box, Qt::AlignCenter, caption->text);
    }
    painter.restore();
}

}  // namespace lambrika
