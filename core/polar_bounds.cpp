#include "core/polar_bounds.h"

#include <algorithm>
#include <cmath>

namespace lambrika {

namespace {

// Far above the few units of 2^-64 by which an extended-precision sample or
// a bound computed here can stray from the exact value, and far below what
// could make a skipped run matter at the pixel scale.
constexpr long double kRelativeMargin = 1e-9L;
constexpr long double kAbsoluteMargin = 1e-9L;

ValueRange Widen(long double lo, long double hi)
{
    return {lo - (std::fabs(lo) * kRelativeMargin + kAbsoluteMargin),
            hi + (std::fabs(hi) * kRelativeMargin + kAbsoluteMargin)};
}

ValueRange Product(ValueRange a, ValueRange b)
{
    const long double c[4] = {a.Lo * b.Lo, a.Lo * b.Hi, a.Hi * b.Lo, a.Hi * b.Hi};
    return {*std::min_element(c, c + 4), *std::max_element(c, c + 4)};
}

ValueRange Square(long double lo, long double hi)
{
    if (lo >= 0.0L)
        return {lo * lo, hi * hi};
    if (hi <= 0.0L)
        return {hi * hi, lo * lo};
    return {0.0L, std::max(lo * lo, hi * hi)};
}

ValueRange Magnitude(ValueRange r)
{
    if (r.Lo >= 0.0L)
        return r;
    if (r.Hi <= 0.0L)
        return {-r.Hi, -r.Lo};
    return {0.0L, std::max(-r.Lo, r.Hi)};
}

}  // namespace

std::optional<ValueRange> BoundPolarPixels(const PolarWork& work, long double scale, std::int64_t first,
                                           std::int64_t last)
{
    // t = V1 - i runs over [tLow, tHigh]; both ends are exact integers.
    const long double tLow = static_cast<long double>(static_cast<std::int64_t>(work.V1) - last);
    const long double tHigh = static_cast<long double>(static_cast<std::int64_t>(work.V1) - first);
    const long double kc = work.K * work.c;
    const long double d = (work.V1 - work.c) * work.K;  // as PolarOrdinate forms it

    // The computed K c + t never decreases as t grows, so a denominator of
    // one sign at both ends has that sign throughout, and the guard against
    // a zero denominator never acts inside the run.
    const long double denLow = kc + tLow;
    const long double denHigh = kc + tHigh;
    if (!(denLow > 0.0L || denHigh < 0.0L))
        return std::nullopt;

    // The radicand is t^2 q(t) with q(t) = (d - t) / (K c + t)
    // = -1 + (d + K c) / (K c + t): a hyperbola, monotone on each side of its
    // pole, so its range over the run lies between its end values.
    const long double qLow = (d - tLow) / denLow;
    const long double qHigh = (d - tHigh) / denHigh;
    const ValueRange q{std::min(qLow, qHigh), std::max(qLow, qHigh)};
    const ValueRange radicand = Magnitude(Product(Square(tLow, tHigh), q));
    const long double lo = std::sqrt(radicand.Lo) * scale;
    const long double hi = std::sqrt(radicand.Hi) * scale;
    if (!std::isfinite(lo) || !std::isfinite(hi))
        return std::nullopt;
    return Widen(lo, hi);
}

ValueRange BoundRayPixels(long double tanRay, long double scale, std::int64_t first, std::int64_t last)
{
    const long double a = (tanRay * static_cast<long double>(first)) * scale;
    const long double b = (tanRay * static_cast<long double>(last)) * scale;
    return Widen(std::min(a, b), std::max(a, b));
}

}  // namespace lambrika
