// Checking a student's answers to a variant against the key: each answer
// is right when it lies within the teacher's tolerance of the exact
// weak-shock value, or, when the teacher allows it, of the value the
// program's construction gives.
#pragma once

#include "core/variant_answer.h"

#include <array>
#include <optional>

namespace lambrika {

// The quantities a student answers, in the order the worksheet asks them.
enum class AnsweredQuantity { ShockAngle, Mach, Pressure, Density, Temperature, Speed };
inline constexpr std::size_t kAnsweredQuantities = 6;

struct StudentAnswers {
    std::array<std::optional<long double>, kAnsweredQuantities> Values;  // beta in degrees, the rest plain
    std::optional<bool> Attached;
};

struct CheckTolerances {
    long double ShockAngleDegrees = 1;  // |beta - right| at most this
    long double RelativePercent = 3;    // the others, percent of the right value
    bool AcceptGraphical = false;       // the construction's value counts as right too
};

struct CheckedValue {
    bool Given = false;
    bool Right = false;
    long double Exact = 0;      // the exact weak-shock value
    long double Graphical = 0;  // the construction's value
};

struct CheckedAnswers {
    std::array<CheckedValue, kAnsweredQuantities> Values;
    bool AttachedGiven = false;
    bool AttachedRight = false;  // every variant of a set is attached
};

// The right values of one quantity: exact and the construction's.
CheckedValue RightValues(const VariantAnswer& answer, AnsweredQuantity quantity);

CheckedAnswers CheckAnswers(const VariantAnswer& answer, const StudentAnswers& given,
                            const CheckTolerances& tolerances);

}  // namespace lambrika
