// The reading half of the open command: the values of a parameter file
// stored into the flow solution one by one, in the file's order.
#pragma once

#include "core/records.h"

#include <cstddef>
#include <string_view>

namespace lambrika {

// The longest parameter file opened, in bytes. Four values of at most 64
// characters each (ParameterReader) need a few hundred bytes; the rest is
// what the reader skips: blanks and blank lines before a value and notes
// after it on its line. A mebibyte leaves pages of such room and costs
// nothing to read, while a longer file is no parameter file: reading it
// would only spend the memory and time its size asks for.
inline constexpr std::size_t kMostParameterFileBytes = std::size_t{1} << 20;

// Stores line 1 in SoundSpeed, line 2 / 100 in Gamma and line 3 in
// FreeStreamSpeed, each as soon as it is read, and returns line 4, the wedge
// angle in degrees (not rounded). The first malformed value throws
// InOutError(106) with the values before it stored (and its own partial
// value, undivided for line 2).
double ReadParametersInto(std::string_view bytes, FlowSolution& flow);

}  // namespace lambrika
