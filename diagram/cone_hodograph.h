// The cone's flow in the plane of the velocity, speeds over the critical
// speed a* (u along the free stream, v across it, up): the wedge's shock
// polar of the free stream, the curve of the surface states of every cone
// at this M1 (solid where the shock is the weak one a cone carries, dashed
// on to the normal shock), the sonic circle, and the current cone's flow as
// the arc from the state behind its shock, on the polar, to the state on
// its surface, on the cone curve; the wedge's state in the cone's direction
// beside. The flow is symmetric about the axis, so only the upper half is
// drawn.
#pragma once

#include "core/shock_polar.h"
#include "diagram/airfoil_hodograph.h"
#include "diagram/canvas.h"
#include "diagram/cone_view.h"
#include "diagram/picture_box.h"

#include <vector>

namespace lambrika {

// The hodograph's scale for a box: the free stream's speed and the origin
// in sight, v upwards from near the box's foot.
HodographFrame ConeHodographFrameOf(const ConeView& view, const PictureBox& box);

// The surface states of the cones carried by the shocks from the Mach
// wave to the normal shock: Weak from the free stream (the Mach cone) to
// the largest cone, Strong from there to the state behind the normal shock.
// `steps` points in all; mach > 1, gamma > 1, finite.
struct ConeCurve {
    std::vector<PolarPoint> Weak;
    std::vector<PolarPoint> Strong;
};
inline constexpr int kConeCurveSteps = 200;
ConeCurve ConeCurveOf(long double mach, long double gamma, int steps);

// ConeCurveOf with kConeCurveSteps points, as the picture draws it: the
// curves of the last streams drawn are kept (per thread), so a picture
// drawn again for the same stream does not trace its curve again.
ConeCurve KeptConeCurve(long double mach, long double gamma);

// The velocity on every ray of the flow behind the shock at beta, in the
// hodograph: Vr along the ray and V theta across it; the state behind the
// shock first, the surface's last.
std::vector<PolarPoint> SolutionArc(long double mach, long double beta, long double gamma);

void DrawConeHodograph(Canvas& canvas, const PictureBox& box, const ConeView& view);

// The cone curve's pen colour (0x00BBGGRR).
inline constexpr Colour kConeCurveColour = 0x902090;

}  // namespace lambrika
