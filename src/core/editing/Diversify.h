#pragma once

#include "core/common/RandomSource.h"
#include "core/map/MapGrid.h"

#include <functional>

namespace terravik {

// Told the pass's progress in percent: 0 before the first column, then x × 100 / width after
// each column x is started.
using ProgressReport = std::function<void(int percent)>;

// Gives every plain or variant tile of the six varied terrains a variant of its own terrain
// drawn at random, one draw per such cell, columns outer and rows inner over the scenario's
// MapW × MapH. Transition tiles, cities, rivers and roads stay. The caller seeds `random`:
// the command seeds it from the clock, a tool may seed it to repeat a run.
void Diversify(TMapGrid& grid, PreviewSize mapSize, RandomSource& random,
               const ProgressReport& progress);

} // namespace terravik
