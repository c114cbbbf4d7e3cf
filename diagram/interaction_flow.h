// The flow of a shock interaction as the student sketches it: the free
// stream from the left, the wall(s) or wedges, every shock at its angle,
// the slip line dashed, the Mach stem sketched where the reflection is a
// Mach reflection, and each region numbered with its M and p/p1 (the names
// of DrawnStatesOf). What has no answer is drawn as far as it stands
// (a detached shock ahead of its wedge, shocks that stop where they would
// have to cross) and said in one Russian line under the title.
#pragma once

#include "diagram/canvas.h"
#include "diagram/interaction_view.h"
#include "diagram/picture_box.h"

namespace lambrika {

void DrawInteractionFlow(Canvas& canvas, const PictureBox& box, const InteractionView& view);

// The slip line's pen colour (0x00BBGGRR), drawn dashed; shocks, fans and
// walls take the airfoil picture's colours (diagram/airfoil_body.h).
inline constexpr Colour kSlipLineColour = 0x208020;

}  // namespace lambrika
