// The menu bar from the keyboard, as on other desktops: a lone Alt puts it
// into keyboard navigation on its first menu, now drawn highlighted (Qt's
// own style highlights a menu bar item only while its menu is open, so a
// user pressing Alt saw nothing happen), and F10 opens the first menu; from
// either, Left and Right reach every item, commands as well as menus.
#pragma once

class QMenuBar;

namespace lambrika {

// Call once the menu bar belongs to its window.
void ReachMenuBarByKeyboard(QMenuBar& bar);

}  // namespace lambrika
