// Enter and Return press a focused push button, as Space does. Qt's push
// buttons answer Enter only as the default button of a dialog; the program's
// buttons sit in plain windows, where a user still expects Enter to press
// the button that has the focus.
#pragma once

class QAbstractButton;

namespace lambrika {

void PressOnEnter(QAbstractButton& button);

}  // namespace lambrika
