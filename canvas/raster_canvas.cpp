/*
 * Draws into one 32-bit image by two routes: lines, rectangles, dots, texts and single pixels are
 * written straight to its memory, while general ellipses go through a QPainter that is opened at
 * first use and kept open between calls. Both routes rely on the buffer staying where it is, so
 * image() closes the painter and forgets the pixel pointer before a caller sees the picture. The
 * pen position and the dash phase carry over from one LineTo to the next. When m_marks is set,
 * drawing also records which parts of the image were touched.
 */
#include "canvas/raster_canvas.h"

#include "canvas/canvas_font.h"
#include "canvas/flood_fill.h"
#include "diagram/line_clip.h"
#include "diagram/pen_patterns.h"
#include "diagram/wide_line.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace lambrika {

namespace {

const QRgb kWhite = ToQRgb(colours::White);

}  // namespace

// Sizes below 1 are raised to 1, since a QImage with a zero side is null and has no pixels to
// write. The stride is counted in pixels, not bytes, so that row * m_stride can be added directly
// to a QRgb pointer.
RasterCanvas::RasterCanvas(int width, int height)
    : m_image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32),
      m_stride(m_image.bytesPerLine() / static_cast<std::ptrdiff_t>(sizeof(QRgb)))
{
    m_image.fill(kWhite);
}

// A QPainter must be finished before the image it paints on is destroyed; ending it here does not
// depend on the order of the members.
RasterCanvas::~RasterCanvas() { EndPainting(); }

