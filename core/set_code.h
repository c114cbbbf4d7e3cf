// The set code printed on every page: a short text that names a whole set
// definition, so the program can make the same set again from a page.
//
// The code holds N, the seed, and each of the ranges, a and gamma only when
// it differs from its default; the page header is not in it. Letters and
// digits of Crockford's base 32 (no I, L, O, U) carry the bits, the last
// one is a check: a mistyped or swapped character is caught. Groups of four
// are joined by hyphens: "0Y2G-4K7M".
#pragma once

#include "core/typed_set.h"
#include "core/variant_set.h"

#include <string>
#include <string_view>

namespace lambrika {

// The code of a definition that passes CheckSetDefinition.
std::string EncodeSetCode(const SetDefinition& definition);

// The definition a code names. Case, hyphens and blanks do not matter, and
// O, I and L read as 0, 1 and 1. Throws VariantSetError with a Russian
// message when the text is no code of this program.
SetDefinition DecodeSetCode(std::string_view code);

// The code of a set of another problem kind; its first character tells it
// from a wedge's code, whose form stays as it was.
std::string EncodeTypedSetCode(const TypedSetDefinition& definition);

// What a code names: a wedge's set (Type Wedge, in Wedge) or a set of
// another kind (in Typed). Refuses as DecodeSetCode does.
struct AnySetDefinition {
    ProblemType Type = ProblemType::Wedge;
    SetDefinition Wedge;
    TypedSetDefinition Typed;
};
AnySetDefinition DecodeAnySetCode(std::string_view code);

}  // namespace lambrika
