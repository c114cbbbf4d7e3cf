// One run of Apply: the hodograph diagram drawn step by step, interleaved
// with the solution's computations in the order the picture needs (later
// text boxes are opaque and cover earlier drawing), and the results.
// A FloatError stops the run at the failing step; everything drawn and
// recorded before it stays.
#pragma once

#include "core/attached_shock.h"
#include "core/records.h"
#include "core/apply_result.h"
#include "diagram/canvas.h"

#include <cstdint>

namespace lambrika {

inline constexpr int kDiagramWidth = 609;
inline constexpr int kDiagramHeight = 449;
// Where the diagram puts the velocity plane: O at this pixel, and V1 of an
// attached shock this many pixels long (the polar's scale is
// kFreeStreamPixels / V1 pixels per m/s on both axes).
inline constexpr int kDiagramOriginX = 200;
inline constexpr int kDiagramOriginY = 220;
inline constexpr int kFreeStreamPixels = 330;

// Clears and redraws the diagram on the canvas, recomputes FlowSolution from
// the inputs and its SoundSpeed and Gamma, and records the results in
// `result`, which should start empty. Showing them and the window's repaint
// at the end of Apply are the caller's.
void RunApplySequence(FlowSolution& flow, const ApplyInputs& inputs, Canvas& canvas, ApplyResult& result,
                      SolveTrace& trace);

}  // namespace lambrika
