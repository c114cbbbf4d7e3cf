// The p-theta diagram of a shock interaction: p/p1 against the stream's
// direction in degrees (up positive, as in the hodograph), with the same
// polars as the hodograph (each shock polar from its state's pressure and
// direction, an expansion's Prandtl-Meyer curve), every state marked with
// its number, the normal shock's point A on the free stream's polar, and
// axes with ticks and numbers. A regular reflection is where the reflected
// polar crosses the wall's direction; three-shock theory where it meets
// the incident polar's strong branch.
#pragma once

#include "diagram/canvas.h"
#include "diagram/interaction_view.h"
#include "diagram/picture_box.h"

#include <vector>

namespace lambrika {

// The diagram's scale: x pixels per degree of direction, y pixels per unit
// of p/p1, and the pixel of (0 degrees, p/p1 = 0).
struct PressureFrame {
    PixelPoint Origin;
    long double DegreeScale = 0;
    long double PressureScale = 0;
    PixelPoint ToPixel(long double degrees, long double pressureRatio) const
    {
        return {Origin.X + degrees * DegreeScale, Origin.Y - pressureRatio * PressureScale};
    }
};
PressureFrame PressureFrameOf(const InteractionView& view, const PictureBox& box);

// A polar of the view as (direction in degrees, p/p1) points, from its
// state to the normal shock (or along the expansion).
struct PressurePoint {
    long double Degrees = 0;
    long double PressureRatio = 1;
};
std::vector<PressurePoint> PressureCurveOf(const DrawnPolar& polar, long double gamma);

void DrawInteractionPressure(Canvas& canvas, const PictureBox& box, const InteractionView& view);

// The ticks of an axis from `low` to `high`: round numbers 1, 2 or 5 times
// a power of ten apart, the step nearest (high - low) / count.
std::vector<long double> AxisTicks(long double low, long double high, int count);

}  // namespace lambrika
