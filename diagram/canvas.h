// The drawing surface every picture of the program is drawn on: the diagram
// bitmap, the flight window's client area, the airfoil picture, the picture
// window's figure and the recording canvas of the tests. Plain C++; the raster implementation lives apart with Qt.
//
// Coordinates are pixels, x to the right and y downwards from the top-left
// pixel. They are 64-bit because rounded coordinates of nearly vertical
// lines reach 1e16 and more; an implementation clips them, never wraps.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace lambrika {

// Colour as 0x00BBGGRR, the toolkit's colour value layout.
using Colour = std::uint32_t;

namespace colours {
inline constexpr Colour Black = 0x000000;
inline constexpr Colour White = 0xFFFFFF;
inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour Green = 0x008000;
inline constexpr Colour Blue = 0xFF0000;
inline constexpr Colour MedGray = 0xA4A0A0;
}  // namespace colours

enum class PenStyle { Solid, Dash, Dot };

// FloodFill modes: Border fills every connected pixel whose colour differs
// from the given colour; Surface fills the connected pixels of that colour.
enum class FillMode { Border, Surface };

struct Pen {
    Colour color = colours::Black;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    bool operator==(const Pen&) const = default;
};

// A point of a picture in pixel coordinates, between pixels as well.
struct CurvePoint {
    double x = 0;
    double y = 0;
    bool operator==(const CurvePoint&) const = default;
};

// How a figure strokes a line: a width in fractional pixels, solid or
// dashed (on, off, ... in pen widths), smoothed or not. An unsmoothed line
// lights only whole pixels, so a thin coloured one keeps its pure colour.
struct FigurePen {
    Colour color = colours::Black;
    double width = 1;
    std::vector<double> dashes;
    bool smooth = true;
};

// The serif face of a figure's symbols and captions, fixed in pixels.
struct FigureFont {
    int pixels = 14;
    bool italic = false;
};

// The brush is solid white and the font the canvas default throughout.
class Canvas {
public:
    virtual ~Canvas() = default;

    // The pen keeps its settings until they are set again.
    virtual void SetPenColor(Colour c) { m_pen.color = c; }
    virtual void SetPenWidth(int w) { m_pen.width = w; }
    virtual void SetPenStyle(PenStyle s) { m_pen.style = s; }
    const Pen& pen() const { return m_pen; }

    // Sets the pen position.
    virtual void MoveTo(std::int64_t x, std::int64_t y) = 0;
    // Draws from the pen position to (x, y), the end pixel excluded, and
    // moves the pen position there. Dashed and dotted 1-pixel pens paint
    // their gaps white and keep their pattern running across consecutive
    // calls.
    virtual void LineTo(std::int64_t x, std::int64_t y) = 0;
    // The ellipse inscribed in the box (corners in any order, right and
    // bottom exclusive), outlined with the pen and filled with the brush.
    virtual void Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) = 0;
    // Writes UTF-8 text with its top-left corner at (x, y) on an opaque
    // box of the brush colour.
    virtual void TextOut(std::int64_t x, std::int64_t y, std::string_view text) = 0;
    virtual void SetPixel(std::int64_t x, std::int64_t y, Colour c) = 0;
    virtual void FloodFill(std::int64_t x, std::int64_t y, Colour c, FillMode mode) = 0;

    // A vector picture can show a curve that the bitmap draws as a pixel
    // staircase as the smooth curve it is. Drawing code that knows such a
    // curve asks DrawsSmoothCurves (finding the points costs time only such
    // a canvas should pay), then brackets the LineTo calls of the curve with
    // BeginSmoothCurve and EndSmoothCurve, making exactly the calls it makes
    // on any canvas. `points` lie in the coordinates of those LineTo calls,
    // unrounded. A canvas that keeps pixels ignores all three.
    virtual bool DrawsSmoothCurves() const { return false; }
    // By value: a canvas that keeps the points takes them over.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void BeginSmoothCurve(std::vector<CurvePoint> /*points*/) {}
    virtual void EndSmoothCurve() {}

    // A figure (the picture window's reference figure) is drawn in
    // fractional pixels and smoothed, with its symbols set in a print face:
    // only a vector canvas draws one (DrawsFigures). A canvas that keeps
    // whole pixels ignores these calls and measures every text as empty.
    virtual bool DrawsFigures() const { return false; }
    // The polyline through the points (two of them: a line).
    virtual void StrokeFigureLine(const std::vector<CurvePoint>& /*points*/, const FigurePen& /*pen*/) {}
    // The polygon of the points, filled and without an outline.
    virtual void FillFigureShape(const std::vector<CurvePoint>& /*corners*/, Colour /*colour*/) {}
    virtual void FillFigureDisc(CurvePoint /*centre*/, double /*radius*/, Colour /*colour*/) {}
    // The advance of the text and the font's cap height, in pixels.
    virtual double FigureTextWidth(std::string_view /*text*/, FigureFont /*font*/) const { return 0; }
    virtual double FigureCapHeight(FigureFont /*font*/) const { return 0; }
    // Black text whose baseline starts at `start` in a frame turned by
    // `degrees` counter-clockwise about `origin`.
    virtual void WriteFigureText(CurvePoint /*origin*/, double /*degrees*/, CurvePoint /*start*/,
                                 std::string_view /*text*/, FigureFont /*font*/)
    {
    }
    // Black text centred in the box of the given top-left corner and size.
    virtual void WriteFigureCaption(CurvePoint /*topLeft*/, CurvePoint /*size*/, std::string_view /*text*/,
                                    FigureFont /*font*/)
    {
    }

protected:
    Pen m_pen;
};

}  // namespace lambrika
