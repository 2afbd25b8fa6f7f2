/*
 * Chooses a river rule for each cell that fits one, writes the tiles of those rules, then draws
 * variants among the river codes in view. Choosing only reads the map, so the choices have to be
 * written before the variants are drawn, which work on the codes found in the map by then.
 */
#include "core/editing/RenderRivers.h"

#include "core/editing/NeighbourKeys.h"
#include "core/editing/OffMapCell.h"
#include "core/editing/PatternValues.h"
#include "core/editing/RuleTiles.h"

namespace terravik {

namespace {

constexpr int RiverRuleCount = LastRiverRule - FirstRiverRule + 1;

void chooseRiverVariants(TMapGrid& grid, const RenderArea& inView, RandomSource& random) {
    for (int x = inView.firstColumn; x <= inView.lastColumn; ++x)
        for (int y = inView.firstRow; y <= inView.lastRow; ++y) {
            // Reads 0 off the map, so such cells are neither changed nor cost a random draw.
            std::uint8_t o = passOverlay(grid, x, y);
            if (o == 110 || o == 112)
                grid.SetCell(x, y, random.below(2) == 1 ? 110 : 112);
            else if (o == 111 || o == 113)
                grid.SetCell(x, y, random.below(2) == 1 ? 111 : 113);
        }
}

} // namespace

void RenderRivers(TMapGrid& grid, const TileRuleTable& rules, const RenderArea& area,
                  const RenderArea& inView, RandomSource& random) {
    writeRiverTiles(grid, rules, chooseRiverRules(grid, rules, area));
    chooseRiverVariants(grid, inView, random);
}

RuleChoices chooseRiverRules(const TMapGrid& grid, const TileRuleTable& rules,
                             const RenderArea& area) {
    // Built on the first call and kept, which works because it does not depend on `rules`; the
    // masks do, and are compiled on every call.
    static const ValueFits valueFits =
        tabulateValueFits<GroundKeyCount>([](std::uint16_t value, int key) {
            GroundSample sample = GroundSamples[std::size_t(key)];
            return riverValueFits(value, sample.b, sample.o);
        });
    using Masks = RuleMasks<RiverRuleCount, GroundKeyCount>;
    const Masks masks = Masks::compile(rules, FirstRiverRule, valueFits, groundKeyAfterSetCell);
    return scanInPlace(area, grid, masks, groundKey(OffMapBase, OffMapOverlay),
                       GroundKeyReader{grid});
}

void writeRiverTiles(TMapGrid& grid, const TileRuleTable& rules, const RuleChoices& choices) {
    // Choices hold offsets from FirstRiverRule, so `rules` must be the table they were chosen
    // with.
    const auto tiles = ruleTiles<RiverRuleCount>(rules, FirstRiverRule);
    grid.SetCells(chosenTiles(choices, tiles));
}

} // namespace terravik
