#pragma once

#include "core/editing/RenderArea.h"
#include "core/map/MapGrid.h"
#include "core/rules/TileRules.h"

namespace terravik {

// Matches every cell of the area, columns outer and rows inner, against the terrain rules
// 1..112 and writes the first fitting rule's tile through SetCell. The scan works in place:
// cells visited later see the tiles written before them.
void RenderTerrain(TMapGrid& grid, const TileRuleTable& rules, const RenderArea& area);

} // namespace terravik
