/*
 * Turns cone flow answers into lambrika-solve's output: a JSON text for one cone, or a CSV table
 * with a row per cone angle. The JSON is assembled as text, so members keep the order they are
 * added in, and nested objects are finished texts inserted into the outer one. Shock, surface and
 * wedge results are optional, and each missing one becomes null in JSON or blank fields in CSV.
 * The sweep solves its rows one after another with a single solver.
 */
#include "cli/cone_report.h"

#include "cli/solve_cli.h"
#include "core/constants.h"
#include "report/csv_text.h"
#include "report/reason_texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace lambrika {

namespace {

// One value as JsonText writes it, through the same writer, so that the
// numbers and the escapes of this report are those of the others.
std::string ValueText(const QJsonValue& value)
{
    // QJsonDocument takes an array or an object as its root, not a bare value, so the value is
    // wrapped in an array and the brackets are cut off: [0.5] has 5 characters, and the 3 from
    // index 1 are 0.5.
    const std::string array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
    return array.substr(1, array.size() - 2);
}

// A JSON object whose members stay in the order they are added, which
// QJsonObject would sort.
class OrderedObject {
public:
    // Takes text that is already JSON and inserts it unchanged, which is how nested objects go in;
    // a plain string must come through the QJsonValue overload to be quoted and escaped. Names are
    // not checked for repeats.
    OrderedObject& Add(const char* name, const std::string& valueText)
    {
        m_text += (m_text.empty() ? "{" : ",") + ValueText(QString::fromLatin1(name)) + ":" + valueText;
        return *this;
    }
    OrderedObject& Add(const char* name, const QJsonValue& value) { return Add(name, ValueText(value)); }
    // m_text stays without its closing brace so that more members can follow: after adding a and b
    // it holds {"a":1,"b":2 and the brace appears only in the returned copy.
    std::string Text() const { return m_text.empty() ? "{}" : m_text + "}"; }

private:
    std::string m_text;
};

const QJsonValue kNull(QJsonValue::Null);

// Adding 0 turns -0 into 0, so a zero is not written with a minus sign.
QJsonValue Number(long double x) { return JsonNumber(static_cast<double>(x) + 0.0); }

QJsonValue JsonDegrees(long double radians) { return Number(Degrees(radians)); }

// Returns finished JSON text, the word null included, for the overload of Add that inserts text as
// it is.
std::string WedgeText(const std::optional<WedgeBeside>& w)
{
    if (!w)
        return ValueText(kNull);
    return OrderedObject()
        .Add("ShockAngleDeg", JsonDegrees(w->ShockAngle))
        .Add("PressureRatio", Number(w->PressureRatio))
        .Add("Mach", Number(w->Mach))
        .Text();
}

// The same members are written for every cone, so a reader can rely on the names being there and
// test the values for null. Shock and surface are tested separately, as either may be empty.
std::string ConeText(const ConeFlow& c, const ConeProblem& problem)
{
    OrderedObject cone;
    cone.Add("Mach", Number(c.Mach))
        .Add("Gamma", JsonNumber(static_cast<double>(problem.Stream.Gamma)))
        .Add("ConeAngleDeg", JsonNumber(static_cast<double>(problem.ConeAngleDegrees) + 0.0))
        .Add("Detached", QJsonValue(c.Detached))
        .Add("MaxConeAngleDeg", JsonDegrees(c.MaxConeAngle));
    const std::optional<ConicalShock>& s = c.Shock;
    cone.Add("ShockAngleDeg", s ? JsonDegrees(s->ShockAngle) : kNull)
        .Add("DeflectionBehindShockDeg", s ? JsonDegrees(s->Deflection) : kNull)
        .Add("MachBehindShock", s ? Number(s->Mach) : kNull)
        .Add("PressureRatioBehindShock", s ? Number(s->PressureRatio) : kNull);
    const std::optional<ConeSurface>& f = c.Surface;
    cone.Add("SurfaceMach", f ? Number(f->Mach) : kNull)
        .Add("SurfacePressureRatio", f ? Number(f->PressureRatio) : kNull)
        .Add("SurfaceTemperatureRatio", f ? Number(f->TemperatureRatio) : kNull)
        .Add("SurfaceDensityRatio", f ? Number(f->DensityRatio) : kNull)
        .Add("SurfacePressureCoefficient", f ? Number(f->PressureCoefficient) : kNull)
        .Add("Wedge", WedgeText(c.Wedge));
    return cone.Text();
}

}  // namespace

