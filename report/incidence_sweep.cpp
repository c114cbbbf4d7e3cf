#include "report/incidence_sweep.h"

#include "core/constants.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lambrika {

namespace {

// x rounded to the given number of decimals, through its decimal text.
double RoundToDecimals(double x, int decimals)
{
    char text[1024];
    const auto written = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, decimals);
    if (written.ec != std::errc())
        return x;
    double rounded = x;
    std::from_chars(text, written.ptr, rounded, std::chars_format::fixed);
    return rounded + 0.0;  // no "-0" in the table
}

}  // namespace

std::vector<double> IncidencesOf(const IncidenceSteps& s)
{
    // The last step may fall short of TO by a rounding of the division.
    const auto steps = static_cast<std::int64_t>(std::floor((s.To - s.From) / s.Step + 1e-9));
    const double largest = std::max({std::fabs(s.From), std::fabs(s.To), s.Step});
    const int lead = static_cast<int>(std::floor(std::log10(largest)));
    // Twelve digits of the largest value, and at least three of the step.
    const int decimals = std::max(12 - lead, 3 - static_cast<int>(std::floor(std::log10(s.Step))));
    std::vector<double> alphas;
    alphas.reserve(static_cast<std::size_t>(steps + 1));
    for (std::int64_t k = 0; k <= steps; ++k) {
        const double alpha = s.From + static_cast<double>(k) * s.Step;
        alphas.push_back(decimals > 0 ? RoundToDecimals(alpha, decimals) : alpha);
    }
    return alphas;
}

void SweepIncidences(const AirfoilProblem& problem, const std::vector<double>& incidences,
                     const std::function<bool(double, const AirfoilAnswer&)>& take)
{
    AirfoilProblem p = problem;
    for (const double alpha : incidences) {
        p.IncidenceDegrees = alpha;
        if (!take(alpha, SolveDiamondAirfoil(p)))
            return;
    }
}

std::vector<IncidencePoint> IncidenceCurves(const AirfoilProblem& problem, double from, double to, int samples)
{
    std::vector<IncidencePoint> points;
    if (samples < 1)
        return points;
    std::vector<double> alphas;
    alphas.reserve(static_cast<std::size_t>(samples) + 1);
    for (int k = 0; k <= samples; ++k)  // from the ends inwards, so the ends are exact
        alphas.push_back(k == samples ? to : from + (to - from) * k / samples);
    points.reserve(alphas.size());
    bool anywhere = true;
    SweepIncidences(problem, alphas, [&](double alpha, const AirfoilAnswer& a) {
        if (!a.Airfoil) {
            // Only a front shock that detaches or leaves a subsonic stream
            // depends on alpha; the other reasons hold for every alpha.
            if (a.Reason != NoAirfoilReason::ShockDetached && a.Reason != NoAirfoilReason::SubsonicBehindShock) {
                anywhere = false;
                return false;
            }
            AirfoilProblem at = problem;
            at.IncidenceDegrees = alpha;
            const AirfoilCoefficients linear = LinearTheoryOf(at).value();
            points.push_back({alpha, std::nullopt, std::nullopt, static_cast<double>(linear.Lift),
                              static_cast<double>(linear.Drag)});
            return true;
        }
        const DiamondAirfoil& d = *a.Airfoil;
        points.push_back({alpha, static_cast<double>(d.ShockExpansion.Lift), static_cast<double>(d.ShockExpansion.Drag),
                          static_cast<double>(d.Linear.Lift), static_cast<double>(d.Linear.Drag)});
        return true;
    });
    if (!anywhere)
        points.clear();
    return points;
}

}  // namespace lambrika
