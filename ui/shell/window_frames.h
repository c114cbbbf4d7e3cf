// What the program asks of the window system for its windows' frames and
// titles, and which windows a modal window blocks.
#pragma once

class QWidget;

namespace lambrika {

// A fixed-size window whose title bar offers closing only: no minimise or
// maximise button. Call in the window's constructor, before it is shown.
//
// The window asks for that through its flags, which window managers read as
// Motif hints. Openbox does not let those hints remove a minimise button; it
// drops minimising only for toolbar windows, so under openbox the window is
// announced as one, each time it is shown.
void MakeCloseOnlyWindow(QWidget& window);

// The same for a dialog (a message box, say), which stays a dialog to the
// toolkit: modal when it is run, kept above the window that owns it.
void MakeCloseOnlyDialog(QWidget& dialog);

// Keeps the window's title bar empty. Qt puts the application name into an
// empty title on X11; the window system's title is cleared again each time
// the window is shown. Call in the constructor.
void KeepTitleBarEmpty(QWidget& window);

// True when a shown modal window keeps input from `window`: an
// application-modal one, or a window-modal one that `window` owns.
bool BlockedByModal(const QWidget& window);

}  // namespace lambrika
