// libFuzzer target for the parameter-file reader that "Открыть" and
// lambrika-solve --open run (ReadParametersInto).
//
// Built by CMake with clang and -DLAMBRIKA_FUZZ=ON (target
// fuzz_parameter_reader), or without the Qt part of the configure by
// scripts/fuzz.sh, which also runs it.
//
// Checked for every input, besides the sanitizers' checks:
// - the read returns the wedge angle or throws InOutError 106 and nothing
//   else, and every value it stores or returns is finite;
// - it fails exactly when the value reader finds a value malformed, and
//   then it has stored the values up to that one (with its partial value)
//   and none after it;
// - the parameters the program then holds, written by the writer, read again
//   without error, and writing those a second time gives the same bytes
//   (while the numbers stay small enough to survive the trip through
//   γ / 100 and radians exactly).
#undef NDEBUG
#include "core/constants.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/records.h"
#include "io/number_text.h"
#include "io/parameter_open.h"
#include "io/parameter_reader.h"
#include "io/parameter_writer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace lambrika;

struct Opened {
    FlowSolution Flow;
    double WedgeDegrees = 0.0;  // 0 after a failure: the angle field keeps its value
    bool Failed = false;
};

Opened Open(std::string_view bytes, double soundSpeed, double gamma, std::int32_t speed)
{
    Opened opened;
    opened.Flow.SoundSpeed = soundSpeed;
    opened.Flow.Gamma = gamma;
    opened.Flow.FreeStreamSpeed = speed;
    try {
        opened.WedgeDegrees = ReadParametersInto(bytes, opened.Flow);
    } catch (const InOutError& e) {
        assert(e.code() == kInvalidNumericInput);
        opened.Failed = true;
    }
    return opened;
}

// The number (1 to 4) of the first value the value reader finds malformed;
// 0 when there is none.
int FirstMalformedValue(std::string_view bytes)
{
    ParameterReader reader(bytes);
    if (reader.ReadReal().ErrorCode != 0)
        return 1;
    if (reader.ReadReal().ErrorCode != 0)
        return 2;
    if (reader.ReadInteger().ErrorCode != 0)
        return 3;
    if (reader.ReadReal().ErrorCode != 0)
        return 4;
    return 0;
}

// Opening the same bytes over two different sets of parameters tells which
// values the read stored: those come out the same.
void CheckStoredUpToTheFailure(std::string_view bytes, const Opened& first, const Opened& second)
{
    const int failed = FirstMalformedValue(bytes);
    const int lastStored = failed == 0 ? 3 : std::min(failed, 3);
    assert(first.Failed == (failed != 0));
    assert(second.Failed == first.Failed);
    assert((first.Flow.SoundSpeed == second.Flow.SoundSpeed) == (lastStored >= 1));
    assert((first.Flow.Gamma == second.Flow.Gamma) == (lastStored >= 2));
    assert((first.Flow.FreeStreamSpeed == second.Flow.FreeStreamSpeed) == (lastStored >= 3));
    assert(first.WedgeDegrees == second.WedgeDegrees);
    assert(std::isfinite(first.Flow.SoundSpeed));
    assert(std::isfinite(first.Flow.Gamma));
    assert(std::isfinite(first.WedgeDegrees));
}

// The parameters as the next Apply derives them from the inputs.
FlowSolution FlowFrom(const Opened& o)
{
    FlowSolution flow = o.Flow;
    const long double degrees = static_cast<long double>(Round(o.WedgeDegrees));
    flow.WedgeAngle = static_cast<double>(Radians(degrees));
    return flow;
}

bool SmallEnough(const Opened& o)
{
    constexpr double kLimit = 1e12;
    return std::fabs(o.Flow.SoundSpeed) < kLimit && std::fabs(o.Flow.Gamma) < kLimit / 100 &&
           std::fabs(o.WedgeDegrees) < kLimit;
}

void CheckWriteBack(const Opened& o)
{
    std::string written;
    try {
        written = FormatParameterFile(FlowFrom(o));
    } catch (const FloatError&) {
        return;  // a value Round refuses (beyond 64 bits) cannot be written
    }
    const Opened reread = Open(written, 0.0, 0.0, 0);
    assert(!reread.Failed);
    assert(reread.Flow.FreeStreamSpeed == o.Flow.FreeStreamSpeed);
    if (SmallEnough(o))
        assert(FormatParameterFile(FlowFrom(reread)) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The start-up parameters, and another set: a value the read left alone
    // differs between the two.
    const Opened fromStart = Open(bytes, 340.0, 1.4, 680);
    const Opened fromOther = Open(bytes, -0.5, -0.25, -7);
    CheckStoredUpToTheFailure(bytes, fromStart, fromOther);
    CheckWriteBack(fromStart);
    return 0;
}
