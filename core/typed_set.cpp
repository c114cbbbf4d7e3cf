/*
 * Draws a reproducible set of distinct problem variants, solves them and checks typed answers
 * against the solutions. Given quantities travel as whole steps, so ranges can be counted and
 * indexed exactly; they become real values only on their way into the solver. The table entry from
 * KindOf drives everything: its Given and Asked lists fix the order of the values in the
 * definition, the variants and the answers. Drawing validates the definition first and keeps only
 * tuples the solver can answer, which the later solving pass relies on. Invalid definitions and
 * ranges too narrow for the requested count end in a VariantSetError.
 */
#include "core/typed_set.h"

#include "core/answer_texts.h"
#include "core/problem_kinds.h"

#include <cmath>
#include <stdexcept>
#include <unordered_set>

namespace lambrika {

namespace {

std::string Whole(std::int64_t n) { return std::to_string(n); }

// Whole numbers as Russian text writes them, with the minus sign U+2212.
std::string SignedWhole(std::int64_t n) { return n < 0 ? "−" + Whole(-n) : Whole(n); }

// With ten steps per unit the count is already in tenths and goes to the tenths formatter, the one
// also used for gamma; any other quantity is written as the bare step count.
std::string StepsText(const GivenQuantity& q, std::int32_t steps)
{
    return q.StepsPerUnit == 10 ? GammaTenthsText(steps) : SignedWhole(steps);
}

std::string RangeText(const GivenQuantity& q, const WholeRange& r)
{
    return StepsText(q, r.From) + "…" + StepsText(q, r.To) + q.Unit;
}

// The ranges and the gas, as the refusals name them.
std::string Conditions(const ProblemKind& kind, const TypedSetDefinition& d)
{
    std::string text;
    for (std::size_t k = 0; k < kind.Given.size(); ++k)
        text += std::string(kind.Given[k].Symbol) + " " + RangeText(kind.Given[k], d.Given[k]) + ", ";
    return text + "γ = " + GammaTenthsText(d.GammaTenths);
}

// The steps must stand in the order of kind.Given, since each is converted by the quantity at its
// own index. An empty result means the tuple lacks a full set of answers.
std::optional<AskedValues> SolveTuple(const ProblemKind& kind, const TypedSetDefinition& d,
                                      const std::vector<std::int32_t>& steps)
{
    std::vector<long double> given;
    for (std::size_t k = 0; k < steps.size(); ++k)
        given.push_back(GivenValue(kind.Given[k], steps[k]));
    return kind.Solve(given, static_cast<long double>(GammaOfTenths(d.GammaTenths)));
}

}  // namespace

// Both operands are converted before dividing, so 25 steps at 10 per unit give 2.5 and not 2.
long double GivenValue(const GivenQuantity& quantity, std::int32_t steps)
{
    return static_cast<long double>(steps) / static_cast<long double>(quantity.StepsPerUnit);
}

std::string GivenText(const GivenQuantity& quantity, std::int32_t steps)
{
    return StepsText(quantity, steps) + quantity.Unit;
}

std::string GivenLine(const TypedSetDefinition& d, const TypedVariant& v)
{
    const ProblemKind& kind = KindOf(d.Type);
    std::string line = "Дано: ";
    for (std::size_t k = 0; k < kind.Given.size(); ++k)
        line += std::string(kind.Given[k].Symbol) + " = " + GivenText(kind.Given[k], v.Given[k]) + ", ";
    return line + "γ = " + GammaTenthsText(d.GammaTenths);
}

// For a choice the value is an index into Options, carried as a long double like the other
// answers; at() throws if it lies past the end.
std::string AskedValueText(const AskedQuantity& quantity, long double value)
{
    switch (quantity.Is) {
        case AskedQuantity::Kind::Angle:
            return AngleAnswerText(value, ",") + "°";
        case AskedQuantity::Kind::Ratio:
            return SignedAnswerText(value, ",");
        case AskedQuantity::Kind::Choice:
            break;
    }
    return quantity.Options.at(static_cast<std::size_t>(value));
}

TypedSetDefinition DefaultTypedSet(ProblemType type)
{
    const ProblemKind& kind = KindOf(type);
    TypedSetDefinition d;
    d.Type = type;
    for (const GivenQuantity& q : kind.Given)
        d.Given.push_back(q.Default);
    return d;
}

// Throws on the first violation found. The number of ranges is compared before the loop below,
// which indexes d.Given by the positions of kind.Given.
void CheckTypedSet(const TypedSetDefinition& d)
{
    const ProblemKind& kind = KindOf(d.Type);
    if (d.Count < kMinVariantCount || d.Count > kMaxVariantCount)
        throw VariantSetError("Число вариантов " + Whole(d.Count) + " не годится: задайте от " +
                              Whole(kMinVariantCount) + " до " + Whole(kMaxVariantCount));
    if (d.Seed < 0 || d.Seed > kMaxVariantSeed)
        throw VariantSetError("Зерно " + Whole(d.Seed) + " не годится: задайте целое от 0 до " +
                              Whole(kMaxVariantSeed));
    if (d.Given.size() != kind.Given.size())
        throw VariantSetError(std::string("Для задачи «") + kind.Name +
                              "» нужно диапазонов: " + Whole(static_cast<std::int64_t>(kind.Given.size())));
    for (std::size_t k = 0; k < kind.Given.size(); ++k) {
        const GivenQuantity& q = kind.Given[k];
        const WholeRange& r = d.Given[k];
        // Bounds are inclusive and From may equal To, which fixes the quantity to one value.
        if (r.From < q.Bounds.From || r.To > q.Bounds.To || r.From > r.To)
            throw VariantSetError("Диапазон " + std::string(q.Symbol) + " " + RangeText(q, r) +
                                  " не годится: нужны ОТ ≤ ДО от " + GivenText(q, q.Bounds.From) + " до " +
                                  GivenText(q, q.Bounds.To) + (q.StepsPerUnit == 10 ? " с шагом 0,1" : ", целые"));
    }
    if (d.GammaTenths < kMinVariantGammaTenths || d.GammaTenths > kMaxVariantGammaTenths)
        throw VariantSetError("Показатель адиабаты γ = " + GammaTenthsText(d.GammaTenths) + " не годится: задайте от " +
                              GammaTenthsText(kMinVariantGammaTenths) + " до " +
                              GammaTenthsText(kMaxVariantGammaTenths) + " с одним знаком после запятой");
}

// Rejection sampling without repeats: each tuple of steps has one index in [0, total), and an
// index is drawn, decoded and solved at most once. The result depends only on the definition, so
// the same seed and ranges give the same variants in the same order.
std::vector<TypedVariant> DrawTypedVariants(const TypedSetDefinition& d)
{
    CheckTypedSet(d);
    const ProblemKind& kind = KindOf(d.Type);
    // The product of the inclusive range sizes; widening to 64 bits before the subtraction keeps a
    // single size from overflowing 32 bits.
    std::int64_t total = 1;
    for (const WholeRange& r : d.Given)
        total *= static_cast<std::int64_t>(r.To) - r.From + 1;
    SplitMix64 generator(static_cast<std::uint64_t>(d.Seed));
    std::unordered_set<std::int64_t> tried;
    std::vector<TypedVariant> variants;
    std::int64_t unanswerable = 0;
    while (static_cast<std::int32_t>(variants.size()) < d.Count) {
        // Tested before each draw, because once every index has been tried the duplicate check
        // below would reject forever. At this point the answerable count equals the variants
        // already accepted, which is fewer than d.Count.
        if (static_cast<std::int64_t>(tried.size()) == total) {
            const std::int64_t answerable = total - unanswerable;
            if (answerable == 0)
                throw VariantSetError("При " + Conditions(kind, d) +
                                      " ни у одного варианта нет всех ответов: измените диапазоны");
            throw VariantSetError("При " + Conditions(kind, d) +
                                  " различных вариантов, у которых есть все ответы, только " + Whole(answerable) +
                                  ", а нужно " + Whole(d.Count) +
                                  ": расширьте диапазоны или уменьшите число вариантов");
        }
        const auto index = static_cast<std::int64_t>(generator.Below(static_cast<std::uint64_t>(total)));
        // A repeated index costs only another draw; tuples without answers also stay in the set,
        // so they are neither solved nor counted twice.
        if (!tried.insert(index).second)
            continue;
        // The index in mixed radix, the last quantity fastest.
        std::vector<std::int32_t> steps(d.Given.size());
        // For ranges 2…4 and 10…14 the total is 15. Index 7 gives 7 % 5 = 2, so the second
        // quantity is 12; the remaining 1 makes the first 3.
        std::int64_t rest = index;
        for (std::size_t k = d.Given.size(); k-- > 0;) {
            const std::int64_t size = static_cast<std::int64_t>(d.Given[k].To) - d.Given[k].From + 1;
            steps[k] = d.Given[k].From + static_cast<std::int32_t>(rest % size);
            rest /= size;
        }
        if (!SolveTuple(kind, d, steps)) {
            ++unanswerable;
            continue;
        }
        // Numbers follow acceptance, so they run from 1 without gaps whatever was skipped.
        variants.push_back({static_cast<std::int32_t>(variants.size()) + 1, steps});
    }
    return variants;
}

// Solves each tuple again, as drawing keeps only the steps. The variants must come from the same
// definition: another gamma could leave one without answers, which is reported as a logic_error
// and not as a user's mistake.
std::vector<TypedAnswer> SolveTypedVariants(const TypedSetDefinition& d, const std::vector<TypedVariant>& variants)
{
    const ProblemKind& kind = KindOf(d.Type);
    std::vector<TypedAnswer> answers;
    for (const TypedVariant& v : variants) {
        std::optional<AskedValues> values = SolveTuple(kind, d, v.Given);
        if (!values)  // only answerable variants are ever drawn
            throw std::logic_error("variant " + Whole(v.Number) + " of the set has no answer");
        answers.push_back({v, std::move(*values)});
    }
    return answers;
}

// Fills Given and Right in parallel, one entry per asked quantity. The angle tolerance is
// absolute, in the unit of the answers, while ratios are judged by a percentage of the right
// value.
TypedCheck CheckTypedAnswers(ProblemType type, const AskedValues& right,
                             const std::vector<std::optional<long double>>& given, long double angleTolerance,
                             long double relativePercent)
{
    const ProblemKind& kind = KindOf(type);
    TypedCheck check;
    for (std::size_t k = 0; k < kind.Asked.size(); ++k) {
        // The list may be shorter than the questions; a missing or empty entry counts as not given
        // and not right.
        const bool has = k < given.size() && given[k].has_value();
        check.Given.push_back(has);
        if (!has) {
            check.Right.push_back(false);
            continue;
        }
        const long double answer = *given[k];
        switch (kind.Asked[k].Is) {
            case AskedQuantity::Kind::Angle:
                check.Right.push_back(std::fabs(answer - right[k]) <= angleTolerance);
                break;
            case AskedQuantity::Kind::Ratio:
                // With a right value of 2.5 and 2 percent the allowed deviation is 0.05. A right
                // value of zero leaves no margin, so only an exact zero passes.
                check.Right.push_back(std::fabs(answer - right[k]) <= std::fabs(right[k]) * relativePercent / 100.0L);
                break;
            case AskedQuantity::Kind::Choice:
                // Choices are option indices, small whole numbers that long double holds exactly,
                // so plain equality suffices.
                check.Right.push_back(answer == right[k]);
                break;
        }
    }
    return check;
}

}  // namespace lambrika
