// Runs of the default problem (a = 340, gamma = 1.4, V1 = 680) as the theory
// window is told of them, for the tests of the theory table and window.
#pragma once

#include "diagram/apply_run.h"
#include "diagram/null_canvas.h"
#include "report/graphical_values.h"

#include <optional>
#include <string>

namespace lambrika::test_support {

// chi = 20 is attached, 30 builds a bow shock, 0 finds point C but no
// shock. An error, when given, is told as the one that stopped the run.
inline ApplyOutcome DefaultProblemOutcome(int chi, std::optional<std::string> error = std::nullopt)
{
    FlowSolution flow;
    flow.SoundSpeed = 340;
    flow.Gamma = 1.4;
    const ApplyInputs inputs{chi, 680};
    ApplyResult result;
    SolveTrace trace;
    NullCanvas canvas;
    RunApplySequence(flow, inputs, canvas, result, trace);
    result.Error = std::move(error);
    return DescribeApply(flow, inputs, result);
}

}  // namespace lambrika::test_support
