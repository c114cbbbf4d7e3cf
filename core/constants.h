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

// Degrees and radians in extended precision. The order of the operations is
// part of the result: x * 180 / pi is not x / (pi / 180) to the last bit, and
// the pixels and files depend on these two.
constexpr long double Degrees(long double radians) { return radians * 180.0L / kPi; }
constexpr long double Radians(long double degrees) { return degrees * kPi / 180.0L; }

// Degrees as the airfoil's tables and report have always had them, by the
// one-degree step (its turns are degrees times kOneDegree); this rounds
// differently from Degrees() in the last bit, and the airfoil's files keep it.
constexpr long double DegreesByStep(long double radians) { return radians / kOneDegree; }

// The same for the drawings that compute in doubles.
constexpr double DegreesDouble(double radians) { return radians * 180.0 / kPiDouble; }
constexpr double RadiansDouble(double degrees) { return degrees * kPiDouble / 180.0; }

}  // namespace lambrika
