// The states marked on the hodograph and the p-theta diagram of the shock
// interactions: a small round mark at each, its name set beside it where it
// covers no other mark or name; states at one point share one name ("3, 4").
#pragma once

#include "diagram/canvas.h"
#include "diagram/picture_box.h"

#include <string>
#include <string_view>
#include <vector>

namespace lambrika {

struct NamedPoint {
    PixelPoint At;
    std::string Name;
};

// Marks outside the box are left out, with their names.
void MarkNamedPoints(Canvas& canvas, const PictureBox& box, std::vector<NamedPoint> points);

// A caption of the hodograph or the p-theta diagram, broken between words
// into lines that fit the box, the first at (box.Left + 8, top), each
// kCaptionLineHeight lower; returns the lines written.
int WriteWrappedCaption(Canvas& canvas, const PictureBox& box, long double top, std::string_view text);
inline constexpr int kCaptionLineHeight = 14;

// The points of the states of a view at one pixel and closer are one mark.
inline constexpr long double kSamePointPixels = 1;

}  // namespace lambrika