QPainter& RasterCanvas::Painter()
{
    if (!m_painter) {
        // Unshare the pixels first: the painter keeps writing to the buffer it
        // starts on, and so do the direct writes between painter calls.
        Pixels();
        m_painter = std::make_unique<QPainter>(&m_image);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return *m_painter;
}

void RasterCanvas::EndPainting()
{
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}

const QFont& RasterCanvas::Font()
{
    if (!m_font) {
        m_font = CanvasFont();
    }
    return *m_font;
}

// QImage::bits() detaches the image if its pixels are shared, which moves them to a new buffer.
// The pointer is therefore taken once and kept until image() clears it.
QRgb* RasterCanvas::Pixels()
{
    if (!m_pixels) {
        m_pixels = reinterpret_cast<QRgb*>(m_image.bits());
    }
    return m_pixels;
}

// The caller may copy the returned QImage, and the copy would share its pixels. Clearing m_pixels
// makes the next direct write call bits() again, which detaches from such a copy instead of
// drawing into it.
const QImage& RasterCanvas::image()
{
    EndPainting();
    m_pixels = nullptr;
    return m_image;
}

void RasterCanvas::Fill(Colour c)
{
    EndPainting();
    m_image.fill(ToQRgb(c));
    if (m_marks)
        m_marks->MarkAll();
}

void RasterCanvas::FillRect(int x, int y, int width, int height, Colour c)
{
    // Clips to the image, so negative positions are fine: x = -5 with width 10 leaves columns 0 to
    // 4. QRect's right() and bottom() are the last pixels inside, hence the <= in the loop and the
    // + 1 for std::fill.
    const QRect area = QRect(x, y, width, height).intersected(m_image.rect());
    if (area.isEmpty())
        return;
    QRgb* bits = Pixels();
    const QRgb colour = ToQRgb(c);
    for (int row = area.top(); row <= area.bottom(); ++row) {
        QRgb* p = bits + row * m_stride;
        std::fill(p + area.left(), p + area.right() + 1, colour);
    }
    if (m_marks)
        m_marks->MarkArea(area.left(), area.top(), area.right(), area.bottom());
}

// Only a real change of style restarts the dash pattern; setting the same style again lets it run
// on. The comparison has to come before the base class stores the new style.
void RasterCanvas::SetPenStyle(PenStyle s)
{
    if (s != m_pen.style) {
        m_phase = 0;
    }
    Canvas::SetPenStyle(s);
}

void RasterCanvas::MoveTo(std::int64_t x, std::int64_t y)
{
    m_x = x;
    m_y = y;
    m_phase = 0;
}

// A line to the current position draws nothing and leaves the dash phase alone.
void RasterCanvas::LineTo(std::int64_t x, std::int64_t y)
{
    if (x != m_x || y != m_y) {
        if (m_pen.width <= 1) {
            ThinLine(x, y);
        } else {
            WideLine(x, y);
        }
    }
    m_x = x;
    m_y = y;
}

// The pen's style is not passed on, so a pen wider than 1 draws without dashes, and m_phase does
// not advance.
void RasterCanvas::WideLine(std::int64_t x, std::int64_t y)
{
    DrawWideLine(PixelTarget{Pixels(), m_stride, m_image.width(), m_image.height(), m_marks}, m_x, m_y, x, y,
                 m_pen.width, ToQRgb(m_pen.color));
}

// Draws only the pixels ClipLine leaves on the image, but counts the dash pattern along the whole
// line, so a dashed line looks the same whether or not part of it is cut off. The gaps are painted
// white, not skipped, and so cover what was there.
void RasterCanvas::ThinLine(std::int64_t x, std::int64_t y)
{
    const ClippedLine line = ClipLine(m_x, m_y, x, y, m_image.width(), m_image.height());
    const QRgb colour = ToQRgb(m_pen.color);
    if (m_pen.style == PenStyle::Solid) {
        if (line.count > 0) {
            QRgb* bits = Pixels();
            const std::ptrdiff_t stride = m_stride;
            if (m_marks)
                line.ForEach([&](int px, int py) { m_marks->Paint(bits[py * stride + px], colour, px, py); });
            else
                line.ForEach([&](int px, int py) { bits[py * stride + px] = colour; });
        }
        return;
    }
    const DashPattern pattern = PatternOf(m_pen.style);
    if (line.count > 0) {
        QRgb* bits = Pixels();
        const std::ptrdiff_t stride = m_stride;
        // Position in the pattern of the first visible pixel. With a period of 10, a phase of 7
        // and 25 pixels clipped off the start, it is (7 + 5) % 10 = 2.
        std::uint32_t pos = static_cast<std::uint32_t>((m_phase + line.firstIndex % pattern.period) % pattern.period);
        if (m_marks) {
            line.ForEach([&](int px, int py) {
                m_marks->Paint(bits[py * stride + px], pos < pattern.on ? colour : kWhite, px, py);
                pos = pos + 1 == pattern.period ? 0 : pos + 1;
            });
        } else {
            line.ForEach([&](int px, int py) {
                bits[py * stride + px] = pos < pattern.on ? colour : kWhite;
                pos = pos + 1 == pattern.period ? 0 : pos + 1;
            });
        }
    }
    // Advances by the full length, even when nothing was visible, so the next LineTo continues the
    // pattern where this line ended.
    m_phase = static_cast<std::uint32_t>((m_phase + line.length % pattern.period) % pattern.period);
}

// The corners may come in either order, and a box less than 1 pixel wide or high draws nothing.
// The inside is filled with white, except for the small dot handled by StampDot, which is wholly
// in the pen's colour.
void RasterCanvas::Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    if (!WithinPaintLimit(x1) || !WithinPaintLimit(y1) || !WithinPaintLimit(x2) || !WithinPaintLimit(y2)) {
        return;
    }
    const std::int64_t left = std::min(x1, x2);
    const std::int64_t right = std::max(x1, x2);
    const std::int64_t top = std::min(y1, y2);
    const std::int64_t bottom = std::max(y1, y2);
    if (right - left < 1 || bottom - top < 1) {
        return;
    }
    // A 2 x 2 box under a pen of width 3 is all outline, so it is stamped directly without opening
    // the painter.
    if (m_pen.width == 3 && right - left == 2 && bottom - top == 2) {
        StampDot(left, top);
        return;
    }
    // The outline spreads beyond the box, so both the visibility test and the marked area are
    // widened by the full pen width.
    const std::int64_t reach = std::max(m_pen.width, 1);
    if (right + reach < 0 || bottom + reach < 0 || left - reach >= m_image.width() || top - reach >= m_image.height()) {
        return;
    }
    if (m_marks)
        m_marks->MarkArea(static_cast<int>(left - reach), static_cast<int>(top - reach),
                          static_cast<int>(right + reach), static_cast<int>(bottom + reach));
    QPainter& painter = Painter();
    painter.setPen(QPen(QColor(ToQRgb(m_pen.color)), std::max(m_pen.width, 1), Qt::SolidLine));
    painter.setBrush(QColor(kWhite));
    // The painter's outline includes the rectangle's right and bottom edge;
    // the box excludes them.
    painter.drawEllipse(QRectF(static_cast<double>(left), static_cast<double>(top),
                               static_cast<double>(right - left - 1), static_cast<double>(bottom - top - 1)));
}

