/*
 * Builds nested, ordered JSON objects from the answers to three shock-interaction problems. Each
 * report function creates an inner object only when the answer holds a solution, fills it in one
 * chain of Add calls, and then sets it beside the reason in an outer object, so both keys appear
 * whichever way the solution went. Helpers build the nested parts and return an empty optional for
 * a part that the solution lacks. The order of the Add calls is the order of the text, so moving a
 * call changes the output.
 */
#include "cli/interaction_report.h"

#include "core/constants.h"
#include "report/reason_texts.h"

#include <QJsonValue>
#include <QString>

#include <optional>

namespace lambrika {

namespace {

// Degrees as the airfoil's report writes them: the radians divided by the
// one-degree step, so a typed angle comes back as typed.
QJsonValue JsonDegrees(long double radians) { return static_cast<double>(DegreesByStep(radians)) + 0.0; }

// Adding 0 turns -0 (a slip line along the free stream) into 0.
QJsonValue Number(long double x) { return static_cast<double>(x) + 0.0; }

// Each answer has its own reason type, so the caller passes the function that words it. That
// function runs only when a reason is present, and before this one returns, which lets the
// callers' lambdas capture their arguments by reference.
template <class Reason, class Text>
QJsonValue ReasonValue(const std::optional<Reason>& reason, Text text)
{
    return reason ? QJsonValue(QString::fromStdString(text(*reason))) : QJsonValue(QJsonValue::Null);
}

// These names are part of the output that readers match against. Detached leaves the switch for
// the shared return at the end, and with no default label a compiler can warn when a new regime is
// left out.
const char* RegimeName(ReflectionRegime regime)
{
    switch (regime) {
        case ReflectionRegime::Regular:
            return "regular";
        case ReflectionRegime::Dual:
            return "dual";
        case ReflectionRegime::Mach:
            return "mach";
        case ReflectionRegime::Detached:
            break;
    }
    return "detached";
}

// Built like RegimeName: None falls out of the switch to the final return, so the member is the
// text "none" and not a JSON null.
const char* WaveName(WaveKind wave)
{
    switch (wave) {
        case WaveKind::Shock:
            return "shock";
        case WaveKind::Expansion:
            return "expansion";
        case WaveKind::None:
            break;
    }
    return "none";
}

// The ratios of a region to the free stream, after the angles that lead
// into it.
void AddRegion(OrderedJson& object, const FlowRegion& r)
{
    // A ratio too large for a double becomes infinite in Number's cast, and OrderedJson::Add then
    // writes null. The members are appended to the object passed in, so a caller must add its
    // angles before calling this.
    object.Add("Mach", Number(r.Mach))
        .Add("PressureRatio", Number(r.PressureRatio))
        .Add("TemperatureRatio", Number(r.TemperatureRatio))
        .Add("DensityRatio", Number(r.DensityRatio))
        .Add("StagnationPressureRatio", Number(r.StagnationPressureRatio));
}

// The empty optional matters: OrderedJson::Add writes it as null, so the key "Incident" stays in
// the report. An empty OrderedJson would be written as {} instead. RegularObject and MachObject
// follow the same rule.
std::optional<OrderedJson> IncidentObject(const std::optional<IncidentShock>& incident)
{
    if (!incident)
        return std::nullopt;
    OrderedJson object;
    object.Add("ShockAngleDeg", JsonDegrees(incident->ShockAngle));
    AddRegion(object, incident->Behind);
    return object;
}

std::optional<OrderedJson> RegularObject(const std::optional<RegularReflection>& regular)
{
    if (!regular)
        return std::nullopt;
    OrderedJson object;
    object.Add("ShockAngleDeg", JsonDegrees(regular->ShockAngle))
        .Add("AngleToWallDeg", JsonDegrees(regular->AngleToWall));
    // The ratios behind the reflected shock are relative to the free stream, not to the region
    // behind the incident shock, so they need no multiplying by the incident ones.
    AddRegion(object, regular->Behind);
    return object;
}

// AddRegion does not fit here, because two streams leave the triple point side by side. They share
// one pressure across the slip line, hence a single PressureRatio, but each has its own Mach
// number.
std::optional<OrderedJson> MachObject(const std::optional<ThreeShockSolution>& mach)
{
    if (!mach)
        return std::nullopt;
    OrderedJson object;
    object.Add("SlipLineAngleDeg", JsonDegrees(mach->SlipLineAngle))
        .Add("StemShockAngleDeg", JsonDegrees(mach->StemShockAngle))
        .Add("ReflectedShockAngleDeg", JsonDegrees(mach->ReflectedShockAngle))
        .Add("PressureRatio", Number(mach->PressureRatio))
        .Add("MachBehindReflected", Number(mach->MachBehindReflected))
        .Add("MachBehindStem", Number(mach->MachBehindStem));
    return object;
}

// Returns a plain object rather than an optional, since an intersection that was solved has both
// its sides.
OrderedJson SideObject(const IntersectionSide& side)
{
    OrderedJson object;
    object.Add("IncidentShockAngleDeg", JsonDegrees(side.IncidentShockAngle))
        .Add("MachBehindIncident", Number(side.MachBehindIncident))
        .Add("TransmittedShockAngleDeg", JsonDegrees(side.TransmittedShockAngle))
        .Add("MachBehindTransmitted", Number(side.MachBehindTransmitted));
    return object;
}

}  // namespace

OrderedJson ReflectionReport(const ReflectionAnswer& answer, const ReflectionProblem& problem, std::string_view sep)
{
    std::optional<OrderedJson> reflection;
    if (answer.Reflection) {
        const WallReflection& w = *answer.Reflection;
        // This angle can be missing from a reflection that was solved, so a null here does not
        // mean that the answer failed.
        const std::optional<long double>& vonNeumann = w.Criteria.VonNeumannWedgeAngle;
        // emplace returns the new object and each Add returns the same one, so the chain fills the
        // optional in place. Without a solution the optional stays empty and "Reflection" is
        // written as null.
        reflection.emplace()
            .Add("Mach", Number(w.Mach))
            .Add("Gamma", Number(w.Gamma))
            .Add("WedgeAngleDeg", JsonDegrees(w.WedgeAngle))
            .Add("Regime", RegimeName(w.Regime))
            .Add("DetachmentWedgeAngleDeg", JsonDegrees(w.Criteria.DetachmentWedgeAngle))
            .Add("VonNeumannWedgeAngleDeg", vonNeumann ? JsonDegrees(*vonNeumann) : QJsonValue(QJsonValue::Null))
            .Add("Incident", IncidentObject(w.Incident))
            .Add("Regular", RegularObject(w.Regular))
            .Add("MachReflection", MachObject(w.MachReflection));
    }
    OrderedJson report;
    report.Add("Reflection", reflection)
        .Add("ReflectionReason", ReasonValue(answer.Reason, [&](NoReflectionReason reason) {
                 // The problem goes along with the reason because the wording can quote its
                 // numbers, with sep as their decimal separator.
                 return NoReflectionText(reason, problem, sep);
             }));
    return report;
}

OrderedJson IntersectionReport(const IntersectionAnswer& answer, const IntersectionProblem& problem,
                               std::string_view sep)
{
    std::optional<OrderedJson> intersection;
    if (answer.Intersection) {
        const ShockIntersection& x = *answer.Intersection;
        // Both sides have the same members, so SideObject serves for each. The slip line's angle
        // and the pressure ratio belong to the two streams together and are therefore written
        // once, outside the sides.
        intersection.emplace()
            .Add("Mach", Number(x.Mach))
            .Add("Gamma", Number(x.Gamma))
            .Add("UpperTurnDeg", JsonDegrees(x.UpperTurn))
            .Add("LowerTurnDeg", JsonDegrees(x.LowerTurn))
            .Add("SlipLineAngleDeg", JsonDegrees(x.SlipLineAngle))
            .Add("PressureRatio", Number(x.PressureRatio))
            .Add("Upper", SideObject(x.Upper))
            .Add("Lower", SideObject(x.Lower));
    }
    OrderedJson report;
    report.Add("Intersection", intersection)
        .Add("IntersectionReason", ReasonValue(answer.Reason, [&](NoIntersectionReason reason) {
                 return NoIntersectionText(reason, problem, sep);
             }));
    return report;
}

OrderedJson MergingReport(const MergingAnswer& answer, const MergingProblem& problem, std::string_view sep)
{
    std::optional<OrderedJson> merging;
    if (answer.Merging) {
        const ShockMerging& m = *answer.Merging;
        // The reflected wave's turn and Mach number are written whatever its kind, so a reader
        // should look at ReflectedWave first: with "none" those two members are still present.
        merging.emplace()
            .Add("Mach", Number(m.Mach))
            .Add("Gamma", Number(m.Gamma))
            .Add("FirstTurnDeg", JsonDegrees(m.FirstTurn))
            .Add("SecondTurnDeg", JsonDegrees(m.SecondTurn))
            .Add("FirstShockAngleDeg", JsonDegrees(m.FirstShockAngle))
            .Add("SecondShockAngleDeg", JsonDegrees(m.SecondShockAngle))
            .Add("TransmittedTurnDeg", JsonDegrees(m.TransmittedTurn))
            .Add("TransmittedShockAngleDeg", JsonDegrees(m.TransmittedShockAngle))
            .Add("PressureRatio", Number(m.PressureRatio))
            .Add("MachBehindTransmitted", Number(m.MachBehindTransmitted))
            .Add("ReflectedWave", WaveName(m.ReflectedWave))
            .Add("ReflectedTurnDeg", JsonDegrees(m.ReflectedTurn))
            .Add("MachBehindReflected", Number(m.MachBehindReflected));
    }
    OrderedJson report;
    report.Add("Merging", merging).Add("MergingReason", ReasonValue(answer.Reason, [&](NoMergingReason reason) {
                                           return NoMergingText(reason, problem, sep);
                                       }));
    return report;
}

}  // namespace lambrika
