// What every page of the sets' documents shares: A4 in tenths of a
// millimetre inside the margins, the fonts, the header across the top, and
// the writing of one PDF page per variant.
#pragma once

#include <QFont>
#include <QString>

#include <cstddef>
#include <functional>
#include <string>

class QIODevice;
class QPainter;

namespace lambrika {

inline constexpr double kPageWidth = 1800;  // 210 mm less the margins

QString Q(const std::string& utf8);

QFont PageFont(double size, bool bold = false);

// The header as one line of text: a line break, a tab or another control
// character typed or pasted into it is a space, on the page and in the
// document's title alike.
QString HeaderLine(const std::string& header);

// The header across the top of the page, never beyond its edges: on one
// line at full size where it fits, else on one line at a smaller size, else
// wrapped, smaller still where it would need too many lines. Returns the
// height it takes, 70 for one line.
double DrawTitle(QPainter& p, const QString& title);

// A step between ticks that puts five to ten of them on `span`.
double TickStep(double span);

// A PDF of `pages` pages in `device`, each drawn by `page` in page units;
// false when it could not be written.
bool WritePages(QIODevice& device, const QString& title, std::size_t pages,
                const std::function<void(QPainter&, std::size_t)>& page);

}  // namespace lambrika
