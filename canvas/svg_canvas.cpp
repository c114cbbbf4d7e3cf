/*
 * Records drawing calls as a list of vector shapes in drawing order, which a painter can replay on
 * an image or into an SVG document. Lines are held back at first: successive LineTo calls grow
 * open traces, one in the pen's colour and one for the white beneath dashes, and EndChain turns
 * them into shapes before the pen changes or another shape is added. A smooth curve is bracketed
 * by a begin and an end call, and the end call swaps the strokes recorded in between for a Bezier
 * path. The colours used are remembered, so that a border fill can tell whether anything bounds
 * it.
 */
#include "canvas/svg_canvas.h"

#include "canvas/canvas_font.h"
#include "diagram/line_clip.h"
#include "diagram/pen_patterns.h"
#include "canvas/raster_canvas.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QSvgGenerator>

#include <algorithm>
#include <limits>
#include <cmath>
#include <utility>

namespace lambrika {

namespace {

// Signed subtraction could overflow here, as the distance between two 64-bit coordinates can need
// all 64 unsigned bits.
std::uint64_t AbsDiff(std::int64_t a, std::int64_t b)
{
    // Unsigned wrap-around is defined and gives the exact distance.
    return a > b ? static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b)
                 : static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
}

QColor ToQColor(Colour c) { return QColor(ToQRgb(c)); }

}  // namespace

// Interpolates between the cut ends by pixel index. With first 2 at x = 2.5 and last 6 at x = 6.5,
// index 3 gives t = 0.25 and x = 3.5.
QPointF SvgCanvas::Visible::At(long double index) const
{
    // A part that is a single point would divide by zero below.
    if (last <= first)
        return from;
    const long double t = (index - first) / (last - first);
    return {static_cast<double>(from.x() + t * (to.x() - from.x())),
            static_cast<double>(from.y() + t * (to.y() - from.y()))};
}

// White counts as present from the start because it is the background, so a border fill bounded by
// white does not wipe the picture.
SvgCanvas::SvgCanvas(int width, int height)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_colours{colours::White}
{
}

SvgCanvas::~SvgCanvas() = default;

void SvgCanvas::SetPenColor(Colour c)
{
    // The open traces take their colour from m_pen only when they are finished, so they must be
    // finished while the old colour is still set.
    if (c != m_pen.color)
        EndChain();
    Canvas::SetPenColor(c);
}

void SvgCanvas::SetPenWidth(int w)
{
    // Finish reads the width from m_pen too, so the chain has to end before the width changes.
    if (w != m_pen.width)
        EndChain();
    Canvas::SetPenWidth(w);
}

// Setting the style already in force keeps both the chain and the dash position.
void SvgCanvas::SetPenStyle(PenStyle s)
{
    if (s != m_pen.style) {
        EndChain();
        m_phase = 0;
    }
    Canvas::SetPenStyle(s);
}

void SvgCanvas::MoveTo(std::int64_t x, std::int64_t y)
{
    // Ends the chain even when the new position equals the old one, so two lines are joined only
    // if no MoveTo lies between them.
    EndChain();
    m_x = x;
    m_y = y;
    m_phase = 0;
}

void SvgCanvas::LineTo(std::int64_t x, std::int64_t y)
{
    // A line of no length leaves the chain and the dash position alone. ThinLine relies on this,
    // since its length - 1 would wrap round at zero.
    if (x != m_x || y != m_y) {
        if (m_pen.width <= 1)
            ThinLine(x, y);
        else
            WideLine(x, y);
    }
    m_x = x;
    m_y = y;
}

