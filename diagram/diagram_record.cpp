#include "diagram/diagram_record.h"

#include "core/errors.h"

#include <string>
#include <string_view>

namespace lambrika {

namespace {

// Notes whether a run drew anything at all.
class DrawingProbe final : public Canvas {
public:
    bool drew = false;
    void MoveTo(std::int64_t, std::int64_t) override {}
    void LineTo(std::int64_t, std::int64_t) override { drew = true; }
    void Ellipse(std::int64_t, std::int64_t, std::int64_t, std::int64_t) override { drew = true; }
    void TextOut(std::int64_t, std::int64_t, std::string_view) override { drew = true; }
    void SetPixel(std::int64_t, std::int64_t, Colour) override { drew = true; }
    void FloodFill(std::int64_t, std::int64_t, Colour, FillMode) override { drew = true; }
};

void Replay(const ApplyStart& start, Canvas& canvas)
{
    canvas.SetPenColor(start.CanvasPen.color);
    canvas.SetPenWidth(start.CanvasPen.width);
    canvas.SetPenStyle(start.CanvasPen.style);
    FlowSolution flow = start.Flow;
    ApplyResult result;
    SolveTrace trace;
    try {
        RunApplySequence(flow, start.Inputs, canvas, result, trace);
    } catch (const FloatError&) {
        // The original run stopped here too; what it drew before stays.
    }
}

}  // namespace

void DiagramRecord::Run(FlowSolution& flow, const ApplyInputs& inputs, Canvas& canvas, ApplyResult& result,
                        SolveTrace& trace)
{
    ApplyStart start{flow, inputs, canvas.pen()};
    try {
        RunApplySequence(flow, inputs, canvas, result, trace);
    } catch (const FloatError&) {
        // A run that stopped before its first drawing call left the picture
        // of the run before it; only a failed run pays for finding that out.
        DrawingProbe probe;
        Replay(start, probe);
        if (probe.drew)
            m_drawn = start;
        throw;
    } catch (...) {
        // Nothing else is expected to stop a run (running out of memory,
        // say); the picture is then taken to be this run's.
        m_drawn = start;
        throw;
    }
    m_drawn = start;
}

void DiagramRecord::Redraw(Canvas& canvas) const
{
    if (m_drawn)
        Replay(*m_drawn, canvas);
}

}  // namespace lambrika
