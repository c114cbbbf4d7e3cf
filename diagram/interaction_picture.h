// The picture of a shock interaction: the flow on the left, its hodograph
// in the middle, its p-theta diagram on the right, drawn by one routine for
// the window, the PNG and the SVG file. Each part can also be drawn alone
// in a box of its own (DrawInteractionFlow, DrawInteractionHodograph,
// DrawInteractionPressure).
#pragma once

#include "diagram/canvas.h"
#include "diagram/interaction_view.h"
#include "diagram/picture_box.h"

namespace lambrika {

inline constexpr int kInteractionPictureWidth = 1240;
inline constexpr int kInteractionPictureHeight = 380;
inline constexpr PictureBox kInteractionFlowBox{0, 0, 500, kInteractionPictureHeight};
inline constexpr PictureBox kInteractionHodographBox{500, 0, 370, kInteractionPictureHeight};
inline constexpr PictureBox kInteractionPressureBox{870, 0, kInteractionPictureWidth - 870, kInteractionPictureHeight};

// Draws on a white canvas of kInteractionPictureWidth x kInteractionPictureHeight.
void DrawInteractionPicture(Canvas& canvas, const InteractionView& view);

}  // namespace lambrika
