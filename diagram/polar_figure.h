// The picture window's reference figure, 402 x 320 pixels, black lines on
// white with the caption "Ударная поляра": the shock polar in the plane of
// the velocity components, with the critical-speed circle of radius c*, the
// points A, K, C, C₁, B and D, the velocities υ₁ = OB and υ₂ = OC with the
// wedge angle χ, the tangential components υ₁τ = υ₂τ along OD and the normal
// components υ₁ₙ, υ₂ₙ along BC, the angles φ = β, and the polar's asymptote
// in thin red dashes near the right edge.
#pragma once

#include "diagram/canvas.h"

namespace lambrika {

inline constexpr int kPolarFigureWidth = 402;
inline constexpr int kPolarFigureHeight = 320;

// Draws on a white canvas of kPolarFigureWidth x kPolarFigureHeight that
// draws figures.
void DrawPolarFigure(Canvas& canvas);

}  // namespace lambrika
