#pragma once

#include "core/common/RandomSource.h"
#include "core/editing/RenderArea.h"
#include "core/map/MapGrid.h"
#include "core/rules/TileRules.h"
#include "core/view/ViewState.h"

namespace terravik {

// Which of the three rendering passes run, over which cells, and where the rivers pick their
// variants. The passes run in the order terrain, rivers, roads, each over `area`.
struct MapPasses {
    bool terrain = true;
    bool rivers = true;
    bool roads = true;
    RenderArea area;
    RenderArea riverVariants;
};

// All three passes over the whole map, the river variants picked over it too.
MapPasses wholeMapPasses(const TMapGrid& grid);
// All three passes over the cells in view, the river variants picked there.
MapPasses viewPasses(const ViewState& view);

// Runs the chosen passes; the one way the editor, the command-line tool and the generator
// render a map.
void RenderPasses(TMapGrid& grid, const TileRuleTable& rules, RandomSource& random,
                  const MapPasses& passes);

} // namespace terravik