// Clips the line from the pen position to (x, y) to the picture widened by `margin` on each side,
// so that a line whose centre runs just outside but whose thickness reaches in is kept. `offset`
// moves whole coordinates to pixel centres. Returns nothing when no part is left.
std::optional<SvgCanvas::Visible> SvgCanvas::Cut(std::int64_t x, std::int64_t y, double offset, double margin) const
{
    const long double sx = static_cast<long double>(m_x) + offset;
    const long double sy = static_cast<long double>(m_y) + offset;
    const long double ex = static_cast<long double>(x) + offset;
    const long double ey = static_cast<long double>(y) + offset;
    long double x0 = sx, y0 = sy, x1 = ex, y1 = ey;
    if (!ClipSegment(x0, y0, x1, y1, -margin, -margin, m_width + margin, m_height + margin))
        return std::nullopt;
    // The line takes one pixel per step along its longer axis, with x winning a tie, so distance
    // along that axis is the pixel index: from (0, 0) to (10, 4), pixel 3 is centred at x = 3.5.
    const bool xMajor = AbsDiff(m_x, x) >= AbsDiff(m_y, y);
    Visible part;
    // Along the major axis the index is the distance from the start; lines
    // reaching beyond 2^62 or so may be off by a pixel step, as the bitmap's
    // own cutting of such lines may be.
    part.first = xMajor ? std::fabs(x0 - sx) : std::fabs(y0 - sy);
    part.last = xMajor ? std::fabs(x1 - sx) : std::fabs(y1 - sy);
    part.from = QPointF(static_cast<double>(x0), static_cast<double>(y0));
    part.to = QPointF(static_cast<double>(x1), static_cast<double>(y1));
    // An end counts as shown only if clipping left both its coordinates exactly as they were; only
    // then may a neighbouring line be joined to it.
    part.startShown = x0 == sx && y0 == sy;
    part.endShown = x1 == ex && y1 == ey;
    return part;
}

void SvgCanvas::ThinLine(std::int64_t x, std::int64_t y)
{
    // Pixel k of the line (k = 0 ... length - 1, the end pixel excluded) has
    // its centre at index k.
    const std::uint64_t length = std::max(AbsDiff(m_x, x), AbsDiff(m_y, y));
    const bool dashed = m_pen.style != PenStyle::Solid;
    const DashPattern pattern = PatternOf(m_pen.style);
    // Both traces count as closed until a piece reaches this line's end. A line that leaves the
    // picture or is wholly outside it thus cannot be joined to the next one.
    const bool lineWasOpen = m_line.open;
    const bool underWasOpen = m_under.open;
    m_line.open = false;
    m_under.open = false;

    if (const std::optional<Visible> part = Cut(x, y, 0.5, 0.5)) {
        const long double lastPixel = static_cast<long double>(length - 1);
        // Keeps the pixels whose centres lie in the visible part. For a line of length 10 visible
        // from 2.3 to 10, these are pixels 3 to 9, as pixel 10 is the excluded end.
        const long double low = std::ceil(part->first);
        const long double high = std::floor(std::min(part->last, lastPixel));
        if (low <= high) {
            const auto first = static_cast<std::uint64_t>(low);
            const auto last = static_cast<std::uint64_t>(high);
            const bool fromStart = first == 0 && part->startShown;
            const bool toEnd = last == length - 1 && part->endShown;
            if (!dashed) {
                Extend(m_line, m_lineDone, m_pen.color, *part, low, high, lineWasOpen && fromStart, toEnd);
            } else {
                // The white runs under the whole visible line, not just the gaps; EndChain puts it
                // below the dashes, which leaves the gaps white over earlier drawing.
                Extend(m_under, m_underDone, colours::White, *part, low, high, underWasOpen && fromStart, toEnd);
                // Runs of dash pixels, as the bitmap colours them.
                std::uint32_t pos = static_cast<std::uint32_t>((m_phase + first % pattern.period) % pattern.period);
                // The pattern position above already counts the pixels clipped off before `first`:
                // with a period of 24, phase 20 and first pixel 10 it is 30 % 24 = 6.
                bool inRun = false;
                std::uint64_t runStart = 0;
                // A dash is joined to the previous line only if it starts at pixel 0 and that
                // line's last dash reached its end. One dash can so bend round a corner as a
                // single stroke.
                const auto endRun = [&](std::uint64_t runEnd) {
                    Extend(m_line, m_lineDone, m_pen.color, *part, static_cast<long double>(runStart),
                           static_cast<long double>(runEnd), lineWasOpen && runStart == 0 && part->startShown,
                           runEnd == length - 1 && part->endShown);
                    inRun = false;
                };
                for (std::uint64_t k = first;; ++k) {
                    const bool on = pos < pattern.on;
                    if (on && !inRun) {
                        inRun = true;
                        runStart = k;
                    }
                    // Pixel k is already the first of the gap, so the dash ended one pixel
                    // earlier.
                    if (!on && inRun)
                        endRun(k - 1);
                    if (k == last)
                        break;
                    pos = pos + 1 == pattern.period ? 0 : pos + 1;
                }
                // A dash still running at the last visible pixel has met no gap to end it; if that
                // pixel is the line's last, the next line may carry it on.
                if (inRun)
                    endRun(last);
            }
        }
    }
    // Hidden pixels advance the pattern as well, so clipping does not shift later dashes. With a
    // period of 24, phase 20 and length 100 the phase becomes (20 + 4) % 24 = 0.
    if (dashed)
        m_phase = static_cast<std::uint32_t>((m_phase + length % pattern.period) % pattern.period);
}

