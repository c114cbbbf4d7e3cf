// A canvas that draws nothing and logs every call, for tests of drawing code:
// each operation with its arguments and the pen in force when it ran.
#pragma once

#include "diagram/canvas.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace lambrika {

enum class OpKind { MoveTo, LineTo, Ellipse, TextOut, SetPixel, FloodFill, PenColor, PenWidth, PenStyle };

// One logged call. Unused fields keep their defaults, so two ops compare
// equal exactly when the calls were the same under the same pen.
struct CanvasOp {
    OpKind kind = OpKind::MoveTo;
    // Coordinates in call order: x, y (MoveTo, LineTo, TextOut, SetPixel,
    // FloodFill), x1, y1, x2, y2 (Ellipse); the width for PenWidth.
    std::array<std::int64_t, 4> args{};
    std::string text;                  // TextOut, UTF-8
    Colour colour = 0;                 // SetPixel, FloodFill, PenColor
    FillMode mode = FillMode::Border;  // FloodFill
    Pen pen;                           // pen in force; after the change for pen ops
    bool operator==(const CanvasOp&) const = default;
};

// One line per op, e.g. "LineTo(600, 250) pen(0x0000FF, 1, Solid)".
std::string ToString(const CanvasOp& op);
std::ostream& operator<<(std::ostream& out, const CanvasOp& op);
const char* ToString(OpKind kind);
const char* ToString(PenStyle style);

class RecordingCanvas final : public Canvas {
public:
    void SetPenColor(Colour c) override;
    void SetPenWidth(int w) override;
    void SetPenStyle(PenStyle s) override;
    void MoveTo(std::int64_t x, std::int64_t y) override;
    void LineTo(std::int64_t x, std::int64_t y) override;
    void Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void TextOut(std::int64_t x, std::int64_t y, std::string_view text) override;
    void SetPixel(std::int64_t x, std::int64_t y, Colour c) override;
    void FloodFill(std::int64_t x, std::int64_t y, Colour c, FillMode mode) override;

    // Every op since construction or the last Clear, in call order.
    const std::vector<CanvasOp>& ops() const { return m_ops; }
    // The ops of one kind, in call order.
    std::vector<CanvasOp> OfKind(OpKind kind) const;
    std::size_t Count(OpKind kind) const;
    // The texts of all TextOut calls, in call order.
    std::vector<std::string> Texts() const;
    // All ops, one per line, numbered from 0; for failure messages.
    std::string Dump() const;
    // Forgets the log; the pen stays as it is.
    void Clear() { m_ops.clear(); }

private:
    CanvasOp& Add(OpKind kind, std::int64_t a0 = 0, std::int64_t a1 = 0, std::int64_t a2 = 0, std::int64_t a3 = 0);

    std::vector<CanvasOp> m_ops;
};

}  // namespace lambrika
