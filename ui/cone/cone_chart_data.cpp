/*
 * Computes chart curves by stepping the shock angle and asking the flow functions which body each
 * shock belongs to, and words the values under the pointer by solving the other way, from body
 * angle to shock. Angles are radians inside the curve functions and become degrees in InDegrees.
 */
#include "ui/cone/cone_chart_data.h"

#include "core/conical_flow.h"
#include "core/constants.h"
#include "core/exact_shock.h"
#include "core/numbers.h"

#include <cmath>

namespace lambrika {

namespace {

ConeChartPoint InDegrees(long double body, long double beta)
{
    return {static_cast<double>(Degrees(body)), static_cast<double>(Degrees(beta))};
}

std::string AngleText(long double radians, std::string_view sep)
{
    return FloatToStr(RoundTo(Degrees(radians), -2), sep) + "°";
}

}  // namespace

std::vector<ConeChartPoint> ConeShockCurve(long double mach, long double gamma, int samples)
{
    const long double mu = MachAngle(mach);
    const MaxCone max = MaxConeAngle(mach, gamma);
    std::vector<ConeChartPoint> points;
    points.reserve(static_cast<std::size_t>(samples) + 1);
    // The Mach wave turns nothing, so this end is known without an integration.
    points.push_back(InDegrees(0, mu));
    // Near the Mach cone beta - mu grows as the square of theta c, so steps
    // even in the square root of beta - mu are nearly even along the curve.
    for (int k = 1; k < samples; ++k) {
        const long double s = static_cast<long double>(k) / samples;
        // For mu = 30 and a largest shock angle of 60 degrees, the middle step has s = 0.5 and
        // beta = 37.5.
        const long double beta = mu + (max.ShockAngle - mu) * s * s;
        points.push_back(InDegrees(ConeCarriedBy(mach, beta, gamma).ConeAngle, beta));
    }
    // Taken straight from the maximum, so the last point is exactly the largest cone, which the
    // chart's axis fitting reads.
    points.push_back(InDegrees(max.ConeAngle, max.ShockAngle));
    return points;
}

std::vector<ConeChartPoint> WedgeShockCurve(long double mach, long double gamma, int samples)
{
    const long double mu = MachAngle(mach);
    const DeflectionPoint max = MaxDeflection(mach, gamma);
    std::vector<ConeChartPoint> points;
    points.reserve(static_cast<std::size_t>(samples) + 1);
    points.push_back(InDegrees(0, mu));
    for (int k = 1; k < samples; ++k) {
        // Even steps here: the same figures give 45 in the middle. The long double product comes
        // before the division, so k / samples is never an integer division.
        const long double beta = mu + (max.ShockAngle - mu) * k / samples;
        points.push_back(InDegrees(DeflectionOf(mach, beta, gamma), beta));
    }
    points.push_back(InDegrees(max.Deflection, max.ShockAngle));
    return points;
}

std::string ConePointerText(double bodyAngle, double shockAngle, long double mach, long double gamma,
                            std::string_view sep)
{
    std::string text =
        "θ = " + FloatToStr(RoundTo(bodyAngle, -2), sep) + "°, β = " + FloatToStr(RoundTo(shockAngle, -2), sep) + "°";
    // Written as a negated conjunction so that a NaN Mach number or gamma also ends here.
    if (!(mach > 1.0L && gamma > 1.0L && std::isfinite(mach) && std::isfinite(gamma)) || bodyAngle < 0 ||
        bodyAngle >= 90)
        return text;
    const std::string at = "; при M₁ = " + FloatToStr(RoundTo(mach, -3), sep) + ": ";
    // With a sound speed of 1 the speed equals the Mach number. The body angle goes in as degrees
    // here, but as radians to ShockAngleFor below.
    const ConeAnswer cone = SolveCone({{1, mach, gamma}, bodyAngle});
    text += at + "конус β = ";
    text += cone.Cone && cone.Cone->Shock ? AngleText(cone.Cone->Shock->ShockAngle, sep) : "скачок отошёл";
    const std::optional<long double> wedge = ShockAngleFor(mach, Radians(bodyAngle), gamma, ShockBranch::Weak);
    text += ", клин β = ";
    text += wedge ? AngleText(*wedge, sep) : "скачок отошёл";
    return text;
}

}  // namespace lambrika
