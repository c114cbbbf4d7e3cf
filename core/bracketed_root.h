// The root of a continuous function between two points where it has
// opposite signs, by Brent's method: inverse quadratic or linear
// interpolation while it closes in fast enough, bisection otherwise. It
// stops only when the bracket has shrunk to a few units of the long double
// precision of the root (or the function is exactly 0), so an answer is
// never one that stopped short.
#pragma once

#include <functional>

namespace lambrika {

// f(lo) and f(hi) must differ in sign or one of them be 0; lo may be
// greater than hi. A bracket that does not hold is an internal fault
// (std::logic_error), as is a function that gives NaN.
long double BracketedRoot(const std::function<long double(long double)>& f, long double lo, long double hi);

// The same with f(lo) and f(hi) already known.
long double BracketedRoot(const std::function<long double(long double)>& f, long double lo, long double fLo,
                          long double hi, long double fHi);

}  // namespace lambrika
