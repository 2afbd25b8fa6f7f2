#include "core/operations/ToolPainting.h"

#include "core/map/CellCodes.h"
#include "support/EditingFixture.h"

namespace terravik {
namespace {

using ToolPainting = test::EditingTest;

TEST_F(ToolPainting, TheBrushAsTheToolsTakeIt) {
    struct Case {
        Brush brush;
        std::uint16_t code;
        int width, height;
    };
    const Case cases[] = {
        {{1, "1", "1", false}, codes::Land, 1, 1},      {{3, "3", "2", false}, codes::Forest, 3, 2},
        {{7, "4", "4", false}, codes::River, 1, 1}, // rivers and roads go a cell at a time
        {{8, "4", "4", false}, codes::RoadBrush, 1, 1}, {{0, "0", "1", false}, codes::Water, 0, 1},
    };
    for (const Case& c : cases) {
        auto stamp = stampBrushOf(c.brush);
        ASSERT_TRUE(stamp) << stamp.message();
        EXPECT_EQ(stamp->code, c.code);
        EXPECT_EQ(std::pair(stamp->width, stamp->height), std::pair(c.width, c.height));
    }
    EXPECT_FALSE(stampBrushOf({CityBrushEntry, "1", "1", false}));
    auto noDigits = stampBrushOf({1, "x", "1", false});
    ASSERT_FALSE(noDigits);
    EXPECT_NE(noDigits.message().find("не является целым числом"), std::string::npos);
}

TEST_F(ToolPainting, ACellIsPaintedAsPaintingTreatsIt) {
    TMapGrid& map = session->Map;
    // The road (16, 15) and the river (17, 15) lie on land.
    EXPECT_TRUE(paintToolCell(map, {16, 15}, codes::Forest));
    EXPECT_EQ(map.GetRoad(16, 15), codes::RoadMark) << "ground other than water keeps the road";
    EXPECT_TRUE(paintToolCell(map, {17, 15}, codes::Water));
    EXPECT_EQ(map.GetOverlay(17, 15), 0) << "water takes the river away";
    EXPECT_FALSE(paintToolCell(map, {2, 2}, codes::River)) << "no river in the sea";
    EXPECT_FALSE(paintToolCell(map, {12, 9}, codes::Desert)) << "a city's cell stays";
    EXPECT_FALSE(paintToolCell(map, {16, 15}, codes::Forest)) << "nothing left to change";
}

TEST_F(ToolPainting, AFillPaintsTheRegionAndMarksTheScenario) {
    session->Scn.Modified = false;
    // The east island, with its mountains and a city on it.
    CellRect painted = FillRegion(*session, {29, 14}, codes::Arctic);
    EXPECT_TRUE(session->Scn.Modified);
    EXPECT_EQ(session->Map.GetBase(29, 14), codes::Arctic);
    EXPECT_EQ(session->Map.GetBase(31, 8), codes::Mountains);
    EXPECT_EQ(session->Map.GetBase(29, 12), codes::City);
    EXPECT_FALSE(painted.empty());
    EXPECT_TRUE(painted.intersected({1, 1, 22, 30}).empty()) << "the west island stays";

    session->Scn.Modified = false;
    EXPECT_TRUE(FillRegion(*session, {12, 9}, codes::Water).empty()) << "a city fills nothing";
    EXPECT_FALSE(session->Scn.Modified);
}

TEST_F(ToolPainting, StampsAreCutToTheMap) {
    const StampBrush block{codes::Desert, 3, 3};
    const MapCell corner{39, 29}; // two cells from the small map's right and bottom edges
    CellRect painted = PaintStamps(*session, std::span(&corner, 1), block);
    EXPECT_EQ(painted, (CellRect{39, 29, 40, 30}));
    EXPECT_EQ(session->Map.GetBase(41, 29), codes::Water) << "the room beyond stays";
}

// A placed block keeps its tiles: its inside, two cells from its edge, is not rendered again.
TEST_F(ToolPainting, TheSeamsOfABlockAreRenderedAndNotItsInside) {
    TMapGrid& map = session->Map;
    const CellRect block{5, 5, 12, 12};
    for (int x = block.left; x <= block.right; ++x)
        for (int y = block.top; y <= block.bottom; ++y)
            map.SetBase(x, y, x == 8 ? codes::Land : codes::Water);
    RenderSeams(*session, block);
    // Water with land to its left is a coast tile by the small rules.
    EXPECT_EQ(map.GetBase(9, 8), codes::Water) << "inside: not rendered";
    EXPECT_EQ(map.GetBase(9, 5), 3) << "the top seam";
    EXPECT_EQ(map.GetBase(9, 12), 3) << "the bottom seam";
}

} // namespace
} // namespace terravik
