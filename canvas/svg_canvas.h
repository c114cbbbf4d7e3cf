// The canvas as a vector picture (the diagram's "файл svg"): the drawing
// calls that make the bitmap become SVG elements at the same places, painted
// with QPainter on QSvgGenerator when the picture is written.
//
// Pixel (x, y) of the bitmap is the unit square from (x, y) to (x + 1,
// y + 1) of the picture. Where a pixel rule has no vector meaning, the
// picture does what looks the same:
// - 1-pixel lines are strokes 1 wide through the centres of the pixels the
//   bitmap lights, with square ends, so they cover whole pixels like the
//   bitmap's; consecutive LineTo calls with the same pen make one polyline.
//   The end pixel the bitmap leaves out is left out: a polyline ends on the
//   centre of the last pixel drawn, one step short of the end point.
// - Dashed and dotted 1-pixel lines are measured as the bitmap measures
//   them, in pixel steps along the line's major axis: each dash is its own
//   polyline over exactly the bitmap's dash pixels, the pattern running on
//   across LineTo calls and restarting where the bitmap's does. The bitmap
//   paints the gaps white; so does a white line under the dashes.
// - Wider lines are strokes with round ends and joins, the disc the bitmap
//   sweeps along the segment; odd widths are centred on pixel centres, even
//   ones on pixel corners, as the bitmap's even widths lie half a pixel up
//   and to the left.
// - Lines are cut to the picture grown by half the pen's width, so no
//   coordinate strays far off it and nothing that shows on the picture is
//   lost; the half width beyond the edge lies outside the view box.
// - A flood fill that the picture can prove reaches every pixel (in Border
//   mode with a colour nothing was drawn in, as the diagram's clearing fill
//   is) wipes the picture white; other fills have no vector form and are
//   left out.
// - A smooth curve the drawing names (BeginSmoothCurve) replaces the
//   strokes of its LineTo calls: the curve through its points, with the pen
//   the calls drew with. A dashed one lies on a white line, as the bitmap's
//   does, with each dash on the stretch of curve beside the bitmap's dash.
//   A curve that shows nothing in the bitmap shows nothing here either.
// - Text is a white rectangle of the bitmap's text box with the text in the
//   canvas font on the box's baseline; pixels are 1 x 1 squares.
// - A figure's shapes (canvas.h) have no bitmap to match: each is kept as
//   given and painted with one painter call.
#pragma once

#include "canvas/figure_shape.h"
#include "diagram/canvas.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <variant>
#include <vector>

class QIODevice;
class QPainter;

namespace lambrika {

class SvgCanvas final : public Canvas {
public:
    // A white picture of width x height pixels.
    SvgCanvas(int width, int height);
    ~SvgCanvas() override;
    SvgCanvas(const SvgCanvas&) = delete;
    SvgCanvas& operator=(const SvgCanvas&) = delete;

    void SetPenColor(Colour c) override;
    void SetPenWidth(int w) override;
    // Changing the style restarts the dash pattern; setting the style it
    // already has does not.
    void SetPenStyle(PenStyle s) override;
    // Also restarts the dash pattern.
    void MoveTo(std::int64_t x, std::int64_t y) override;
    void LineTo(std::int64_t x, std::int64_t y) override;
    // Skipped like the bitmap's beyond +-2^24; the flight window's 2 x 2 dot
    // with a 3-pixel pen is a disc 4 pixels across.
    void Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    // Needs the application object (fonts).
    void TextOut(std::int64_t x, std::int64_t y, std::string_view text) override;
    void SetPixel(std::int64_t x, std::int64_t y, Colour c) override;
    void FloodFill(std::int64_t x, std::int64_t y, Colour c, FillMode mode) override;
    // Forgets the picture, as a new canvas would; the pen stays.
    void Clear();
    bool DrawsSmoothCurves() const override { return true; }
    void BeginSmoothCurve(std::vector<CurvePoint> points) override;
    void EndSmoothCurve() override;
    // Figures are painted as they are given, antialiased where the painter
    // is and the pen smooth; their texts are measured on the screen.
    bool DrawsFigures() const override { return true; }
    void StrokeFigureLine(const std::vector<CurvePoint>& points, const FigurePen& pen) override;
    void FillFigureShape(const std::vector<CurvePoint>& corners, Colour colour) override;
    void FillFigureDisc(CurvePoint centre, double radius, Colour colour) override;
    double FigureTextWidth(std::string_view text, FigureFont font) const override;
    double FigureCapHeight(FigureFont font) const override;
    void WriteFigureText(CurvePoint origin, double degrees, CurvePoint start, std::string_view text,
                         FigureFont font) override;
    void WriteFigureCaption(CurvePoint topLeft, CurvePoint size, std::string_view text, FigureFont font) override;

