// The four inputs of one Apply, printed in a failing check's message.
#pragma once

#include <cstdint>
#include <ostream>

namespace lambrika::test_support {

struct Problem {
    double a;
    double gamma;
    std::int32_t v1;
    std::int32_t chi;
};

inline std::ostream& operator<<(std::ostream& os, const Problem& p)
{
    return os << "a=" << p.a << " gamma=" << p.gamma << " V1=" << p.v1 << " chi=" << p.chi;
}

}  // namespace lambrika::test_support
