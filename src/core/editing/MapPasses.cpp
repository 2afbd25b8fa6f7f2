/*
 * Builds the settings for rendering a whole map or the cells in view, and runs the passes they
 * switch on. Both builders leave the three switches at their default of true.
 */
#include "core/editing/MapPasses.h"

#include "core/editing/RenderRivers.h"
#include "core/editing/RenderRoads.h"
#include "core/editing/RenderTerrain.h"

namespace terravik {

MapPasses wholeMapPasses(const TMapGrid& grid) {
    RenderArea whole = wholeMapArea(grid);
    return {.area = whole, .riverVariants = whole};
}

MapPasses viewPasses(const ViewState& view) {
    RenderArea inView = viewArea(view);
    return {.area = inView, .riverVariants = inView};
}

void RenderPasses(TMapGrid& grid, const TileRuleTable& rules, RandomSource& random,
                  const MapPasses& passes) {
    if (passes.terrain)
        RenderTerrain(grid, rules, passes.area);
    // Only this pass is given `random`, so skipping it leaves the random sequence where it was.
    if (passes.rivers)
        RenderRivers(grid, rules, passes.area, passes.riverVariants, random);
    if (passes.roads)
        RenderRoads(grid, rules, passes.area);
}

} // namespace terravik
