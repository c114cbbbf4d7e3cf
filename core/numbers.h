// Number rounding and the number formats every label of the program uses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lambrika {

// Nearest integer, ties to even. A NaN, an infinity or a value outside the
// signed 64-bit range throws FloatError(Invalid).
std::int64_t Round(long double x);

// The low 32 bits of n as a signed number: what a 32-bit field or record
// keeps of a larger whole number, wrapping as the input's own integers do.
std::int32_t LowBits(std::int64_t n);

// Round(x / f) * f with f = 10^digits held as a double (digits < 0 gives
// decimals: -3 keeps three). The result is a double and carries binary noise.
double RoundTo(long double x, int digits);

// Shortest general format with at most 15 significant digits: fixed notation
// for 0 and 1e-4 <= |x| < 1e15, otherwise scientific with "E" (1E20, 1,5E-5).
// The decimal separator is passed in; no thousands separator.
std::string FloatToStr(double x, std::string_view decimalSeparator);

// Decimal digits with a leading minus for negative values.
std::string IntToStr(std::int64_t n);

}  // namespace lambrika
