// The answers table of a set of variants: one row per variant, the
// construction's answers beside the exact weak shock's, every number at
// full precision so a spreadsheet can compare a student's answer itself.
#pragma once

#include "core/variant_answer.h"

#include <string>
#include <string_view>
#include <vector>

namespace lambrika {

// The header and one row per answer: variant, angle, speed, sound_speed,
// gamma, mach, graphical_beta, graphical_p2_p1, graphical_rho2_rho1,
// graphical_t2_t1, graphical_v2_v1, exact_beta, exact_p2_p1,
// exact_rho2_rho1, exact_t2_t1, exact_v2_v1, exact_m2. Angles in degrees;
// numbers the shortest text that reads back as the same double, with the
// given decimal separator; fields separated as the angle sweep separates
// them (';' when the decimal separator is a comma).
std::string VariantAnswersCsv(const std::vector<VariantAnswer>& answers, std::string_view decimalSeparator);

}  // namespace lambrika
