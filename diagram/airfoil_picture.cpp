/*
 * Hands one view to both drawings, each with its own box, so they show the same flow.
 */
#include "diagram/airfoil_picture.h"

#include "diagram/airfoil_body.h"
#include "diagram/airfoil_hodograph.h"

namespace lambrika {

void DrawAirfoilPicture(Canvas& canvas, const AirfoilView& view)
{
    DrawAirfoilBody(canvas, kBodyBox, view);
    DrawAirfoilHodograph(canvas, kHodographBox, view);
}

}  // namespace lambrika
