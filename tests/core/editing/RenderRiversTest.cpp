#include "core/editing/RenderRivers.h"

#include "core/map/CellCodes.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>
#include <set>

namespace terravik {
namespace {

using testing::neverFittingRules;
using testing::newGrid;
using testing::uniformRule;

TEST(RenderRivers, VariantsAreDrawnInViewOnlyAlsoOnAWholeMapRun) {
    TileRuleTable rules = neverFittingRules();
    ViewState view;
    view.ViewX = 5;
    RandomSource random;
    random.seed(42);
    std::set<int> seenFrom112, seenFrom113;
    for (int run = 0; run < 40; ++run) {
        auto grid = newGrid(40, 30, codes::Land);
        grid->SetCell(6, 3, 112);  // in view
        grid->SetCell(7, 3, 113);  // in view
        grid->SetCell(8, 3, 115);  // in view, not a variant
        grid->SetCell(2, 3, 112);  // left of the view
        grid->SetCell(30, 3, 113); // right of the view
        TMapGrid before = *grid;

        RenderRivers(*grid, rules, run % 2 ? wholeMapArea(*grid) : viewArea(view), viewArea(view),
                     random);

        seenFrom112.insert(grid->GetOverlay(6, 3));
        seenFrom113.insert(grid->GetOverlay(7, 3));
        EXPECT_EQ(grid->GetOverlay(8, 3), 115);
        EXPECT_EQ(grid->GetOverlay(2, 3), 112);
        EXPECT_EQ(grid->GetOverlay(30, 3), 113);
        EXPECT_EQ(grid->Base, before.Base);
        EXPECT_EQ(grid->FullPreview, before.FullPreview);
    }
    EXPECT_EQ(seenFrom112, (std::set<int>{110, 112}));
    EXPECT_EQ(seenFrom113, (std::set<int>{111, 113}));
}

// A river variant cell's draw picks its code: 1 gives 110 (or 111), 0 gives 112 (or 113).
// Column 2 holds cells of the first pair, column 3 of the second, one draw each, in scan order.
TEST(RenderRivers, OneDrawPerVariantCellPicksItsCode) {
    struct Pair {
        int column;
        int byDraw[2];
    };
    const Pair pairs[] = {{2, {112, 110}}, {3, {113, 111}}};
    auto grid = newGrid(10, 10, codes::Land);
    for (int y = 1; y <= 10; ++y) {
        grid->SetCell(2, y, y % 2 ? 110 : 112);
        grid->SetCell(3, y, y % 2 ? 113 : 111);
    }
    grid->SetCell(4, 4, 115); // no variant: no draw
    RandomSource random, replay;
    random.seed(7);
    replay.seed(7);
    ViewState view;

    RenderRivers(*grid, neverFittingRules(), viewArea(view), viewArea(view), random);

    for (const Pair& pair : pairs) {
        std::set<int> drawn;
        for (int y = 1; y <= 10; ++y) {
            int draw = replay.below(2);
            drawn.insert(draw);
            EXPECT_EQ(grid->GetOverlay(pair.column, y), pair.byDraw[draw])
                << pair.column << "," << y;
        }
        EXPECT_EQ(drawn.size(), 2u) << pair.column; // both codes were seen
    }
    EXPECT_EQ(grid->GetOverlay(4, 4), 115);
    EXPECT_EQ(random.below(1000), replay.below(1000)); // and no other draw was spent
}

TEST(RenderRivers, RulesSeeRiversWaterAndDryLand) {
    // A river cell between water above and dry land below, on a land map.
    auto grid = newGrid(6, 6, codes::Land);
    grid->SetCell(3, 2, 5); // water class
    grid->SetCell(3, 3, 120);
    TileRuleTable rules = neverFittingRules();
    rules.rule(113) = uniformRule(130, 3);
    rules.rule(113).set(2, 1, 2); // water above
    rules.rule(113).set(2, 2, 1); // a river here
    rules.rule(113).set(2, 3, 0); // dry land below

    ViewState view;
    RandomSource random;
    RenderRivers(*grid, rules, wholeMapArea(*grid), viewArea(view), random);

    EXPECT_EQ(grid->GetOverlay(3, 3), 130);
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= 6; ++y)
            if (x != 3 || y != 3) {
                EXPECT_EQ(grid->GetOverlay(x, y), 0) << x << "," << y;
            }
}

} // namespace
} // namespace terravik
