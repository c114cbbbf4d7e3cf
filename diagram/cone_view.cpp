#include "diagram/cone_view.h"

#include "core/constants.h"
#include "diagram/airfoil_view.h"

#include <cmath>
#include <utility>

namespace lambrika {

namespace {

// V theta' of the Taylor-Maccoll equation at a ray, for the interpolation
// between the rays the integrator kept:
//   (V theta^2 Vr - a^2 (2 Vr + V theta cot theta)) / (a^2 - V theta^2).
long double NormalSlope(const ConicalRay& ray, long double gamma)
{
    const long double vr = ray.RadialSpeed, vt = ray.NormalSpeed;
    const long double a2 = (gamma + 1.0L) / 2.0L - (gamma - 1.0L) / 2.0L * (vr * vr + vt * vt);
    return (vt * vt * vr - a2 * (2.0L * vr + vt * std::cos(ray.Ray) / std::sin(ray.Ray))) / (a2 - vt * vt);
}

// Vr and V theta between two rays by cubic Hermite interpolation (Vr' = V
// theta, V theta' from the equation), to the integrator's order nearly.
struct RaySpan {
    ConicalRay From, To;
    long double FromSlope = 0, ToSlope = 0;

    std::pair<long double, long double> At(long double theta) const
    {
        const long double h = To.Ray - From.Ray;
        const long double t = (theta - From.Ray) / h;
        const long double t2 = t * t, t3 = t2 * t;
        const long double h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
        const long double vr =
            h00 * From.RadialSpeed + h10 * h * From.NormalSpeed + h01 * To.RadialSpeed + h11 * h * To.NormalSpeed;
        const long double vt = h00 * From.NormalSpeed + h10 * h * FromSlope + h01 * To.NormalSpeed + h11 * h * ToSlope;
        return {vr, vt};
    }
};

constexpr int kSimpsonHalves = 4;        // Simpson panels between two rays
constexpr long double kLastStep = 0.2L;  // in ln(theta - theta c), towards the surface
constexpr int kLastSteps = 400;

}  // namespace

bool ConeView::Supersonic() const
{
    const long double gamma = Gamma(), mach = Mach();
    return Problem.Stream.SoundSpeed > 0 && gamma > 1.0L && std::isfinite(gamma) && mach > 1.0L && std::isfinite(mach);
}

const ConeFlow* ConeView::Attached() const
{
    return Answer.Cone && !Answer.Cone->Detached && Answer.Cone->Shock ? &*Answer.Cone : nullptr;
}

ConeView MakeConeView(const ConeProblem& problem, std::string decimalSeparator)
{
    return {problem, SolveCone(problem), std::move(decimalSeparator)};
}

std::string NoConeCaption(const ConeView& view)
{
    if (!view.Answer.Reason)
        return {};
    switch (*view.Answer.Reason) {
        case NoConeReason::SoundSpeedNotPositive:
            return "Скорость звука не больше нуля — решения нет";
        case NoConeReason::GammaNotAboveOne:
            return "γ не больше 1 — решения нет";
        case NoConeReason::NotSupersonic:
            return "Поток не сверхзвуковой — решения нет";
        case NoConeReason::ConeAngleOutOfRange:
            return "θк вне 0…90° — такого конуса нет";
        case NoConeReason::ShockDetached: {
            std::string text = "Скачок отошёл от вершины: θк больше θк,max = ";
            if (view.Answer.Cone)
                text += DrawnNumber(Degrees(view.Answer.Cone->MaxConeAngle), view.DecimalSeparator) + "°";
            return text;
        }
    }
    return {};
}

std::vector<MeridianPoint> ConicalStreamline(const std::vector<ConicalRay>& field, long double gamma,
                                             long double height, long double reach)
{
    std::vector<MeridianPoint> points;
    if (field.empty() || !(height > 0))
        return points;
    const long double beta = field.front().Ray;
    const auto put = [&](long double theta, long double logR) {
        const long double r = std::exp(logR);
        points.push_back({r * std::cos(theta), r * std::sin(theta)});
        return r > reach;
    };
    long double logR = std::log(height / std::sin(beta));
    if (put(beta, logR))
        return points;
    if (field.size() < 2) {
        points.push_back({2.0L * std::max(reach, points.front().X), height});
        return points;
    }
    // In s = ln(theta - theta c) the integrand (theta - theta c) Vr / V
    // theta stays finite up to the surface, where the streamline's distance
    // grows without bound.
    const long double cone = field.back().Ray;
    const auto integrand = [&](const RaySpan& span, long double s) {
        const long double theta = cone + std::exp(s);
        const auto [vr, vt] = span.At(theta);
        return (theta - cone) * vr / vt;
    };
    for (std::size_t k = 1; k < field.size(); ++k) {
        const RaySpan span{field[k - 1], field[k], NormalSlope(field[k - 1], gamma), NormalSlope(field[k], gamma)};
        const long double s0 = std::log(field[k - 1].Ray - cone);
        const bool last = k + 1 == field.size();
        if (!last) {
            const long double s1 = std::log(field[k].Ray - cone);
            const long double h = (s1 - s0) / (2 * kSimpsonHalves);
            long double sum = integrand(span, s0) + integrand(span, s1);
            for (int i = 1; i < 2 * kSimpsonHalves; ++i)
                sum += (i % 2 ? 4 : 2) * integrand(span, s0 + i * h);
            logR += sum * h / 3.0L;
            if (put(field[k].Ray, logR))
                return points;
            continue;
        }
        // The last span ends on the surface: steps of kLastStep in s until
        // the streamline leaves the reach.
        long double s = s0;
        for (int i = 0; i < kLastSteps; ++i) {
            const long double h = -kLastStep;
            logR += h / 6.0L * (integrand(span, s) + 4 * integrand(span, s + h / 2) + integrand(span, s + h));
            s += h;
            if (put(cone + std::exp(s), logR))
                return points;
        }
    }
    return points;
}

}  // namespace lambrika
