/*
 * Reseeds the engine from the current clock ticks, discarding its previous state.
 */
#include "core/common/RandomSource.h"

#include <chrono>

namespace terravik {

void RandomSource::seedFromClock() {
    m_engine.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

} // namespace terravik
