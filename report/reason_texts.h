// Why a solver of the core gave no answer, in Russian words: the core says
// why with its reason, these sentences say it to the user. The numbers are
// written with the given decimal separator.
#pragma once

#include "core/diamond_airfoil.h"
#include "core/exact_shock.h"
#include "core/shock_intersection.h"
#include "core/shock_merging.h"
#include "core/shock_reflection.h"

#include <string>
#include <string_view>

namespace lambrika {

std::string NoShockText(NoShockReason reason, const WedgeProblem& problem, std::string_view decimalSeparator);

std::string NoAirfoilText(NoAirfoilReason reason, const AirfoilProblem& problem, std::string_view decimalSeparator);

// A reason of the reflection from a wall: why there is none, or why the
// part its regime calls for is missing.
std::string NoReflectionText(NoReflectionReason reason, const ReflectionProblem& problem,
                             std::string_view decimalSeparator);

std::string NoIntersectionText(NoIntersectionReason reason, const IntersectionProblem& problem,
                               std::string_view decimalSeparator);

std::string NoMergingText(NoMergingReason reason, const MergingProblem& problem, std::string_view decimalSeparator);

// The regime of the reflection in a word or two, for the tables.
std::string ReflectionRegimeName(ReflectionRegime regime);

}  // namespace lambrika
