// The table of problem kinds a set of variants can be made of, beyond the
// wedge: what each gives, what it asks and how it is solved. A new kind is
// one entry here.
#pragma once

#include "core/typed_set.h"

#include <functional>
#include <optional>
#include <vector>

namespace lambrika {

struct ProblemKind {
    ProblemType Type;
    const char* Name;     // "Профиль", as the window's choice names it
    const char* Keyword;  // "airfoil", lambrika-solve's --problem
    const char* Header;   // the default page header
    std::vector<GivenQuantity> Given;
    std::vector<AskedQuantity> Asked;
    std::vector<const char*> Tasks;  // the worksheet's tasks, in order
    // The answers for the given values (in their units) and gamma; empty
    // when one of them does not exist (a detached shock, a vacuum).
    std::function<std::optional<AskedValues>(const std::vector<long double>& given, long double gamma)> Solve;
};

// Every kind but the wedge, whose sets have their own definition.
const std::vector<ProblemKind>& ProblemKinds();

// The entry of a type; throws std::logic_error for the wedge.
const ProblemKind& KindOf(ProblemType type);

}  // namespace lambrika