void RasterCanvas::StampDot(std::int64_t left, std::int64_t top)
{
    // A 4 x 4 square without its corners, centred on the box's centre, which
    // lies on the corner between pixels (left, top) and (left + 1, top + 1).
    static constexpr int kRows[4][2] = {{1, 2}, {0, 3}, {0, 3}, {1, 2}};
    // For a box from 10 to 12 the stamp covers pixels 9 to 12, whose middle is at 11, the centre
    // of the box.
    const std::int64_t x0 = left - 1;
    const std::int64_t y0 = top - 1;
    const int w = m_image.width();
    const int h = m_image.height();
    if (x0 + 3 < 0 || y0 + 3 < 0 || x0 >= w || y0 >= h) {
        return;
    }
    const QRgb colour = ToQRgb(m_pen.color);
    QRgb* bits = Pixels();
    const std::ptrdiff_t stride = m_stride;
    const bool inside = x0 >= 0 && y0 >= 0 && x0 + 3 < w && y0 + 3 < h;
    // A dot nearly always changes its pixels (it is erased where it was just
    // drawn), so its tiles are marked without reading them: the image lies
    // mostly outside the processor's caches between two ticks, and waiting
    // for a thousand pixels to be read costs more than the marks save.
    if (inside) {
        // Wholly on the image, as nearly every particle is: no checks. The
        // tiles of the box's corners are the tiles it meets.
        QRgb* p = bits + y0 * stride + x0;
        for (const auto& [from, to] : kRows) {
            std::fill(p + from, p + to + 1, colour);
            p += stride;
        }
        if (m_marks) {
            const int x = static_cast<int>(x0);
            const int y = static_cast<int>(y0);
            m_marks->Mark(x, y);
            m_marks->Mark(x + 3, y);
            m_marks->Mark(x, y + 3);
            m_marks->Mark(x + 3, y + 3);
        }
        return;
    }
    // The dot crosses an edge of the image, so each pixel is checked, and only those inside are
    // written and marked.
    for (int r = 0; r < 4; ++r) {
        const std::int64_t py = y0 + r;
        if (py < 0 || py >= h) {
            continue;
        }
        QRgb* row = bits + py * stride;
        for (int c = kRows[r][0]; c <= kRows[r][1]; ++c) {
            const std::int64_t px = x0 + c;
            if (px >= 0 && px < w) {
                row[px] = colour;
                if (m_marks)
                    m_marks->Mark(static_cast<int>(px), static_cast<int>(py));
            }
        }
    }
}

QSize RasterCanvas::TextSize(std::string_view text)
{
    const QFontMetrics metrics(Font(), &m_image);
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return {metrics.horizontalAdvance(s), metrics.height()};
}

