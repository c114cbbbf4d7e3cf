/*
 * Solves one shock interaction and lays the answer out as a table of stream regions, a list of
 * criteria and a summary sentence. SolveInteraction picks the solver by the problem's kind;
 * BuildInteractionTable then hands problem and answer to the matching Fill function, which
 * collects Region values and lets RowOf derive the remaining ratios. Each cell is written twice,
 * for the window and for a file, and InteractionTableCsv takes the second form. CriteriaCurves and
 * CriteriaPointerText stand apart from the table and serve the plot of reflection criteria over
 * the Mach number.
 */
#include "report/interaction_table.h"

#include "core/constants.h"
#include "core/exact_shock.h"
#include "core/numbers.h"
#include "core/shown_number.h"
#include "report/csv_text.h"
#include "report/reason_texts.h"
#include "report/theory_table.h"

#include <algorithm>
#include <cmath>

namespace lambrika {

namespace {

// Marks a value that does not exist. InteractionTableCsv recognises it by comparing the whole
// text, so another placeholder would reach the file as words.
constexpr const char* kDash = "—";

// Indexes into the cells of a row. The order must match RegionColumnNames in
// BuildInteractionTable, or values land under the wrong headings.
enum RegionColumn { kWave, kWaveAngle, kDirection, kMach, kPressure, kTemperature, kDensity, kStagnation };

// The window writes numbers for a reader ("−4,796", "4,747·10⁻⁵"), the CSV
// for a spreadsheet to compute with ("-4,796", "4,7473E-5").
struct CellStyle {
    // A view, not a copy: the separator's text must outlive the style.
    std::string_view Separator;
    bool ForReader = true;

