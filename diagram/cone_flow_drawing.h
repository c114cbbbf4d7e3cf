// The cone in the stream, in section through its axis: both halves of the
// body, the conical shock at beta, streamlines of the free stream that the
// shock turns and the flow behind it keeps turning towards the surface, and
// the shock of the wedge of the same half-angle dashed beside; the values
// written above. A detached shock is drawn as a bow shock ahead of the
// apex and said so.
#pragma once

#include "diagram/canvas.h"
#include "diagram/cone_view.h"
#include "diagram/picture_box.h"

namespace lambrika {

// Where the flow lies in a box: the apex's pixel and the part of the box
// the waves and streamlines are drawn in (between the text above and the
// legend below); one unit of the meridian plane is one pixel.
struct ConeFlowFrame {
    PixelPoint Apex;
    PictureBox Field;
    PixelPoint ToPixel(const MeridianPoint& p) const { return {Apex.X + p.X, Apex.Y - p.Y}; }
};
ConeFlowFrame ConeFlowFrameOf(const PictureBox& box);

// The heights above the axis at which the drawn streamlines come in, for
// the shock angle beta: all meet the shock inside the field.
std::vector<long double> StreamlineHeights(const ConeFlowFrame& frame, long double beta);

void DrawConeFlow(Canvas& canvas, const PictureBox& box, const ConeView& view);

// Pen colours (0x00BBGGRR): the streamlines (and the solution's arc in the
// hodograph, which is the same flow), and the wedge's shock.
inline constexpr Colour kStreamlineColour = 0x2A8A3A;
inline constexpr Colour kWedgeShockColour = 0x8080E0;

}  // namespace lambrika