// Wide lines are solid whatever the pen style, and leave the dash position as it was.
void SvgCanvas::WideLine(std::int64_t x, std::int64_t y)
{
    const bool wasOpen = m_line.open;
    m_line.open = false;
    // A pen of odd width is centred on pixel centres, one of even width on the edges between
    // pixels, so the sides of the stroke fall on pixel edges.
    const double offset = m_pen.width % 2 != 0 ? 0.5 : 0.0;
    const std::optional<Visible> part = Cut(x, y, offset, m_pen.width / 2.0);
    if (part && part->first < part->last)
        Extend(m_line, m_lineDone, m_pen.color, *part, part->first, part->last, wasOpen && part->startShown,
               part->endShown);
}

// Adds the piece from index `first` to `last` to the trace, or finishes the trace into `sink` and
// starts a new one. The last point waits in `tail`, because a joined line passes through the
// corner itself: (0, 0) to (10, 0) to (10, 5) with a thin pen gives (0.5, 0.5), (10.5, 0.5),
// (10.5, 4.5), without the tail (9.5, 0.5) of the first line.
void SvgCanvas::Extend(Trace& trace, std::vector<Shape>& sink, Colour colour, const Visible& part, long double first,
                       long double last, bool continues, bool reachesEnd)
{
    if (continues && trace.active) {
        // The previous piece reached this line's start: go on through it.
        trace.points << part.At(0);
    } else {
        Finish(trace, sink, colour);
        trace.points = QPolygonF{part.At(first)};
        trace.active = true;
    }
    trace.tail = part.At(last);
    trace.open = reachesEnd;
}

// Completes the trace with its tail and turns it into a shape with the current pen width. Does
// nothing on an inactive trace, so it may be called at any time.
void SvgCanvas::Finish(Trace& trace, std::vector<Shape>& sink, Colour colour)
{
    if (!trace.active)
        return;
    trace.points << trace.tail;
    const QPolygonF points = std::exchange(trace.points, {});
    trace.active = false;
    trace.open = false;
    const bool single =
        std::all_of(points.begin(), points.end(), [&](const QPointF& p) { return p == points.front(); });
    // The line from (0, 0) to (1, 0) has only the centre (0.5, 0.5) and becomes the 1 x 1 box at
    // (0, 0).
    if (single && m_pen.width <= 1) {
        // A zero-length stroke shows nothing in some viewers: one pixel.
        sink.push_back(Box{QRectF(points.front() - QPointF(0.5, 0.5), QSizeF(1, 1)), ToQColor(colour)});
    } else if (!single) {
        sink.push_back(Stroke{points, ToQColor(colour), std::max(m_pen.width, 1)});
    }
}

// Moves everything held back into m_shapes, still with the old pen. Code that appends shapes or
// reads m_shapes or m_colours has to call this first, or the order and the colours would be out of
// date.
void SvgCanvas::EndChain()
{
    Finish(m_under, m_underDone, colours::White);
    Finish(m_line, m_lineDone, m_pen.color);
    if (m_lineDone.empty() && m_underDone.empty())
        return;
    // White goes in before the dashes of the whole chain, so the gaps of one line cannot cover a
    // dash of another line joined to it.
    for (Shape& shape : m_underDone)
        m_shapes.push_back(std::move(shape));
    for (Shape& shape : m_lineDone)
        m_shapes.push_back(std::move(shape));
    m_colours.insert(m_pen.color);
    m_lineDone.clear();
    m_underDone.clear();
}

