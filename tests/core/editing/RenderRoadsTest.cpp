#include "core/editing/RenderRoads.h"

#include "core/map/CellCodes.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

using testing::neverFittingRules;
using testing::newGrid;
using testing::uniformRule;

TEST(RenderRoads, StoresTheLowByteOfTheTileAndNothingElse) {
    auto grid = newGrid(8, 8, codes::Land);
    grid->SetCell(3, 3, codes::RoadBrush);
    grid->SetCell(4, 3, codes::RoadBrush);
    grid->SetCell(3, 6, codes::RoadBrush); // no road to its right: no rule fits
    TMapGrid before = *grid;
    TileRuleTable rules = neverFittingRules();
    rules.rule(161) = uniformRule(0x0105, 3);
    rules.rule(161).set(2, 2, 1);
    rules.rule(161).set(3, 2, 1);        // a road to the right
    rules.rule(162) = uniformRule(9, 9); // 9 is a terrain value: never fits a road

    ViewState view;
    RenderRoads(*grid, rules, viewArea(view));

    EXPECT_EQ(grid->GetRoad(3, 3), 0x05);
    EXPECT_EQ(grid->GetRoad(4, 3), codes::RoadMark);
    EXPECT_EQ(grid->GetRoad(3, 6), codes::RoadMark);
    EXPECT_EQ(grid->Base, before.Base);
    EXPECT_EQ(grid->Overlay, before.Overlay);
    EXPECT_EQ(grid->FullPreview, before.FullPreview);
    EXPECT_EQ(grid->SmallPreview, before.SmallPreview);
}

TEST(RenderRoads, OffTheMapThereIsNoRoad) {
    auto grid = newGrid(3, 3, codes::Land);
    grid->Road.fill(codes::RoadMark); // the rest of the room too
    TileRuleTable rules = neverFittingRules();
    rules.rule(161) = uniformRule(20, 3);
    rules.rule(161).set(3, 2, 0); // no road to the right

    ViewState view;
    RenderRoads(*grid, rules, viewArea(view));

    EXPECT_EQ(grid->GetRoad(2, 2), codes::RoadMark);
    EXPECT_EQ(grid->GetRoad(3, 2), 20);
    EXPECT_EQ(grid->GetRoad(10, 10), codes::RoadMark); // off the map, in view: not rendered
    EXPECT_EQ(grid->GetRoad(30, 10), codes::RoadMark);
}

} // namespace
} // namespace terravik
