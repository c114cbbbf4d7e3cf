// Sets of variants of the problems beyond the wedge: the diamond airfoil,
// and the others the table of problem kinds lists. One definition, one
// generator and one checker serve every kind; a kind brings its given
// quantities, its asked ones and its solver (core/problem_kinds.h).
//
// The wedge's own sets (core/variant_set.h) keep their definition, code and
// pages; what is shared with them is the generator, the count and the seed.
#pragma once

#include "core/variant_set.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lambrika {

enum class ProblemType { Wedge, Airfoil, Reflection, Cone };

// A given quantity of a problem kind: whole steps of its unit (tenths of
// M1, whole degrees), between bounds that the set code has room for.
struct GivenQuantity {
    const char* Symbol;         // "M₁", "ε", as the pages write it
    const char* Unit;           // "°", or "" for a pure number
    const char* Option;         // "mach-range": lambrika-solve's option of the range
    const char* Column;         // "mach": the answers table's column
    std::int32_t StepsPerUnit;  // 10 for tenths, 1 for whole units
    WholeRange Bounds;          // in steps
    WholeRange Default;         // in steps
};

// An asked quantity: a number graded within a tolerance, or a choice.
struct AskedQuantity {
    enum class Kind { Angle, Ratio, Choice } Is = Kind::Ratio;
    const char* Caption;  // "p/p₁ на верхней передней грани", as the pages and the platform ask it
    const char* Column;                     // "upper_front_p_p1"
    std::vector<std::string> Options = {};  // a choice's words; its value is the index
    std::vector<std::string> Keys = {};     // the same as the answers table writes them
};

// The value of each asked quantity of one variant: degrees for an angle,
// the ratio itself, a choice's index.
using AskedValues = std::vector<long double>;

struct TypedSetDefinition {
    ProblemType Type = ProblemType::Airfoil;
    std::int32_t Count = 30;
    std::int32_t Seed = 0;
    std::vector<WholeRange> Given;  // one range per given quantity of the kind, in steps
    std::int32_t GammaTenths = kDefaultGammaTenths;
    friend bool operator==(const TypedSetDefinition&, const TypedSetDefinition&) = default;
};

struct TypedVariant {
    std::int32_t Number = 0;          // 1 ... N
    std::vector<std::int32_t> Given;  // steps, one per given quantity
    friend bool operator==(const TypedVariant&, const TypedVariant&) = default;
};

struct TypedAnswer {
    TypedVariant Problem;
    AskedValues Values;  // one per asked quantity, in the kind's order
};

// The definition of a kind with its default ranges.
TypedSetDefinition DefaultTypedSet(ProblemType type);

// Throws VariantSetError (in Russian, naming what to change) for a count,
// seed, range or gamma the kind does not take.
void CheckTypedSet(const TypedSetDefinition& definition);

// The N variants: distinct tuples drawn evenly from the ranges' product, by
// the wedge's generator from the same seed, each kept only when the kind
// has every answer for it. Throws VariantSetError when the definition is
// out of range or the ranges hold fewer than N answerable tuples.
std::vector<TypedVariant> DrawTypedVariants(const TypedSetDefinition& definition);

// The answers of each variant.
std::vector<TypedAnswer> SolveTypedVariants(const TypedSetDefinition& definition,
                                            const std::vector<TypedVariant>& variants);

// A given value in its unit: steps / StepsPerUnit.
long double GivenValue(const GivenQuantity& quantity, std::int32_t steps);

// The given value as the pages write it: "2,5", "−3°".
std::string GivenText(const GivenQuantity& quantity, std::int32_t steps);

// The given data as the pages write them: "Дано: M₁ = 2,5, ε = 6°, α = 2°,
// γ = 1,4".
std::string GivenLine(const TypedSetDefinition& definition, const TypedVariant& variant);

// An asked value as the answer key writes it, with a decimal comma: an angle
// to two decimals with its degree sign, a number to four significant digits
// (of either sign), a choice by its word.
std::string AskedValueText(const AskedQuantity& quantity, long double value);

// Checking a student's answers: an angle within ShockAngleDegrees (the
// teacher's tolerance for angles), a ratio within RelativePercent of the
// right value, a choice exactly.
struct TypedCheck {
    std::vector<bool> Given;
    std::vector<bool> Right;
};
TypedCheck CheckTypedAnswers(ProblemType type, const AskedValues& right,
                             const std::vector<std::optional<long double>>& given, long double angleTolerance,
                             long double relativePercent);

}  // namespace lambrika
