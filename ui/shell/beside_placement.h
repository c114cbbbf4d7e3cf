// Where a window read beside the main window opens. The main window keeps
// its diagram on the left and its input and result column on the right, and
// the user goes on changing the wedge there while reading the other window.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace lambrika {

// The frame the window opens in, given the screen's available area, the
// main window's frame and the frame size wanted. Right of the main window
// where the screen has room, else left of it; where neither side has room,
// against the screen's left edge, over the main window's diagram and clear
// of its right-hand column as far as the width allows. The frame is no
// larger than the screen and lies wholly on it.
QRect FrameBeside(const QRect& screen, const QRect& mainFrame, const QSize& wanted);

// The frame the window manager is to put around a new resizable window, as
// the main window's frame foretells it (the new window has no frame yet to
// ask): the main window's frame margins, with room along the bottom for the
// grip a resizable window may get and the fixed-size main window has not.
QMargins ForetoldFrame(const QWidget& mainWindow);

// Opens `window` (a resizable top-level window) beside `mainWindow` the
// first time it is shown: at the client size `wanted` gives then for the
// client room the screen has, as far as it has room, and narrowed where needed so it does not cover
// `keepClear` (a control of the main window, in its coordinates). Later it
// opens where the user left it.
void OpenBeside(QWidget& window, const QWidget& mainWindow, const QWidget& keepClear,
                std::function<QSize(QSize room)> wanted);

}  // namespace lambrika
