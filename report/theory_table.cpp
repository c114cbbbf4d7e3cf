/*
 * Sets the values of the graphical construction beside the exact shock solution in a fixed grid,
 * and writes that grid as display text and as CSV. BuildTheoryTable starts from dashes, fills the
 * graphical column, then the two exact ones, and finally the difference, which reads the numbers
 * stored by the earlier steps. Each number is kept both as an optional value and as cell text; the
 * CSV is formatted anew from the values, so the dashes and words of the cells do not reach it.
 */
#include "report/theory_table.h"

#include "core/constants.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "report/csv_text.h"
#include "report/reason_texts.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

namespace lambrika {

namespace {

// These index Values and Cells directly, so their order must match TheoryRowNames; a new row has
// to be inserted at the same place in both.
enum Row {
    kMach,
    kBeta,
    kPressure,
    kDensity,
    kInverseDensity,
    kTemperature,
    kSpeed,
    kDownstreamMach,
    kTotalPressure,
    kMaxAngle,
    kLimitAngle
};
// Must follow the order of TheoryColumnNames. For a detached shock kWeak holds the jump at the
// largest deflection and kStrong the normal shock.
enum Column { kGraphical, kWeak, kStrong, kDifference };

constexpr const char* kDash = "—";
// A typographic minus for the cells on display; the CSV passes an ASCII hyphen instead, which
// spreadsheets can read as part of a number.
constexpr const char* kMinus = "−";

// An error of the graphical run only adds an opening sentence, because the exact answer does not
// depend on that run finishing.
std::string Summary(const ApplyOutcome& o, const ExactAnswer& exact, std::string_view sep)
{
    std::string s;
    if (o.Error)
        s = "«Применить» остановлено ошибкой: " + ErrorBoxText(*o.Error) + " Графических значений нет. ";
    if (!exact.Shock) {
        // Reason is read unchecked: an answer without a shock must carry one. NoShockText leaves
        // out the full stop, so it is added here.
        return s + NoShockText(*exact.Reason, WedgeProblemOf(o), sep) + ".";
    }
    const ExactShock& e = *exact.Shock;
    const std::string chi = "χ = " + IntToStr(o.WedgeDegrees) + "°";
    const std::string max = "χmax = " + FixedText(Degrees(e.Max.Deflection), 2, sep) + "°";
    const std::string mach = "M = " + SignificantText(e.Mach, 4, sep);
    if (e.Detached) {
        s += "Скачок отсоединён: " + chi + " больше " + max + " при " + mach + ".";
        if (e.LeastAttachedMach)
            s += " Присоединённый скачок на таком клине — начиная с M = " +
                 SignificantText(*e.LeastAttachedMach, 4, sep) + ".";
        else
            s += " Присоединённого скачка на таком клине нет ни при каком M: χ не меньше предела " +
                 FixedText(Degrees(LimitMaxDeflection(o.Gamma)), 2, sep) + "°.";
        if (o.Unrounded.BowAngleDegrees && !o.Error)
            s += " Главное окно строит головной скачок; у носа клина он прямой.";
        return s;
    }
    // Must come before the general attached text: at zero turn the weak shock has no strength and
    // its angle is arcsin(1/M), which is 30° at M = 2.
    if (o.WedgeDegrees == 0)
        return s +
               "χ = 0°: слабый скачок вырождается в волну Маха (β = μ = " + FixedText(Degrees(e.MachAngle), 2, sep) +
               "°), сильный — в прямой скачок (β = 90°).";
    s += "Скачок присоединён: " + chi + " не больше " + max + " при " + mach + ".";
    // An attached answer must have Weak set. Between the sonic angle and χmax even the weak shock
    // leaves a subsonic stream.
    if (e.Weak->DownstreamMach < 1.0L)
        s += " За слабым скачком поток дозвуковой: χ больше звукового угла " +
             FixedText(Degrees(e.Sonic.Deflection), 2, sep) + "°.";
    return s;
}

}  // namespace

// Writes exactly the given number of decimals, keeping trailing zeros, with the caller's separator
// and minus sign.
std::string DecimalsText(long double x, int decimals, std::string_view sep, std::string_view minus)
{
    if (!std::isfinite(x))
        return FloatToStr(static_cast<double>(x), sep);
    char buffer[128];
    // The absolute value is formatted so that the sign can be added later in the caller's form. A
    // value too long for the buffer reports an error and falls back to FloatToStr.
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::fixed, decimals);
    if (error != std::errc())
        return FloatToStr(static_cast<double>(x), sep);
    const std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
    std::string text;
    // A number that rounds to zero gets no sign: −0.0004 at three decimals gives "0.000".
    if (std::signbit(x) && digits.find_first_not_of("0.") != std::string_view::npos)
        text = minus;
    // std::to_chars writes a point whatever the locale, so only that character needs replacing.
    for (char c : digits)
        if (c == '.')
            text += sep;
        else
            text += c;
    return text;
}