// Pending lines were drawn earlier, so they must enter the list ahead of this shape to be painted
// beneath it.
void SvgCanvas::Add(Shape shape, Colour colour)
{
    EndChain();
    m_shapes.push_back(std::move(shape));
    m_colours.insert(colour);
}

void SvgCanvas::Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    if (!WithinPaintLimit(x1) || !WithinPaintLimit(y1) || !WithinPaintLimit(x2) || !WithinPaintLimit(y2))
        return;
    const std::int64_t left = std::min(x1, x2);
    const std::int64_t right = std::max(x1, x2);
    const std::int64_t top = std::min(y1, y2);
    const std::int64_t bottom = std::max(y1, y2);
    if (right - left < 1 || bottom - top < 1)
        return;
    const QColor colour = ToQColor(m_pen.color);
    // The small box with a 3-pixel pen is the particle dot, kept as a filled circle one pixel
    // larger on each side: a box from 10 to 12 gives a circle from 9 to 13.
    if (m_pen.width == 3 && right - left == 2 && bottom - top == 2) {
        Add(Oval{QRectF(left - 1.0, top - 1.0, 4, 4), colour, 3, true}, m_pen.color);
        return;
    }
    const int width = std::max(m_pen.width, 1);
    if (right + width < 0 || bottom + width < 0 || left - width >= m_width || top - width >= m_height)
        return;
    // The outline runs through the centres of the box's outer pixels, the
    // right and bottom edge excluded as on the bitmap.
    const double offset = width % 2 != 0 ? 0.5 : 0.0;
    // With a 1-pixel pen a box from 10 to 20 gives an outline from 10.5 to 19.5, the centres of
    // pixels 10 and 19.
    Add(Oval{QRectF(left + offset, top + offset, static_cast<double>(right - left - 1),
                    static_cast<double>(bottom - top - 1)),
             colour, width, false},
        m_pen.color);
    // The inside is painted white as well as the outline in the pen's colour.
    m_colours.insert(colours::White);
}

const QFont& SvgCanvas::Font()
{
    // Deferred until text needs it, since fonts require the application object and the other
    // shapes do not.
    if (!m_font)
        m_font = CanvasFont();
    return *m_font;
}

// Records a white box as large as the text's advance and line height, then the text over it. The
// position is tested against the picture's far edges before the size is added, so a huge
// coordinate returns before the sum could overflow.
void SvgCanvas::TextOut(std::int64_t x, std::int64_t y, std::string_view text)
{
    EndChain();
    const QFontMetrics metrics(Font(), &m_metricsDevice);
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QSize box(metrics.horizontalAdvance(s), metrics.height());
    // Boxes wholly off the picture are left out, as the bitmap leaves them.
    if (box.isEmpty() || x >= m_width || y >= m_height || x + box.width() <= 0 || y + box.height() <= 0)
        return;
    const QRectF rect(static_cast<double>(x), static_cast<double>(y), box.width(), box.height());
    Add(Box{rect, ToQColor(colours::White)}, colours::White);
    // Text is placed by its baseline, while y is the top of the box: the font's ascent makes up
    // the difference.
    Add(Label{QPointF(rect.x(), rect.y() + metrics.ascent()), s}, colours::Black);
}

void SvgCanvas::SetPixel(std::int64_t x, std::int64_t y, Colour c)
{
    // A pixel outside would show nothing, yet its colour would count as a border in a later
    // FloodFill.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    Add(Box{QRectF(static_cast<double>(x), static_cast<double>(y), 1, 1), ToQColor(c)}, c);
}

void SvgCanvas::FloodFill(std::int64_t x, std::int64_t y, Colour c, FillMode mode)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    // A pending line's colour enters m_colours only here; without this call a border just drawn
    // could be missed and the picture wiped.
    EndChain();
    // Border mode fills every pixel not of colour c; when nothing shows c,
    // that is the whole picture.
    if (mode == FillMode::Border && !m_colours.count(c)) {
        // The background is white already, so dropping the shapes is the whole fill. The pen
        // position and dash position stay.
        m_shapes.clear();
        m_colours = {colours::White};
    }
}

