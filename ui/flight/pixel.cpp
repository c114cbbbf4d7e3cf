#include "ui/flight/pixel.h"

#include <cmath>

namespace lambrika {

std::optional<std::int64_t> TryRound(double x)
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

std::optional<std::int64_t> AddPixels(std::optional<std::int64_t> a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (!a || __builtin_add_overflow(*a, b, &sum))
        return std::nullopt;
    return sum;
}

std::optional<std::int64_t> SubtractPixels(std::int64_t a, std::optional<std::int64_t> b)
{
    std::int64_t difference = 0;
    if (!b || __builtin_sub_overflow(a, *b, &difference))
        return std::nullopt;
    return difference;
}

}  // namespace lambrika
