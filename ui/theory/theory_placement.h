// Where the theory window opens. It is read beside the main window: the
// main window keeps its diagram on the left and its input and result column
// on the right, and the user goes on changing the wedge there while reading
// the theory window.
#pragma once

#include <QRect>
#include <QSize>

namespace lambrika {

// The frame the theory window opens in, given the screen's available area,
// the main window's frame and the frame size wanted. Right of the main
// window where the screen has room, else left of it; where neither side has
// room, against the screen's left edge, over the main window's diagram and
// clear of its right-hand column as far as the width allows. The frame is
// no larger than the screen and lies wholly on it.
QRect TheoryWindowFrame(const QRect& screen, const QRect& mainFrame, const QSize& wanted);

}  // namespace lambrika