void SvgCanvas::BeginSmoothCurve(std::vector<CurvePoint> points)
{
    // Lines drawn before the curve must be in m_shapes before its size is taken, or EndSmoothCurve
    // would replace them together with the curve's own strokes.
    EndChain();
    m_curve = PendingCurve{std::move(points), m_shapes.size()};
}

namespace {

struct Cubic {
    QPointF from, c1, c2, to;

    QPointF At(double t) const
    {
        const double u = 1 - t;
        return u * u * u * from + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * to;
    }

    // The piece from t = 0 to t (de Casteljau), and the rest.
    std::pair<Cubic, Cubic> Split(double t) const
    {
        // Each round takes points at t between neighbours; the last one, m, lies on the curve and
        // is shared by both pieces. In one dimension 0, 2, 4, 6 at t = 0.5 splits into 0, 1, 2, 3
        // and 3, 4, 5, 6.
        const QPointF a = from + (c1 - from) * t, b = c1 + (c2 - c1) * t, c = c2 + (to - c2) * t;
        const QPointF ab = a + (b - a) * t, bc = b + (c - b) * t;
        const QPointF m = ab + (bc - ab) * t;
        return {{from, a, ab, m}, {m, bc, c, to}};
    }

    // The piece from t = t0 to t1.
    Cubic Between(double t0, double t1) const
    {
        // Once the part before t0 is cut off, t1 has to be measured on the rest: from 0.25 to 0.75
        // the second cut is at 0.5 / 0.75, two thirds of the way. At t0 = 1 that quotient would be
        // 0 / 0, hence the test.
        const Cubic rest = t0 > 0 ? Split(t0).second : *this;
        return t1 < 1 ? rest.Split(t0 < 1 ? (t1 - t0) / (1 - t0) : 1).first : rest;
    }
};

// Catmull-Rom through the points, as cubic Bezier pieces: each piece leaves
// a point in the direction from its neighbour before to its neighbour after.
std::vector<Cubic> SmoothPieces(const std::vector<CurvePoint>& points, double offset)
{
    const auto at = [&](std::size_t i) { return QPointF(points[i].x + offset, points[i].y + offset); };
    std::vector<Cubic> pieces;
    const std::size_t n = points.size();
    // A missing neighbour at either end is replaced by the end point itself. For x = 0, 6, 12 the
    // controls on both sides of the middle point are 4 and 8, in line with it, so the curve has no
    // corner there. Fewer than two points give no pieces.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const QPointF p0 = at(i == 0 ? 0 : i - 1);
        const QPointF p1 = at(i);
        const QPointF p2 = at(i + 1);
        const QPointF p3 = at(std::min(i + 2, n - 1));
        pieces.push_back({p1, p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2});
    }
    return pieces;
}

