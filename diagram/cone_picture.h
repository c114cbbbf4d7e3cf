// The cone window's picture: the flow in section on the left, the
// hodograph of the same flow on the right, drawn by one routine for the
// window, the PNG and the SVG file.
#pragma once

#include "diagram/canvas.h"
#include "diagram/cone_view.h"
#include "diagram/picture_box.h"

namespace lambrika {

inline constexpr int kConePictureWidth = 1000;
inline constexpr int kConePictureHeight = 380;
inline constexpr PictureBox kConeFlowBox{0, 0, 560, kConePictureHeight};
inline constexpr PictureBox kConeHodographBox{560, 0, kConePictureWidth - 560, kConePictureHeight};

// Draws on a white canvas of kConePictureWidth x kConePictureHeight; the
// view from MakeConeView.
void DrawConePicture(Canvas& canvas, const ConeView& view);

}  // namespace lambrika
