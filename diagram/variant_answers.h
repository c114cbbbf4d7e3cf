// The variants of a set solved as the program solves them: each one is an
// Apply of its chi and V1 with the set's a and gamma, on whatever canvas
// the caller wants the picture on, and the exact theory beside it.
#pragma once

#include "core/variant_answer.h"
#include "core/variant_set.h"
#include "diagram/canvas.h"

#include <vector>

namespace lambrika {

// Whether Apply builds an attached shock for chi and V1 without an error.
bool ConstructionAttached(const SetDefinition& definition, std::int32_t angleDegrees, std::int32_t speed);

// The set's variants, each one the construction has attached (DrawVariants
// with ConstructionAttached). Throws VariantSetError as DrawVariants does.
std::vector<Variant> MakeVariantSet(const SetDefinition& definition);

// Runs Apply for the variant on `canvas` (cleared and drawn as the main
// window's diagram, 609 x 449) and returns its answers. The variant comes
// from MakeVariantSet, so the run has an attached shock.
VariantAnswer SolveVariant(const SetDefinition& definition, const Variant& variant, Canvas& canvas);

// The answers of every variant, without pictures.
std::vector<VariantAnswer> SolveVariants(const SetDefinition& definition, const std::vector<Variant>& variants);

}  // namespace lambrika
