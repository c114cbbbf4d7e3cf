#include "core/bracketed_root.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace lambrika {

long double BracketedRoot(const std::function<long double(long double)>& f, long double lo, long double hi)
{
    return BracketedRoot(f, lo, f(lo), hi, f(hi));
}

long double BracketedRoot(const std::function<long double(long double)>& f, long double lo, long double fLo,
                          long double hi, long double fHi)
{
    constexpr long double kEps = std::numeric_limits<long double>::epsilon();
    if (std::isnan(fLo) || std::isnan(fHi) || (fLo > 0.0L && fHi > 0.0L) || (fLo < 0.0L && fHi < 0.0L))
        throw std::logic_error("BracketedRoot: no sign change over the bracket");
    if (fLo == 0.0L)
        return lo;
    if (fHi == 0.0L)
        return hi;
    // b is the best guess, a the previous one, c the other end of the
    // bracket [b, c].
    long double a = lo, b = hi, c = lo;
    long double fa = fLo, fb = fHi, fc = fLo;
    long double step = b - a, lastStep = step;
    // A root at 0 has no relative precision to stop at; a millionth of the
    // long double precision of the bracket's scale is as close as anyone
    // needs, and is reached in a few dozen bisections.
    const long double floor =
        kEps * 1e-6L * std::max(std::fabs(lo), std::fabs(hi)) + std::numeric_limits<long double>::min();
    // Brent's method halves the bracket at least every few steps; far more
    // steps than the 64-bit significand allows mean a function that is not
    // continuous, which is a fault, not an answer.
    for (int i = 0; i < 2000; ++i) {
        if ((fb > 0.0L) == (fc > 0.0L)) {
            c = a;
            fc = fa;
            step = lastStep = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const long double tolerance = 2.0L * kEps * std::fabs(b) + floor;
        const long double half = (c - b) / 2.0L;
        if (std::fabs(half) <= tolerance || fb == 0.0L)
            return b;
        if (std::fabs(lastStep) >= tolerance && std::fabs(fa) > std::fabs(fb)) {
            long double p = 0, q = 0;
            const long double s = fb / fa;
            if (a == c) {
                p = 2.0L * half * s;
                q = 1.0L - s;
            } else {
                const long double r = fb / fc, t = fa / fc;
                p = s * (2.0L * half * t * (t - r) - (b - a) * (r - 1.0L));
                q = (t - 1.0L) * (r - 1.0L) * (s - 1.0L);
            }
            if (p > 0.0L)
                q = -q;
            else
                p = -p;
            if (2.0L * p < std::min(3.0L * half * q - std::fabs(tolerance * q), std::fabs(lastStep * q))) {
                lastStep = step;
                step = p / q;
            } else {
                step = lastStep = half;
            }
        } else {
            step = lastStep = half;
        }
        a = b;
        fa = fb;
        b += std::fabs(step) > tolerance ? step : (half > 0.0L ? tolerance : -tolerance);
        fb = f(b);
        if (std::isnan(fb))
            throw std::logic_error("BracketedRoot: the function gave NaN");
    }
    throw std::logic_error("BracketedRoot: the bracket does not close");
}

}  // namespace lambrika
