// The texts of the main window's result column, made from Apply's rounded
// results with the decimal separator of the place that shows them. A text
// is there when its value is: a run stopped by an error leaves the later
// ones out, and the ratios are there only for an attached shock.
#pragma once

#include "core/apply_result.h"

#include <optional>
#include <string>
#include <string_view>

namespace lambrika {

struct ResultCaptions {
    std::optional<std::string> Mach;              // M = V1 / a, three decimals
    std::optional<std::string> MaxWedgeAngle;     // the limit of chi max as M grows, one decimal
    std::optional<std::string> TemperatureRatio;  // T2/T1
    std::optional<std::string> SpeedRatio;        // V2/V1
    std::optional<std::string> PressureRatio;     // p2/p1
    std::optional<std::string> DensityRatio;      // rho1/rho2, as the column shows it
    std::optional<std::string> SoundSpeed;        // a, whole m/s
    std::optional<std::string> Gamma;             // one decimal
};

ResultCaptions CaptionsOf(const RoundedResults& rounded, std::string_view decimalSeparator);

}  // namespace lambrika
