// A canvas that draws nothing; it only keeps the pen. For running drawing
// code whose picture nobody looks at.
#pragma once

#include "diagram/canvas.h"

namespace lambrika {

class NullCanvas final : public Canvas {
public:
    void MoveTo(std::int64_t, std::int64_t) override {}
    void LineTo(std::int64_t, std::int64_t) override {}
    void Ellipse(std::int64_t, std::int64_t, std::int64_t, std::int64_t) override {}
    void TextOut(std::int64_t, std::int64_t, std::string_view) override {}
    void SetPixel(std::int64_t, std::int64_t, Colour) override {}
    void FloodFill(std::int64_t, std::int64_t, Colour, FillMode) override {}
};

}  // namespace lambrika
