// Escape closes a window that is read rather than answered, as it closes a
// dialog.
#pragma once

class QWidget;

namespace lambrika {

// Call once, in the window's constructor.
void CloseWithEscape(QWidget& window);

}  // namespace lambrika
