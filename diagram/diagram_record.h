// What the diagram's last drawing started from, so that the picture the
// bitmap shows can be drawn once more on another canvas (the vector file).
// Apply is deterministic: the same flow record, inputs and pen give the
// same drawing calls, including a floating-point stop at the same step.
#pragma once

#include "core/attached_shock.h"
#include "core/records.h"
#include "core/apply_result.h"
#include "diagram/canvas.h"
#include "diagram/apply_run.h"

#include <optional>

namespace lambrika {

// The state one Apply starts from. The pen is part of it: a run sets only
// what it needs, so a style left over from a run that stopped early shows
// in the next one.
struct ApplyStart {
    FlowSolution Flow;
    ApplyInputs Inputs;
    Pen CanvasPen;
};

class DiagramRecord {
public:
    // RunApplySequence, remembering what the run started from when it drew
    // anything. Whatever the run throws is passed on.
    void Run(FlowSolution& flow, const ApplyInputs& inputs, Canvas& canvas, ApplyResult& result, SolveTrace& trace);

    // Makes on `canvas` the drawing calls of the last run that drew, after
    // setting the pen that run started with; nothing when no run has drawn.
    // The flow record and the results of the repeated run are scratch
    // copies; its floating-point stop, if any, ends it quietly.
    void Redraw(Canvas& canvas) const;

private:
    std::optional<ApplyStart> m_drawn;
};

}  // namespace lambrika