std::string ConeReportText(const ConeAnswer& answer, const ConeProblem& problem, std::string_view sep)
{
    // The reason does not depend on the cone being absent: an answer holding both gets both
    // members filled, and the cone is passed along for the wording.
    const QJsonValue reason =
        answer.Reason ? QJsonValue(QString::fromStdString(NoConeText(*answer.Reason, problem, sep, answer.Cone)))
                      : kNull;
    return OrderedObject()
        .Add("Cone", answer.Cone ? ConeText(*answer.Cone, problem) : ValueText(kNull))
        .Add("ConeReason", reason)
        .Text();
}

void WriteConeSweepCsv(std::ostream& out, double soundSpeed, double gamma, std::int32_t v1, const ConeAngleSteps& sweep,
                       std::string_view csvSeparator)
{
    const char fieldSeparator = CsvFieldSeparator(csvSeparator);
    out << CsvLine({"theta_c_deg", "beta_deg", "mc", "pc_p1", "wedge_beta_deg", "wedge_p_p1", "reason"},
                   fieldSeparator);
    // Infinite and NaN values become empty fields here, and -0 becomes 0.
    auto number = [&](long double x) {
        const double value = static_cast<double>(x) + 0.0;
        return std::isfinite(value) ? CsvNumber(value, csvSeparator) : std::string();
    };
    // The angle 0 is only a placeholder, replaced at the top of each row.
    ConeProblem problem{{soundSpeed, static_cast<long double>(v1), gamma}, 0};
    // One stream for every row: its largest cone is found once.
    const ConeStreamSolver solver(problem.Stream);
    for (const double angle : IncidencesOf(sweep)) {
        // The solver gets the angle as an argument; the copy in problem is what the reason text is
        // worded from, so it has to follow the row.
        problem.ConeAngleDegrees = angle;
        const ConeAnswer answer = solver.Solve(angle);
        std::vector<std::string> row{number(angle)};
        // Points into answer, so it is valid only within this pass of the loop.
        const ConeFlow* cone = answer.Cone ? &*answer.Cone : nullptr;
        // The three cone columns are filled together or not at all: a shock without a surface
        // solution leaves all three blank. With the angle, two wedge fields and the reason, a row
        // has the header's seven fields either way.
        if (cone && cone->Shock && cone->Surface)
            row.insert(row.end(), {number(Degrees(cone->Shock->ShockAngle)), number(cone->Surface->Mach),
                                   number(cone->Surface->PressureRatio)});
        else
            row.insert(row.end(), 3, std::string());
        // The wedge is tested apart from the cone's shock, so its columns can be filled while the
        // cone's are blank.
        if (cone && cone->Wedge)
            row.insert(row.end(), {number(Degrees(cone->Wedge->ShockAngle)), number(cone->Wedge->PressureRatio)});
        else
            row.insert(row.end(), 2, std::string());
        row.push_back(answer.Reason ? NoConeText(*answer.Reason, problem, csvSeparator, answer.Cone) : std::string());
        // Each cone integrates its flow many times over, far more than a row
        // of the other sweeps costs: the reader gets each row as it is
        // solved rather than a full buffer later.
        out << CsvLine(row, fieldSeparator) << std::flush;
        // A failed write or flush ends the sweep before the next costly solution.
        if (!out)
            return;
    }
}

}  // namespace lambrika
