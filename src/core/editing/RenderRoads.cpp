/*
 * Matches road cells by whether they and their neighbours hold a road, then stores the chosen
 * tiles directly in the road layer. Choosing leaves the map untouched; writing afterwards needs
 * the same rule table, because a choice is only an offset from FirstRoadRule.
 */
#include "core/editing/RenderRoads.h"

#include "core/editing/NeighbourKeys.h"
#include "core/editing/OffMapCell.h"
#include "core/editing/PatternValues.h"

namespace terravik {

void RenderRoads(TMapGrid& grid, const TileRuleTable& rules, const RenderArea& area) {
    writeRoadTiles(grid, rules, chooseRoadRules(grid, rules, area));
}

RuleChoices chooseRoadRules(const TMapGrid& grid, const TileRuleTable& rules,
                            const RenderArea& area) {
    // Any nonzero road value gives the same answer, so RoadMark can stand for every key but 0.
    static const ValueFits valueFits =
        tabulateValueFits<RoadKeyCount>([](std::uint16_t value, int key) {
            return roadValueFits(value, key == 0 ? 0 : codes::RoadMark);
        });
    using Masks = RuleMasks<LastRoadRule - FirstRoadRule + 1, RoadKeyCount>;
    // The key later cells see comes from the tile's low byte, the same byte writeRoadTiles stores;
    // the two must stay in step.
    const Masks masks =
        Masks::compile(rules, FirstRoadRule, valueFits, [](std::uint8_t, std::uint16_t tile) {
            return roadKey(static_cast<std::uint8_t>(tile & 0xFF));
        });
    return scanInPlace(area, grid, masks, roadKey(OffMapRoad), RoadKeyReader{grid});
}

void writeRoadTiles(TMapGrid& grid, const TileRuleTable& rules, const RuleChoices& choices) {
    // A road rule's tile goes to the road layer whatever its value.
    choices.forEachChosen([&](int x, int y, std::uint8_t rule) {
        // Tile 300 would be stored as 44. Cells without a rule are not visited and keep their road
        // value.
        grid.Road[TMapGrid::cellIndex(x, y)] =
            static_cast<std::uint8_t>(rules.rule(FirstRoadRule + rule).Tile & 0xFF);
    });
}

} // namespace terravik
