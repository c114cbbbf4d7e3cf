#include "cli/airfoil_report.h"

#include "cli/solve_cli.h"
#include "core/constants.h"
#include "report/csv_text.h"
#include "report/reason_texts.h"

#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace lambrika {

namespace {

QJsonValue JsonDegrees(long double radians) { return JsonNumber(static_cast<double>(DegreesByStep(radians))); }

// Adding 0 turns -0 (linear theory's moment at zero incidence) into 0.
QJsonValue Number(long double x) { return JsonNumber(static_cast<double>(x) + 0.0); }

QJsonValue DegreesOrNull(const std::optional<long double>& radians)
{
    return radians ? JsonDegrees(*radians) : QJsonValue(QJsonValue::Null);
}

QString WaveName(WaveKind wave)
{
    switch (wave) {
        case WaveKind::Shock:
            return QStringLiteral("shock");
        case WaveKind::Expansion:
            return QStringLiteral("expansion");
        case WaveKind::None:
            break;
    }
    return QStringLiteral("none");
}

QJsonObject FaceObject(const FaceFlow& f)
{
    return QJsonObject{
        {"Wave", WaveName(f.Wave)},
        {"TurnDeg", JsonDegrees(f.Turn)},
        {"ShockAngleDeg", DegreesOrNull(f.ShockAngle)},
        {"MachAngleBeforeDeg", DegreesOrNull(f.FanMachAngleBefore)},
        {"MachAngleAfterDeg", DegreesOrNull(f.FanMachAngleAfter)},
        {"Mach", f.Mach ? Number(*f.Mach) : QJsonValue(QJsonValue::Null)},
        {"PressureRatio", Number(f.PressureRatio)},
        {"PressureCoefficient", Number(f.PressureCoefficient)},
        {"Vacuum", f.Vacuum},
    };
}

QJsonObject CoefficientsObject(const AirfoilCoefficients& c)
{
    return QJsonObject{
        {"LiftCoefficient", Number(c.Lift)},
        {"WaveDragCoefficient", Number(c.Drag)},
        {"MomentCoefficientLeadingEdge", Number(c.MomentLeadingEdge)},
    };
}

// A number of FROM:TO:STEP as the other real options are read: the whole
// text, finite.
std::optional<double> SweepNumber(std::string_view text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (text.empty() || read.ec != std::errc() || read.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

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

QJsonObject AirfoilMembers(const AirfoilAnswer& answer, const AirfoilProblem& problem, std::string_view sep)
{
    if (!answer.Airfoil)
        return QJsonObject{
            {"Airfoil", QJsonValue::Null},
            {"AirfoilReason", QString::fromStdString(NoAirfoilText(*answer.Reason, problem, sep))},
        };
    const DiamondAirfoil& d = *answer.Airfoil;
    const QJsonObject faces{
        {"UpperFront", FaceObject(d.UpperFront)},
        {"UpperRear", FaceObject(d.UpperRear)},
        {"LowerFront", FaceObject(d.LowerFront)},
        {"LowerRear", FaceObject(d.LowerRear)},
    };
    QJsonObject airfoil = CoefficientsObject(d.ShockExpansion);
    airfoil.insert(QStringLiteral("Mach"), Number(d.Mach));
    airfoil.insert(QStringLiteral("Gamma"), JsonNumber(static_cast<double>(problem.Stream.Gamma)));
    airfoil.insert(QStringLiteral("HalfAngleDeg"), JsonDegrees(d.HalfAngle));
    airfoil.insert(QStringLiteral("IncidenceDeg"), JsonDegrees(d.Incidence));
    airfoil.insert(QStringLiteral("ThicknessRatio"), Number(d.ThicknessRatio));
    airfoil.insert(QStringLiteral("Faces"), faces);
    airfoil.insert(QStringLiteral("Linear"), CoefficientsObject(d.Linear));
    return QJsonObject{{"Airfoil", airfoil}, {"AirfoilReason", QJsonValue::Null}};
}

IncidenceSweep ParseIncidenceSweep(const std::string& text)
{
    std::vector<std::optional<double>> parts;
    for (std::size_t at = 0;;) {
        const std::size_t colon = text.find(':', at);
        const std::size_t length = colon == std::string::npos ? std::string::npos : colon - at;
        parts.push_back(SweepNumber(std::string_view(text).substr(at, length)));
        if (colon == std::string::npos)
            break;
        at = colon + 1;
    }
    if (parts.size() != 3 || !parts[0] || !parts[1] || !parts[2])
        throw UsageError("--sweep-incidence: not FROM:TO:STEP in degrees: " + text);
    IncidenceSweep s;
    s.From = *parts[0];
    s.To = *parts[1];
    s.Step = *parts[2];
    if (!(s.Step > 0) || s.From > s.To)
        throw UsageError("--sweep-incidence: needs FROM <= TO and STEP > 0: " + text);
    // Compared before it is converted: a span of 1e300 steps has no integer.
    if (!((s.To - s.From) / s.Step < static_cast<double>(kMostIncidenceRows)))
        throw UsageError("--sweep-incidence: more than " + std::to_string(kMostIncidenceRows) + " rows: " + text);
    return s;
}

std::vector<double> IncidencesOf(const IncidenceSweep& s)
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

std::string IncidenceSweepCsv(double soundSpeed, double gamma, std::int32_t v1, std::int32_t halfAngleDegrees,
                              const IncidenceSweep& sweep, std::string_view csvSeparator)
{
    const char fieldSeparator = CsvFieldSeparator(csvSeparator);
    std::string csv =
        CsvLine({"alpha_deg", "cl", "cd", "cm_le", "linear_cl", "linear_cd", "linear_cm_le", "lift_to_drag", "reason"},
                fieldSeparator);
    auto number = [&](long double x) {
        const double value = static_cast<double>(x) + 0.0;
        return std::isfinite(value) ? CsvNumber(value, csvSeparator) : std::string();
    };
    AirfoilProblem problem{{soundSpeed, static_cast<long double>(v1), gamma},
                           static_cast<long double>(halfAngleDegrees)};
    for (const double alpha : IncidencesOf(sweep)) {
        problem.IncidenceDegrees = alpha;
        const AirfoilAnswer answer = SolveDiamondAirfoil(problem);
        std::vector<std::string> row{number(alpha)};
        if (answer.Airfoil) {
            const AirfoilCoefficients& c = answer.Airfoil->ShockExpansion;
            const AirfoilCoefficients& l = answer.Airfoil->Linear;
            row.insert(row.end(), {number(c.Lift), number(c.Drag), number(c.MomentLeadingEdge), number(l.Lift),
                                   number(l.Drag), number(l.MomentLeadingEdge),
                                   c.Drag != 0.0L ? number(c.Lift / c.Drag) : std::string(), std::string()});
        } else {
            row.insert(row.end(), 7, std::string());
            row.push_back(NoAirfoilText(*answer.Reason, problem, csvSeparator));
        }
        csv += CsvLine(row, fieldSeparator);
    }
    return csv;
}

}  // namespace lambrika
