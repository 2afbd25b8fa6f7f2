#pragma once

#include <cstdint>
#include <random>

namespace terravik {

// The one random generator of the process; seeded from the clock at start, when the big
// map is shown and by the diversify pass.
class RandomSource {
public:
    RandomSource() { seedFromClock(); }
    void seedFromClock();
    void seed(std::uint64_t value) { m_engine.seed(value); }
    // A uniform integer in 0..n−1; 0 when n is 0 (or negative).
    int below(int n) {
        if (n <= 0)
            return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
    }

private:
    std::mt19937_64 m_engine;
};

} // namespace terravik
