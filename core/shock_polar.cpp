#include "core/shock_polar.h"

#include "core/constants.h"
#include "core/exact_shock.h"

#include <cmath>

namespace lambrika {

ShockPolar::ShockPolar(long double mach, long double gamma, long double unit)
    : m_gamma(gamma),
      m_unit(unit),
      m_lambda1(std::sqrt((gamma + 1.0L) * mach * mach / (2.0L + (gamma - 1.0L) * mach * mach))),
      m_machAngle(lambrika::MachAngle(mach))
{
}

PolarPoint ShockPolar::FreeStream() const { return {m_lambda1 * m_unit, 0.0L}; }

PolarPoint ShockPolar::NormalShock() const { return {m_unit / m_lambda1, 0.0L}; }

PolarPoint ShockPolar::Behind(long double beta) const
{
    const long double normal1 = m_lambda1 * std::sin(beta);
    const long double tangential = m_lambda1 * std::cos(beta);
    const long double normal2 = (1.0L - (m_gamma - 1.0L) / (m_gamma + 1.0L) * tangential * tangential) / normal1;
    const long double jump = normal1 - normal2;
    return {(m_lambda1 - jump * std::sin(beta)) * m_unit, jump * std::cos(beta) * m_unit};
}

long double ShockPolar::AsymptoteU() const { return (2.0L * m_lambda1 / (m_gamma + 1.0L) + 1.0L / m_lambda1) * m_unit; }

std::vector<PolarPoint> ShockPolar::Half(int steps, int side) const
{
    std::vector<PolarPoint> points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    for (int k = 0; k <= steps; ++k) {
        // The ends are B and A themselves: the relation computed there leaves
        // a v of the order of the rounding instead of 0.
        PolarPoint p = k == 0       ? FreeStream()
                       : k == steps ? NormalShock()
                                    : Behind(m_machAngle + (kHalfPi - m_machAngle) * k / steps);
        p.V *= side;
        points.push_back(p);
    }
    return points;
}

long double ShockPolar::AngleBelowAxis(long double depth) const
{
    // v falls from 0 at the Mach angle without bound as beta goes to 0, so
    // halving the bracket down to adjacent long doubles finds the one angle.
    long double lo = 0.0L;
    long double hi = m_machAngle;
    for (;;) {
        const long double mid = lo + (hi - lo) / 2.0L;
        if (mid <= lo || mid >= hi)
            break;
        if (Behind(mid).V + depth < 0.0L)
            lo = mid;
        else
            hi = mid;
    }
    return hi;
}

}  // namespace lambrika
