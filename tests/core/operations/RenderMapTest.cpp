#include "core/operations/RenderMap.h"

#include "core/editing/RenderRivers.h"
#include "core/editing/RenderRoads.h"
#include "core/editing/RenderTerrain.h"
#include "core/map/CellCodes.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>
#include <memory>

namespace terravik {
namespace {

using testing::neverFittingRules;
using testing::uniformRule;

// A land map with a river cell inside the view and one outside, and a terrain and a road rule
// that fit every cell, so each pass leaves a mark where it ran.
class RenderMapTest : public ::testing::Test {
protected:
    std::unique_ptr<Session> session = std::make_unique<Session>();

    void SetUp() override {
        session->TileRules = neverFittingRules();
        session->TileRules.rule(1) = uniformRule(codes::Desert, 9);
        session->TileRules.rule(161) = uniformRule(0x0105, 3);
        session->TileRules.rule(161).set(2, 2, 1); // a road on the cell itself
        session->Scn.MapW = 40;
        session->Scn.MapH = 30;
        session->Map.NewMap(40, 30, codes::Land, {40, 30});
        session->View.ViewX = 5;
        session->Map.SetCell(6, 3, 112);  // in view
        session->Map.SetCell(30, 3, 113); // right of the view
        session->Map.SetCell(8, 5, codes::RoadBrush);
        session->Map.SetCell(35, 5, codes::RoadBrush);
        session->Random.seed(7);
    }
};

// What each caller rendered before the passes were gathered, run by hand on a copy.
struct PassCase {
    const char* caller;
    bool terrain, rivers, roads;
    bool wholeMap;           // else the cells in view
    bool variantsEverywhere; // else in view only
};

TEST_F(RenderMapTest, RunsExactlyThePassesACallerNames) {
    const PassCase cases[] = {
        {"window's Рендеринг", true, true, false, true, false},
        {"command-line render", true, true, false, true, true},
        {"command-line render --roads", true, true, true, true, true},
        {"generator", true, true, true, true, true},
        {"release in view", true, true, true, false, false},
        {"city dialog closed", true, false, false, false, false},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.caller);
        SetUp();
        auto expected = std::make_unique<TMapGrid>(session->Map);
        RandomSource random;
        random.seed(7);
        RenderArea area = c.wholeMap ? wholeMapArea(*expected) : viewArea(session->View);
        RenderArea variants =
            c.variantsEverywhere ? wholeMapArea(*expected) : viewArea(session->View);
        if (c.terrain)
            RenderTerrain(*expected, session->TileRules, area);
        if (c.rivers)
            RenderRivers(*expected, session->TileRules, area, variants, random);
        if (c.roads)
            RenderRoads(*expected, session->TileRules, area);

        MapPasses passes = c.wholeMap ? wholeMapPasses(session->Map) : viewPasses(session->View);
        passes.terrain = c.terrain;
        passes.rivers = c.rivers;
        passes.roads = c.roads;
        if (!c.variantsEverywhere)
            passes.riverVariants = viewArea(session->View);
        RenderMap(*session, passes);

        EXPECT_EQ(session->Map.Base, expected->Base);
        EXPECT_EQ(session->Map.Overlay, expected->Overlay);
        EXPECT_EQ(session->Map.Road, expected->Road);
        EXPECT_EQ(session->Random.below(1000), random.below(1000)); // the same draws were made
    }
}

TEST_F(RenderMapTest, APassOverTheViewLeavesTheRestOfTheMap) {
    MapPasses terrainInView = viewPasses(session->View);
    terrainInView.rivers = terrainInView.roads = false;
    RenderMap(*session, terrainInView);
    EXPECT_EQ(session->Map.GetBase(6, 4), codes::Desert);
    EXPECT_EQ(session->Map.GetBase(39, 4), codes::Land);
    EXPECT_EQ(session->Map.GetOverlay(6, 3), 112);
    EXPECT_EQ(session->Map.GetRoad(8, 5), codes::RoadMark);
}

} // namespace
} // namespace terravik
