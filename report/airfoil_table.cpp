/*
 * Turns a solved diamond airfoil into finished strings: two tables, a summary sentence, a CSV and
 * the pointer's line. BuildAirfoilTable fills each table twice from the same values through
 * FillCells, once in the window's number style and once in the file's. AirfoilTableCsv then works
 * from the finished table alone, so it must be built first and with the same separator.
 * IncidencePointerText stands apart: it solves the problem again at the pointer's incidence. A
 * dash marks a missing value throughout, and the CSV step recognises it by comparing text.
 */
#include "report/airfoil_table.h"

#include "core/constants.h"
#include "core/numbers.h"
#include "core/prandtl_meyer.h"
#include "core/shown_number.h"
#include "report/csv_text.h"
#include "report/reason_texts.h"
#include "report/theory_table.h"

#include <cmath>

namespace lambrika {

namespace {

constexpr const char* kDash = "—";

enum FaceColumn { kWave, kTurn, kAngles, kMach, kPressure, kPressureCoefficient };
// The order is that of the value lists in FillCells and of CoefficientNames; moving one means
// moving all.
enum CoefficientRow { kLift, kDrag, kMoment, kLiftToDrag };
// The first two must stay 0 and 1: they also index the two-column value array in FillCells, which
// has no place for the difference.
enum CoefficientColumn { kShockExpansion, kLinear, kDifference };

std::string WaveText(const FaceFlow& f)
{
    switch (f.Wave) {
        case WaveKind::Shock:
            return "скачок";
        case WaveKind::Expansion:
            return f.Vacuum ? "разрежение, вакуум" : "разрежение";
        case WaveKind::None:
            return f.Vacuum ? "нет, вакуум" : "нет";
    }
    return kDash;
}

// The window writes numbers for a reader ("−7,59", "4,747·10⁻⁵"), the CSV
// for a spreadsheet to compute with ("-7,59", "4,7473E-5").
struct CellStyle {
    // A view, not a copy: the separator's characters must outlive the style. Here a style lives
    // only for one FillCells call.
    std::string_view Separator;
    bool ForReader = true;

