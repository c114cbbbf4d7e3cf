/*
 * Writes a flow solution as text: a line number picks one value, which becomes a 64-bit integer
 * and then digits. The whole file is the same single lines joined, so both ways give equal bytes.
 */
#include "io/parameter_writer.h"

#include "core/constants.h"
#include "core/numbers.h"

#include <cstdint>
#include <stdexcept>

namespace lambrika {

namespace {

std::int64_t LineValue(const FlowSolution& flow, int line)
{
    switch (line) {
        case 1:
            return Round(static_cast<long double>(flow.SoundSpeed));
        case 2:
            // Two decimals of gamma survive: 1.4 gives 140, and 1.404 gives 140 as well.
            return Round(static_cast<long double>(flow.Gamma) * 100.0L);
        case 3:
            return flow.FreeStreamSpeed;
        case 4:
            return Round(Degrees(static_cast<long double>(flow.WedgeAngle)));
    }
    throw std::out_of_range("parameter file line " + std::to_string(line));
}

}  // namespace

std::string FormatParameterLine(const FlowSolution& flow, int line) { return IntToStr(LineValue(flow, line)) + "\r\n"; }

std::string FormatParameterFile(const FlowSolution& flow)
{
    std::string text;
    for (int line = 1; line <= kParameterLineCount; ++line)
        text += FormatParameterLine(flow, line);
    return text;
}

}  // namespace lambrika