    // Writes the picture as an SVG document: a width x height view box,
    // shown at width x height CSS pixels (96 per inch), on a white
    // background. Write errors are the device's to report.
    void Write(QIODevice& device, const QString& title, const QString& description);

    // Paints the picture, white background and all, on any painter: a
    // printer, a PDF page or a high-resolution screen image. One unit of the
    // painter's coordinates is one pixel of the bitmap; scale the painter to
    // size it.
    void Paint(QPainter& painter);

    // Paints the shapes without the white background over what the painter
    // shows already (the flight window's dots), each line and oval first
    // laid on a white line `halo` pixels wider, which hides that picture's
    // own pixels of the same drawing along its edges.
    void PaintOver(QPainter& painter, double halo);

    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    struct Stroke {
        QPolygonF points;
        QColor colour;
        int width = 1;  // 1: square ends; wider: round ends and joins
    };
    struct Box {
        QRectF rect;
        QColor colour;
    };
    struct Label {
        QPointF baseline;
        QString text;
    };
    struct Oval {
        QRectF rect;
        QColor colour;
        int width = 1;
        bool dot = false;  // filled with the pen colour, no outline
    };
    struct Curve {
        QPainterPath path;   // for a dashed line, one subpath per dash
        QPainterPath under;  // for a dashed line, the white line under it
        QColor colour;
        int width = 1;
    };
    using Shape = std::variant<Stroke, Box, Label, Oval, Curve, FigureShape>;

    // The part of one LineTo's line inside the cutting box, by index along
    // the whole line: 0 at its start, one more per pixel step along the
    // major axis.
    struct Visible {
        long double first = 0;
        long double last = 0;
        QPointF from;             // the point at index `first`
        QPointF to;               // the point at index `last`
        bool startShown = false;  // the line's own start lies in the box
        bool endShown = false;    // and its end
        QPointF At(long double index) const;
    };

    // A polyline being built from consecutive LineTo calls.
    struct Trace {
        QPolygonF points;
        QPointF tail;  // its provisional last point
        bool active = false;
        bool open = false;  // it ends at the pen position and may go on from there
    };

    void EndChain();
    void ThinLine(std::int64_t x, std::int64_t y);
    void WideLine(std::int64_t x, std::int64_t y);
    std::optional<Visible> Cut(std::int64_t x, std::int64_t y, double offset, double margin) const;
    void Extend(Trace& trace, std::vector<Shape>& sink, Colour colour, const Visible& part, long double first,
                long double last, bool continues, bool reachesEnd);
    void Finish(Trace& trace, std::vector<Shape>& sink, Colour colour);
    void Add(Shape shape, Colour colour);
    void PaintText(std::int64_t x, std::int64_t y, std::string_view text);
    void PaintShapes(QPainter& painter);
    const QFont& Font();

    int m_width;
    int m_height;
    std::vector<Shape> m_shapes;  // since the picture was last wiped, in drawing order
    std::set<Colour> m_colours;   // the colours those shapes show, white always
    std::int64_t m_x = 0;
    std::int64_t m_y = 0;
    std::uint32_t m_phase = 0;  // dash pattern position of the next pixel

    // The LineTo chain under way: its line (or its dashes) and, for a dashed
    // line, the white line under it; the finished pieces wait so the white
    // line goes under all the chain's dashes.
    Trace m_line;
    Trace m_under;
    std::vector<Shape> m_lineDone;
    std::vector<Shape> m_underDone;

    // The smooth curve under way and where its LineTo strokes begin in
    // m_shapes.
    struct PendingCurve {
        std::vector<CurvePoint> points;
        std::size_t firstShape = 0;
    };
    std::optional<PendingCurve> m_curve;

    std::optional<QFont> m_font;  // made on first use: needs the application
    // Text boxes are measured on an image, as the bitmap's are.
    QImage m_metricsDevice{1, 1, QImage::Format_RGB32};
};

}  // namespace lambrika
