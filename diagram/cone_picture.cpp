/*
 * Passes one solved view to two drawing routines, each with its own box.
 */
#include "diagram/cone_picture.h"

#include "diagram/cone_flow_drawing.h"
#include "diagram/cone_hodograph.h"

namespace lambrika {

void DrawConePicture(Canvas& canvas, const ConeView& view)
{
    DrawConeFlow(canvas, kConeFlowBox, view);
    // Starts at x = 560, where the flow's box ends, and is 1000 - 560 = 440 wide.
    DrawConeHodograph(canvas, kConeHodographBox, view);
}

}  // namespace lambrika
