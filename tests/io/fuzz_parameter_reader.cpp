// libFuzzer target for the parameter-file reader.
//
// Built by CMake with clang and -DLAMBRIKA_FUZZ=ON (target
// fuzz_parameter_reader). Without the Qt part of the configure it can be built
// directly from the source tree:
//
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined \
//     -fno-sanitize-recover=all -I/work/main \
//     tests/io/fuzz_parameter_reader.cpp io/number_text.cpp \
//     io/parameter_reader.cpp io/parameter_writer.cpp \
//     core/errors.cpp core/numbers.cpp core/fp_check.cpp \
//     -o /tmp/build-fuzz/fuzz_parameter_reader
//
// Run: fuzz_parameter_reader -max_total_time=600 <work corpus dir> tests/data/io/corpus
//
// Checked for every input, besides the sanitizers' checks:
// - the read ends with all four values or with code 106 at one value, the
//   values after a failed one are 0, and every value is finite;
// - what was read, written back by the writer, reads again without error, and
//   writing that a second time gives the same bytes (while the numbers stay
//   small enough to survive the trip through γ / 100 and radians exactly).
#undef NDEBUG
#include "core/constants.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/records.h"
#include "io/parameter_reader.h"
#include "io/parameter_writer.h"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace lambrika;

void CheckOutcome(const ParameterFileValues& v)
{
    if (v.ErrorCode == 0) {
        assert(v.FailedValue == 0);
    } else {
        assert(v.ErrorCode == kInvalidNumericInput);
        assert(v.FailedValue >= 1 && v.FailedValue <= 4);
    }
    assert(std::isfinite(v.SoundSpeed));
    assert(std::isfinite(v.GammaTimes100));
    assert(std::isfinite(v.WedgeDegrees));
    if (v.FailedValue != 0) {
        if (v.FailedValue < 2)
            assert(v.GammaTimes100 == 0.0);
        if (v.FailedValue < 3)
            assert(v.FreeStreamSpeed == 0);
        if (v.FailedValue < 4)
            assert(v.WedgeDegrees == 0.0);
    }
}

// The parameters as the open command and the next Apply derive them.
FlowSolution FlowFrom(const ParameterFileValues& v)
{
    FlowSolution flow;
    flow.SoundSpeed = v.SoundSpeed;
    flow.Gamma = static_cast<double>(v.GammaTimes100 / 100.0L);
    flow.FreeStreamSpeed = v.FreeStreamSpeed;
    const long double degrees = static_cast<long double>(Round(v.WedgeDegrees));
    flow.WedgeAngle = static_cast<double>(degrees * kPi / 180.0L);
    return flow;
}

bool SmallEnough(const ParameterFileValues& v)
{
    constexpr double kLimit = 1e12;
    return std::fabs(v.SoundSpeed) < kLimit && std::fabs(v.GammaTimes100) < kLimit &&
           std::fabs(v.WedgeDegrees) < kLimit;
}

void CheckWriteBack(const ParameterFileValues& v)
{
    std::string written;
    try {
        written = FormatParameterFile(FlowFrom(v));
    } catch (const FloatError&) {
        return;  // a value Round refuses (beyond 64 bits) cannot be written
    }
    const ParameterFileValues reread = ReadParameterFile(written);
    assert(reread.ErrorCode == 0);
    assert(reread.FreeStreamSpeed == v.FreeStreamSpeed);
    if (SmallEnough(v))
        assert(FormatParameterFile(FlowFrom(reread)) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ParameterFileValues values = ReadParameterFile(bytes);
    CheckOutcome(values);
    CheckWriteBack(values);
    return 0;
}
