#pragma once

#include "core/operations/ArmySteps.h"
#include "core/scenario/UnitTypes.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace terravik {

// The type's name; empty for a number that is no unit type (an army file may hold one).
std::string unitTypeName(const TUnitTypeTable& types, int type);

// How the editing dialog lists an army: its name and its type's name in brackets.
std::string armyEntryText(const std::string& name, const std::string& typeName);

} // namespace terravik
