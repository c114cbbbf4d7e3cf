/*
 * Formats the exact oblique-shock answer as JSON members and, for a sweep of wedge angles, as CSV
 * rows that set it against the graphical method. ExactMembers only formats an answer it is handed,
 * while WriteAngleSweepCsv solves as it goes. For each angle RunApplySequence fills the flow and
 * the result, DescribeApply reads them into an outcome, and SolveExactFor starts from that
 * outcome, so the three must run in this order. A value that is absent becomes null in the JSON
 * and an empty cell in the CSV.
 */
#include "cli/exact_report.h"

#include "cli/solve_cli.h"
#include "core/constants.h"
#include "core/errors.h"
#include "diagram/null_canvas.h"
#include "diagram/apply_run.h"
#include "io/number_text.h"
#include "report/csv_text.h"
#include "report/graphical_values.h"
#include "report/reason_texts.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>
#include <ostream>
#include <vector>

namespace lambrika {

namespace {

QJsonValue JsonDegrees(long double radians) { return JsonNumber(static_cast<double>(Degrees(radians))); }

// A shock that does not exist is null as a whole, so a reader tests one member instead of seven.
QJsonValue JsonJump(const std::optional<ShockJump>& j)
{
    if (!j)
        return QJsonValue::Null;
    return QJsonObject{
        {"ShockAngleDeg", JsonDegrees(j->ShockAngle)},
        {"PressureRatio", JsonNumber(static_cast<double>(j->PressureRatio))},
        {"DensityRatio", JsonNumber(static_cast<double>(j->DensityRatio))},
        {"TemperatureRatio", JsonNumber(static_cast<double>(j->TemperatureRatio))},
        {"SpeedRatio", JsonNumber(static_cast<double>(j->SpeedRatio))},
        {"DownstreamMach", JsonNumber(static_cast<double>(j->DownstreamMach))},
        {"TotalPressureRatio", JsonNumber(static_cast<double>(j->TotalPressureRatio))},
    };
}

}  // namespace

QJsonObject ExactMembers(const ExactAnswer& answer, const WedgeProblem& problem, std::string_view sep)
{
    // An answer without a shock must carry a reason, because it is dereferenced here unchecked.
    if (!answer.Shock)
        return QJsonObject{
            {"Exact", QJsonValue::Null},
            {"ExactReason", QString::fromStdString(NoShockText(*answer.Reason, problem, sep))},
        };
    const ExactShock& e = *answer.Shock;
    // QJsonObject sorts its keys, so the order of this list does not decide the order in the text.
    const QJsonObject exact{
        {"Mach", JsonNumber(static_cast<double>(e.Mach))},
        {"MachAngleDeg", JsonDegrees(e.MachAngle)},
        {"MaxWedgeAngleDeg", JsonDegrees(e.Max.Deflection)},
        {"ShockAngleAtMaxDeg", JsonDegrees(e.Max.ShockAngle)},
        {"SonicWedgeAngleDeg", JsonDegrees(e.Sonic.Deflection)},
        {"Detached", e.Detached},
        {"Weak", JsonJump(e.Weak)},
        {"Strong", JsonJump(e.Strong)},
        {"LeastAttachedMach",
         e.LeastAttachedMach ? JsonNumber(static_cast<double>(*e.LeastAttachedMach)) : QJsonValue(QJsonValue::Null)},
    };
    return QJsonObject{{"Exact", exact}, {"ExactReason", QJsonValue::Null}};
}

void WriteAngleSweepCsv(std::ostream& out, double soundSpeed, double gamma, std::int32_t v1, const AngleSweep& sweep,
                        std::string_view csvSeparator)
{
    const char fieldSeparator = CsvFieldSeparator(csvSeparator);
    // The cells of a row are pushed in exactly this order: 6 for the angle and the graphical
    // values, 7 exact, 5 differences, 2 for the limit angle and detachment, and 2 texts, 22 in
    // all. A column added here needs its cell at the same place below.
    out << CsvLine({"chi_deg",         "graphical_beta_deg", "graphical_p2_p1",     "graphical_rho1_rho2",
                    "graphical_t2_t1", "graphical_v2_v1",    "exact_beta_deg",      "exact_p2_p1",
                    "exact_rho2_rho1", "exact_t2_t1",        "exact_v2_v1",         "exact_m2",
                    "exact_p02_p01",   "diff_beta_pct",      "diff_p2_p1_pct",      "diff_rho2_rho1_pct",
                    "diff_t2_t1_pct",  "diff_v2_v1_pct",     "max_wedge_angle_deg", "detached",
                    "error",           "exact_reason"},
                   fieldSeparator);
    auto number = [&](const std::optional<long double>& x) {
        return x ? CsvNumber(static_cast<double>(*x), csvSeparator) : std::string();
    };
    // The counter has 64 bits so that stepping past a To near the 32-bit maximum cannot overflow.
    // To is included only when a step lands on it: 5:12:3 gives 5, 8 and 11.
    for (std::int64_t chi = sweep.From; chi <= sweep.To && out; chi += sweep.Step) {
        // Flow, inputs and result are built anew inside the loop, so a run that fails halfway
        // leaves nothing behind for the next angle.
        FlowSolution flow;
        flow.SoundSpeed = soundSpeed;
        flow.Gamma = gamma;
        ApplyInputs inputs;
        inputs.WedgeDegrees = static_cast<std::int32_t>(chi);
        inputs.FreeStreamSpeed = v1;
        NullCanvas canvas;
        ApplyResult result;
        SolveTrace trace;
        try {
            RunApplySequence(flow, inputs, canvas, result, trace);
        } catch (const FloatError& e) {
            // A floating-point failure costs only this angle its result: the message goes into the
            // "error" column, the row is still written with whatever values exist, and the sweep
            // goes on.
            result.Error = e.what();
        }
        const std::optional<std::string>& error = result.Error;
        const ApplyOutcome o = DescribeApply(flow, inputs, result);
        const ExactAnswer exact = SolveExactFor(o);
        const GraphicalValues& g = o.Graphical;
        std::optional<long double> density;
        // The graphical method yields rho1/rho2 while the exact column holds rho2/rho1, so the
        // ratio is inverted before the two are compared: 0.5 becomes 2. A missing or zero ratio
        // leaves the density empty rather than dividing by zero.
        if (g.InverseDensityRatio && *g.InverseDensityRatio != 0.0L)
            density = 1.0L / *g.InverseDensityRatio;

        std::vector<std::string> row{std::to_string(chi),        number(g.ShockAngleDegrees),
                                     number(g.PressureRatio),    number(g.InverseDensityRatio),
                                     number(g.TemperatureRatio), number(g.SpeedRatio)};
        // The comparison uses the weak shock alone. It can be absent even though exact.Shock is
        // present, and then the seven exact cells stay empty.
        std::optional<ShockJump> weak;
        if (exact.Shock)
            weak = exact.Shock->Weak;
        auto exactValue = [&](long double ShockJump::*field) -> std::optional<long double> {
            if (!weak)
                return std::nullopt;
            // Of the fields asked for, only the shock angle is in radians; it is converted so that
            // it matches the graphical angle in degrees, and the ratios pass unchanged.
            return field == &ShockJump::ShockAngle ? Degrees((*weak).*field) : (*weak).*field;
        };
        for (auto field :
             {&ShockJump::ShockAngle, &ShockJump::PressureRatio, &ShockJump::DensityRatio, &ShockJump::TemperatureRatio,
              &ShockJump::SpeedRatio, &ShockJump::DownstreamMach, &ShockJump::TotalPressureRatio})
            row.push_back(number(exactValue(field)));
        row.push_back(number(PercentDifference(g.ShockAngleDegrees, exactValue(&ShockJump::ShockAngle))));
        row.push_back(number(PercentDifference(g.PressureRatio, exactValue(&ShockJump::PressureRatio))));
        row.push_back(number(PercentDifference(density, exactValue(&ShockJump::DensityRatio))));
        row.push_back(number(PercentDifference(g.TemperatureRatio, exactValue(&ShockJump::TemperatureRatio))));
        row.push_back(number(PercentDifference(g.SpeedRatio, exactValue(&ShockJump::SpeedRatio))));
        if (exact.Shock) {
            row.push_back(number(Degrees(exact.Shock->Max.Deflection)));
            row.push_back(exact.Shock->Detached ? "true" : "false");
        } else {
            // Two empty cells stand in for the limit angle and the detached flag, so that the
            // texts after them keep their columns.
            row.insert(row.end(), {"", ""});
        }
        row.push_back(error.value_or(""));
        // The problem is rebuilt from this row's inputs for the wording of the reason. Inside the
        // inner braces V1 comes before gamma, the reverse of this function's parameters.
        row.push_back(exact.Reason ? NoShockText(*exact.Reason,
                                                 {{soundSpeed, static_cast<long double>(v1), gamma},
                                                  static_cast<long double>(inputs.WedgeDegrees)},
                                                 csvSeparator)
                                   : "");
        out << CsvLine(row, fieldSeparator);
    }
}

}  // namespace lambrika
