#include "ui/theory/theory_placement.h"

#include <algorithm>

namespace lambrika {

QRect TheoryWindowFrame(const QRect& screen, const QRect& mainFrame, const QSize& wanted)
{
    const QSize size = wanted.boundedTo(screen.size());
    // Level with the main window's top, moved up as far as the screen needs.
    const int top = std::clamp(mainFrame.top(), screen.top(), screen.bottom() + 1 - size.height());
    // A little space between the two frames, so neither hides the other's edge.
    constexpr int kGap = 4;
    int left = screen.left();
    if (screen.right() - mainFrame.right() >= size.width() + kGap)
        left = mainFrame.right() + 1 + kGap;
    else if (mainFrame.left() - screen.left() >= size.width() + kGap)
        left = mainFrame.left() - size.width() - kGap;
    return QRect(QPoint(left, top), size);
}

}  // namespace lambrika
