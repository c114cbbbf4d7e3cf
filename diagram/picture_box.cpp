/*
 * Turns long double pixel positions into integer canvas calls for one box of a shared canvas.
 * Segments, polylines and curves go through ClipSegment before rounding, while the frame, marks
 * and text are placed as given, without a cut. For a canvas that draws smooth curves, the
 * unrounded points of each stretch are announced first, and the usual MoveTo and LineTo calls
 * follow between the begin and end calls.
 */
#include "diagram/picture_box.h"

#include "diagram/line_clip.h"

#include <cmath>

namespace lambrika {

namespace {
constexpr int kTextHeight = 13;  // the canvas font's line height
}  // namespace

void DrawCutSegment(Canvas& canvas, const PictureBox& box, PixelPoint from, PixelPoint to)
{
    long double x0 = from.X, y0 = from.Y, x1 = to.X, y1 = to.Y;
    // NaN or infinite ends are dropped before the cut, because llround has no defined result for
    // them.
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return;
    // The bounds are the outermost pixels inside: Left 10 and Width 100 give columns 10 to 109.
    if (!ClipSegment(x0, y0, x1, y1, box.Left, box.Top, box.Left + box.Width - 1, box.Top + box.Height - 1))
        return;
    canvas.MoveTo(std::llround(x0), std::llround(y0));
    canvas.LineTo(std::llround(x1), std::llround(y1));
}

void DrawCutPolyline(Canvas& canvas, const PictureBox& box, const std::vector<PixelPoint>& points)
{
    for (std::size_t k = 1; k < points.size(); ++k)
        DrawCutSegment(canvas, box, points[k - 1], points[k]);
}

void DrawCutCurve(Canvas& canvas, const PictureBox& box, const std::vector<PixelPoint>& points)
{
    if (!canvas.DrawsSmoothCurves()) {
        DrawCutPolyline(canvas, box, points);
        return;
    }
    // The segments inside the box, cut, in stretches: a stretch ends where
    // a segment leaves the box.
    struct Cut {
        long double x0, y0, x1, y1;
    };
    std::vector<std::vector<Cut>> stretches;
    bool joined = false;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const PixelPoint from = points[k - 1], to = points[k];
        Cut cut{from.X, from.Y, to.X, to.Y};
        if (!std::isfinite(cut.x0) || !std::isfinite(cut.y0) || !std::isfinite(cut.x1) || !std::isfinite(cut.y1) ||
            !ClipSegment(cut.x0, cut.y0, cut.x1, cut.y1, box.Left, box.Top, box.Left + box.Width - 1,
                         box.Top + box.Height - 1)) {
            joined = false;
            continue;
        }
        // A new stretch starts after a gap or when this segment's own start was cut. Points lying
        // in, in, out, in, in give two stretches of two segments, if both cut segments keep a
        // part. As joined starts out false, back() below always has a stretch to return.
        if (!joined || cut.x0 != from.X || cut.y0 != from.Y)
            stretches.emplace_back();
        stretches.back().push_back(cut);
        joined = cut.x1 == to.X && cut.y1 == to.Y;
    }
    for (const std::vector<Cut>& stretch : stretches) {
        std::vector<CurvePoint> curve{
            {static_cast<double>(stretch.front().x0), static_cast<double>(stretch.front().y0)}};
        for (const Cut& cut : stretch)
            curve.push_back({static_cast<double>(cut.x1), static_cast<double>(cut.y1)});
        canvas.BeginSmoothCurve(std::move(curve));
        for (const Cut& cut : stretch) {
            canvas.MoveTo(std::llround(cut.x0), std::llround(cut.y0));
            canvas.LineTo(std::llround(cut.x1), std::llround(cut.y1));
        }
        canvas.EndSmoothCurve();
    }
}

void DrawBoxFrame(Canvas& canvas, const PictureBox& box)
{
    // The pen stays thin, solid and grey after the call, so callers set their own before drawing
    // on.
    canvas.SetPenColor(0xC0C0C0);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Solid);
    const int right = box.Left + box.Width - 1, bottom = box.Top + box.Height - 1;
    canvas.MoveTo(box.Left, box.Top);
    canvas.LineTo(right, box.Top);
    canvas.LineTo(right, bottom);
    canvas.LineTo(box.Left, bottom);
    canvas.LineTo(box.Left, box.Top);
}

void DrawMark(Canvas& canvas, PixelPoint p, int radius)
{
    // The position must be finite and fit 64 bits, as nothing is filtered here. With p.X = 10 and
    // radius 3 the ellipse spans x from 7 to 14.
    const std::int64_t x = std::llround(p.X), y = std::llround(p.Y);
    canvas.Ellipse(x - radius, y - radius, x + radius + 1, y + radius + 1);
}

int ApproximateTextWidth(std::string_view text)
{
    int characters = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)  // not a UTF-8 continuation byte
            ++characters;
    // "φ = β" has 7 bytes but 5 characters, which gives 35 pixels.
    return 7 * characters;
}

void DrawCentredText(Canvas& canvas, PixelPoint p, std::string_view text)
{
    canvas.TextOut(std::llround(p.X) - ApproximateTextWidth(text) / 2, std::llround(p.Y) - kTextHeight / 2, text);
}

}  // namespace lambrika