std::string SignificantText(long double x, int digits, std::string_view sep)
{
    // The lower bound also catches zero, whose logarithm is minus infinity and could not be
    // converted to int.
    if (!std::isfinite(x) || std::fabs(x) < 1e-290L || std::fabs(x) > 1e290L)
        return FloatToStr(static_cast<double>(x), sep);
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    // For four digits, 2.34567 has magnitude 0 and place −3, giving 2.346; 0.012367 has magnitude
    // −2 and place −5, giving 0.01237. The cap at 0 keeps whole digits intact, so 12345 is not
    // rounded to tens.
    const int place = std::min(0, magnitude - digits + 1);
    return FloatToStr(RoundTo(x, place), sep);
}

std::string FixedText(long double degrees, int decimals, std::string_view sep)
{
    return FloatToStr(RoundTo(degrees, -decimals), sep);
}

std::array<std::string, kTheoryRows> TheoryRowNames()
{
    return {"M₁",
            "β, °",
            "p₂/p₁",
            "ρ₂/ρ₁",
            "ρ₁/ρ₂",
            "T₂/T₁",
            "υ₂/υ₁",
            "M₂",
            "p₀₂/p₀₁",
            "χmax при M₁, °",
            "χmax при M → ∞, °"};
}

std::array<std::string, kTheoryColumns> TheoryColumnNames(bool bow)
{
    if (bow)
        return {"Графически (головной скачок)", "Точно, при χmax", "Точно, прямой скачок", "Разница, %"};
    return {"Графически", "Точно, слабый скачок", "Точно, сильный скачок", "Разница, %"};
}