// Positions along a chain of pieces: u = k + t is t along piece k.
class PieceRuler {
public:
    explicit PieceRuler(const std::vector<Cubic>& pieces)
    {
        // Lengths are measured along 32 chords per piece. A later piece skips j = 0, as its start
        // is the mark already made for the end of the piece before.
        constexpr int kSteps = 32;
        double along = 0;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            for (int j = k == 0 ? 0 : 1; j <= kSteps; ++j) {
                const double t = static_cast<double>(j) / kSteps;
                const QPointF p = pieces[k].At(t);
                if (!m_marks.empty())
                    along += QLineF(m_marks.back().point, p).length();
                m_marks.push_back({static_cast<double>(k) + t, along, p});
            }
        }
    }

    // How far along the chain the point nearest `p` lies.
    double Along(const QPointF& p) const
    {
        double best = 0;
        double bestDistance = std::numeric_limits<double>::infinity();
        for (std::size_t i = 1; i < m_marks.size(); ++i) {
            const QPointF a = m_marks[i - 1].point;
            const QPointF d = m_marks[i].point - a;
            const double length2 = QPointF::dotProduct(d, d);
            // Projects p on the chord and holds the result within its ends; a chord of no length
            // is treated as its start point.
            const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0.0;
            const double distance = QLineF(p, a + d * t).length();
            // Being strict, this keeps the earliest of equally near places, for instance where the
            // curve crosses itself.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = m_marks[i - 1].along + t * (m_marks[i].along - m_marks[i - 1].along);
            }
        }
        return best;
    }

    // The position u at a distance along the chain, within it.
    double PositionAt(double along) const
    {
        const auto after = std::lower_bound(m_marks.begin(), m_marks.end(), along,
                                            [](const Mark& m, double s) { return m.along < s; });
        // Dashes are widened by half a pixel, so a distance may be slightly negative or beyond the
        // end; here and below it is held to the chain's ends.
        if (after == m_marks.begin())
            return 0;
        if (after == m_marks.end())
            return m_marks.back().u;
        const Mark& a = *(after - 1);
        const double span = after->along - a.along;
        // Linear between the marks on either side: with u = 0.5 at distance 10 and 0.53125 at
        // distance 12, distance 11 gives 0.515625.
        return span > 0 ? a.u + (after->u - a.u) * (along - a.along) / span : a.u;
    }

private:
    struct Mark {
        double u;
        double along;
        QPointF point;
    };
    std::vector<Mark> m_marks;
};

// The stretch of the chain from u0 to u1 as a new subpath of `path`.
void AddStretch(QPainterPath& path, const std::vector<Cubic>& pieces, double u0, double u1)
{
    // Needs at least one piece. A stretch from 1.4 to 3.2 takes piece 1 from 0.4 on, all of piece
    // 2 and piece 3 up to 0.2.
    const auto last = static_cast<double>(pieces.size());
    u0 = std::clamp(u0, 0.0, last);
    u1 = std::clamp(u1, u0, last);
    bool started = false;
    // A start exactly at the chain's end has no piece of its own number, so it is taken as the end
    // of the last piece.
    for (std::size_t k = static_cast<std::size_t>(std::min(std::floor(u0), last - 1)); k < pieces.size(); ++k) {
        const double base = static_cast<double>(k);
        if (base >= u1 && started)
            break;
        const Cubic piece = pieces[k].Between(std::max(u0 - base, 0.0), std::min(u1 - base, 1.0));
        if (!started) {
            path.moveTo(piece.from);
            started = true;
        }
        path.cubicTo(piece.c1, piece.c2, piece.to);
    }
}

}  // namespace

