#include "core/operations/RenderMap.h"

#include "core/map/CellCodes.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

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

// The view shows columns 5 to 23 and rows 1 to 16 of the map.
bool inView(int x, int y) {
    return x >= 5 && x <= 23 && y >= 1 && y <= 16;
}

// What each caller renders. The terrain rule makes every cell of its area desert, the road
// rule gives each road cell of its area the tile 5, and each river variant cell takes one
// draw.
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
        MapPasses passes = c.wholeMap ? wholeMapPasses(session->Map) : viewPasses(session->View);
        passes.terrain = c.terrain;
        passes.rivers = c.rivers;
        passes.roads = c.roads;
        if (!c.variantsEverywhere)
            passes.riverVariants = viewArea(session->View);
        RenderMap(*session, passes);

        const TMapGrid& map = session->Map;
        for (int x = 1; x <= 40; ++x)
            for (int y = 1; y <= 30; ++y) {
                bool rendered = c.terrain && (c.wholeMap || inView(x, y));
                ASSERT_EQ(map.GetBase(x, y), rendered ? codes::Desert : codes::Land)
                    << x << "," << y;
            }
        std::set<int> fromInView = c.rivers ? std::set<int>{110, 112} : std::set<int>{112};
        std::set<int> fromOutside =
            c.rivers && c.variantsEverywhere ? std::set<int>{111, 113} : std::set<int>{113};
        EXPECT_TRUE(fromInView.count(map.GetOverlay(6, 3))) << map.GetOverlay(6, 3);
        EXPECT_TRUE(fromOutside.count(map.GetOverlay(30, 3))) << map.GetOverlay(30, 3);
        EXPECT_EQ(map.GetRoad(8, 5), c.roads ? 5 : codes::RoadMark);
        EXPECT_EQ(map.GetRoad(35, 5), c.roads && c.wholeMap ? 5 : codes::RoadMark);
        for (int x = 1; x <= 40; ++x)
            for (int y = 1; y <= 30; ++y) {
                if ((x == 6 || x == 30) && y == 3)
                    continue;
                if ((x == 8 || x == 35) && y == 5)
                    continue;
                ASSERT_EQ(map.GetOverlay(x, y), 0) << x << "," << y;
                ASSERT_EQ(map.GetRoad(x, y), 0) << x << "," << y;
            }

        // One draw for each river variant cell of the variants' area, and no other.
        RandomSource replay;
        replay.seed(7);
        int draws = c.rivers ? (c.variantsEverywhere ? 2 : 1) : 0;
        for (int i = 0; i < draws; ++i)
            replay.below(2);
        EXPECT_EQ(session->Random.below(1000), replay.below(1000));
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
