/*
 * Turns solved diamond airfoil answers into lambrika-solve's output: a JSON object for one
 * incidence, or a CSV table with a row per incidence. Both paths branch on whether the answer
 * holds an airfoil and, if it does not, put the words of NoAirfoilText in its place. Angles leave
 * in degrees, and values are narrowed from long double to double on the way out.
 */
#include "cli/airfoil_report.h"

#include "cli/solve_cli.h"
#include "core/constants.h"
#include "report/csv_text.h"
#include "report/reason_texts.h"

#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lambrika {

namespace {

QJsonValue JsonDegrees(long double radians) { return JsonNumber(static_cast<double>(DegreesByStep(radians))); }

// Adding 0 turns -0 (linear theory's moment at zero incidence) into 0.
QJsonValue Number(long double x) { return JsonNumber(static_cast<double>(x) + 0.0); }

// An angle the answer leaves empty becomes an explicit null, so the member is still present in the
// face's object.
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

}  // namespace

// Both branches return the same two members, one of them null. An answer without an airfoil must
// carry a reason, because the reason is dereferenced without a test.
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
    // The shock-expansion coefficients sit directly in the airfoil object, while linear theory's
    // go under "Linear" with the same three names. QJsonObject orders members by key, so the order
    // of the inserts does not show in the output.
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

void WriteIncidenceSweepCsv(std::ostream& out, double soundSpeed, double gamma, std::int32_t v1,
                            std::int32_t halfAngleDegrees, const IncidenceSteps& sweep, std::string_view csvSeparator)
{
    // With a decimal comma, 0,5 would split into two fields if the comma also separated them.
    const char fieldSeparator = CsvFieldSeparator(csvSeparator);
    out << CsvLine(
        {"alpha_deg", "cl", "cd", "cm_le", "linear_cl", "linear_cd", "linear_cm_le", "lift_to_drag", "reason"},
        fieldSeparator);
    // An infinite or NaN value gives an empty field, so the row keeps its column count.
    auto number = [&](long double x) {
        const double value = static_cast<double>(x) + 0.0;
        return std::isfinite(value) ? CsvNumber(value, csvSeparator) : std::string();
    };
    const AirfoilProblem problem{{soundSpeed, static_cast<long double>(v1), gamma},
                                 static_cast<long double>(halfAngleDegrees)};
    SweepIncidences(problem, IncidencesOf(sweep), [&](double alpha, const AirfoilAnswer& answer) {
        std::vector<std::string> row{number(alpha)};
        if (answer.Airfoil) {
            const AirfoilCoefficients& c = answer.Airfoil->ShockExpansion;
            const AirfoilCoefficients& l = answer.Airfoil->Linear;
            // These eight fields follow alpha to match the nine header names. Lift 0.2 over drag
            // 0.05 gives a lift_to_drag of 4; zero drag leaves it empty instead of dividing. The
            // last, empty field is the reason.
            row.insert(row.end(), {number(c.Lift), number(c.Drag), number(c.MomentLeadingEdge), number(l.Lift),
                                   number(l.Drag), number(l.MomentLeadingEdge),
                                   c.Drag != 0.0L ? number(c.Lift / c.Drag) : std::string(), std::string()});
        } else {
            // Seven blanks cover cl to lift_to_drag; with alpha before them and the reason after,
            // the row again has nine fields.
            row.insert(row.end(), 7, std::string());
            // The shared problem was built without an incidence, so a copy takes this row's alpha
            // before the reason is worded from it.
            AirfoilProblem atAlpha = problem;
            atAlpha.IncidenceDegrees = alpha;
            row.push_back(NoAirfoilText(*answer.Reason, atAlpha, csvSeparator));
        }
        out << CsvLine(row, fieldSeparator);
        // The stream's state after the row tells the sweep whether to go on; false ends it.
        return static_cast<bool>(out);
    });
}

}  // namespace lambrika
