/*
 * Samples the shock relations into lists of points and writes the chart's texts. The relations
 * work in radians, and InDegrees converts each point on its way out. Both curves return their
 * points in order of the running parameter, so a chart can join them as they come.
 */
#include "report/chart_data.h"

#include "core/constants.h"
#include "core/exact_shock.h"
#include "core/numbers.h"
#include "report/theory_table.h"

#include <algorithm>
#include <cmath>

namespace lambrika {

namespace {
ChartPoint InDegrees(long double theta, long double beta)
{
    return {static_cast<double>(Degrees(theta)), static_cast<double>(Degrees(beta))};
}
}  // namespace

std::vector<ChartPoint> MachCurve(long double mach, long double gamma, int samples)
{
    const long double mu = MachAngle(mach);
    const DeflectionPoint max = MaxDeflection(mach, gamma);
    std::vector<ChartPoint> points;
    // Room for the samples + 1 grid points and the inserted maximum.
    points.reserve(static_cast<std::size_t>(samples) + 2);
    bool maxDone = false;
    for (int k = 0; k <= samples; ++k) {
        // For Mach 2 the Mach angle is 30°, so 60 samples give steps of 1°. samples must be at
        // least 1, as the step divides by it.
        const long double beta = mu + (kHalfPi - mu) * k / samples;
        // The maximum goes in just before the first grid point beyond it, which keeps beta rising.
        // A grid point exactly on it already serves, so nothing is added. With Mach 2, gamma 1.4
        // and 60 samples it lies near 64.7°, between 64° and 65°.
        if (!maxDone && beta >= max.ShockAngle) {
            if (beta > max.ShockAngle)
                points.push_back(InDegrees(max.Deflection, max.ShockAngle));
            maxDone = true;
        }
        // The ends are exact: the Mach wave and the normal shock turn nothing.
        const long double theta = k == 0 || k == samples ? 0.0L : std::max(0.0L, DeflectionOf(mach, beta, gamma));
        points.push_back(InDegrees(theta, beta));
    }
    return points;
}

std::vector<ChartPoint> LocusCurve(Locus locus, long double gamma, int samples)
{
    std::vector<ChartPoint> points;
    points.reserve(static_cast<std::size_t>(samples) + 1);
    for (int k = 0; k <= samples; ++k) {
        // 1/M^2 from 1 down to 0; the last point stands for M without bound.
        const long double inverseSquare = 1.0L - static_cast<long double>(k) / samples;
        // The last point would divide by zero, so a very large finite Mach number stands in.
        // Halfway, 1/M² is 0.5 and M about 1.414.
        const long double mach = k == samples ? 1e9L : 1.0L / std::sqrt(inverseSquare);
        const DeflectionPoint p =
            locus == Locus::MaxDeflection ? MaxDeflection(mach, gamma) : SonicDeflection(mach, gamma);
        points.push_back(InDegrees(k == 0 ? 0.0L : p.Deflection, p.ShockAngle));
    }
    return points;
}

std::string PointerText(double theta, double beta, long double gamma, std::string_view sep)
{
    std::string text =
        "χ = " + FloatToStr(RoundTo(theta, -2), sep) + "°, β = " + FloatToStr(RoundTo(beta, -2), sep) + "°";
    // Without gamma above 1 the search for a Mach number is skipped and only the angles are given.
    if (gamma > 1.0L)
        if (const auto mach = MachThrough(Radians(theta), Radians(beta), gamma))
            text += ", M = " + FloatToStr(RoundTo(*mach, -3), sep);
    return text;
}

std::string ChartTitle(const ApplyOutcome& o, std::string_view sep)
{
    const std::string mach =
        o.Unrounded.Mach ? DecimalsText(*o.Unrounded.Mach, kQuantityDecimals, sep, "−") : std::string("—");
    std::string gamma = FloatToStr(o.Gamma, sep);
    // Only a leading hyphen is exchanged for the minus sign, so one in an exponent would stay.
    if (gamma.starts_with('-'))
        gamma.replace(0, 1, "−");
    std::string chi = IntToStr(o.WedgeDegrees);
    if (chi.starts_with('-'))
        chi.replace(0, 1, "−");
    return "M₁ = " + mach + ", χ = " + chi + "°, γ = " + gamma;
}

}  // namespace lambrika
