#include "core/editing/RenderRivers.h"

#include "core/editing/NeighbourKeys.h"
#include "core/editing/OffMapCell.h"
#include "core/editing/PatternScan.h"
#include "core/editing/PatternValues.h"

namespace terravik {

namespace {

void chooseRiverVariants(TMapGrid& grid, const RenderArea& inView, RandomSource& random) {
    for (int x = inView.firstColumn; x <= inView.lastColumn; ++x)
        for (int y = inView.firstRow; y <= inView.lastRow; ++y) {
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
    static const ValueFits valueFits =
        tabulateValueFits<GroundKeyCount>([](std::uint16_t value, int key) {
            GroundSample sample = GroundSamples[std::size_t(key)];
            return riverValueFits(value, sample.b, sample.o);
        });
    using Masks = RuleMasks<LastRiverRule - FirstRiverRule + 1, GroundKeyCount>;
    const Masks masks = Masks::compile(rules, FirstRiverRule, valueFits, groundKeyAfterSetCell);
    const RuleChoices choices = scanInPlace(
        area, grid, masks, groundKey(OffMapBase, OffMapOverlay),
        [&](std::size_t index) { return groundKey(grid.Base[index], grid.Overlay[index]); });
    grid.SetCells(tilesOf(choices, masks));
    chooseRiverVariants(grid, inView, random);
}

} // namespace terravik
