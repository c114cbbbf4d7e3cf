// A rectangle of a canvas that one picture of several owns, and drawing cut
// to it: the airfoil window draws its body and its hodograph side by side
// on one canvas, and neither may stray into the other. Coordinates are
// pixels in long double; they are rounded where they go to the canvas.
#pragma once

#include "diagram/canvas.h"

#include <string_view>
#include <vector>

namespace lambrika {

struct PictureBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct PixelPoint {
    long double X = 0;
    long double Y = 0;
};

// The segment's part inside the box, with the canvas's pen; nothing when
// none of it is inside.
void DrawCutSegment(Canvas& canvas, const PictureBox& box, PixelPoint from, PixelPoint to);

// Consecutive points joined, each segment cut to the box.
void DrawCutPolyline(Canvas& canvas, const PictureBox& box, const std::vector<PixelPoint>& points);

// The same for a polyline that stands for a smooth curve (a circle, a
// polar, an epicycloid): a canvas that draws smooth curves shows each stretch
// inside the box as the curve through its points; the calls on the canvas
// are those of DrawCutPolyline.
void DrawCutCurve(Canvas& canvas, const PictureBox& box, const std::vector<PixelPoint>& points);

// The box's outline in thin grey.
void DrawBoxFrame(Canvas& canvas, const PictureBox& box);

// A small round mark of radius r pixels at p, outlined with the pen.
void DrawMark(Canvas& canvas, PixelPoint p, int radius);

// The width in pixels of a text in the canvas font, near enough for placing
// labels (the drawings have no font at hand): about 7 pixels a character.
int ApproximateTextWidth(std::string_view text);

// Text centred on p, as near as ApproximateTextWidth allows.
void DrawCentredText(Canvas& canvas, PixelPoint p, std::string_view text);

}  // namespace lambrika
