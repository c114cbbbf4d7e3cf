#include "ui/main/main_window_place.h"

#include <algorithm>

namespace lambrika {

QPoint MainWindowCorner(const QRect& screen, QPoint usual, QSize frame, QPoint applyCorner)
{
    const QRect apply(usual, QSize(applyCorner.x() + 1, applyCorner.y() + 1));
    if (screen.contains(apply))
        return usual;
    // Only up: every screen the program meets is wide enough, and a low one
    // is what a large scale makes.
    return {usual.x(), std::max(screen.top(), std::min(usual.y(), screen.bottom() + 1 - frame.height()))};
}

}  // namespace lambrika
