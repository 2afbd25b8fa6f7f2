#pragma once

#include "core/editing/PatternScan.h"
#include "core/editing/RenderArea.h"
#include "core/map/MapGrid.h"
#include "core/rules/TileRules.h"

namespace terravik {

// Matches the cells of the area against the road rules 161..319 in the scan order of
// RenderTerrain and stores the low byte of the first fitting rule's tile in the road layer.
// Roads have no preview colour, so the previews stay as they are.
void RenderRoads(TMapGrid& grid, const TileRuleTable& rules, const RenderArea& area);

// The two halves of RenderRoads, as for the terrain: the rules chosen (rule i is rule
// FirstRoadRule + i), then their tiles stored.
RuleChoices chooseRoadRules(const TMapGrid& grid, const TileRuleTable& rules,
                            const RenderArea& area);
void writeRoadTiles(TMapGrid& grid, const TileRuleTable& rules, const RuleChoices& choices);

} // namespace terravik
