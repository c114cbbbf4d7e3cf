// A canvas that makes every drawing call on two canvases, so one drawing
// run fills both: the flight window's bitmap and, on a finer screen, the
// vector picture of its scene.
#pragma once

#include "diagram/canvas.h"

namespace lambrika {

// Repeats each drawing call on two canvases, the first one before the second, while holding a pen
// of its own that matches theirs. Questions about abilities are answered yes if either canvas says
// yes, and the calls that follow still go to both, so each must accept calls for things it does
// not draw. Text measurements come from a single canvas. Pen changes have to be made through this
// object, since one made directly on either canvas would leave the three pens different.
class TeeCanvas final : public Canvas {
public:
    // The second canvas takes the first one's pen, so both draw alike.
    TeeCanvas(Canvas& first, Canvas& second) : m_first(first), m_second(second)
    {
        // The base class's pen is set too, so that it starts out equal to the pen of both
        // canvases.
        m_pen = first.pen();
        second.SetPenColor(m_pen.color);
        second.SetPenWidth(m_pen.width);
        second.SetPenStyle(m_pen.style);
    }

    void SetPenColor(Colour c) override
    {
        // The base call keeps this object's own pen in step with the two canvases; without it
        // m_pen would still hold the old colour.
        Canvas::SetPenColor(c);
        m_first.SetPenColor(c);
        m_second.SetPenColor(c);
    }
    void SetPenWidth(int w) override
    {
        Canvas::SetPenWidth(w);
        m_first.SetPenWidth(w);
        m_second.SetPenWidth(w);
    }
    void SetPenStyle(PenStyle s) override
    {
        Canvas::SetPenStyle(s);
        m_first.SetPenStyle(s);
        m_second.SetPenStyle(s);
    }
    void MoveTo(std::int64_t x, std::int64_t y) override
    {
        m_first.MoveTo(x, y);
        m_second.MoveTo(x, y);
    }
    void LineTo(std::int64_t x, std::int64_t y) override
    {
        // The line starts from each canvas's own current position. The constructor passes on the
        // pen but no position, so a MoveTo should come before the first LineTo for both to start
        // at the same point.
        m_first.LineTo(x, y);
        m_second.LineTo(x, y);
    }
    void Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override
    {
        m_first.Ellipse(x1, y1, x2, y2);
        m_second.Ellipse(x1, y1, x2, y2);
    }
    void TextOut(std::int64_t x, std::int64_t y, std::string_view text) override
    {
        m_first.TextOut(x, y, text);
        m_second.TextOut(x, y, text);
    }
    void SetPixel(std::int64_t x, std::int64_t y, Colour c) override
    {
        m_first.SetPixel(x, y, c);
        m_second.SetPixel(x, y, c);
    }
    void FloodFill(std::int64_t x, std::int64_t y, Colour c, FillMode mode) override
    {
        m_first.FloodFill(x, y, c, mode);
        m_second.FloodFill(x, y, c, mode);
    }
    // One canvas that draws smooth curves is enough for DrawCutCurve to take its
    // stretch-by-stretch path, and the other then receives the same begin and end calls.
    bool DrawsSmoothCurves() const override { return m_first.DrawsSmoothCurves() || m_second.DrawsSmoothCurves(); }
    void BeginSmoothCurve(std::vector<CurvePoint> points) override
    {
        // The first canvas gets a copy and only the second takes the vector over; moving it in the
        // first call would leave the second without the points.
        m_first.BeginSmoothCurve(points);
        m_second.BeginSmoothCurve(std::move(points));
    }
    void EndSmoothCurve() override
    {
        m_first.EndSmoothCurve();
        m_second.EndSmoothCurve();
    }
    bool DrawsFigures() const override { return m_first.DrawsFigures() || m_second.DrawsFigures(); }
    void StrokeFigureLine(const std::vector<CurvePoint>& points, const FigurePen& pen) override
    {
        m_first.StrokeFigureLine(points, pen);
        m_second.StrokeFigureLine(points, pen);
    }
    void FillFigureShape(const std::vector<CurvePoint>& corners, Colour colour) override
    {
        m_first.FillFigureShape(corners, colour);
        m_second.FillFigureShape(corners, colour);
    }
    void FillFigureDisc(CurvePoint centre, double radius, Colour colour) override
    {
        m_first.FillFigureDisc(centre, radius, colour);
        m_second.FillFigureDisc(centre, radius, colour);
    }
    // Measured by the canvas that draws figures, so both lay them out alike.
    double FigureTextWidth(std::string_view text, FigureFont font) const override
    {
        return Measuring().FigureTextWidth(text, font);
    }
    double FigureCapHeight(FigureFont font) const override { return Measuring().FigureCapHeight(font); }
    void WriteFigureText(CurvePoint origin, double degrees, CurvePoint start, std::string_view text,
                         FigureFont font) override
    {
        // The start offset was worked out by the caller, as DrawLabel does by adding up widths, so
        // both canvases place the run at the same spot.
        m_first.WriteFigureText(origin, degrees, start, text, font);
        m_second.WriteFigureText(origin, degrees, start, text, font);
    }
    void WriteFigureCaption(CurvePoint topLeft, CurvePoint size, std::string_view text, FigureFont font) override
    {
        m_first.WriteFigureCaption(topLeft, size, text, font);
        m_second.WriteFigureCaption(topLeft, size, text, font);
    }

private:
    // The first canvas is preferred when both draw figures; when neither does, the second is
    // asked.
    const Canvas& Measuring() const { return m_first.DrawsFigures() ? m_first : m_second; }

    // Held by reference and not owned: both canvases must outlive this object.
    Canvas& m_first;
    Canvas& m_second;
};

}  // namespace lambrika
