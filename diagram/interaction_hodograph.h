// The hodograph of a shock interaction, velocities over the critical speed
// a* (which no shock changes, so every state lies in one plane): the shock
// polar of the free stream for the incident shocks, and the polar of each
// state behind them, built from its Mach number and turned to its
// stream's direction, for the shocks that follow; an expansion's
// epicycloid; the sonic circle; every state marked with its number, and
// the normal shock's point A. For the wall reflection the wall's direction
// is drawn as a ray: the second polar fails to reach it where the
// reflection cannot be regular.
#pragma once

#include "diagram/airfoil_hodograph.h"
#include "diagram/canvas.h"
#include "diagram/interaction_view.h"
#include "diagram/picture_box.h"

#include <vector>

namespace lambrika {

// The frame that holds every polar of the view in the box, one scale on
// both axes.
HodographFrame InteractionHodographFrameOf(const InteractionView& view, const PictureBox& box);

// A state's velocity over a*: (u, v) with v up positive.
PixelPoint HodographVelocityOf(const DrawnState& state, long double gamma);

// The curve a polar of the view follows, in V/a* components: the half of
// the shock polar from the Mach wave to the normal shock, or the stretch
// of epicycloid an expansion follows.
std::vector<PixelPoint> HodographCurveOf(const DrawnPolar& polar, long double gamma);

void DrawInteractionHodograph(Canvas& canvas, const PictureBox& box, const InteractionView& view);

// Pen colours (0x00BBGGRR): the free stream's polar in the shocks' own
// colour, as the airfoil's hodograph has it, the polars of the states
// behind, and the wall's direction; an expansion takes the fan colour of
// diagram/airfoil_body.h.
inline constexpr Colour kIncidentPolarColour = 0x2020D0;
inline constexpr Colour kSecondPolarColour = 0xA02090;
inline constexpr Colour kWallRayColour = 0x404040;

}  // namespace lambrika
