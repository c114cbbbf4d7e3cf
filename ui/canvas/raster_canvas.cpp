#include "ui/canvas/raster_canvas.h"

#include "ui/canvas/flood_fill.h"
#include "ui/canvas/line_clip.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cstddef>

namespace lambrika {

namespace {

// Dash patterns of 1-pixel pens, in pixels from the start of the pattern:
// `on` pixels in the pen colour, then white up to `period`. 18 + 6 reads as a
// dash at the diagram's scale; 3 + 3 keeps a dotted ray visibly dotted.
struct DashPattern {
    std::uint32_t on;
    std::uint32_t period;
};
constexpr DashPattern kDash{18, 24};
constexpr DashPattern kDot{3, 6};

// Shapes and text whose place lies beyond this are far off any bitmap; they
// are skipped rather than handed to the painter's 32-bit arithmetic.
constexpr std::int64_t kPaintLimit = std::int64_t{1} << 24;

bool Within(std::int64_t v) { return v >= -kPaintLimit && v <= kPaintLimit; }

const QRgb kWhite = ToQRgb(colours::White);

}  // namespace

RasterCanvas::RasterCanvas(int width, int height)
    : m_image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32)
{
    m_image.fill(kWhite);
}

RasterCanvas::~RasterCanvas() { EndPainting(); }

QPainter& RasterCanvas::Painter()
{
    if (!m_painter) {
        // Unshare the pixels first: the painter keeps writing to the buffer it
        // starts on, and so do the direct writes between painter calls.
        m_image.bits();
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
        // Stands in for the old 8-point bitmap font: a fixed pixel size keeps
        // the layout independent of the screen's DPI, no smoothing keeps it
        // crisp.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        font.setStyleStrategy(QFont::NoAntialias);
        font.setHintingPreference(QFont::PreferFullHinting);
        m_font = font;
    }
    return *m_font;
}

const QImage& RasterCanvas::image()
{
    EndPainting();
    return m_image;
}

void RasterCanvas::Fill(Colour c)
{
    EndPainting();
    m_image.fill(ToQRgb(c));
}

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

void RasterCanvas::ThinLine(std::int64_t x, std::int64_t y)
{
    const ClippedLine line = ClipLine(m_x, m_y, x, y, m_image.width(), m_image.height());
    const QRgb colour = ToQRgb(m_pen.color);
    if (m_pen.style == PenStyle::Solid) {
        if (line.count > 0) {
            auto* bits = reinterpret_cast<QRgb*>(m_image.bits());
            const std::ptrdiff_t stride = m_image.bytesPerLine() / 4;
            line.ForEach([&](int px, int py) { bits[py * stride + px] = colour; });
        }
        return;
    }
    const DashPattern pattern = m_pen.style == PenStyle::Dash ? kDash : kDot;
    if (line.count > 0) {
        auto* bits = reinterpret_cast<QRgb*>(m_image.bits());
        const std::ptrdiff_t stride = m_image.bytesPerLine() / 4;
        std::uint32_t pos = static_cast<std::uint32_t>(
            (m_phase + line.firstIndex % pattern.period) % pattern.period);
        line.ForEach([&](int px, int py) {
            bits[py * stride + px] = pos < pattern.on ? colour : kWhite;
            pos = pos + 1 == pattern.period ? 0 : pos + 1;
        });
    }
    m_phase = static_cast<std::uint32_t>((m_phase + line.length % pattern.period) % pattern.period);
}

