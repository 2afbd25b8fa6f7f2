/*
 * Terrain matching runs in two steps: a scan that picks a rule for each cell while the grid stays
 * const, then one bulk write of the picked rules' tiles. The choices passed between them are rule
 * indices, so both halves must count from FirstTerrainRule over the same TerrainRuleCount.
 */
#include "core/editing/RenderTerrain.h"

#include "core/editing/NeighbourKeys.h"
#include "core/editing/OffMapCell.h"
#include "core/editing/PatternValues.h"
#include "core/editing/RuleTiles.h"

namespace terravik {

namespace {

constexpr int TerrainRuleCount = LastTerrainRule - FirstTerrainRule + 1;

} // namespace

void RenderTerrain(TMapGrid& grid, const TileRuleTable& rules, const RenderArea& area) {
    writeTerrainTiles(grid, rules, chooseTerrainRules(grid, rules, area));
}

RuleChoices chooseTerrainRules(const TMapGrid& grid, const TileRuleTable& rules,
                               const RenderArea& area) {
    // Built on the first call and kept, since it depends on no argument; the masks are compiled
    // anew from the rules given.
    static const ValueFits valueFits =
        tabulateValueFits<GroundKeyCount>([](std::uint16_t value, int key) {
            GroundSample sample = GroundSamples[std::size_t(key)];
            return terrainValueFits(value, sample.b, sample.o);
        });
    using Masks = RuleMasks<TerrainRuleCount, GroundKeyCount>;
    const Masks masks = Masks::compile(rules, FirstTerrainRule, valueFits, groundKeyAfterSetCell);
    return scanInPlace(area, grid, masks, groundKey(OffMapBase, OffMapOverlay),
                       GroundKeyReader{grid});
}

void writeTerrainTiles(TMapGrid& grid, const TileRuleTable& rules, const RuleChoices& choices) {
    const auto tiles = ruleTiles<TerrainRuleCount>(rules, FirstTerrainRule);
    grid.SetCells(chosenTiles(choices, tiles));
}

} // namespace terravik
