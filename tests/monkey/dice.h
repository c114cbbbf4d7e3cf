// The monkey's only source of chance: one engine seeded once per run, so
// that a seed replays the same choices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace lambrika::monkey {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_engine(seed) {}

    // A whole number in lo…hi, both included.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_engine); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine) < p; }
    std::size_t Index(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_engine); }
    template <class T>
    const T& Pick(const std::vector<T>& items)
    {
        return items[Index(items.size())];
    }
    // An index drawn in proportion to the weights (not all zero).
    std::size_t Weighted(const std::vector<int>& weights)
    {
        return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(m_engine);
    }

private:
    std::mt19937_64 m_engine;
};

}  // namespace lambrika::monkey
