// The answers table of a set of another problem kind: one row per variant,
// the given values and every asked one at full precision, a choice by its
// keyword.
#pragma once

#include "core/typed_set.h"

#include <string>
#include <string_view>
#include <vector>

namespace lambrika {

// The header (variant, the kind's given columns, gamma, its asked columns)
// and one row per answer; numbers the shortest text that reads back as the
// same double, with the decimal separator given, fields separated as the
// wedge's table separates them. Angles in degrees.
std::string TypedAnswersCsv(const TypedSetDefinition& definition, const std::vector<TypedAnswer>& answers,
                            std::string_view decimalSeparator);

}  // namespace lambrika
