// Why a solver of the core gave no answer, in Russian words: the core says
// why with its reason, these sentences say it to the user. The numbers are
// written with the given decimal separator.
#pragma once

#include "core/diamond_airfoil.h"
#include "core/exact_shock.h"

#include <string>
#include <string_view>

namespace lambrika {

std::string NoShockText(NoShockReason reason, const WedgeProblem& problem, std::string_view decimalSeparator);

std::string NoAirfoilText(NoAirfoilReason reason, const AirfoilProblem& problem, std::string_view decimalSeparator);

}  // namespace lambrika
