#include "core/editing/RenderRoads.h"

#include "core/editing/OffMapCell.h"
#include "core/editing/PatternValues.h"

namespace terravik {

void RenderRoads(TMapGrid& grid, const TileRuleTable& rules, const RenderArea& area) {
    for (int x = area.firstColumn; x <= area.lastColumn; ++x)
        for (int y = area.firstRow; y <= area.lastRow; ++y)
            for (int k = FirstRoadRule; k <= LastRoadRule; ++k) {
                const TTileRule& rule = rules.rule(k);
                bool fits = true;
                for (int column = 1; column <= 3 && fits; ++column)
                    for (int row = 1; row <= 3 && fits; ++row)
                        fits = roadValueFits(rule.at(column, row),
                                             passRoad(grid, x + column - 2, y + row - 2));
                if (fits) {
                    if (TMapGrid::inRoom(x, y))
                        grid.Road[TMapGrid::cellIndex(x, y)] =
                            static_cast<std::uint8_t>(rule.Tile & 0xFF);
                    break;
                }
            }
}

} // namespace terravik
