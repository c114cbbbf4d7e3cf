/*
 * Hands the same view to three drawing routines, each with a fixed box of its own, so all three
 * parts show one solution.
 */
#include "diagram/interaction_picture.h"

#include "diagram/interaction_flow.h"
#include "diagram/interaction_hodograph.h"
#include "diagram/interaction_pressure.h"

namespace lambrika {

void DrawInteractionPicture(Canvas& canvas, const InteractionView& view)
{
    DrawInteractionFlow(canvas, kInteractionFlowBox, view);
    DrawInteractionHodograph(canvas, kInteractionHodographBox, view);
    DrawInteractionPressure(canvas, kInteractionPressureBox, view);
}

}  // namespace lambrika
