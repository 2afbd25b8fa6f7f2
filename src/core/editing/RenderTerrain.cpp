#include "core/editing/RenderTerrain.h"

#include "core/editing/OffMapCell.h"
#include "core/editing/PatternValues.h"

namespace terravik {

void RenderTerrain(TMapGrid& grid, const TileRuleTable& rules, const RenderArea& area) {
    for (int x = area.firstColumn; x <= area.lastColumn; ++x)
        for (int y = area.firstRow; y <= area.lastRow; ++y)
            for (int k = FirstTerrainRule; k <= LastTerrainRule; ++k) {
                const TTileRule& rule = rules.rule(k);
                bool fits = true;
                for (int column = 1; column <= 3 && fits; ++column)
                    for (int row = 1; row <= 3 && fits; ++row) {
                        int nx = x + column - 2;
                        int ny = y + row - 2;
                        fits = terrainValueFits(rule.at(column, row), passBase(grid, nx, ny),
                                                passOverlay(grid, nx, ny));
                    }
                if (fits) {
                    grid.SetCell(x, y, rule.Tile);
                    break;
                }
            }
}

} // namespace terravik
