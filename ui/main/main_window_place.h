// Where the fixed-size main window opens. It has its usual place near the
// screen's top-left corner; on a screen whose available area is too low for
// that place (1920 x 1080 at 200 % leaves 960 x 540 logical pixels) it is
// moved up until "Применить" shows, as far as the whole window can be
// brought onto the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lambrika {

// The frame's top-left corner, given the screen's available area, the usual
// corner, the frame's size (with the title bar) and the bottom-right corner
// of "Применить" in frame coordinates. The usual corner wherever that shows
// the button wholly; else the corner as far up as puts the whole frame on
// the screen, but never above the screen's top.
QPoint MainWindowCorner(const QRect& screen, QPoint usual, QSize frame, QPoint applyCorner);

}  // namespace lambrika
