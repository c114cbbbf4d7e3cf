// What the raster and the vector canvas draw alike: the dash patterns of
// 1-pixel pens, and how far off the picture an ellipse may lie to be drawn.
#pragma once

#include "diagram/canvas.h"

#include <cstdint>

namespace lambrika {

// Dash patterns of 1-pixel pens, in pixel steps from the start of the
// pattern: `on` pixels in the pen colour, then white up to `period`. 18 + 6
// reads as a dash at the diagram's scale; 3 + 3 keeps a dotted ray visibly
// dotted.
struct DashPattern {
    std::uint32_t on;
    std::uint32_t period;
};
inline constexpr DashPattern kDash{18, 24};
inline constexpr DashPattern kDot{3, 6};

// The pattern of a dashed or dotted pen.
constexpr DashPattern PatternOf(PenStyle style) { return style == PenStyle::Dot ? kDot : kDash; }

// Ellipses whose place lies beyond this are far off any picture; they are
// skipped rather than handed to the painter's 32-bit arithmetic.
inline constexpr std::int64_t kPaintLimit = std::int64_t{1} << 24;

constexpr bool WithinPaintLimit(std::int64_t v) { return v >= -kPaintLimit && v <= kPaintLimit; }

}  // namespace lambrika
