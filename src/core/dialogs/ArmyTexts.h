#pragma once

#include "core/scenario/UnitTypes.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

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

// The type's name; empty for a number that is no unit type (an army file may hold one).
std::string unitTypeName(const TUnitTypeTable& types, int type);

// How the editing dialog lists an army: its name and its type's name in brackets.
std::string armyEntryText(const std::string& name, const std::string& typeName);

} // namespace terravik
