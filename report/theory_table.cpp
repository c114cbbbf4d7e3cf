#include "report/theory_table.h"

#include "core/constants.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "report/csv_text.h"

#include <cmath>

namespace lambrika {

namespace {

enum Row { kMach, kBeta, kPressure, kDensity, kTemperature, kSpeed, kDownstreamMach, kTotalPressure, kMaxAngle };
enum Column { kGraphical, kWeak, kStrong, kDifference };

constexpr const char* kDash = "—";

long double Degrees(long double radians) { return radians * 180.0L / kPi; }

std::string Percent(const std::optional<long double>& d, std::string_view sep)
{
    return d ? SignificantText(*d, 3, sep) : kDash;
}

std::string Summary(const ApplyOutcome& o, const ExactAnswer& exact, std::string_view sep)
{
    std::string s;
    if (o.Error)
        s = "«Применить» остановлено ошибкой: " + ErrorBoxText(*o.Error) + " Графических значений нет. ";
    if (!exact.Shock) {
        return s + NoShockText(*exact.Reason, o.SoundSpeed, o.FreeStreamSpeed, o.Gamma, o.WedgeDegrees, sep) + ".";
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
        return s;
    }
    if (o.WedgeDegrees == 0)
        return s +
               "χ = 0°: слабый скачок вырождается в волну Маха (β = μ = " + FixedText(Degrees(e.MachAngle), 2, sep) +
               "°), сильный — в прямой скачок (β = 90°).";
    s += "Скачок присоединён: " + chi + " не больше " + max + " при " + mach + ".";
    if (e.Weak->DownstreamMach < 1.0L)
        s += " За слабым скачком поток дозвуковой: χ больше звукового угла " +
             FixedText(Degrees(e.Sonic.Deflection), 2, sep) + "°.";
    return s;
}

}  // namespace

std::string SignificantText(long double x, int digits, std::string_view sep)
{
    if (!std::isfinite(x) || std::fabs(x) < 1e-290L || std::fabs(x) > 1e290L)
        return FloatToStr(static_cast<double>(x), sep);
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    const int place = std::min(0, magnitude - digits + 1);
    return FloatToStr(RoundTo(x, place), sep);
}

std::string FixedText(long double degrees, int decimals, std::string_view sep)
{
    return FloatToStr(RoundTo(degrees, -decimals), sep);
}

TheoryTable BuildTheoryTable(const ApplyOutcome& o, const ExactAnswer& exact, std::string_view sep)
{
    TheoryTable t;
    t.RowNames = {"M₁", "β, °", "p₂/p₁", "ρ₂/ρ₁", "T₂/T₁", "V₂/V₁", "M₂", "p₀₂/p₀₁", "χmax, °"};
    t.ColumnNames = {"Графически", "Точно, слабый скачок", "Точно, сильный скачок", "Разница, %"};
    t.Summary = Summary(o, exact, sep);

    // The graphical column: the labels' values, or why there are none.
    const GraphicalValues& g = o.Graphical;
    const std::string none = o.Error               ? "нет: ошибка"
                             : o.Detached          ? "нет: скачок отсоединён"
                             : o.WedgeDegrees == 0 ? "нет: χ = 0, скачка нет"
                                                   : "нет";
    auto shown = [&](const std::optional<long double>& v) {
        return v && !o.Error ? FloatToStr(static_cast<double>(*v), sep) : none;
    };
    std::optional<long double> density;  // rho2/rho1 from the label's rho1/rho2
    if (g.InverseDensityRatio && *g.InverseDensityRatio != 0.0L && !o.Error)
        density = 1.0L / *g.InverseDensityRatio;
    auto& cells = t.Cells;
    cells[kMach][kGraphical] = shown(g.Mach);
    cells[kBeta][kGraphical] = g.ShockAngleDegrees && !o.Error ? FixedText(*g.ShockAngleDegrees, 3, sep) : none;
    cells[kPressure][kGraphical] = shown(g.PressureRatio);
    cells[kDensity][kGraphical] =
        density ? FixedText(*density, 3, sep) + " (ρ₁/ρ₂ = " + shown(g.InverseDensityRatio) + ")" : none;
    cells[kTemperature][kGraphical] = shown(g.TemperatureRatio);
    cells[kSpeed][kGraphical] = shown(g.SpeedRatio);
    cells[kDownstreamMach][kGraphical] = o.Error ? none : "не строится";
    cells[kTotalPressure][kGraphical] = o.Error ? none : "не строится";
    cells[kMaxAngle][kGraphical] =
        g.LimitWedgeDegrees && !o.Error ? shown(g.LimitWedgeDegrees) + " (предел при M → ∞)" : none;

    // The exact columns and the difference.
    for (auto& row : t.Cells)
        row[kWeak] = row[kStrong] = row[kDifference] = kDash;
    if (!exact.Shock)
        return t;
    const ExactShock& e = *exact.Shock;
    for (Column c : {kWeak, kStrong}) {
        t.Cells[kMach][c] = SignificantText(e.Mach, 5, sep);
        t.Cells[kMaxAngle][c] = FixedText(Degrees(e.Max.Deflection), 3, sep);
        const std::optional<ShockJump>& j = c == kWeak ? e.Weak : e.Strong;
        for (Row r : {kBeta, kPressure, kDensity, kTemperature, kSpeed, kDownstreamMach, kTotalPressure})
            t.Cells[r][c] = "нет: скачок отсоединён";
        if (!j)
            continue;
        t.Cells[kBeta][c] = FixedText(Degrees(j->ShockAngle), 3, sep);
        t.Cells[kPressure][c] = SignificantText(j->PressureRatio, 5, sep);
        t.Cells[kDensity][c] = SignificantText(j->DensityRatio, 5, sep);
        t.Cells[kTemperature][c] = SignificantText(j->TemperatureRatio, 5, sep);
        t.Cells[kSpeed][c] = SignificantText(j->SpeedRatio, 5, sep);
        t.Cells[kDownstreamMach][c] = SignificantText(j->DownstreamMach, 5, sep);
        t.Cells[kTotalPressure][c] = SignificantText(j->TotalPressureRatio, 5, sep);
    }
    if (o.Error)
        return t;
    t.Cells[kMach][kDifference] = Percent(PercentDifference(g.Mach, e.Mach), sep);
    if (!e.Weak)
        return t;
    const ShockJump& w = *e.Weak;
    t.Cells[kBeta][kDifference] = Percent(PercentDifference(g.ShockAngleDegrees, Degrees(w.ShockAngle)), sep);
    t.Cells[kPressure][kDifference] = Percent(PercentDifference(g.PressureRatio, w.PressureRatio), sep);
    t.Cells[kDensity][kDifference] = Percent(PercentDifference(density, w.DensityRatio), sep);
    t.Cells[kTemperature][kDifference] = Percent(PercentDifference(g.TemperatureRatio, w.TemperatureRatio), sep);
    t.Cells[kSpeed][kDifference] = Percent(PercentDifference(g.SpeedRatio, w.SpeedRatio), sep);
    return t;
}

std::string TheoryTableCsv(const TheoryTable& table, std::string_view sep)
{
    const char fieldSeparator = CsvFieldSeparator(sep);
    std::vector<std::string> header{""};
    header.insert(header.end(), table.ColumnNames.begin(), table.ColumnNames.end());
    std::string csv = CsvLine(header, fieldSeparator);
    for (int r = 0; r < kTheoryRows; ++r) {
        std::vector<std::string> record{table.RowNames[r]};
        record.insert(record.end(), table.Cells[r].begin(), table.Cells[r].end());
        csv += CsvLine(record, fieldSeparator);
    }
    return csv;
}

}  // namespace lambrika
