/*
 * Decides a percentage chance by marking n distinct numbers and testing one further draw.
 */
#include "core/scenario/PercentChance.h"

#include <array>

namespace terravik {

bool PercentChance(int n, RandomSource& random) {
    if (n < 1 || n > 100)
        return false;
    std::array<bool, 101> marked{};
    for (int count = 0; count < n;) {
        int number = random.below(100) + 1;
        // A repeated number is drawn again, so exactly n end up marked.
        if (!marked[std::size_t(number)]) {
            marked[std::size_t(number)] = true;
            ++count;
        }
    }
    return marked[std::size_t(random.below(100) + 1)];
}

} // namespace terravik
