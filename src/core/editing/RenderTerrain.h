#pragma once

#include "core/editing/PatternScan.h"
#include "core/editing/RenderArea.h"
#include "core/map/MapGrid.h"
#include "core/rules/TileRules.h"

namespace terravik {

// Matches every cell of the area, columns outer and rows inner, against the terrain rules
// 1..112 and writes the first fitting rule's tile through SetCell. The scan works in place:
// cells visited later see the tiles written before them.
void RenderTerrain(TMapGrid& grid, const TileRuleTable& rules, const RenderArea& area);

// The two halves of RenderTerrain: the rules the scan chooses for the area (rule i of the
// choices is rule FirstTerrainRule + i), the map left as it is; then their tiles written.
// Asked for one cell, the first half says which rule the pass takes there.
RuleChoices chooseTerrainRules(const TMapGrid& grid, const TileRuleTable& rules,
                               const RenderArea& area);
void writeTerrainTiles(TMapGrid& grid, const TileRuleTable& rules, const RuleChoices& choices);

} // namespace terravik
