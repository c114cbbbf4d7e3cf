/*
 * Lays the flow past a cone and past a wedge of the same half-angle into one table of strings.
 * Each body first becomes a column of optional numbers, angles still in radians, and Cell alone
 * then decides on units, digits and dashes. BuildConeTable writes every value twice, for the
 * window and for the file, and picks the closing sentence. ConeTableCsv only rearranges the
 * finished strings.
 */
#include "report/cone_table.h"

#include "core/constants.h"
#include "core/exact_shock.h"
#include "core/numbers.h"
#include "core/shown_number.h"
#include "report/csv_text.h"
#include "report/reason_texts.h"
#include "report/theory_table.h"

#include <optional>
#include <vector>

namespace lambrika {

namespace {

constexpr const char* kDash = "—";

// These values index the columns, the row names and the row sections alike, so a new row must be
// placed at the same position in all of them and counted in kConeRows.
enum Row {
    kLimitAngle,
    kShockAngle,
    kTurn,
    kMachBehind,
    kPressureBehind,
    kSurfaceMach,
    kSurfacePressure,
    kSurfaceTemperature,
    kSurfaceDensity,
    kSurfacePressureCoefficient
};
enum Column { kCone, kWedge };

// One column of the table before it is written: radians for the angles.
using ColumnValues = std::array<std::optional<long double>, kConeRows>;

ColumnValues ConeValues(const ConeFlow& c)
{
    ColumnValues v;
    // The limit is filled even when the shock is missing, so a detached case still shows the angle
    // that was exceeded. Shock and surface are tested separately, as either may be absent.
    v[kLimitAngle] = c.MaxConeAngle;
    if (c.Shock) {
        v[kShockAngle] = c.Shock->ShockAngle;
        v[kTurn] = c.Shock->Deflection;
        v[kMachBehind] = c.Shock->Mach;
        v[kPressureBehind] = c.Shock->PressureRatio;
    }
    if (c.Surface) {
        v[kSurfaceMach] = c.Surface->Mach;
        v[kSurfacePressure] = c.Surface->PressureRatio;
        v[kSurfaceTemperature] = c.Surface->TemperatureRatio;
        v[kSurfaceDensity] = c.Surface->DensityRatio;
        v[kSurfacePressureCoefficient] = c.Surface->PressureCoefficient;
    }
    return v;
}

// The wedge's flow is uniform behind its shock: the surface sees the state
// just behind it, turned by the whole half-angle.
ColumnValues WedgeValues(const ConeFlow& c)
{
    ColumnValues v;
    // Computed before the wedge is looked at, so the limit stays visible when the wedge has no
    // attached shock and the rest of its column is empty.
    v[kLimitAngle] = MaxDeflection(c.Mach, c.Gamma).Deflection;
    if (!c.Wedge)
        return v;
    const WedgeBeside& w = *c.Wedge;
    // The jump is taken at the wedge's own shock angle and supplies the temperature and density
    // ratios, while Mach number and pressure come from the wedge itself.
    const ShockJump jump = JumpAcross(c.Mach, w.ShockAngle, c.Gamma);
    v[kShockAngle] = w.ShockAngle;
    v[kTurn] = c.ConeAngle;
    v[kMachBehind] = v[kSurfaceMach] = w.Mach;
    v[kPressureBehind] = v[kSurfacePressure] = w.PressureRatio;
    v[kSurfaceTemperature] = jump.TemperatureRatio;
    v[kSurfaceDensity] = jump.DensityRatio;
    // Pressure rise over the stream's dynamic pressure, both in units of p₁. For Mach 2 and gamma
    // 1.4 the divisor is 2.8, so a pressure ratio of 2.4 gives 1.4 / 2.8 = 0.5.
    v[kSurfacePressureCoefficient] = (w.PressureRatio - 1.0L) / (c.Gamma * c.Mach * c.Mach / 2.0L);
    return v;
}

// Decides both the conversion to degrees and the fixed decimals in Cell; an angle row left out
// here would be printed in radians.
bool IsAngle(int row) { return row == kLimitAngle || row == kShockAngle || row == kTurn; }

int DigitsOf(int row)
{
    if (row == kPressureBehind || row == kSurfacePressure)
        return kPressureRatioDigits;
    return row == kSurfacePressureCoefficient ? 4 : 5;
}

// The window writes numbers for a reader ("−7,59", "4,747·10⁻⁵"), the CSV
// for a spreadsheet to compute with ("-7,59", "4,7473E-5").
std::string Cell(const std::optional<long double>& value, int row, std::string_view sep, bool forReader)
{
    // The dash is written in both styles; the CSV step turns it into an empty cell.
    if (!value)
        return kDash;
    if (IsAngle(row)) {
        std::string text = FixedText(Degrees(*value), 3, sep);
        return forReader ? ShownSign(std::move(text)) : text;
    }
    return forReader ? ShownNumber(*value, DigitsOf(row), sep) : SignificantText(*value, DigitsOf(row), sep);
}

std::string Heading(const ConeProblem& p, std::string_view sep)
{
    std::string s = "M₁ = ";
    // Only a positive sound speed yields a Mach number; otherwise the dash takes its place.
    s += p.Stream.SoundSpeed > 0 ? ShownNumber(MachOf(p.Stream), 4, sep) : kDash;
    s += ", γ = " + ShownNumber(p.Stream.Gamma, 4, sep);
    s += ", θк = χ = " + ShownSign(FloatToStr(static_cast<double>(p.ConeAngleDegrees), sep)) + "°. ";
    return s;
}

std::string AttachedText(const ConeFlow& c, std::string_view sep)
{
    std::string text = "Скачок присоединён к вершине конуса";
    // The two remarks are independent, and both can appear. The full stop is added once at the
    // end, so each begins with its own punctuation.
    if (c.Surface && c.Surface->Mach < 1.0L)
        text += ", у поверхности поток дозвуковой";
    if (!c.Wedge)
        text += "; у клина того же полуугла скачок отходит: χ больше предельного θmax = " +
                ShownSign(FixedText(Degrees(MaxDeflection(c.Mach, c.Gamma).Deflection), 3, sep)) + "°";
    return text + ".";
}

}  // namespace

ConeProblem ConeProblemOf(const ApplyOutcome& o, long double coneAngleDegrees)
{
    // Only the stream comes from the outcome; its wedge angle is not used, and the half-angle is
    // the caller's.
    return {{o.SoundSpeed, static_cast<long double>(o.FreeStreamSpeed), o.Gamma}, coneAngleDegrees};
}

ConeTable BuildConeTable(const ConeProblem& p, const ConeAnswer& answer, std::string_view sep)
{
    ConeTable t;
    t.SectionNames = {"Скачок", "За скачком", "На поверхности"};
    // Two rows belong to the shock, three to the state behind it and five to the surface, in the
    // order of the Row values.
    t.RowSections = {0, 0, 1, 1, 1, 2, 2, 2, 2, 2};
    t.RowNames = {"Предельный полуугол, °",
                  "β, угол скачка, °",
                  "δ, поворот потока, °",
                  "M₂",
                  "p₂/p₁",
                  "M",
                  "p/p₁",
                  "T/T₁",
                  "ρ/ρ₁",
                  "Cp"};
    t.ColumnNames = {"Конус", "Клин"};
    t.Summary = Heading(p, sep);
    if (!answer.Cone) {
        // Without a cone answer the wedge column is dashed too, since its values are derived from
        // the cone's flow.
        for (int r = 0; r < kConeRows; ++r)
            t.Cells[r].fill(kDash), t.FileCells[r].fill(kDash);
        // The reason is dereferenced unchecked, so an answer without a cone must carry one.
        t.Summary += NoConeText(*answer.Reason, p, sep) + ".";
        return t;
    }
    const ConeFlow& c = *answer.Cone;
    const ColumnValues columns[kConeColumns] = {ConeValues(c), WedgeValues(c)};
    for (int r = 0; r < kConeRows; ++r)
        for (int k : {kCone, kWedge}) {
            t.Cells[r][k] = Cell(columns[k][r], r, sep, true);
            t.FileCells[r][k] = Cell(columns[k][r], r, sep, false);
        }
    // A reason can come together with a cone: the values present are still shown, and the sentence
    // explains the missing ones with the flow at hand. Only without a reason is the shock called
    // attached.
    t.Summary += answer.Reason ? NoConeText(*answer.Reason, p, sep, answer.Cone) + "." : AttachedText(c, sep);
    return t;
}

std::string ConeTableCsv(const ConeTable& table, std::string_view sep)
{
    const char fieldSeparator = CsvFieldSeparator(sep);
    // The window's dash says "nothing here"; a spreadsheet wants an empty cell.
    const auto file = [](const std::string& cell) { return cell == kDash ? std::string() : cell; };
    std::string csv = CsvLine({table.Summary}, fieldSeparator);
    csv += CsvLine({"Где", "Величина", table.ColumnNames[kCone], table.ColumnNames[kWedge]}, fieldSeparator);
    // The section name is repeated on each record, so every line can be read or sorted without its
    // neighbours.
    for (int r = 0; r < kConeRows; ++r)
        csv += CsvLine({table.SectionNames[table.RowSections[r]], table.RowNames[r], file(table.FileCells[r][kCone]),
                        file(table.FileCells[r][kWedge])},
                       fieldSeparator);
    return csv;
}

}  // namespace lambrika
