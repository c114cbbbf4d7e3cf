// A window whose content may be larger than a small screen (a laptop, or a
// projector at 150 % or 200 %): the content keeps its own layout in a scroll
// area that fills the window, so the window can be made smaller than the
// content and nothing is cut off.
#pragma once

#include <QSize>

class QLayout;
class QScrollArea;
class QWidget;

namespace lambrika {

// Lays `content` out in a scroll area filling `window`, which must not have
// a layout yet. Returns the scroll area.
QScrollArea* PutInScrollArea(QWidget& window, QLayout* content);

// The client size at which the scroll area shows all of its content, with
// room for the scroll bar that a window limited to `room` will need.
QSize WholeContentSize(const QScrollArea& area, QSize room);

}  // namespace lambrika