    std::string Number(long double x, int digits) const
    {
        return ForReader ? ShownNumber(x, digits, Separator) : SignificantText(x, digits, Separator);
    }
    // Takes radians and writes three decimals whatever the size of the angle, where Number counts
    // digits instead. Only the reader's form has its sign replaced, because a spreadsheet needs
    // the plain "-" to read a number.
    std::string Degrees(long double radians) const
    {
        std::string text = FixedText(DegreesByStep(radians), 3, Separator);
        return ForReader ? ShownSign(std::move(text)) : text;
    }
};

// A region as the table knows it: the wave that made it, the stream's
// direction, its M and p/p1. The rest of its state follows from those two:
// the stagnation temperature does not change through shocks and fans.
struct Region {
    std::string Name;
    std::string Wave;
    // Measured from the free stream's direction, not from the stream just ahead of the wave. Empty
    // for the free stream and for the reflected wave of a merging; the cell then shows the dash.
    std::optional<long double> WaveAngle;  // radians
    long double Direction = 0;             // radians, from the free stream's
    long double Mach = 0;
    // Always to p1 of the free stream, so pressure jumps in a row of shocks have to be multiplied
    // together.
    long double PressureRatio = 1;
};

// Derives T, density and stagnation pressure from M and p/p1 alone. With gamma = 1.4, M1 = 2, M =
// 1 and p/p1 = 3: k = 0.2, T/T1 = 1.8 / 1.2 = 1.5, density 3 / 1.5 = 2, stagnation pressure 3 *
// 1.5^-3.5, about 0.726. The free stream's own row gives 1 in all four. Gamma must be above 1,
// since the exponent divides by gamma - 1.
RegionRow RowOf(const Region& r, long double mach1, long double gamma, const CellStyle& reader, const CellStyle& file)
{
    // T0 is one everywhere: T/T1 = (1 + k M1^2) / (1 + k M^2), k = (gamma - 1) / 2.
    const long double k = (gamma - 1.0L) / 2.0L;
    const long double temperature = (1.0L + k * mach1 * mach1) / (1.0L + k * r.Mach * r.Mach);
    const long double density = r.PressureRatio / temperature;
    // Within a region p0/p = (T0/T)^(gamma / (gamma - 1)); with T0 the same everywhere, dividing
    // by the free stream's relation leaves T/T1 to the negative power.
    const long double stagnation = r.PressureRatio * std::pow(temperature, -gamma / (gamma - 1.0L));
    RegionRow row;
    row.Name = r.Name;
    // Both sets of cells are filled from the same numbers in one pass, so window and file can
    // differ in notation but not in value. The pairs hold pointers, which is why the cells can be
    // written through a const binding.
    for (const auto& [style, cells] : {std::pair{&reader, &row.Cells}, std::pair{&file, &row.FileCells}}) {
        (*cells)[kWave] = r.Wave;
        (*cells)[kWaveAngle] = r.WaveAngle ? style->Degrees(*r.WaveAngle) : kDash;
        (*cells)[kDirection] = style->Degrees(r.Direction);
        (*cells)[kMach] = style->Number(r.Mach, 5);
        (*cells)[kPressure] = style->Number(r.PressureRatio, 5);
        (*cells)[kTemperature] = style->Number(temperature, 5);
        (*cells)[kDensity] = style->Number(density, 5);
        (*cells)[kStagnation] = style->Number(stagnation, 5);
    }
    return row;
}

Region FreeStreamRegion(long double mach1) { return {"1 — набегающий поток", kDash, std::nullopt, 0.0L, mach1, 1.0L}; }

// The stream behind a shock of angle beta (to the stream ahead, of Mach
// number `mach` and pressure `pressure` p/p1).
Region BehindShock(std::string name, std::string wave, long double mach, long double pressure, long double beta,
                   long double gamma, long double direction, std::optional<long double> shownAngle = std::nullopt)
{
    // The jump needs beta relative to the stream ahead, while the table shows angles from the free
    // stream's direction. The two agree for a shock standing in the free stream; for a later one
    // the caller passes shownAngle. The pressure ratio is chained: 2 ahead and a jump of 1.5 give
    // p/p1 = 3.
    const ShockJump jump = JumpAcross(mach, beta, gamma);
    return {std::move(name), std::move(wave),     shownAngle.value_or(beta),
            direction,       jump.DownstreamMach, pressure * jump.PressureRatio};
}

// A shock that turns the stream by nothing is a Mach wave.
std::string Wave(const char* shock, long double turn) { return turn == 0.0L ? "волна Маха" : shock; }

// The sound speed is tested first, so no Mach number is formed from a zero one. The Fill functions
// ask this before building regions for a case without an answer.
bool Supersonic(const FreeStream& s) { return s.SoundSpeed > 0 && s.Gamma > 1 && MachOf(s) > 1; }

// The stream behind the weak shock that turns a stream of Mach number
// `mach` by `turnDegrees`, if that shock is attached; its angle shown from
// the free stream's direction, `ahead` (radians) turned from it already.
void AddBehindWeakShock(std::vector<Region>& regions, std::string name, std::string wave, long double mach,
                        long double pressure, long double turnDegrees, long double gamma, long double direction,
                        long double ahead = 0)
{
    // A detached shock has no angle and adds no region, so a caller that builds on this one must
    // check that it was added.
    const std::optional<long double> beta = ShockAngleFor(mach, Radians(turnDegrees), gamma, ShockBranch::Weak);
    if (beta)
        regions.push_back(
            BehindShock(std::move(name), std::move(wave), mach, pressure, *beta, gamma, direction, *beta + ahead));
}

// Takes degrees, as the user entered them, and keeps their digits instead of fixing the decimals:
// 10 gives "10°", not "10,000°".
std::string Degrees(long double degrees, std::string_view sep)
{
    return ShownSign(FloatToStr(static_cast<double>(degrees), sep)) + "°";
}

// Opens every summary, including those without an answer, so it must cope with bad input: without
// a positive sound speed the Mach number is replaced by the dash. It ends in a full stop and a
// space, and the Fill functions append their sentence directly.
std::string Heading(const InteractionProblem& p, std::string_view sep)
{
    std::string s = "M₁ = ";
    s += p.Stream.SoundSpeed > 0 ? ShownNumber(MachOf(p.Stream), 4, sep) : kDash;
    s += ", γ = " + ShownNumber(p.Stream.Gamma, 4, sep) + ", ";
    switch (p.Kind) {
        case InteractionKind::WallReflection:
            s += "θ = χ = " + Degrees(p.FirstDegrees, sep);
            break;
        case InteractionKind::OppositeFamilies:
            s += "θв = " + Degrees(p.FirstDegrees, sep) + ", θн = " + Degrees(p.SecondDegrees, sep);
            break;
        case InteractionKind::SameFamily:
            s += "θ₁ = " + Degrees(p.FirstDegrees, sep) + ", θ₂ = " + Degrees(p.SecondDegrees, sep);
            break;
    }
    return s + ". ";
}

// References to the styles that live in BuildInteractionTable; it must not be kept beyond that
// call.
struct Columns {
    const CellStyle& Reader;
    const CellStyle& File;
};

void AddCriterion(InteractionTable& t, std::string name, std::string value, std::string fileValue)
{
    t.Criteria.push_back({std::move(name), std::move(value), std::move(fileValue)});
}

// A missing angle still gets its row, with the dash in both forms, so the list of criteria does
// not change length with the regime.
void AddAngle(InteractionTable& t, std::string name, std::optional<long double> radians, const Columns& c)
{
    AddCriterion(t, std::move(name), radians ? c.Reader.Degrees(*radians) : kDash,
                 radians ? c.File.Degrees(*radians) : kDash);
}

// Words the regime the solver has already decided; the limits are printed to two decimals and are
// not compared again here. With θN = 20° and θD = 23°, a wedge of 21° lies in the dual range, and
// one of 25° reflects with a Mach stem. Where θN does not exist, the regular case names θD as its
// bound.
std::string ReflectionSentence(const WallReflection& r, std::string_view sep)
{
    const std::string detachment = "θD = " + FixedText(DegreesByStep(r.Criteria.DetachmentWedgeAngle), 2, sep) + "°";
    const std::optional<long double> vonNeumann = r.Criteria.VonNeumannWedgeAngle;
    const std::string neumann =
        vonNeumann ? "θN = " + FixedText(DegreesByStep(*vonNeumann), 2, sep) + "°" : std::string();
    switch (r.Regime) {
        case ReflectionRegime::Regular:
            return vonNeumann ? "Отражение регулярное: θ не больше " + neumann + "."
                              : "Отражение регулярное: θ не больше " + detachment +
                                    "; критерия фон Неймана при таком M₁ нет (падающий скачок слаб).";
        case ReflectionRegime::Dual:
            return "Двойное решение: " + neumann + " < θ ≤ " + detachment +
                   ", возможно и регулярное, и маховское отражение.";
        case ReflectionRegime::Mach:
            return "Отражение маховское: θ больше " + detachment +
                   ", отражённый скачок не может повернуть поток обратно на θ, у стенки встаёт ножка Маха.";
        // Here the incident shock itself is detached. The sentence stays empty and FillReflection
        // adds the reason's text in its place.
        case ReflectionRegime::Detached:
            return {};
    }
    return {};
}

void FillReflection(InteractionTable& t, const InteractionProblem& p, const ReflectionAnswer& a, const Columns& c,
                    std::string_view sep)
{
    const long double gamma = p.Stream.Gamma;
    // Without a reflection the solver's reason must be set: it is read unchecked. Regions and
    // criteria stay empty.
    if (!a.Reflection) {
        t.Summary += NoReflectionText(*a.Reason, {p.Stream, p.FirstDegrees}, sep) + ".";
        return;
    }
    const WallReflection& r = *a.Reflection;
    std::vector<Region> regions{FreeStreamRegion(r.Mach)};
    if (r.Incident)
        regions.push_back({"2 — за падающим скачком", Wave("падающий скачок", r.WedgeAngle), r.Incident->ShockAngle,
                           r.WedgeAngle, r.Incident->Behind.Mach, r.Incident->Behind.PressureRatio});
    // The direction is 0 because the reflected shock has to turn the stream back along the wall.
    if (r.Regular)
        regions.push_back({"3 — за отражённым скачком", Wave("отражённый скачок", r.WedgeAngle), r.Regular->ShockAngle,
                           0.0L, r.Regular->Behind.Mach, r.Regular->Behind.PressureRatio});
    // The two regions behind the triple point meet along the slip line, so they share direction
    // and pressure and differ in Mach number. In the dual regime they follow region 3 of the
    // regular reflection and become 3ʹ and 4ʹ; in the Mach regime they are plain 3 and 4.
    if (r.MachReflection) {
        const ThreeShockSolution& m = *r.MachReflection;
        // Primed beside a regular reflection, as the pictures name them.
        const std::string prime = r.Regular ? "ʹ" : "";
        regions.push_back({"3" + prime + " — за отражённым скачком у тройной точки", "отражённый скачок",
                           m.ReflectedShockAngle, m.SlipLineAngle, m.MachBehindReflected, m.PressureRatio});
        regions.push_back({"4" + prime + " — за ножкой Маха у тройной точки", "ножка Маха", m.StemShockAngle,
                           m.SlipLineAngle, m.MachBehindStem, m.PressureRatio});
    }
    for (const Region& region : regions)
        t.Regions.push_back(RowOf(region, r.Mach, gamma, c.Reader, c.File));

    AddCriterion(t, "Отражение", ReflectionRegimeName(r.Regime), ReflectionRegimeName(r.Regime));
    AddAngle(t, "θD — отсоединение отражённого скачка, °", r.Criteria.DetachmentWedgeAngle, c);
    // The absent criterion is given in words, not as the dash, so the file states it too instead
    // of showing an empty cell.
    if (r.Criteria.VonNeumannWedgeAngle)
        AddAngle(t, "θN — критерий фон Неймана, °", r.Criteria.VonNeumannWedgeAngle, c);
    else
        AddCriterion(t, "θN — критерий фон Неймана, °", "нет при этом M₁", "нет при этом M₁");
    AddAngle(t, "Φ — угол отражённого скачка к стенке, °",
             r.Regular ? std::optional(r.Regular->AngleToWall) : std::nullopt, c);
    AddAngle(t, "δ — линия скольжения за тройной точкой, °",
             r.MachReflection ? std::optional(r.MachReflection->SlipLineAngle) : std::nullopt, c);

    const std::string sentence = ReflectionSentence(r, sep);
    t.Summary += sentence;
    // A reason may accompany a reflection whose regime lacks a part. ReflectedShockDetached is
    // left out because the sentence on the Mach regime already says so. The space is added only
    // after a sentence, as the heading ends in one.
    if (a.Reason && *a.Reason != NoReflectionReason::ReflectedShockDetached)
        t.Summary += (sentence.empty() ? "" : " ") + NoReflectionText(*a.Reason, {p.Stream, p.FirstDegrees}, sep) + ".";
}

void FillIntersection(InteractionTable& t, const InteractionProblem& p, const IntersectionAnswer& a, const Columns& c,
                      std::string_view sep)
{
    if (!a.Intersection) {
        t.Summary += NoIntersectionText(*a.Reason, {p.Stream, p.FirstDegrees, p.SecondDegrees}, sep) + ".";
        // Without a supersonic stream no shock can stand, so not even the free stream's row is
        // shown.
        if (!Supersonic(p.Stream))
            return;
        const long double mach = MachOf(p.Stream);
        std::vector<Region> regions{FreeStreamRegion(mach)};
        // The wedges' own shocks stand where only the transmitted ones fail.
        if (*a.Reason == NoIntersectionReason::TransmittedShockDetached) {
            // The upper wedge turns the stream by a positive angle and the lower one by a negative
            // angle; the sign of the slip line's angle follows the same convention.
            AddBehindWeakShock(regions, "2 — за верхним скачком", "верхний скачок", mach, 1.0L, p.FirstDegrees,
                               p.Stream.Gamma, Radians(p.FirstDegrees));
            AddBehindWeakShock(regions, "3 — за нижним скачком", "нижний скачок", mach, 1.0L, p.SecondDegrees,
                               p.Stream.Gamma, -Radians(p.SecondDegrees));
        }
        for (const Region& region : regions)
            t.Regions.push_back(RowOf(region, mach, p.Stream.Gamma, c.Reader, c.File));
        return;
    }
    const ShockIntersection& x = *a.Intersection;
    const long double g = x.Gamma;
    // The answer gives the incident shocks by their angles, so the states behind them are worked
    // out again here. Both stand in the free stream, hence the pressure 1 ahead.
    const Region upper = BehindShock("2 — за верхним скачком", Wave("верхний скачок", x.UpperTurn), x.Mach, 1.0L,
                                     x.Upper.IncidentShockAngle, g, x.UpperTurn);
    const Region lower = BehindShock("3 — за нижним скачком", Wave("нижний скачок", x.LowerTurn), x.Mach, 1.0L,
                                     x.Lower.IncidentShockAngle, g, -x.LowerTurn);
    // A transmitted shock's own turn is the difference between the slip line's direction and that
    // of the stream ahead of it. With turns of 10° above and 4° below and the slip line at 6°,
    // region 4 is turned by 6 - 10 = -4° and region 4ʹ by 6 + 4 = 10°. A difference of exactly
    // zero names the wave a Mach wave.
    const Region regions[] = {
        FreeStreamRegion(x.Mach),
        upper,
        lower,
        {"4 — над линией скольжения", Wave("прошедший скачок", x.SlipLineAngle - x.UpperTurn),
         x.Upper.TransmittedShockAngle, x.SlipLineAngle, x.Upper.MachBehindTransmitted, x.PressureRatio},
        {"4ʹ — под линией скольжения", Wave("прошедший скачок", x.SlipLineAngle + x.LowerTurn),
         x.Lower.TransmittedShockAngle, x.SlipLineAngle, x.Lower.MachBehindTransmitted, x.PressureRatio},
    };
    for (const Region& region : regions)
        t.Regions.push_back(RowOf(region, x.Mach, g, c.Reader, c.File));
    AddAngle(t, "φ — линия скольжения (вниз > 0), °", x.SlipLineAngle, c);
    AddCriterion(t, "p₄/p₁", c.Reader.Number(x.PressureRatio, 5), c.File.Number(x.PressureRatio, 5));
    // The summary is shared by window and file, so its numbers are in the reader's form in both.
    t.Summary += "Скачки пересекаются и проходят друг через друга; за ними оба потока идут под углом φ = " +
                 c.Reader.Degrees(x.SlipLineAngle) +
                 "° при одном давлении p₄/p₁ = " + c.Reader.Number(x.PressureRatio, 5) + ".";
}

const char* WaveText(WaveKind kind)
{
    switch (kind) {
        case WaveKind::Shock:
            return "скачок";
        case WaveKind::Expansion:
            return "волна разрежения";
        case WaveKind::None:
            return "нет";
    }
    return kDash;
}

void FillMerging(InteractionTable& t, const InteractionProblem& p, const MergingAnswer& a, const Columns& c,
                 std::string_view sep)
{
    if (!a.Merging) {
        t.Summary += NoMergingText(*a.Reason, {p.Stream, p.FirstDegrees, p.SecondDegrees}, sep) + ".";
        if (!Supersonic(p.Stream))
            return;
        const long double mach = MachOf(p.Stream);
        std::vector<Region> regions{FreeStreamRegion(mach)};
        // The shocks ahead of the one that fails still stand.
        if (*a.Reason == NoMergingReason::SecondShockDetached || *a.Reason == NoMergingReason::TransmittedShockDetached)
            AddBehindWeakShock(regions, "2 — за первым скачком", "первый скачок", mach, 1.0L, p.FirstDegrees,
                               p.Stream.Gamma, Radians(p.FirstDegrees));
        // The size check makes sure region 2 was really added before regions[1] is read. The
        // second shock starts from its state, and its angle is shown with the first turn added.
        // Turns of 5° and 8° give region 3 the direction 13°.
        if (*a.Reason == NoMergingReason::TransmittedShockDetached && regions.size() == 2)
            AddBehindWeakShock(regions, "3 — за вторым скачком", "второй скачок", regions[1].Mach,
                               regions[1].PressureRatio, p.SecondDegrees, p.Stream.Gamma,
                               Radians(p.FirstDegrees + p.SecondDegrees), Radians(p.FirstDegrees));
        for (const Region& region : regions)
            t.Regions.push_back(RowOf(region, mach, p.Stream.Gamma, c.Reader, c.File));
        return;
    }
    const ShockMerging& m = *a.Merging;
    const long double g = m.Gamma;
    const Region first = BehindShock("2 — за первым скачком", Wave("первый скачок", m.FirstTurn), m.Mach, 1.0L,
                                     m.FirstShockAngle, g, m.FirstTurn);
    // The second shock stands in the stream of region 2, which the first turn has turned.
    const Region second =
        BehindShock("3 — за вторым скачком", Wave("второй скачок", m.SecondTurn), first.Mach, first.PressureRatio,
                    m.SecondShockAngle - m.FirstTurn, g, m.FirstTurn + m.SecondTurn, m.SecondShockAngle);
    // A vector, since region 5 may follow. That region shares direction and pressure with region
    // 4, from which it differs in Mach number, and its wave angle is left empty.
    std::vector<Region> regions{
        FreeStreamRegion(m.Mach),
        first,
        second,
        {"4 — за прошедшим скачком", Wave("прошедший скачок", m.TransmittedTurn), m.TransmittedShockAngle,
         m.TransmittedTurn, m.MachBehindTransmitted, m.PressureRatio},
    };
    // Without a reflected wave nothing divides the stream behind the second shock from region 4's.
    if (m.ReflectedWave != WaveKind::None)
        regions.push_back({"5 — за отражённой волной",
                           m.ReflectedWave == WaveKind::Shock ? "отражённый скачок" : "отражённая волна разрежения",
                           std::nullopt, m.TransmittedTurn, m.MachBehindReflected, m.PressureRatio});
    for (const Region& region : regions)
        t.Regions.push_back(RowOf(region, m.Mach, g, c.Reader, c.File));
    AddAngle(t, "t — поворот прошедшим скачком, °", m.TransmittedTurn, c);
    AddCriterion(t, "Отражённая волна", WaveText(m.ReflectedWave), WaveText(m.ReflectedWave));
    AddAngle(t, "t − (θ₁ + θ₂) — поворот отражённой волной, °", m.ReflectedTurn, c);
    std::string s =
        "Скачки сливаются в один прошедший скачок, поворот t = " + c.Reader.Degrees(m.TransmittedTurn) + "°; ";
    // The wave follows from what the transmitted shock leaves over. With θ₁ + θ₂ = 13°, t = 12.9°
    // needs a further turn of -0.1° through a shock, and t = 13.1° one of +0.1° through an
    // expansion.
    switch (m.ReflectedWave) {
        case WaveKind::Shock:
            s += "t < θ₁ + θ₂, отражённая волна — слабый скачок.";
            break;
        case WaveKind::Expansion:
            s += "t > θ₁ + θ₂, отражённая волна — волна разрежения.";
            break;
        case WaveKind::None:
            s += "t = θ₁ + θ₂, отражённой волны нет.";
            break;
    }
    t.Summary += s;
}

}  // namespace

// Takes just the stream from the run. The run's own wedge angle is not used, so the caller chooses
// both angles.
InteractionProblem InteractionProblemOf(const ApplyOutcome& o, InteractionKind kind, long double firstDegrees,
                                        long double secondDegrees)
{
    return {kind, {o.SoundSpeed, static_cast<long double>(o.FreeStreamSpeed), o.Gamma}, firstDegrees, secondDegrees};
}

// Sets only the member that belongs to the kind; the other two keep their defaults. A wall
// reflection ignores the second angle.
InteractionAnswer SolveInteraction(const InteractionProblem& p)
{
    InteractionAnswer a;
    a.Kind = p.Kind;
    switch (p.Kind) {
        case InteractionKind::WallReflection:
            a.Reflection = SolveWallReflection({p.Stream, p.FirstDegrees});
            break;
        case InteractionKind::OppositeFamilies:
            a.Intersection = SolveShockIntersection({p.Stream, p.FirstDegrees, p.SecondDegrees});
            break;
        case InteractionKind::SameFamily:
            a.Merging = SolveShockMerging({p.Stream, p.FirstDegrees, p.SecondDegrees});
            break;
    }
    return a;
}

// The answer must come from SolveInteraction for this same problem: the branch follows p.Kind, and
// the member of another kind would hold neither a solution nor a reason to read.
InteractionTable BuildInteractionTable(const InteractionProblem& p, const InteractionAnswer& a, std::string_view sep)
{
    InteractionTable t;
    t.RegionColumnNames = {"Волна перед областью", "β, °", "Направление, °", "M", "p/p₁", "T/T₁", "ρ/ρ₁", "p₀/p₀₁"};
    t.Summary = Heading(p, sep);
    const CellStyle reader{sep, true}, file{sep, false};
    const Columns columns{reader, file};
    switch (p.Kind) {
        case InteractionKind::WallReflection:
            FillReflection(t, p, a.Reflection, columns, sep);
            break;
        case InteractionKind::OppositeFamilies:
            FillIntersection(t, p, a.Intersection, columns, sep);
            break;
        case InteractionKind::SameFamily:
            FillMerging(t, p, a.Merging, columns, sep);
            break;
    }
    return t;
}

// Writes three blocks one after another: the summary, the regions under a nine-column header and
// the criteria under a two-column one. Pass the separator the table was built with, or its decimal
// commas would meet fields split by commas. The byte order mark is not included and is left to
// whoever saves the text.
std::string InteractionTableCsv(const InteractionTable& table, std::string_view sep)
{
    // The window's dash says "nothing here"; a spreadsheet wants an empty cell.
    const auto cell = [](const std::string& text) { return text == kDash ? std::string() : text; };
    const char fieldSeparator = CsvFieldSeparator(sep);
    // The summary may itself contain the field separator, for example ";" in the sentence on
    // merging; CsvLine quotes it then and it stays one cell.
    std::string csv = CsvLine({table.Summary}, fieldSeparator);
    std::vector<std::string> header{"Область"};
    header.insert(header.end(), table.RegionColumnNames.begin(), table.RegionColumnNames.end());
    csv += CsvLine(header, fieldSeparator);
    for (const RegionRow& row : table.Regions) {
        std::vector<std::string> record{row.Name};
        for (const std::string& text : row.FileCells)
            record.push_back(cell(text));
        csv += CsvLine(record, fieldSeparator);
    }
    csv += CsvLine({"Величина", "Значение"}, fieldSeparator);
    for (const CriterionRow& row : table.Criteria)
        csv += CsvLine({row.Name, cell(row.FileValue)}, fieldSeparator);
    return csv;
}

// Samples the criteria evenly, both ends included: five samples from 1.5 to 3.5 give 1.5, 2, 2.5,
// 3 and 3.5. A single sample falls on `from`, which avoids dividing by zero, and zero samples give
// an empty curve. The count must not be negative, because it is converted to an unsigned size.
std::vector<CriteriaPoint> CriteriaCurves(long double gamma, double from, double to, int samples)
{
    std::vector<CriteriaPoint> points;
    points.reserve(static_cast<std::size_t>(samples));
    for (int k = 0; k < samples; ++k) {
        const double mach = samples > 1 ? from + (to - from) * k / (samples - 1) : from;
        const ReflectionCriteria c = CriteriaOfReflection(mach, gamma);
        CriteriaPoint point;
        point.Mach = mach;
        point.DetachmentDegrees = static_cast<double>(Degrees(c.DetachmentWedgeAngle));
        // Left unset where the criterion does not exist, so the curve has no point there rather
        // than a false zero.
        if (c.VonNeumannWedgeAngle)
            point.VonNeumannDegrees = static_cast<double>(Degrees(*c.VonNeumannWedgeAngle));
        // The largest wedge angle the incident shock can stay attached to at this Mach number.
        point.IncidentDetachmentDegrees = static_cast<double>(Degrees(MaxDeflection(mach, gamma).Deflection));
        points.push_back(point);
    }
    return points;
}

std::string CriteriaPointerText(long double gamma, double mach, std::string_view sep)
{
    // The Mach number is rounded before the criteria are computed, so the angles belong to the M₁
    // that is printed. The lower bound keeps it supersonic: 1.004 would round to 1.00 and is
    // raised to 1.01.
    const double shown = std::max(RoundTo(mach, -2), 1.01);
    const ReflectionCriteria c = CriteriaOfReflection(shown, gamma);
    std::string text = "M₁ = " + FixedText(shown, 2, sep) + ": θN = ";
    text += c.VonNeumannWedgeAngle ? FixedText(DegreesByStep(*c.VonNeumannWedgeAngle), 2, sep) + "°" : "нет";
    return text + ", θD = " + FixedText(DegreesByStep(c.DetachmentWedgeAngle), 2, sep) + "°";
}

}  // namespace lambrika
