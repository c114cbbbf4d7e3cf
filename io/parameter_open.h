// The reading half of the open command: the values of a parameter file
// stored into the flow solution one by one, in the file's order.
#pragma once

#include "core/records.h"

#include <string_view>

namespace lambrika {

// Stores line 1 in SoundSpeed, line 2 / 100 in Gamma and line 3 in
// FreeStreamSpeed, each as soon as it is read, and returns line 4, the wedge
// angle in degrees (not rounded). The first malformed value throws
// InOutError(106) with the values before it stored (and its own partial
// value, undivided for line 2).
double ReadParametersInto(std::string_view bytes, FlowSolution& flow);

}  // namespace lambrika
