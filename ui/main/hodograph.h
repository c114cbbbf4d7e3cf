// One run of Apply: the hodograph diagram drawn step by step, interleaved
// with the solution's computations in the order the picture needs (later
// text boxes are opaque and cover earlier drawing), and the result labels.
// A FloatError stops the run at the failing step; everything drawn and set
// before it stays.
#pragma once

#include "core/attached_shock.h"
#include "core/records.h"
#include "core/result_view.h"
#include "ui/canvas/canvas.h"

#include <cstdint>
#include <string>

namespace lambrika {

inline constexpr int kDiagramWidth = 609;
inline constexpr int kDiagramHeight = 449;

struct ApplyInputs {
    std::int32_t WedgeDegrees = 20;  // chi, whole degrees
    std::int32_t FreeStreamSpeed = 680;  // V1, m/s
    std::string DecimalSeparator = ",";
};

// Clears and redraws the diagram on the canvas, recomputes FlowSolution from
// the inputs and its SoundSpeed and Gamma, and writes the result labels.
// The window's repaint at the end of Apply is the caller's.
void RunApplySequence(FlowSolution& flow, const ApplyInputs& inputs, Canvas& canvas, ResultView& view,
                      SolveTrace& trace);

}  // namespace lambrika
