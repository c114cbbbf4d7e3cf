/*
 * Fills the flow record through one ParameterReader, storing each value before its error code is
 * checked, so a throw leaves everything read so far in place.
 */
#include "io/parameter_open.h"

#include "core/errors.h"
#include "core/fp_check.h"
#include "io/parameter_reader.h"

namespace lambrika {

namespace {
void Check(int code)
{
    if (code != 0)
        throw InOutError(code);
}
}  // namespace

double ReadParametersInto(std::string_view bytes, FlowSolution& flow)
{
    ParameterReader reader(bytes);
    const RealValue a = reader.ReadReal();
    flow.SoundSpeed = a.Value;
    Check(a.ErrorCode);
    const RealValue gamma = reader.ReadReal();
    flow.Gamma = gamma.Value;
    Check(gamma.ErrorCode);
    // Divides only after the check: 140 in the file becomes 1.4 here.
    flow.Gamma = fp::Store(flow.Gamma / 100.0L);
    const IntegerValue v1 = reader.ReadInteger();
    flow.FreeStreamSpeed = v1.Value;
    Check(v1.ErrorCode);
    const RealValue wedge = reader.ReadReal();
    // The wedge angle is returned instead of stored, so a malformed one leaves flow with no trace
    // of its partial value.
    Check(wedge.ErrorCode);
    return wedge.Value;
}

}  // namespace lambrika
