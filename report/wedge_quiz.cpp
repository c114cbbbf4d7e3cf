/*
 * Builds one question per solved variant, driven by a single table of six quantities. The table is
 * walked twice, first for the graded fields and then for the lines of the key, so both list the
 * quantities in the same order. Both walks take their numbers from RightValues, which gives an
 * exact and a graphical value for a quantity.
 */
#include "report/wedge_quiz.h"

#include "core/answer_texts.h"

#include <cmath>
#include <string_view>

namespace lambrika {

namespace {

// The texts of the key are Russian, so their decimal separator is fixed here rather than passed
// in.
constexpr std::string_view kComma = ",";

// Angle decides two things: whether the tolerance is absolute or relative, and whether the key
// writes a degree sign.
struct QuantityWords {
    AnsweredQuantity Quantity;
    const char* Caption;  // as the worksheet's blanks name it
    bool Angle;
};

// The order here is the order of the fields in the question and of the lines in its key.
constexpr QuantityWords kQuantities[] = {
    {AnsweredQuantity::ShockAngle, "β, °", true},    {AnsweredQuantity::Mach, "M₁", false},
    {AnsweredQuantity::Pressure, "p₂/p₁", false},    {AnsweredQuantity::Density, "ρ₂/ρ₁", false},
    {AnsweredQuantity::Temperature, "T₂/T₁", false}, {AnsweredQuantity::Speed, "υ₂/υ₁", false},
};

AskedItem AskedValue(const VariantAnswer& answer, const QuantityWords& words, const CheckTolerances& tolerances)
{
    const CheckedValue right = RightValues(answer, words.Quantity);
    AskedItem item;
    item.Number.Caption = words.Caption;
    // Each accepted value gets a tolerance from its own size: at 2 percent, 2.5 allows 0.05 and
    // 2.4 allows 0.048.
    const auto accepted = [&](long double value) {
        return AcceptedNumber{
            value, words.Angle ? tolerances.ShockAngleDegrees : std::fabs(value) * tolerances.RelativePercent / 100.0L};
    };
    item.Number.Accepted.push_back(accepted(right.Exact));
    // A graphical value equal to the exact one would only repeat the same entry, so it is left
    // out.
    if (tolerances.AcceptGraphical && right.Graphical != right.Exact)
        item.Number.Accepted.push_back(accepted(right.Graphical));
    return item;
}

// The key shows the graphical value whether or not the tolerances accept it.
std::string AnswerLine(const VariantAnswer& answer, const QuantityWords& words)
{
    const CheckedValue right = RightValues(answer, words.Quantity);
    const auto text = [&](long double v) {
        return words.Angle ? AngleAnswerText(v, kComma) + "°" : RatioAnswerText(v, kComma);
    };
    std::string caption = words.Caption;
    // The table's caption carries the unit for a blank field; here the degree sign follows the
    // number, so the bare symbol is used.
    if (words.Angle)
        caption = "β";
    std::string line = caption + " = " + text(right.Exact) + " (точно, слабый скачок)";
    // For the Mach number the line ends after the exact value.
    if (words.Quantity != AnsweredQuantity::Mach)
        line += "; построение программы: " + text(right.Graphical);
    return line;
}

// Angle and speed come from the variant, the speed of sound and gamma from the set's definition,
// so the answers must have been computed for that same definition.
QuizQuestion Question(const SetDefinition& definition, const VariantAnswer& answer, const CheckTolerances& tolerances)
{
    QuizQuestion q;
    q.Name = "Вариант " + std::to_string(answer.Problem.Number);
    q.Given = {"Дано: χ = " + std::to_string(answer.Problem.AngleDegrees) + "°, υ₁ = " +
                   std::to_string(answer.Problem.Speed) + " м/с, a = " + std::to_string(definition.SoundSpeed) +
                   " м/с, γ = " + GammaTenthsText(definition.GammaTenths),
               "1. Постройте ударную поляру на плоскости годографа и найдите угол скачка β.",
               "2. Найдите M₁ и отношения p₂/p₁, ρ₂/ρ₁, T₂/T₁, υ₂/υ₁ на скачке.", "3. Присоединён ли скачок к клину?"};
    for (const QuantityWords& words : kQuantities)
        q.Asked.push_back(AskedValue(answer, words, tolerances));
    AskedItem attached;
    attached.Is = AskedItem::Kind::Choice;
    attached.Choice = {"Скачок присоединён:", {"да", "нет"}, 0};  // every variant of a set is attached
    q.Asked.push_back(attached);
    for (const QuantityWords& words : kQuantities)
        q.Answer.push_back(AnswerLine(answer, words));
    // Must agree with the option marked right in the choice above; both are fixed texts.
    q.Answer.push_back("Скачок присоединён: да");
    return q;
}

}  // namespace

QuizSet WedgeQuiz(const std::string& header, const std::string& setCode, const SetDefinition& definition,
                  const std::vector<VariantAnswer>& answers, const CheckTolerances& tolerances)
{
    QuizSet set;
    set.Category = header + " (" + setCode + ")";
    for (const VariantAnswer& answer : answers)
        set.Questions.push_back(Question(definition, answer, tolerances));
    return set;
}

}  // namespace lambrika
