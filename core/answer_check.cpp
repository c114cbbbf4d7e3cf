/*
 * Marks a student's answers to one variant. CheckAnswers walks the quantities in order, takes the
 * exact and the construction's value of each from RightValues, and compares the answer with them
 * under the tolerances. The right values are filled in even where no answer was given.
 */
#include "core/answer_check.h"

#include "core/constants.h"

#include <cmath>

namespace lambrika {

// Fills only Exact and Graphical; Given and Right stay false for CheckAnswers to set. The exact
// angle is converted to degrees to match the construction's and the student's.
CheckedValue RightValues(const VariantAnswer& a, AnsweredQuantity quantity)
{
    const GraphicalAnswer& g = a.Graphical;
    const ShockJump& e = a.ExactWeak;
    CheckedValue v;
    switch (quantity) {
        case AnsweredQuantity::ShockAngle:
            v.Exact = Degrees(e.ShockAngle);
            v.Graphical = g.ShockAngleDegrees;
            break;
        case AnsweredQuantity::Mach:
            v.Exact = a.Mach;  // M1 = V1 / a either way
            v.Graphical = a.Mach;
            break;
        case AnsweredQuantity::Pressure:
            v.Exact = e.PressureRatio;
            v.Graphical = g.PressureRatio;
            break;
        case AnsweredQuantity::Density:
            v.Exact = e.DensityRatio;
            v.Graphical = g.DensityRatio;
            break;
        case AnsweredQuantity::Temperature:
            v.Exact = e.TemperatureRatio;
            v.Graphical = g.TemperatureRatio;
            break;
        case AnsweredQuantity::Speed:
            v.Exact = e.SpeedRatio;
            v.Graphical = g.SpeedRatio;
            break;
    }
    return v;
}

CheckedAnswers CheckAnswers(const VariantAnswer& a, const StudentAnswers& given, const CheckTolerances& t)
{
    CheckedAnswers checked;
    for (std::size_t k = 0; k < kAnsweredQuantities; ++k) {
        // The index doubles as the enum's value, so kAnsweredQuantities and the order of Values
        // must follow AnsweredQuantity.
        const auto quantity = static_cast<AnsweredQuantity>(k);
        CheckedValue v = RightValues(a, quantity);
        const std::optional<long double>& answer = given.Values[k];
        v.Given = answer.has_value();
        if (v.Given) {
            const auto near = [&](long double right) {
                // The angle's margin is absolute, the others scale with the right value: at 3
                // percent a right value of 2 allows 0.06, so 2.05 passes and 2.07 does not.
                const long double allowed = quantity == AnsweredQuantity::ShockAngle
                                                ? t.ShockAngleDegrees
                                                : std::fabs(right) * t.RelativePercent / 100.0L;
                return std::fabs(*answer - right) <= allowed;
            };
            v.Right = near(v.Exact) || (t.AcceptGraphical && near(v.Graphical));
        }
        checked.Values[k] = v;
    }
    checked.AttachedGiven = given.Attached.has_value();
    // Yes is the right answer, so the student's own value is the mark, and no answer counts as not
    // right.
    checked.AttachedRight = given.Attached.value_or(false);
    return checked;
}

}  // namespace lambrika
