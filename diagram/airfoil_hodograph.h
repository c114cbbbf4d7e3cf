// The hodograph of the diamond's flow, velocities over the critical speed
// a*: the sonic circle and the limiting circle, the shock polar of the free
// stream (where a front face compresses), the epicycloid each expansion
// follows from the state it starts at towards the limiting circle, and the
// state of every face marked on them: 1 the free stream, ВП, ВЗ, НП, НЗ the
// faces. A face in vacuum is marked where its epicycloid meets the
// limiting circle; a detached shock shows as a face direction that misses
// the polar.
#pragma once

#include "diagram/airfoil_view.h"
#include "diagram/canvas.h"
#include "diagram/picture_box.h"

#include <optional>

namespace lambrika {

// The hodograph's scale for a box: pixels per unit of V/a*, and where the
// origin lies.
struct HodographFrame {
    PixelPoint Origin;
    long double Scale = 0;
    PixelPoint ToPixel(long double u, long double v) const { return {Origin.X + u * Scale, Origin.Y - v * Scale}; }
};
HodographFrame HodographFrameOf(const AirfoilView& view, const PictureBox& box);

// Where a face's state lies in the hodograph (V/a* components), empty when
// the view has no answer.
struct HodographStates {
    PixelPoint FreeStream;
    PixelPoint UpperFront, UpperRear, LowerFront, LowerRear;
};
std::optional<HodographStates> HodographStatesOf(const AirfoilView& view);

void DrawAirfoilHodograph(Canvas& canvas, const PictureBox& box, const AirfoilView& view);

}  // namespace lambrika
