// The diamond in the stream at incidence, as shock-expansion theory sees
// it: the free stream from the left, the body turned nose up by alpha, the
// shock or the fan at the nose of each front face at its angles, the fans
// at the shoulders, the waves at the trailing edge sketched, and p/p1
// written beside each face. Without an answer the body is drawn with what
// went wrong (a detached bow shock ahead of the nose).
#pragma once

#include "diagram/airfoil_view.h"
#include "diagram/canvas.h"
#include "diagram/picture_box.h"

namespace lambrika {

// Chord length in pixels for a box; the body's chord midpoint sits at the
// box's centre.
int BodyChordPixels(const PictureBox& box);

// The leading edge's pixel for the view in the box.
PixelPoint BodyLeadingEdge(const AirfoilView& view, const PictureBox& box);

void DrawAirfoilBody(Canvas& canvas, const PictureBox& box, const AirfoilView& view);

// Pen colours of the drawings (0x00BBGGRR): shocks, fans, the body, and
// the sketched waves.
inline constexpr Colour kShockColour = 0x2020D0;
inline constexpr Colour kFanColour = 0xC06010;
inline constexpr Colour kBodyColour = 0x000000;
inline constexpr Colour kSketchColour = 0x909090;

}  // namespace lambrika
