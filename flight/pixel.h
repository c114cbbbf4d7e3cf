// Conversion of computed positions to canvas pixels for the flight window.
// The two flight timers must keep running whatever the snapshot holds
// (a zero V1, a shock angle of 0 or 90 degrees, a NaN), so a position that
// cannot be rounded is reported instead of thrown, and integer offsets from
// a rounded position are checked instead of overflowing. Inline: the ticks
// call these for every dot, and out of line the compiler assembles each
// returned optional in memory and reads it back at once, a stall per call.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace lambrika {

// Nearest whole number, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2);
// nothing for a NaN, an infinity or a value outside the signed 64-bit range.
// Independent of the processor's rounding mode.
inline std::optional<std::int64_t> TryRound(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    // x - floor(x) is exact for every finite double, so the tie test is too.
    double r = std::floor(x);
    const double fraction = x - r;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(r, 2.0) != 0.0))
        r += 1.0;
    // -2^63 and 2^63 are exact doubles; 2^63 itself does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (r < -kLimit || r >= kLimit)
        return std::nullopt;
    return static_cast<std::int64_t>(r);
}

// a + b, or nothing when a is missing or the sum leaves 64 bits.
inline std::optional<std::int64_t> AddPixels(std::optional<std::int64_t> a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (!a || __builtin_add_overflow(*a, b, &sum))
        return std::nullopt;
    return sum;
}

// a - b, or nothing when b is missing or the difference leaves 64 bits.
inline std::optional<std::int64_t> SubtractPixels(std::int64_t a, std::optional<std::int64_t> b)
{
    std::int64_t difference = 0;
    if (!b || __builtin_sub_overflow(a, *b, &difference))
        return std::nullopt;
    return difference;
}

}  // namespace lambrika