void RasterCanvas::WideLine(std::int64_t x, std::int64_t y)
{
    // Cut to a margin around the image so the painter sees small numbers
    // whatever the endpoints; the margin keeps the round caps outside.
    const long double margin = m_pen.width + 2;
    long double x0 = static_cast<long double>(m_x);
    long double y0 = static_cast<long double>(m_y);
    long double x1 = static_cast<long double>(x);
    long double y1 = static_cast<long double>(y);
    if (!ClipSegment(x0, y0, x1, y1, -margin, -margin, m_image.width() - 1 + margin,
                     m_image.height() - 1 + margin)) {
        return;
    }
    QPainter& painter = Painter();
    painter.setPen(QPen(QColor(ToQRgb(m_pen.color)), m_pen.width, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawLine(QLineF(static_cast<double>(x0), static_cast<double>(y0),
                            static_cast<double>(x1), static_cast<double>(y1)));
}

void RasterCanvas::Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    if (!Within(x1) || !Within(y1) || !Within(x2) || !Within(y2)) {
        return;
    }
    const std::int64_t left = std::min(x1, x2);
    const std::int64_t right = std::max(x1, x2);
    const std::int64_t top = std::min(y1, y2);
    const std::int64_t bottom = std::max(y1, y2);
    if (right - left < 1 || bottom - top < 1) {
        return;
    }
    if (m_pen.width == 3 && right - left == 2 && bottom - top == 2) {
        StampDot(left, top);
        return;
    }
    const std::int64_t reach = std::max(m_pen.width, 1);
    if (right + reach < 0 || bottom + reach < 0 || left - reach >= m_image.width() ||
        top - reach >= m_image.height()) {
        return;
    }
    QPainter& painter = Painter();
    painter.setPen(QPen(QColor(ToQRgb(m_pen.color)), std::max(m_pen.width, 1), Qt::SolidLine));
    painter.setBrush(QColor(kWhite));
    // The painter's outline includes the rectangle's right and bottom edge;
    // the box excludes them.
    painter.drawEllipse(QRectF(static_cast<double>(left), static_cast<double>(top),
                               static_cast<double>(right - left - 1),
                               static_cast<double>(bottom - top - 1)));
}

void RasterCanvas::StampDot(std::int64_t left, std::int64_t top)
{
    // A 4 x 4 square without its corners, centred on the box's centre, which
    // lies on the corner between pixels (left, top) and (left + 1, top + 1).
    static constexpr int kRows[4][2] = {{1, 2}, {0, 3}, {0, 3}, {1, 2}};
    const std::int64_t x0 = left - 1;
    const std::int64_t y0 = top - 1;
    const int w = m_image.width();
    const int h = m_image.height();
    if (x0 + 3 < 0 || y0 + 3 < 0 || x0 >= w || y0 >= h) {
        return;
    }
    const QRgb colour = ToQRgb(m_pen.color);
    auto* bits = reinterpret_cast<QRgb*>(m_image.bits());
    const std::ptrdiff_t stride = m_image.bytesPerLine() / 4;
    const bool inside = x0 >= 0 && y0 >= 0 && x0 + 3 < w && y0 + 3 < h;
    for (int r = 0; r < 4; ++r) {
        const std::int64_t py = y0 + r;
        if (!inside && (py < 0 || py >= h)) {
            continue;
        }
        QRgb* row = bits + py * stride;
        for (int c = kRows[r][0]; c <= kRows[r][1]; ++c) {
            const std::int64_t px = x0 + c;
            if (inside || (px >= 0 && px < w)) {
                row[px] = colour;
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

void RasterCanvas::TextOut(std::int64_t x, std::int64_t y, std::string_view text)
{
    if (!Within(x) || !Within(y)) {
        return;
    }
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QPainter& painter = Painter();
    painter.setFont(Font());
    const QFontMetrics metrics = painter.fontMetrics();
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    painter.fillRect(QRect(left, top, metrics.horizontalAdvance(s), metrics.height()), QColor(kWhite));
    painter.setPen(QColor(ToQRgb(colours::Black)));
    painter.drawText(QPoint(left, top + metrics.ascent()), s);
}

void RasterCanvas::SetPixel(std::int64_t x, std::int64_t y, Colour c)
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height()) {
        return;
    }
    reinterpret_cast<QRgb*>(m_image.scanLine(static_cast<int>(y)))[x] = ToQRgb(c);
}

void RasterCanvas::FloodFill(std::int64_t x, std::int64_t y, Colour c, FillMode mode)
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height()) {
        return;
    }
    FloodFillImage(m_image, static_cast<int>(x), static_cast<int>(y), ToQRgb(c), mode, kWhite);
}

}  // namespace lambrika
