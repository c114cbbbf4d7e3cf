#include "worksheets/page_parts.h"

#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace lambrika {

namespace {

// Page coordinates are tenths of a millimetre inside the margins.
constexpr double kMargin = 15.0;  // mm
constexpr int kResolution = 600;  // dots per inch of the PDF's coordinates

const QString kFamily = QStringLiteral("DejaVu Serif");

}  // namespace

QString Q(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QFont PageFont(double size, bool bold)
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
        if (p.boundingRect(QRectF(0, 0, 0, kLineHeight), oneLine | Qt::TextDontClip, title).width() <= kPageWidth) {
            p.drawText(QRectF(0, 0, kPageWidth, kLineHeight), oneLine, title);
            return kLineHeight;
        }
    }
    QTextOption wrapped(Qt::AlignHCenter);
    wrapped.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QRectF used;
    for (double size = kSmallestTitle; size >= 1; size *= 0.9) {
        p.setFont(PageFont(size, true));
        used = p.boundingRect(QRectF(0, 0, kPageWidth, 1e9), title, wrapped);
        if (used.height() <= kMostTitleHeight)
            break;
    }
    const double height = std::max(kLineHeight, used.height());
    p.drawText(QRectF(0, 0, kPageWidth, height), title, wrapped);
    return height;
}

double TickStep(double span)
{
    const double unit = std::pow(10.0, std::floor(std::log10(span)));
    for (double m : {0.1, 0.2, 0.25, 0.5, 1.0, 2.0, 2.5, 5.0, 10.0})
        if (span / (m * unit) <= 10)
            return m * unit;
    return 10 * unit;
}

bool WritePages(QIODevice& device, const QString& title, std::size_t pages,
                const std::function<void(QPainter&, std::size_t)>& page)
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
    const double unit = kResolution / 254.0;  // device dots per tenth of a millimetre
    for (std::size_t k = 0; k < pages; ++k) {
        if (k > 0 && !writer.newPage())
            return false;
        painter.save();
        painter.scale(unit, unit);
        page(painter, k);
        painter.restore();
    }
    return painter.end();
}

}  // namespace lambrika
