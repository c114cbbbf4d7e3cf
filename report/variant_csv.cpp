/*
 * Writes a fixed header, then one line per answer in the order given; an empty list leaves the
 * header alone. Nothing ties a name to its value but its place.
 */
#include "report/variant_csv.h"

#include "core/constants.h"
#include "report/csv_text.h"

namespace lambrika {

std::string VariantAnswersCsv(const std::vector<VariantAnswer>& answers, std::string_view decimalSeparator)
{
    const char separator = CsvFieldSeparator(decimalSeparator);
    // These 17 names and the 17 values of the row below run in the same order; change both
    // together.
    std::string csv =
        CsvLine({"variant", "angle", "speed", "sound_speed", "gamma", "mach", "graphical_beta", "graphical_p2_p1",
                 "graphical_rho2_rho1", "graphical_t2_t1", "graphical_v2_v1", "exact_beta", "exact_p2_p1",
                 "exact_rho2_rho1", "exact_t2_t1", "exact_v2_v1", "exact_m2"},
                separator);
    auto number = [&](long double x) { return CsvNumber(static_cast<double>(x), decimalSeparator); };
    for (const VariantAnswer& a : answers) {
        const GraphicalAnswer& g = a.Graphical;
        const ShockJump& e = a.ExactWeak;
        // The exact shock angle goes through Degrees to share the unit of the graphical one;
        // whole-number inputs are written as integers, without the number formatter.
        csv += CsvLine(
            {std::to_string(a.Problem.Number), std::to_string(a.Problem.AngleDegrees), std::to_string(a.Problem.Speed),
             std::to_string(a.SoundSpeed), number(a.Gamma), number(a.Mach), number(g.ShockAngleDegrees),
             number(g.PressureRatio), number(g.DensityRatio), number(g.TemperatureRatio), number(g.SpeedRatio),
             number(Degrees(e.ShockAngle)), number(e.PressureRatio), number(e.DensityRatio), number(e.TemperatureRatio),
             number(e.SpeedRatio), number(e.DownstreamMach)},
            separator);
    }
    return csv;
}

}  // namespace lambrika
