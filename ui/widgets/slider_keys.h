// A horizontal slider under the keyboard: Tab reaches it, and the arrow and
// Page keys move it the way they point (Right, Up and Page Up to the larger
// values), Home and End to its ends. A scroll bar on its own takes no focus
// and, made for scrolling, turns Left and Right the other way round.
#pragma once

class QAbstractSlider;

namespace lambrika {

void MoveWithKeys(QAbstractSlider& slider);

}  // namespace lambrika
