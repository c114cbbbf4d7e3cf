#include "diagram/cone_view.h"

#include "core/constants.h"
#include "diagram/airfoil_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lambrika {

namespace {

// Between two rays the integrator kept, the streamline is carried by the
// Taylor-Maccoll equation itself, started afresh from each ray:
//   Vr' = V theta,
//   V theta' = (V theta^2 Vr - a^2 (2 Vr + V theta cot theta)) / (a^2 - V theta^2),
//   (ln r)' = Vr / V theta,
// in s = ln(theta - theta c), in which the last, (theta - theta c) Vr / V
// theta, stays finite up to the surface, where the streamline's distance
// grows without bound. Classical Runge-Kutta steps of at most 0.02 in s
// keep the distance to about 1e-8, far below a pixel.
struct StreamState {
    long double RadialSpeed = 0;
    long double NormalSpeed = 0;
    long double LogDistance = 0;
};

struct StreamEquation {
    long double Gamma = 0;
    long double Cone = 0;  // theta c

    StreamState Slope(long double s, const StreamState& y) const
    {
        const long double offset = std::exp(s), theta = Cone + offset;
        const long double vr = y.RadialSpeed, vt = y.NormalSpeed;
        const long double a2 = (Gamma + 1.0L) / 2.0L - (Gamma - 1.0L) / 2.0L * (vr * vr + vt * vt);
        const long double slope =
            (vt * vt * vr - a2 * (2.0L * vr + vt * std::cos(theta) / std::sin(theta))) / (a2 - vt * vt);
        return {offset * vt, offset * slope, offset * vr / vt};
    }

    StreamState Step(long double s, const StreamState& y, long double h) const
    {
        const auto plus = [](const StreamState& a, const StreamState& b, long double k) {
            return StreamState{a.RadialSpeed + k * b.RadialSpeed, a.NormalSpeed + k * b.NormalSpeed,
                               a.LogDistance + k * b.LogDistance};
        };
        const StreamState k1 = Slope(s, y);
        const StreamState k2 = Slope(s + h / 2, plus(y, k1, h / 2));
        const StreamState k3 = Slope(s + h / 2, plus(y, k2, h / 2));
        const StreamState k4 = Slope(s + h, plus(y, k3, h));
        StreamState next = plus(y, k1, h / 6);
        next = plus(next, k2, h / 3);
        next = plus(next, k3, h / 3);
        return plus(next, k4, h / 6);
    }
};

constexpr long double kLongestStep = 0.02L;  // in s
constexpr int kLastSteps = 2000;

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
    // Behind a Mach wave the stream goes on as it came, the axis its
    // surface.
    if (field.size() < 2 || !(field.back().Ray > 0)) {
        points.push_back({2.0L * std::max(reach, points.front().X), height});
        return points;
    }
    const StreamEquation equation{gamma, field.back().Ray};
    const auto offsetLog = [&](const ConicalRay& ray) { return std::log(ray.Ray - equation.Cone); };
    for (std::size_t k = 1; k < field.size(); ++k) {
        const ConicalRay& from = field[k - 1];
        StreamState y{from.RadialSpeed, from.NormalSpeed, logR};
        long double s = offsetLog(from);
        if (k + 1 < field.size()) {
            const long double span = offsetLog(field[k]) - s;
            const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(span) / kLongestStep)));
            const long double h = span / steps;
            for (int i = 0; i < steps; ++i, s += h)
                y = equation.Step(s, y, h);
            logR = y.LogDistance;
            if (put(field[k].Ray, logR))
                return points;
            continue;
        }
        // The last span ends on the surface: on until the streamline leaves
        // the reach.
        for (int i = 0; i < kLastSteps; ++i, s -= kLongestStep) {
            y = equation.Step(s, y, -kLongestStep);
            if (put(equation.Cone + std::exp(s - kLongestStep), y.LogDistance))
                return points;
        }
    }
    return points;
}

}  // namespace lambrika