// The text alone can serve as the key, because RenderText uses a fixed font, black on white. The
// stored box is opaque: its white background replaces whatever lies beneath the text.
void RasterCanvas::TextOut(std::int64_t x, std::int64_t y, std::string_view text)
{
    const QImage* box = m_texts.Find(text);
    if (!box) {
        box = &m_texts.Add(text, RenderText(text));
    }
    Blit(*box, x, y);
}

QImage RasterCanvas::RenderText(std::string_view text)
{
    const QSize size = TextSize(text);
    // An empty text has no width and gives a null image, which Blit ignores.
    if (size.isEmpty()) {
        return {};
    }
    QImage box(size, QImage::Format_RGB32);
    box.fill(kWhite);
    QPainter painter(&box);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(Font());
    painter.setPen(QColor(ToQRgb(colours::Black)));
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // drawText places the baseline, so the ascent puts the top of the font at row 0 of the box.
    painter.drawText(QPoint(0, painter.fontMetrics().ascent()), s);
    return box;
}

void RasterCanvas::Blit(const QImage& box, std::int64_t x, std::int64_t y)
{
    const int w = m_image.width();
    const int h = m_image.height();
    // Ruling out the far side first keeps x + width and y + height in range.
    if (box.isNull() || x >= w || y >= h || x + box.width() <= 0 || y + box.height() <= 0) {
        return;
    }
    const int left = static_cast<int>(std::max<std::int64_t>(x, 0));
    const int top = static_cast<int>(std::max<std::int64_t>(y, 0));
    const int right = static_cast<int>(std::min<std::int64_t>(x + box.width(), w));
    const int bottom = static_cast<int>(std::min<std::int64_t>(y + box.height(), h));
    // Columns of the box cut off at the left: at x = -5, left is 0 and copying starts from the
    // box's column 5.
    const int fromX = static_cast<int>(left - x);
    const std::size_t bytes = static_cast<std::size_t>(right - left) * sizeof(QRgb);
    QRgb* bits = Pixels();
    for (int row = top; row < bottom; ++row) {
        const auto* source = reinterpret_cast<const QRgb*>(box.constScanLine(static_cast<int>(row - y))) + fromX;
        QRgb* target = bits + row * m_stride + left;
        if (!m_marks) {
            std::memcpy(target, source, bytes);
            continue;
        }
        // Piece by piece within the tiles, so a text drawn over itself marks
        // nothing and a dot that crossed it marks only its own tiles.
        for (int from = left; from < right;) {
            // End of the current tile or of the text, whichever comes first. If tiles were 16
            // wide, a piece starting at 20 would end at (20 / 16 + 1) * 16 = 32.
            const int to = std::min(right, (from / TileMarks::kTile + 1) * TileMarks::kTile);
            const std::size_t n = static_cast<std::size_t>(to - from) * sizeof(QRgb);
            if (std::memcmp(target + (from - left), source + (from - left), n) != 0) {
                std::memcpy(target + (from - left), source + (from - left), n);
                m_marks->Mark(from, row);
            }
            from = to;
        }
    }
}

void RasterCanvas::SetPixel(std::int64_t x, std::int64_t y, Colour c)
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height()) {
        return;
    }
    QRgb& pixel = Pixels()[y * m_stride + x];
    if (m_marks)
        m_marks->Paint(pixel, ToQRgb(c), static_cast<int>(x), static_cast<int>(y));
    else
        pixel = ToQRgb(c);
}

// Here c is the colour that bounds or selects the region, depending on the mode; the paint itself
// is white. The fill does not report which pixels it reached, so the whole image is marked.
void RasterCanvas::FloodFill(std::int64_t x, std::int64_t y, Colour c, FillMode mode)
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height()) {
        return;
    }
    FloodFillImage(m_image, static_cast<int>(x), static_cast<int>(y), ToQRgb(c), mode, kWhite);
    if (m_marks)
        m_marks->MarkAll();
}

}  // namespace lambrika
