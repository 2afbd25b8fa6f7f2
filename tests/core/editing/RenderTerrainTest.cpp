#include "core/editing/RenderTerrain.h"

#include "core/map/CellCodes.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

using testing::neverFittingRules;
using testing::newGrid;
using testing::uniformRule;

TEST(RenderTerrain, FirstRuleThatAlwaysFitsTurnsEveryCellInViewIntoLand) {
    auto grid = newGrid(30, 30, codes::Water);
    TileRuleTable rules = neverFittingRules();
    rules.rule(1) = uniformRule(codes::Land, 9);
    rules.rule(2) = uniformRule(codes::Desert, 9); // never reached
    ViewState view;
    view.ViewX = 3;
    view.ViewY = 4;

    RenderTerrain(*grid, rules, viewArea(view));

    for (int x = 1; x <= 30; ++x)
        for (int y = 1; y <= 30; ++y) {
            bool inView = x >= 3 && x <= 3 + view.ViewCols && y >= 4 && y <= 4 + view.ViewRows;
            ASSERT_EQ(grid->GetBase(x, y), inView ? codes::Land : codes::Water) << x << "," << y;
            if (grid->FullPreview.contains(x, y)) {
                ASSERT_EQ(grid->FullPreview.pixel(x, y), colourOfCode(grid->GetBase(x, y)));
            }
        }
}

TEST(RenderTerrain, TileIsRoutedToItsLayerBySetCell) {
    struct Case {
        std::uint16_t tile;
        std::uint8_t base, overlay, road;
    };
    for (Case c : {Case{110, 0, 110, 0}, Case{257, 0, 0, 1}, Case{0x012C, 0x2C, 0, 0}}) {
        auto grid = newGrid(4, 4, codes::Water);
        TMapGrid before = *grid;
        TileRuleTable rules = neverFittingRules();
        rules.rule(1) = uniformRule(c.tile, 9);

        RenderTerrain(*grid, rules, wholeMapArea(*grid));

        EXPECT_EQ(grid->GetBase(2, 3), c.base) << c.tile;
        EXPECT_EQ(grid->GetOverlay(2, 3), c.overlay) << c.tile;
        EXPECT_EQ(grid->GetRoad(2, 3), c.road) << c.tile;
        if (c.base == 0) {
            EXPECT_EQ(grid->FullPreview, before.FullPreview) << c.tile;
        }
    }
}

// Land next to water becomes code 2, a water tile: the cell scanned next sees it as water.
TEST(RenderTerrain, RewrittenCellsAreSeenByTheCellsScannedAfterThem) {
    struct Case {
        int column, row; // the neighbour that must be water
    };
    for (Case c : {Case{1, 2}, Case{2, 1}}) {
        auto seeded = [&](int x, int y) { return c.column == 1 ? x == 1 : y == 1; };
        auto grid = newGrid(5, 4, codes::Land);
        for (int x = 1; x <= 5; ++x)
            for (int y = 1; y <= 4; ++y)
                if (seeded(x, y))
                    grid->SetCell(x, y, codes::Water);
        TileRuleTable rules = neverFittingRules();
        rules.rule(1) = uniformRule(2, 9);
        rules.rule(1).set(2, 2, 77);
        rules.rule(1).set(c.column, c.row, 0);

        RenderTerrain(*grid, rules, wholeMapArea(*grid));

        for (int x = 1; x <= 5; ++x)
            for (int y = 1; y <= 4; ++y)
                ASSERT_EQ(grid->GetBase(x, y), seeded(x, y) ? codes::Water : 2) << x << "," << y;
    }
}

TEST(RenderTerrain, NeighboursOffTheMapReadAsOpenSea) {
    // The whole room holds land, but only a 3 × 3 map is in use.
    auto grid = newGrid(3, 3, codes::Land);
    TileRuleTable rules = neverFittingRules();
    rules.rule(1) = uniformRule(40, 9);
    rules.rule(1).set(2, 2, 10);
    rules.rule(1).set(3, 2, 0); // water to the right
    rules.rule(2) = uniformRule(41, 9);
    rules.rule(2).set(2, 2, 0); // a cell that reads as water itself

    ViewState view; // 19 × 16 cells from (1, 1): most of the view lies off the map
    RenderTerrain(*grid, rules, viewArea(view));

    for (int y = 1; y <= 3; ++y) {
        EXPECT_EQ(grid->GetBase(1, y), codes::Land);
        EXPECT_EQ(grid->GetBase(2, y), codes::Land);
        EXPECT_EQ(grid->GetBase(3, y), 40);
    }
    // Off the map, in view or not, nothing is rendered: the cells stay as painted.
    EXPECT_EQ(grid->GetBase(4, 1), codes::Land);
    EXPECT_EQ(grid->GetBase(19, 16), codes::Land);
}

TEST(RenderTerrain, NoFittingRuleLeavesTheMapAsItWas) {
    auto grid = newGrid(20, 20, codes::Land);
    for (int i = 1; i <= 20; ++i)
        grid->SetCell(i, (i * 7) % 20 + 1, std::uint16_t(i * 13 % 256));
    TMapGrid before = *grid;
    TileRuleTable rules = neverFittingRules();
    rules.rule(113) = uniformRule(3, 9); // rules of the other passes play no part
    rules.rule(200) = uniformRule(3, 9);

    RenderTerrain(*grid, rules, wholeMapArea(*grid));

    EXPECT_EQ(grid->Base, before.Base);
    EXPECT_EQ(grid->Overlay, before.Overlay);
    EXPECT_EQ(grid->Road, before.Road);
    EXPECT_EQ(grid->FullPreview, before.FullPreview);
}

} // namespace
} // namespace terravik
