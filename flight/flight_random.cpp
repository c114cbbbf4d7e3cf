#include "flight/flight_random.h"

namespace lambrika {

std::uint32_t FlightRandom::Next(std::uint32_t n)
{
    // Unsigned 32-bit arithmetic wraps, which is the modulo 2^32 step.
    m_state = m_state * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(m_state) * n) >> 32);
}

}  // namespace lambrika
