// The random numbers of the particle cloud: a 32-bit linear congruential
// generator that starts from state 0 and is never reseeded, so every run of
// the program produces the same sequence of clouds.
#pragma once

#include <cstdint>

namespace lambrika {

class FlightRandom {
public:
    // A whole number r with 0 <= r < n (0 when n is 0): the state advances
    // as state * 134775813 + 1 modulo 2^32, and r is the high 32 bits of the
    // 64-bit product state * n.
    std::uint32_t Next(std::uint32_t n);

    // The current state, for tests and diagnostics.
    std::uint32_t state() const { return m_state; }

private:
    std::uint32_t m_state = 0;
};

}  // namespace lambrika
