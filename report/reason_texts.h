// Why a solver of the core gave no answer, in Russian words: the core says
// why with its reason, these sentences say it to the user. The numbers are
// written with the given decimal separator.
#pragma once

#include "core/conical_flow.h"
#include "core/diamond_airfoil.h"
#include "core/exact_shock.h"

#include <optional>
#include <string>
#include <string_view>

namespace lambrika {

std::string NoShockText(NoShockReason reason, const WedgeProblem& problem, std::string_view decimalSeparator);

std::string NoAirfoilText(NoAirfoilReason reason, const AirfoilProblem& problem, std::string_view decimalSeparator);

// The cone's reason. For a detached shock the sentence also names the
// largest cone angle at this M1 and the least M1 that would hold the shock
// on this cone when `cone` (the answer's flow) brings them.
std::string NoConeText(NoConeReason reason, const ConeProblem& problem, std::string_view decimalSeparator,
                       const std::optional<ConeFlow>& cone = std::nullopt);

}  // namespace lambrika
