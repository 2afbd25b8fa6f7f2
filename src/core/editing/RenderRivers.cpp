#include "core/editing/RenderRivers.h"

#include "core/editing/OffMapCell.h"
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
    for (int x = area.firstColumn; x <= area.lastColumn; ++x)
        for (int y = area.firstRow; y <= area.lastRow; ++y)
            for (int k = FirstRiverRule; k <= LastRiverRule; ++k) {
                const TTileRule& rule = rules.rule(k);
                bool fits = true;
                for (int column = 1; column <= 3 && fits; ++column)
                    for (int row = 1; row <= 3 && fits; ++row) {
                        int nx = x + column - 2;
                        int ny = y + row - 2;
                        fits = riverValueFits(rule.at(column, row), passBase(grid, nx, ny),
                                              passOverlay(grid, nx, ny));
                    }
                if (fits) {
                    grid.SetCell(x, y, rule.Tile);
                    break;
                }
            }
    chooseRiverVariants(grid, inView, random);
}

} // namespace terravik
