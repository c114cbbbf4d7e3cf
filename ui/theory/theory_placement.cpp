#include "ui/theory/theory_placement.h"

#include <algorithm>

namespace lambrika {

QRect TheoryWindowFrame(const QRect& screen, const QRect& mainFrame, const QSize& wanted)
{
    const QSize size = wanted.boundedTo(screen.size());
    // Level with the main window's top, moved up as far as the screen needs.
    const int top = std::clamp(mainFrame.top(), screen.top(), screen.bottom() + 1 - size.height());
    int left = screen.left();
    if (screen.right() - mainFrame.right() >= size.width())
        left = mainFrame.right() + 1;
    else if (mainFrame.left() - screen.left() >= size.width())
        left = mainFrame.left() - size.width();
    return QRect(QPoint(left, top), size);
}

}  // namespace lambrika
