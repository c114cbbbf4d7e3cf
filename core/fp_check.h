// Checked extended-precision operations. The program reports a
// floating-point invalid operation, division by zero or overflow by stopping
// the running command at the failing operation; these helpers raise the
// matching FloatError at exactly that operation. Only the operations that
// can fail with the program's value ranges go through them (divisions,
// square roots, stores into doubles); sums and products of finite values
// stay far inside the extended range.
#pragma once

#include "core/errors.h"

namespace lambrika::fp {

// a / b; 0/0 is an invalid operation, x/0 a division by zero, an infinite
// quotient an overflow.
long double Div(long double a, long double b);

// Square root; a negative argument is an invalid operation.
long double Sqrt(long double x);

// Rounds an extended value to a double as a store into a double field does;
// a value beyond the double range is an overflow.
double Store(long double x);

}  // namespace lambrika::fp
