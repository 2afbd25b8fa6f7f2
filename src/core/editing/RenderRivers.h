#pragma once

#include "core/common/RandomSource.h"
#include "core/editing/PatternScan.h"
#include "core/editing/RenderArea.h"
#include "core/map/MapGrid.h"
#include "core/rules/TileRules.h"

namespace terravik {

// Matches the cells of `area` against the river rules 113..160 in the scan order of
// RenderTerrain, then picks the river variants over the cells in view (`inView`, even after
// a whole-map scan): 110 and 112 become one of the two at random, and so do 111 and 113.
void RenderRivers(TMapGrid& grid, const TileRuleTable& rules, const RenderArea& area,
                  const RenderArea& inView, RandomSource& random);

// The scan of RenderRivers without the variants, in two halves as for the terrain: the rules
// chosen (rule i is rule FirstRiverRule + i), then their tiles written.
RuleChoices chooseRiverRules(const TMapGrid& grid, const TileRuleTable& rules,
                             const RenderArea& area);
void writeRiverTiles(TMapGrid& grid, const TileRuleTable& rules, const RuleChoices& choices);

} // namespace terravik
