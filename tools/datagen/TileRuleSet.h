#pragma once

#include "core/rules/TileRules.h"

namespace terravik::datagen {

// The rules that choose the catalogue's coast, border, river and road tiles.
TileRuleTable buildTileRules();

} // namespace terravik::datagen
