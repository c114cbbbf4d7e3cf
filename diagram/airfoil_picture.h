// The airfoil window's picture: the body in the stream on the left, the
// hodograph of the same flow on the right, drawn by one routine for the
// window, the PNG and the SVG file.
#pragma once

#include "diagram/airfoil_view.h"
#include "diagram/canvas.h"
#include "diagram/picture_box.h"

namespace lambrika {

inline constexpr int kAirfoilPictureWidth = 900;
inline constexpr int kAirfoilPictureHeight = 340;
inline constexpr PictureBox kBodyBox{0, 0, 540, kAirfoilPictureHeight};
inline constexpr PictureBox kHodographBox{540, 0, kAirfoilPictureWidth - 540, kAirfoilPictureHeight};

// Draws on a white canvas of kAirfoilPictureWidth x kAirfoilPictureHeight.
void DrawAirfoilPicture(Canvas& canvas, const AirfoilView& view);

}  // namespace lambrika
