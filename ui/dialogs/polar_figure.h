#pragma once

#include <QPixmap>

namespace lambrika {

// The picture window's reference figure, 402 × 320 pixels, black lines on
// white with the caption "Ударная поляра": the shock polar in the plane of
// the velocity components, with the critical-speed circle of radius c*, the
// points A, K, C, C₁, B and D, the velocities υ₁ = OB and υ₂ = OC with the
// wedge angle χ, the tangential components υ₁τ = υ₂τ along OD and the normal
// components υ₁ₙ, υ₂ₙ along BC, the angles φ = β, and the polar's asymptote
// in thin red dashes near the right edge. Drawn anew on each call; never null.
// On a screen with finer device pixels the figure is drawn at the screen's
// resolution: devicePixelRatio times as many pixels each way, carrying that
// ratio, the same 402 x 320 logical pixels.
QPixmap PolarConstructionFigure(double devicePixelRatio = 1.0);

}  // namespace lambrika
