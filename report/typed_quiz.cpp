/*
 * Turns each solved variant into one quiz question. The given line and the kind's tasks open it,
 * then one pass over the kind's asked quantities adds a graded field and a line of the key from
 * the same value, so the two stay in step. Values are matched to quantities by position, so each
 * answer must hold them in the kind's order.
 */
#include "report/typed_quiz.h"

#include "core/problem_kinds.h"

#include <cmath>

namespace lambrika {

namespace {

AskedItem Item(const AskedQuantity& q, long double right, long double angleTolerance, long double relativePercent)
{
    AskedItem item;
    if (q.Is == AskedQuantity::Kind::Choice) {
        item.Is = AskedItem::Kind::Choice;
        // The value is the zero-based index of the right option: 1 picks the second.
        item.Choice = {q.Caption, q.Options, static_cast<std::size_t>(right)};
        return item;
    }
    // At 2 percent, 2.5 gets 0.05; fabs keeps a negative value's sign out of the tolerance.
    const long double tolerance =
        q.Is == AskedQuantity::Kind::Angle ? angleTolerance : std::fabs(right) * relativePercent / 100.0L;
    item.Number = {std::string(q.Caption) + (q.Is == AskedQuantity::Kind::Angle ? ", °" : ""), {{right, tolerance}}};
    return item;
}

}  // namespace

QuizSet TypedQuiz(const std::string& header, const std::string& setCode, const TypedSetDefinition& d,
                  const std::vector<TypedAnswer>& answers, long double angleTolerance, long double relativePercent)
{
    const ProblemKind& kind = KindOf(d.Type);
    QuizSet set;
    set.Category = header + " (" + setCode + ")";
    for (const TypedAnswer& a : answers) {
        QuizQuestion q;
        q.Name = "Вариант " + std::to_string(a.Problem.Number);
        q.Given.push_back(GivenLine(d, a.Problem));
        for (const char* task : kind.Tasks)
            q.Given.emplace_back(task);
        for (std::size_t k = 0; k < kind.Asked.size(); ++k) {
            q.Asked.push_back(Item(kind.Asked[k], a.Values[k], angleTolerance, relativePercent));
            q.Answer.push_back(std::string(kind.Asked[k].Caption) + ": " + AskedValueText(kind.Asked[k], a.Values[k]));
        }
        set.Questions.push_back(std::move(q));
    }
    return set;
}

}  // namespace lambrika
