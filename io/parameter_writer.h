// Writing the four-line parameter file: a, γ · 100, V1 and the wedge angle in
// degrees, each a whole number on its own line ended by CR LF. Only integers
// are written, so the file reads the same in every locale.
#pragma once

#include "core/records.h"

#include <string>

namespace lambrika {

inline constexpr int kParameterLineCount = 4;

// Line `line` (1 to 4) of the parameter file with its CR LF:
// 1 Round(SoundSpeed), 2 Round(Gamma · 100), 3 FreeStreamSpeed,
// 4 Round(WedgeAngle · 180 / π), products formed in extended precision.
// Throws FloatError when Round does (NaN, infinity, beyond 64 bits), so a
// save command that writes line by line stops at the failing line; throws
// std::out_of_range for another line number.
std::string FormatParameterLine(const FlowSolution& flow, int line);

// The whole file: the four lines in order. The start-up parameters give
// "340\r\n140\r\n680\r\n20\r\n".
std::string FormatParameterFile(const FlowSolution& flow);

}  // namespace lambrika
