#include "core/editing/RenderTerrain.h"

#include "core/editing/NeighbourKeys.h"
#include "core/editing/OffMapCell.h"
#include "core/editing/PatternScan.h"
#include "core/editing/PatternValues.h"

namespace terravik {

void RenderTerrain(TMapGrid& grid, const TileRuleTable& rules, const RenderArea& area) {
    static const ValueFits valueFits =
        tabulateValueFits<GroundKeyCount>([](std::uint16_t value, int key) {
            GroundSample sample = GroundSamples[std::size_t(key)];
            return terrainValueFits(value, sample.b, sample.o);
        });
    using Masks = RuleMasks<LastTerrainRule - FirstTerrainRule + 1, GroundKeyCount>;
    const Masks masks = Masks::compile(rules, FirstTerrainRule, valueFits, groundKeyAfterSetCell);
    const RuleChoices choices = scanInPlace(
        area, grid, masks, groundKey(OffMapBase, OffMapOverlay),
        [&](std::size_t index) { return groundKey(grid.Base[index], grid.Overlay[index]); });
    grid.SetCells(tilesOf(choices, masks));
}

} // namespace terravik