    std::string Number(long double x, int digits) const
    {
        return ForReader ? ShownNumber(x, digits, Separator) : SignificantText(x, digits, Separator);
    }
    std::string Degrees(long double radians, int decimals) const
    {
        std::string text = FixedText(DegreesByStep(radians), decimals, Separator);
        return ForReader ? ShownSign(std::move(text)) : text;
    }
};

// A shock angle wins over a fan. The fan needs both of its Mach angles, since half a range would
// mislead, and a face with neither shows the dash.
std::string AnglesText(const FaceFlow& f, const CellStyle& style)
{
    if (f.ShockAngle)
        return style.Degrees(*f.ShockAngle, 3);
    if (f.FanMachAngleBefore && f.FanMachAngleAfter)
        return style.Degrees(*f.FanMachAngleBefore, 2) + " … " + style.Degrees(*f.FanMachAngleAfter, 2);
    return kDash;
}

// The order of the cells is that of FaceColumnNames. A face without a Mach number gets words
// instead of a dash, so the CSV, which blanks only cells equal to the dash, keeps them.
std::array<std::string, kFaceColumns> FaceRow(const FaceFlow& f, const CellStyle& style)
{
    return {WaveText(f),
            style.Degrees(f.Turn, 3),
            AnglesText(f, style),
            f.Mach ? style.Number(*f.Mach, 5) : "бесконечно (вакуум)",
            style.Number(f.PressureRatio, kPressureRatioDigits),
            style.Number(f.PressureCoefficient, 4)};
}

// Only a drag of exactly zero gives no ratio, and the caller then leaves its dash. Lift 0.1 over
// drag 0.02 gives 5, and a negative lift gives a negative ratio.
std::optional<long double> Ratio(long double lift, long double drag)
{
    if (drag == 0.0L)
        return std::nullopt;
    return lift / drag;
}

std::string Heading(const AirfoilProblem& p, std::string_view sep)
{
    std::string s = "M₁ = ";
    // The Mach number is formed only for a positive sound speed; zero or less shows the dash, so
    // the heading can be written even for input that has no solution.
    s += p.Stream.SoundSpeed > 0 ? ShownNumber(MachOf(p.Stream), 4, sep) : kDash;
    s += ", γ = " + ShownNumber(p.Stream.Gamma, 4, sep);
    s += ", ε = χ = " + ShownSign(FloatToStr(static_cast<double>(p.HalfAngleDegrees), sep)) + "°";
    // The heading ends with a full stop and a blank because the caller appends the next sentence
    // directly.
    s += ", α = " + ShownSign(FloatToStr(static_cast<double>(p.IncidenceDegrees), sep)) + "°. ";
    return s;
}

// Where a vacuum lies, said plainly: the faces, and why.
std::string VacuumText(const DiamondAirfoil& d, long double gamma, std::string_view sep)
{
    const std::pair<const FaceFlow*, const char*> faces[] = {{&d.UpperFront, "верхней передней"},
                                                             {&d.UpperRear, "верхней задней"},
                                                             {&d.LowerFront, "нижней передней"},
                                                             {&d.LowerRear, "нижней задней"}};
    std::string where;
    int count = 0;
    for (const auto& [face, name] : faces) {
        if (!face->Vacuum)
            continue;
        where += (count ? ", " : "") + std::string(name);
        ++count;
    }
    // An empty result means no face is in vacuum; BuildAirfoilTable tests for it to choose the
    // ordinary sentence.
    if (!count)
        return {};
    // The count decides the grammar. One face reads "Вакуум на верхней задней грани"; two read
    // "Вакуум на гранях: верхней задней, нижней задней". The limit angle that follows depends on
    // gamma alone, so one number serves every face listed.
    return std::string(count == 1 ? "Вакуум на " : "Вакуум на гранях: ") + where + (count == 1 ? " грани" : "") +
           ": волна разрежения должна повернуть поток дальше, чем позволяет νmax = " +
           ShownSign(FixedText(DegreesByStep(MaxPrandtlMeyerAngle(gamma)), 2, sep)) +
           "°; поток отходит от грани, давление на ней 0, число Маха бесконечно.";
}

}  // namespace

AirfoilProblem AirfoilProblemOf(const ApplyOutcome& o, long double incidenceDegrees)
{
    // The stream is filled by position: sound speed, speed, gamma. The wedge angle of the outcome
    // becomes the half-angle.
    return {{o.SoundSpeed, static_cast<long double>(o.FreeStreamSpeed), o.Gamma},
            static_cast<long double>(o.WedgeDegrees),
            incidenceDegrees};
}

namespace {

using FaceCells = std::array<std::array<std::string, kFaceColumns>, kFaceRows>;
using CoefficientCells = std::array<std::array<std::string, kCoefficientColumns>, kCoefficientRows>;

// Dashes go in first, and later steps overwrite only what has a value. No branch therefore has to
// clear a cell, and whatever is skipped stays a dash.
void FillCells(FaceCells& faces, CoefficientCells& coefficients, const AirfoilProblem& p, const AirfoilAnswer& answer,
               const CellStyle& style)
{
    for (auto& row : faces)
        row.fill(kDash);
    for (auto& row : coefficients)
        row.fill(kDash);
    if (!answer.Airfoil) {
        // Linear theory knows no shock, so it answers all the same.
        if (const auto lin = LinearTheoryOf(p)) {
            const std::optional<long double> linear[kCoefficientRows] = {lin->Lift, lin->Drag, lin->MomentLeadingEdge,
                                                                         Ratio(lin->Lift, lin->Drag)};
            for (int r = 0; r < kCoefficientRows; ++r)
                if (linear[r])
                    coefficients[r][kLinear] = style.Number(*linear[r], 5);
        }
        // The face cells and the other two coefficient columns keep their dashes: there is no
        // shock-expansion value to show or to compare with.
        return;
    }
    const DiamondAirfoil& d = *answer.Airfoil;
    faces = {FaceRow(d.UpperFront, style), FaceRow(d.UpperRear, style), FaceRow(d.LowerFront, style),
             FaceRow(d.LowerRear, style)};
    const AirfoilCoefficients& se = d.ShockExpansion;
    const AirfoilCoefficients& lin = d.Linear;
    // Optionals, because the lift-to-drag row can lack a value in either theory while lift, drag
    // and moment are present whenever the airfoil is.
    const std::optional<long double> values[kCoefficientRows][2] = {
        {se.Lift, lin.Lift},
        {se.Drag, lin.Drag},
        {se.MomentLeadingEdge, lin.MomentLeadingEdge},
        {Ratio(se.Lift, se.Drag), Ratio(lin.Lift, lin.Drag)}};
    for (int r = 0; r < kCoefficientRows; ++r) {
        auto& row = coefficients[r];
        for (int c : {kShockExpansion, kLinear})
            if (values[r][c])
                row[c] = style.Number(*values[r][c], 5);
        // Linear theory comes first and shock-expansion second; swapping them would change what
        // the percentage is measured against. Without a result the dash stays.
        if (const auto diff = PercentDifference(values[r][kLinear], values[r][kShockExpansion]))
            row[kDifference] = style.Number(*diff, 3);
    }
}

}  // namespace

AirfoilTable BuildAirfoilTable(const AirfoilProblem& p, const AirfoilAnswer& answer, std::string_view sep)
{
    AirfoilTable t;
    t.FaceNames = {"ВП, верх перед", "ВЗ, верх зад", "НП, низ перед", "НЗ, низ зад"};
    t.FaceColumnNames = {"Волна", "Поворот, °", "β или μ₁ … μ₂, °", "M", "p/p₁", "Cp"};
    t.CoefficientNames = {"c_y, подъёмная сила", "c_x, сопротивление", "m_z, момент тангажа у носка", "K = c_y / c_x"};
    t.CoefficientColumnNames = {"Скачки и волны", "Линейная теория", "Разница, %"};
    FillCells(t.FaceCells, t.CoefficientCells, p, answer, {sep, true});
    // The second pass differs only in the style flag, so window and file cells come from identical
    // values and differ just in how numbers are written.
    FillCells(t.FaceFileCells, t.CoefficientFileCells, p, answer, {sep, false});
    t.Summary = Heading(p, sep);
    if (!answer.Airfoil) {
        // An answer without an airfoil must carry a reason, since it is dereferenced here
        // unchecked.
        t.Summary += NoAirfoilText(*answer.Reason, p, sep) + ".";
        return t;
    }
    const std::string vacuum = VacuumText(*answer.Airfoil, p.Stream.Gamma, sep);
    t.Summary += vacuum.empty() ? "Передние скачки присоединены, за ними поток сверхзвуковой." : vacuum;
    return t;
}

std::string AirfoilTableCsv(const AirfoilTable& table, std::string_view sep)
{
    // The window's dash says "nothing here"; a spreadsheet wants an empty cell.
    const auto cells = [](const auto& row) {
        // Works on a copy, so the table passed in keeps its dashes. The comparison is with the
        // whole cell: a dash inside a longer text stays.
        std::vector<std::string> out(row.begin(), row.end());
        for (std::string& cell : out)
            if (cell == kDash)
                cell.clear();
        return out;
    };
    // The field separator is chosen from the decimal separator, so the same one must be passed
    // here as was used to build the cells.
    const char fieldSeparator = CsvFieldSeparator(sep);
    std::string csv = CsvLine({table.Summary}, fieldSeparator);
    std::vector<std::string> header{"Грань"};
    header.insert(header.end(), table.FaceColumnNames.begin(), table.FaceColumnNames.end());
    csv += CsvLine(header, fieldSeparator);
    for (int r = 0; r < kFaceRows; ++r) {
        std::vector<std::string> record = cells(table.FaceFileCells[r]);
        // The name goes in front so that the record lines up with its header: one name and six
        // cells under seven headings. The coefficient records below have one name and three cells.
        record.insert(record.begin(), table.FaceNames[r]);
        csv += CsvLine(record, fieldSeparator);
    }
    header = {"Коэффициент"};
    header.insert(header.end(), table.CoefficientColumnNames.begin(), table.CoefficientColumnNames.end());
    csv += CsvLine(header, fieldSeparator);
    for (int r = 0; r < kCoefficientRows; ++r) {
        std::vector<std::string> record = cells(table.CoefficientFileCells[r]);
        record.insert(record.begin(), table.CoefficientNames[r]);
        csv += CsvLine(record, fieldSeparator);
    }
    return csv;
}

std::string IncidencePointerText(const AirfoilProblem& problem, double incidenceDegrees, std::string_view sep)
{
    AirfoilProblem p = problem;
    // The incidence is rounded before solving, not only for display: a pointer at 3.14159 is both
    // shown and solved as 3.14, so the coefficients belong to the angle printed beside them.
    p.IncidenceDegrees = RoundTo(incidenceDegrees, -2);
    std::string text = "α = " + ShownSign(FloatToStr(static_cast<double>(p.IncidenceDegrees), sep)) + "°: ";
    const AirfoilAnswer a = SolveDiamondAirfoil(p);
    auto number = [&](long double x) { return ShownNumber(x, 4, sep); };
    if (!a.Airfoil) {
        text += "решения нет (" +
                (a.Reason == NoAirfoilReason::ShockDetached ? std::string("скачок отсоединён") : "теория неприменима") +
                ")";
        // Linear values are added only when linear theory has an answer too; otherwise the line
        // ends after the reason.
        if (const auto lin = LinearTheoryOf(p))
            text += "; линейно c_y = " + number(lin->Lift) + ", c_x = " + number(lin->Drag);
        return text;
    }
    const DiamondAirfoil& d = *a.Airfoil;
    return text + "c_y = " + number(d.ShockExpansion.Lift) + " (линейно " + number(d.Linear.Lift) +
           "), c_x = " + number(d.ShockExpansion.Drag) + " (линейно " + number(d.Linear.Drag) + ")";
}

}  // namespace lambrika
