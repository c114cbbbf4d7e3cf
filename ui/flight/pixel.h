// Conversion of computed positions to canvas pixels for the flight window.
// The two flight timers must keep running whatever the snapshot holds
// (a zero V1, a shock angle of 0 or 90 degrees, a NaN), so a position that
// cannot be rounded is reported instead of thrown, and integer offsets from
// a rounded position are checked instead of overflowing.
#pragma once

#include <cstdint>
#include <optional>

namespace lambrika {

// Nearest whole number, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2);
// nothing for a NaN, an infinity or a value outside the signed 64-bit range.
// Independent of the processor's rounding mode.
std::optional<std::int64_t> TryRound(double x);

// a + b, or nothing when a is missing or the sum leaves 64 bits.
std::optional<std::int64_t> AddPixels(std::optional<std::int64_t> a, std::int64_t b);

// a - b, or nothing when b is missing or the difference leaves 64 bits.
std::optional<std::int64_t> SubtractPixels(std::int64_t a, std::optional<std::int64_t> b);

}  // namespace lambrika
