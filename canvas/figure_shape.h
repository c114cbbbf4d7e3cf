// A figure's drawing calls (diagram/canvas.h) as the vector canvas keeps
// them, each painted with one painter call in the picture's coordinates.
#pragma once

#include "diagram/canvas.h"

#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <string_view>
#include <variant>
#include <vector>

class QPainter;

namespace lambrika {

struct FigureStroke {
    QPolygonF points;
    QPen pen;
    bool smooth = true;
};
struct FigureFill {
    QPolygonF corners;
    QColor colour;
};
struct FigureDisc {
    QPointF centre;
    double radius = 0;
    QColor colour;
};
struct FigureText {
    QPointF origin;
    double degrees = 0;
    QPointF start;
    QString text;
    FigureFont font;
};
struct FigureCaption {
    QRectF box;
    QString text;
    FigureFont font;
};
using FigureShape = std::variant<FigureStroke, FigureFill, FigureDisc, FigureText, FigureCaption>;

FigureStroke FigureStrokeOf(const std::vector<CurvePoint>& points, const FigurePen& pen);
QPolygonF FigurePolygonOf(const std::vector<CurvePoint>& points);
QString FigureString(std::string_view text);

// Measured as a screen shows the font.
double FigureTextAdvance(std::string_view text, FigureFont font);
double FigureFontCapHeight(FigureFont font);

// The painter's own render hints stay, but an unsmoothed stroke is drawn
// without antialiasing.
void PaintFigureShape(QPainter& painter, const FigureShape& shape);

}  // namespace lambrika