void SvgCanvas::EndSmoothCurve()
{
    // The curve's last strokes may still be pending and must be in m_shapes to be read and
    // replaced below.
    EndChain();
    if (!m_curve)
        return;
    // Taken out and reset at once, so that the early returns below leave no curve pending.
    const PendingCurve curve = std::move(*m_curve);
    m_curve.reset();
    // A wipe since the curve began took its strokes with it.
    const std::size_t first = std::min(curve.firstShape, m_shapes.size());
    // With nothing recorded or no curve to lay through the points, the shapes stay as they are.
    if (first == m_shapes.size() || curve.points.size() < 2)
        return;
    const int width = std::max(m_pen.width, 1);
    const double offset = width % 2 != 0 ? 0.5 : 0.0;
    const std::vector<Cubic> pieces = SmoothPieces(curve.points, offset);
    Curve smooth{{}, {}, ToQColor(m_pen.color), width};
    if (m_pen.style == PenStyle::Solid || width > 1) {
        AddStretch(smooth.path, pieces, 0, static_cast<double>(pieces.size()));
    } else {
        // Each of the bitmap's dashes becomes the stretch of the curve beside
        // it, from half a pixel before its first pixel's centre to half a
        // pixel beyond its last one's, so the dashes fall where the bitmap's
        // do although pixel steps and the curve differ in length. Dashes of
        // their own rather than a dash pattern, which renderers measure
        // each in their own way along a curve.
        const PieceRuler ruler(pieces);
        std::vector<std::pair<double, double>> runs;
        for (std::size_t i = first; i < m_shapes.size(); ++i) {
            QPointF from, to;
            // The colour tells dashes from the white laid under them. Dashes one pixel long were
            // recorded as boxes, which the next branch handles.
            if (const auto* stroke = std::get_if<Stroke>(&m_shapes[i]); stroke && stroke->colour == smooth.colour) {
                from = stroke->points.front();
                to = stroke->points.back();
            } else if (const auto* box = std::get_if<Box>(&m_shapes[i]); box && box->colour == smooth.colour) {
                from = to = box->rect.center();
            } else {
                continue;
            }
            const double a = ruler.Along(from);
            const double b = ruler.Along(to);
            // Recorded ends are pixel centres: a dash whose centres lie 4 to 6 along the curve
            // covers 3.5 to 6.5. The nearest points may come in either order, hence min and max.
            runs.emplace_back(std::min(a, b) - 0.5, std::max(a, b) + 0.5);
        }
        if (runs.empty())
            return;  // no dash shows
        // Merging compares a run only with the last merged one, so the runs must be in order of
        // their start. Runs 3.5 to 6.5 and 6.4 to 9 become one from 3.5 to 9.
        std::sort(runs.begin(), runs.end());
        std::vector<std::pair<double, double>> merged{runs.front()};
        for (const auto& run : runs) {
            if (run.first <= merged.back().second)
                merged.back().second = std::max(merged.back().second, run.second);
            else
                merged.push_back(run);
        }
        for (const auto& [start, end] : merged)
            AddStretch(smooth.path, pieces, ruler.PositionAt(start), ruler.PositionAt(end));
        // White under the full curve keeps the gaps white, as under straight dashed lines.
        AddStretch(smooth.under, pieces, 0, static_cast<double>(pieces.size()));
    }
    // Removes whatever was recorded since BeginSmoothCurve. This has to wait until the dashes have
    // been read from those same shapes.
    m_shapes.erase(m_shapes.begin() + static_cast<std::ptrdiff_t>(first), m_shapes.end());
    m_shapes.push_back(std::move(smooth));
    m_colours.insert(m_pen.color);
}

void SvgCanvas::StrokeFigureLine(const std::vector<CurvePoint>& points, const FigurePen& pen)
{
    // A single point makes no line, and then its colour is not recorded either.
    if (points.size() >= 2)
        Add(FigureShape{FigureStrokeOf(points, pen)}, pen.color);
}

void SvgCanvas::FillFigureShape(const std::vector<CurvePoint>& corners, Colour colour)
{
    Add(FigureShape{FigureFill{FigurePolygonOf(corners), ToQColor(colour)}}, colour);
}

void SvgCanvas::FillFigureDisc(CurvePoint centre, double radius, Colour colour)
{
    Add(FigureShape{FigureDisc{QPointF(centre.x, centre.y), radius, ToQColor(colour)}}, colour);
}

double SvgCanvas::FigureTextWidth(std::string_view text, FigureFont font) const
{
    return FigureTextAdvance(text, font);
}

double SvgCanvas::FigureCapHeight(FigureFont font) const { return FigureFontCapHeight(font); }

void SvgCanvas::WriteFigureText(CurvePoint origin, double degrees, CurvePoint start, std::string_view text,
                                FigureFont font)
{
    Add(FigureShape{FigureText{QPointF(origin.x, origin.y), degrees, QPointF(start.x, start.y), FigureString(text),
                               font}},
        colours::Black);
}

void SvgCanvas::WriteFigureCaption(CurvePoint topLeft, CurvePoint size, std::string_view text, FigureFont font)
{
    Add(FigureShape{FigureCaption{QRectF(topLeft.x, topLeft.y, size.x, size.y), FigureString(text), font}},
        colours::Black);
}

// Open traces are dropped rather than finished, so no line begun before the call can turn up
// afterwards. The pen's colour, width and style stay.
void SvgCanvas::Clear()
{
    m_shapes.clear();
    m_colours = {colours::White};
    m_line = {};
    m_under = {};
    m_lineDone.clear();
    m_underDone.clear();
    m_curve.reset();
    m_x = m_y = 0;
    m_phase = 0;
}

