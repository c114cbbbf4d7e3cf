// The shock interactions in lambrika-solve's output: the reflection from a
// wall, the crossing of shocks of opposite families and the merging of
// shocks of one family, each one JSON object of the answer and its reason.
// The members keep the order of the physics (incident shock first, then
// what follows it); angles are in degrees, a value the answer lacks is
// null, and the reason is in Russian words (its numbers with the given
// decimal separator).
#pragma once

#include "cli/ordered_json.h"
#include "core/shock_intersection.h"
#include "core/shock_merging.h"
#include "core/shock_reflection.h"

#include <string_view>

namespace lambrika {

// {"Reflection": {...} or null, "ReflectionReason": null or the reason}.
OrderedJson ReflectionReport(const ReflectionAnswer& answer, const ReflectionProblem& problem,
                             std::string_view decimalSeparator);

// {"Intersection": {...} or null, "IntersectionReason": null or the reason}.
OrderedJson IntersectionReport(const IntersectionAnswer& answer, const IntersectionProblem& problem,
                               std::string_view decimalSeparator);

// {"Merging": {...} or null, "MergingReason": null or the reason}.
OrderedJson MergingReport(const MergingAnswer& answer, const MergingProblem& problem,
                          std::string_view decimalSeparator);

}  // namespace lambrika
