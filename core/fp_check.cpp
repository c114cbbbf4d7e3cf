/*
 * Each helper throws FloatError where plain arithmetic would quietly return NaN or turn finite
 * operands into an infinity.
 */
#include "core/fp_check.h"

#include <cmath>

namespace lambrika::fp {

long double Div(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b))
        throw FloatError(FloatError::Kind::Invalid);
    if (b == 0.0L) {
        if (a == 0.0L)
            throw FloatError(FloatError::Kind::Invalid);
        throw FloatError(FloatError::Kind::DivideByZero);
    }
    if (std::isinf(a) && std::isinf(b))
        throw FloatError(FloatError::Kind::Invalid);
    const long double q = a / b;
    // An infinity already in a passes through; only a finite a can overflow, as 1e4000L / 1e-4000L
    // does.
    if (std::isinf(q) && !std::isinf(a))
        throw FloatError(FloatError::Kind::Overflow);
    return q;
}

long double Sqrt(long double x)
{
    // Negative zero passes, since -0.0 < 0.0 is false.
    if (std::isnan(x) || x < 0.0L)
        throw FloatError(FloatError::Kind::Invalid);
    return std::sqrt(x);
}

double Store(long double x)
{
    if (std::isnan(x))
        throw FloatError(FloatError::Kind::Invalid);
    const double d = static_cast<double>(x);
    // 1e400L throws here, while 1e-400L quietly rounds to zero.
    if (std::isinf(d) && !std::isinf(x))
        throw FloatError(FloatError::Kind::Overflow);
    return d;
}

}  // namespace lambrika::fp
