// Extended-precision constants shared by the computations. The angle
// arithmetic of the program is defined in 80-bit extended precision, and
// several outcomes (point A, the one-pixel hit test, pixel rounding) depend
// on these being extended values rather than doubles.
#pragma once

#include <numbers>

namespace lambrika {

inline constexpr long double kPi = 3.141592653589793238462643383279502884L;
// pi for the drawings that compute in doubles (the flight scene, the polar
// figure): the double nearest pi, as the long double rounds to it.
inline constexpr double kPiDouble = static_cast<double>(kPi);
static_assert(kPiDouble == std::numbers::pi, "pi rounds to the same double directly and through long double");
inline constexpr long double kHalfPi = kPi / 2.0L;
inline constexpr long double kOneDegree = kPi / 180.0L;
inline constexpr long double kTenth = 0.1L;

}  // namespace lambrika