void SvgCanvas::Write(QIODevice& device, const QString& title, const QString& description)
{
    EndChain();
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(QSize(m_width, m_height));
    // The same size as the document's, so one unit in the file is one picture pixel.
    generator.setViewBox(QRect(0, 0, m_width, m_height));
    // At 96 per inch the document's size in millimetres is width x height
    // CSS pixels: browsers show it at the bitmap's size.
    generator.setResolution(96);
    generator.setTitle(title);
    generator.setDescription(description);

    QPainter painter(&generator);
    Paint(painter);
    // Finishes the document while the generator and the device are still there.
    painter.end();
}

void SvgCanvas::Paint(QPainter& painter)
{
    EndChain();
    // The white ground that m_colours takes for granted.
    painter.fillRect(QRectF(0, 0, m_width, m_height), Qt::white);
    PaintShapes(painter);
}

// Paints without a background, for use over another picture, and lays a white edge under strokes,
// curves and ovals. The edge adds `halo` to the full width: a 1-pixel line with halo 4 gets 2
// pixels of white on each side.
void SvgCanvas::PaintOver(QPainter& painter, double halo)
{
    EndChain();
    painter.setBrush(Qt::NoBrush);
    // All halos go down before the first shape is painted; in a single pass the halo of a later
    // line would cut through an earlier one.
    for (const Shape& shape : m_shapes) {
        if (const auto* stroke = std::get_if<Stroke>(&shape)) {
            painter.setPen(QPen(Qt::white, stroke->width + halo, Qt::SolidLine,
                                stroke->width > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin));
            painter.drawPolyline(stroke->points);
        } else if (const auto* curve = std::get_if<Curve>(&shape)) {
            painter.setPen(QPen(Qt::white, curve->width + halo, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            // For a dashed curve the path under it spans the gaps too, so its halo is unbroken.
            painter.drawPath(curve->under.isEmpty() ? curve->path : curve->under);
        } else if (const auto* oval = std::get_if<Oval>(&shape)) {
            painter.setPen(QPen(Qt::white, oval->width + halo));
            painter.drawEllipse(oval->rect);
        }
    }
    PaintShapes(painter);
}

// Paints in the order of recording, so later shapes cover earlier ones.
void SvgCanvas::PaintShapes(QPainter& painter)
{
    for (const Shape& shape : m_shapes) {
        if (const auto* stroke = std::get_if<Stroke>(&shape)) {
            QPen pen(stroke->colour, stroke->width, Qt::SolidLine);
            // A thin stroke runs between pixel centres, and the square cap adds the missing half
            // pixel at each end: from 0.5 to 9.5 it covers 0 to 10.
            pen.setCapStyle(stroke->width > 1 ? Qt::RoundCap : Qt::SquareCap);
            pen.setJoinStyle(stroke->width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(stroke->points);
        } else if (const auto* box = std::get_if<Box>(&shape)) {
            painter.fillRect(box->rect, box->colour);
        } else if (const auto* label = std::get_if<Label>(&shape)) {
            painter.setFont(Font());
            painter.setPen(ToQColor(colours::Black));
            painter.drawText(label->baseline, label->text);
        } else if (const auto* curve = std::get_if<Curve>(&shape)) {
            painter.setBrush(Qt::NoBrush);
            if (!curve->under.isEmpty()) {
                painter.setPen(QPen(Qt::white, curve->width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
                painter.drawPath(curve->under);
            }
            // Flat caps, because the dashes already include their half pixel at each end; any
            // other cap would narrow the gaps.
            painter.setPen(QPen(curve->colour, curve->width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            painter.drawPath(curve->path);
        } else if (const auto* oval = std::get_if<Oval>(&shape)) {
            if (oval->dot) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(oval->colour);
            } else {
                painter.setPen(QPen(oval->colour, oval->width));
                // A filled inside hides what was drawn there earlier.
                painter.setBrush(ToQColor(colours::White));
            }
            painter.drawEllipse(oval->rect);
        } else if (const auto* figure = std::get_if<FigureShape>(&shape)) {
            PaintFigureShape(painter, *figure);
        }
    }
}

}  // namespace lambrika
