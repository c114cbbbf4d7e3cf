/*
 * Turns canvas calls into a log of CanvasOp records and the log into text for failure messages.
 * Drawing calls and pen setters go through Add, which stores the arguments with a copy of the
 * current pen; the caller then fills in a colour, text or fill mode where the call has one. Pen
 * setters update the pen before logging, so their record shows the new pen. The query methods read
 * the log and return copies, which stay valid after Clear.
 */
#include "tests/support/recording_canvas.h"

#include <algorithm>
#include <iterator>
#include <ostream>

namespace lambrika {

namespace {

// Takes six hex digits from the highest down, so leading zeros stay: 0xFF becomes "0x0000FF". Bits
// above the lowest 24 are not shown.
std::string Hex6(Colour c)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string s = "0x";
    for (int shift = 20; shift >= 0; shift -= 4) {
        s += kDigits[(c >> shift) & 0xF];
    }
    return s;
}

// Joins the first n arguments; n must not exceed 4, the size of args.
std::string Args(const CanvasOp& op, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            s += ", ";
        }
        s += std::to_string(op.args[static_cast<std::size_t>(i)]);
    }
    return s;
}

}  // namespace

// There is no default label, so a compiler can warn when a new kind has no case; "?" is left for
// values outside the enum.
const char* ToString(OpKind kind)
{
    switch (kind) {
        case OpKind::MoveTo:
            return "MoveTo";
        case OpKind::LineTo:
            return "LineTo";
        case OpKind::Ellipse:
            return "Ellipse";
        case OpKind::TextOut:
            return "TextOut";
        case OpKind::SetPixel:
            return "SetPixel";
        case OpKind::FloodFill:
            return "FloodFill";
        case OpKind::PenColor:
            return "PenColor";
        case OpKind::PenWidth:
            return "PenWidth";
        case OpKind::PenStyle:
            return "PenStyle";
    }
    return "?";
}

const char* ToString(PenStyle style)
{
    switch (style) {
        case PenStyle::Solid:
            return "Solid";
        case PenStyle::Dash:
            return "Dash";
        case PenStyle::Dot:
            return "Dot";
    }
    return "?";
}

// Prints only the arguments the kind uses, then the pen for each kind. The text of TextOut is
// quoted but not escaped.
std::string ToString(const CanvasOp& op)
{
    std::string s = ToString(op.kind);
    s += '(';
    switch (op.kind) {
        case OpKind::MoveTo:
        case OpKind::LineTo:
            s += Args(op, 2);
            break;
        case OpKind::Ellipse:
            s += Args(op, 4);
            break;
        case OpKind::TextOut:
            s += Args(op, 2) + ", \"" + op.text + '"';
            break;
        case OpKind::SetPixel:
            s += Args(op, 2) + ", " + Hex6(op.colour);
            break;
        case OpKind::FloodFill:
            s += Args(op, 2) + ", " + Hex6(op.colour) + (op.mode == FillMode::Border ? ", Border" : ", Surface");
            break;
        case OpKind::PenColor:
            s += Hex6(op.colour);
            break;
        case OpKind::PenWidth:
            s += Args(op, 1);
            break;
        case OpKind::PenStyle:
            s += ToString(op.pen.style);
            break;
    }
    s += ") pen(" + Hex6(op.pen.color) + ", " + std::to_string(op.pen.width) + ", " + ToString(op.pen.style) + ')';
    return s;
}

// GoogleTest finds this operator through the namespace and prints readable ops when a comparison
// of logs fails.
std::ostream& operator<<(std::ostream& out, const CanvasOp& op) { return out << ToString(op); }

// The returned reference lets the caller complete the record, but it must be used at once: the
// next Add may reallocate m_ops and leave it dangling.
CanvasOp& RecordingCanvas::Add(OpKind kind, std::int64_t a0, std::int64_t a1, std::int64_t a2, std::int64_t a3)
{
    CanvasOp& op = m_ops.emplace_back();
    op.kind = kind;
    op.args = {a0, a1, a2, a3};
    op.pen = m_pen;
    return op;
}

void RecordingCanvas::SetPenColor(Colour c)
{
    // The base call comes first because Add copies m_pen; the other way round the record would
    // hold the old pen.
    Canvas::SetPenColor(c);
    Add(OpKind::PenColor).colour = c;
}

void RecordingCanvas::SetPenWidth(int w)
{
    Canvas::SetPenWidth(w);
    Add(OpKind::PenWidth, w);
}

// The style has no field of its own in the record; it is read from op.pen.style.
void RecordingCanvas::SetPenStyle(PenStyle s)
{
    Canvas::SetPenStyle(s);
    Add(OpKind::PenStyle);
}

void RecordingCanvas::MoveTo(std::int64_t x, std::int64_t y) { Add(OpKind::MoveTo, x, y); }

void RecordingCanvas::LineTo(std::int64_t x, std::int64_t y) { Add(OpKind::LineTo, x, y); }

void RecordingCanvas::Ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    Add(OpKind::Ellipse, x1, y1, x2, y2);
}

// Copies the text, since the view may refer to a buffer that does not outlive the call.
void RecordingCanvas::TextOut(std::int64_t x, std::int64_t y, std::string_view text)
{
    Add(OpKind::TextOut, x, y).text = std::string(text);
}

void RecordingCanvas::SetPixel(std::int64_t x, std::int64_t y, Colour c) { Add(OpKind::SetPixel, x, y).colour = c; }

void RecordingCanvas::FloodFill(std::int64_t x, std::int64_t y, Colour c, FillMode mode)
{
    CanvasOp& op = Add(OpKind::FloodFill, x, y);
    op.colour = c;
    op.mode = mode;
}

std::vector<CanvasOp> RecordingCanvas::OfKind(OpKind kind) const
{
    std::vector<CanvasOp> result;
    std::copy_if(m_ops.begin(), m_ops.end(), std::back_inserter(result),
                 [kind](const CanvasOp& op) { return op.kind == kind; });
    return result;
}

std::size_t RecordingCanvas::Count(OpKind kind) const
{
    return static_cast<std::size_t>(
        std::count_if(m_ops.begin(), m_ops.end(), [kind](const CanvasOp& op) { return op.kind == kind; }));
}

std::vector<std::string> RecordingCanvas::Texts() const
{
    std::vector<std::string> result;
    for (const CanvasOp& op : m_ops) {
        if (op.kind == OpKind::TextOut) {
            result.push_back(op.text);
        }
    }
    return result;
}

// The number before each line is the op's index in ops(). An empty log gives an empty string.
std::string RecordingCanvas::Dump() const
{
    std::string s;
    for (std::size_t i = 0; i < m_ops.size(); ++i) {
        s += std::to_string(i) + ": " + ToString(m_ops[i]) + '\n';
    }
    return s;
}

}  // namespace lambrika
