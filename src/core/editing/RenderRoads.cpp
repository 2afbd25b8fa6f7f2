#include "core/editing/RenderRoads.h"

#include "core/editing/NeighbourKeys.h"
#include "core/editing/OffMapCell.h"
#include "core/editing/PatternScan.h"
#include "core/editing/PatternValues.h"

namespace terravik {

void RenderRoads(TMapGrid& grid, const TileRuleTable& rules, const RenderArea& area) {
    using Masks = RuleMasks<LastRoadRule - FirstRoadRule + 1, RoadKeyCount>;
    const Masks masks = Masks::compile(rules, FirstRoadRule, [](std::uint16_t value, int key) {
        return roadValueFits(value, key == 0 ? 0 : codes::RoadMark);
    });
    scanInPlace(
        area, masks, [&](int x, int y) { return roadKey(passRoad(grid, x, y)); },
        [&](int x, int y, std::uint16_t tile) {
            grid.Road[TMapGrid::cellIndex(x, y)] = static_cast<std::uint8_t>(tile & 0xFF);
        });
}

} // namespace terravik