TheoryTable BuildTheoryTable(const ApplyOutcome& o, const ExactAnswer& exact, std::string_view sep)
{
    TheoryTable t;
    t.RowNames = TheoryRowNames();
    // The exact answer alone decides whether this is a bow shock, whatever the graphical run
    // found.
    const bool bow = exact.Shock && exact.Shock->Detached;
    t.ColumnNames = TheoryColumnNames(bow);
    t.Summary = Summary(o, exact, sep);
    for (auto& row : t.Cells)
        row.fill(kDash);
    // Stores the number and its text together so they cannot disagree; an empty value leaves the
    // dash in place.
    auto put = [&](int row, int column, const std::optional<long double>& value) {
        t.Values[row][column] = value;
        if (value)
            t.Cells[row][column] = DecimalsText(*value, kQuantityDecimals, sep, kMinus);
    };

    // The graphical column: what the main window constructs, unrounded.
    if (!o.Error) {
        const GraphicalValues& g = o.Unrounded;
        put(kMach, kGraphical, g.Mach);
        // The angle of an attached shock takes precedence; the bow angle fills the row only
        // without it.
        put(kBeta, kGraphical, g.ShockAngleDegrees ? g.ShockAngleDegrees : g.BowAngleDegrees);
        put(kPressure, kGraphical, g.PressureRatio);
        // The construction gives ρ₁/ρ₂, so ρ₂/ρ₁ is its reciprocal: 0.25 becomes 4. A zero leaves
        // the dash.
        if (g.InverseDensityRatio && *g.InverseDensityRatio != 0.0L)
            put(kDensity, kGraphical, 1.0L / *g.InverseDensityRatio);
        put(kInverseDensity, kGraphical, g.InverseDensityRatio);
        put(kTemperature, kGraphical, g.TemperatureRatio);
        put(kSpeed, kGraphical, g.SpeedRatio);
        put(kLimitAngle, kGraphical, g.LimitWedgeDegrees);
        // Only the text is set, so these fields are empty in the CSV.
        for (Row r : {kDownstreamMach, kTotalPressure, kMaxAngle})
            t.Cells[r][kGraphical] = "не строится";
    }

    if (!exact.Shock)
        return t;
    const ExactShock& e = *exact.Shock;
    // A bow shock turns the stream by every angle up to the largest one:
    // normal at its nose, at the largest deflection further out.
    const std::optional<ShockJump> first = bow ? JumpAcross(e.Mach, e.Max.ShockAngle, o.Gamma) : e.Weak;
    // A shock angle of 90° is the normal shock at the bow's nose.
    const std::optional<ShockJump> second = bow ? JumpAcross(e.Mach, kHalfPi, o.Gamma) : e.Strong;
    for (Column c : {kWeak, kStrong}) {
        // These three rows depend on the stream and not on the branch, so they are filled before
        // the check for a missing jump.
        put(kMach, c, e.Mach);
        put(kMaxAngle, c, Degrees(e.Max.Deflection));
        put(kLimitAngle, c, Degrees(LimitMaxDeflection(o.Gamma)));
        const std::optional<ShockJump>& j = c == kWeak ? first : second;
        if (!j)
            continue;
        put(kBeta, c, Degrees(j->ShockAngle));
        put(kPressure, c, j->PressureRatio);
        put(kDensity, c, j->DensityRatio);
        if (j->DensityRatio != 0.0L)
            put(kInverseDensity, c, 1.0L / j->DensityRatio);
        put(kTemperature, c, j->TemperatureRatio);
        put(kSpeed, c, j->SpeedRatio);
        put(kDownstreamMach, c, j->DownstreamMach);
        put(kTotalPressure, c, j->TotalPressureRatio);
    }

    // The difference, where the graphical and the first exact value are the
    // same quantity: the bow's branches are not the shock at the largest
    // deflection.
    for (Row r : {kMach, kBeta, kPressure, kDensity, kInverseDensity, kTemperature, kSpeed, kLimitAngle}) {
        // M and the limit angle do not depend on the shock's shape, so they are compared even for
        // a bow shock.
        if (bow && r != kMach && r != kLimitAngle)
            continue;
        // Needs both columns filled by now; with no result the cell keeps its dash.
        const std::optional<long double> d = PercentDifference(t.Values[r][kGraphical], t.Values[r][kWeak]);
        t.Values[r][kDifference] = d;
        if (d)
            t.Cells[r][kDifference] = DecimalsText(*d, kDifferenceDecimals, sep, kMinus);
    }
    return t;
}

std::string TheoryTableCsv(const TheoryTable& table, std::string_view sep)
{
    // Depends on the decimal separator, since a decimal comma would clash with commas between
    // fields.
    const char fieldSeparator = CsvFieldSeparator(sep);
    std::vector<std::string> header{""};
    header.insert(header.end(), table.ColumnNames.begin(), table.ColumnNames.end());
    std::string csv = CsvLine(header, fieldSeparator);
    for (int r = 0; r < kTheoryRows; ++r) {
        std::vector<std::string> record{table.RowNames[r]};
        for (int c = 0; c < kTheoryColumns; ++c) {
            const std::optional<long double>& v = table.Values[r][c];
            // The difference column has its own precision, the same as in the cells on display.
            const int decimals = c == kDifference ? kDifferenceDecimals : kQuantityDecimals;
            record.push_back(v ? DecimalsText(*v, decimals, sep, "-") : std::string());
        }
        csv += CsvLine(record, fieldSeparator);
    }
    return csv;
}

}  // namespace lambrika
