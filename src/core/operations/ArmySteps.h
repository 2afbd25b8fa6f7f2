#pragma once

#include "core/scenario/UnitTypes.h"

namespace terravik {

inline constexpr int LastUnitType = UnitTypeCount - 1;
inline constexpr int LastRace = 10;

// One step up or down through 0..last with wrap-around. A value past `last` (from a file)
// steps into the range rather than further out of it.
constexpr int stepForward(int value, int last) {
    return value >= last ? 0 : value + 1;
}
constexpr int stepBack(int value, int last) {
    return value <= 0 || value > last ? last : value - 1;
}

} // namespace terravik
