// Why a case of the interaction window has no answer, or lacks a part its
// regime calls for, in Russian words for the window's summary and its CSV.
#pragma once

#include "report/interaction_table.h"

#include <string>
#include <string_view>

namespace lambrika {

std::string ReflectionReasonText(NoReflectionReason reason, const InteractionProblem& problem,
                                 std::string_view decimalSeparator);
std::string IntersectionReasonText(NoIntersectionReason reason, const InteractionProblem& problem,
                                   std::string_view decimalSeparator);
std::string MergingReasonText(NoMergingReason reason, const InteractionProblem& problem,
                              std::string_view decimalSeparator);

}  // namespace lambrika
