#include "core/editing/RenderTerrain.h"

#include "core/editing/NeighbourKeys.h"
#include "core/editing/OffMapCell.h"
#include "core/editing/PatternScan.h"
#include "core/editing/PatternValues.h"

namespace terravik {

void RenderTerrain(TMapGrid& grid, const TileRuleTable& rules, const RenderArea& area) {
    using Masks = RuleMasks<LastTerrainRule - FirstTerrainRule + 1, GroundKeyCount>;
    const Masks masks = Masks::compile(rules, FirstTerrainRule, [](std::uint16_t value, int key) {
        GroundSample sample = GroundSamples[std::size_t(key)];
        return terrainValueFits(value, sample.b, sample.o);
    });
    scanInPlace(
        area, masks,
        [&](int x, int y) { return groundKey(passBase(grid, x, y), passOverlay(grid, x, y)); },
        [&](int x, int y, std::uint16_t tile) { grid.SetCell(x, y, tile); });
}

} // namespace terravik
