#include "core/operations/PaintCells.h"

#include "core/map/CellCodes.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace terravik {
namespace {

struct RecordingFeedback final : PaintFeedback {
    struct Tile {
        int rx, ry;
        Sheet sheet;
        int image;
    };
    std::vector<Tile> tiles;
    std::vector<std::pair<int, int>> minimapPixels;
    void drawTile(int rx, int ry, Sheet sheet, int image) override {
        tiles.push_back({rx, ry, sheet, image});
    }
    void setMinimapPixel(int x, int y, Rgb) override { minimapPixels.push_back({x, y}); }
};

class PaintingTest : public ::testing::Test {
protected:
    std::unique_ptr<Session> session = std::make_unique<Session>();
    RecordingFeedback feedback;

    void SetUp() override {
        session->View.applyLayout(layoutFor(DisplayMode::Mode800x600));
        session->Scn.MapW = session->Scn.MapH = 40;
        session->Map.NewMap(40, 40, codes::Land, {40, 40});
    }
    // The window pixel inside view cell (column, row).
    static int px(int column) { return 10 + 29 * column + 5; }
    static int py(int row) { return 16 + 29 * row + 5; }
    PressResult press(int column, int row, Brush brush) {
        return pressOnView(*session, feedback, brush, px(column), py(row), true);
    }
    static Brush brush(int entry, const char* x = "1", const char* y = "1") {
        return {entry, x, y, false};
    }
    std::uint8_t base(int x, int y) const { return session->Map.GetBase(x, y); }
};

TEST_F(PaintingTest, ABlockIsClippedToTheView) {
    PressResult result = press(17, 3, brush(4, "3", "2")); // arctic, the second-to-last column
    EXPECT_EQ(result.action, PressAction::Painted);
    EXPECT_EQ(feedback.tiles.size(), 4u);
    EXPECT_EQ(base(18, 4), codes::Arctic);
    EXPECT_EQ(base(19, 5), codes::Arctic);
    EXPECT_EQ(base(20, 4), codes::Land);
    EXPECT_TRUE(session->Scn.Modified);
    EXPECT_TRUE(session->PaintPending);
}

TEST_F(PaintingTest, ASingleCellClearsRiverAndRoadButABlockKeepsThem) {
    session->Map.SetCell(3, 3, 110);
    session->Map.SetCell(3, 3, codes::RoadBrush);
    session->Map.SetCell(6, 6, 110);
    press(2, 2, brush(0));
    EXPECT_EQ(base(3, 3), codes::Water);
    EXPECT_EQ(session->Map.GetOverlay(3, 3), 0);
    EXPECT_EQ(session->Map.GetRoad(3, 3), 0);
    press(5, 5, brush(0, "2", "2"));
    EXPECT_EQ(base(6, 6), codes::Water);
    EXPECT_EQ(session->Map.GetOverlay(6, 6), 110);
}

TEST_F(PaintingTest, RoadsAndRiversAreNotPaintedOnWater) {
    session->Map.SetCell(4, 4, codes::Water);
    press(3, 3, brush(RoadBrushEntry));
    EXPECT_EQ(session->Map.GetRoad(4, 4), 0);
    EXPECT_TRUE(session->Scn.Modified);
    session->Map.Road[TMapGrid::cellIndex(4, 4)] = 5;
    press(3, 3, brush(RiverBrushEntry));
    EXPECT_EQ(session->Map.GetOverlay(4, 4), 0);
    EXPECT_EQ(session->Map.GetRoad(4, 4), 0); // the single cell still cleared it
    EXPECT_TRUE(feedback.tiles.empty());
    press(4, 4, brush(RoadBrushEntry));
    EXPECT_EQ(session->Map.GetRoad(5, 5), 1);
    EXPECT_EQ(feedback.tiles.back().sheet, PaintFeedback::Sheet::Roads);
}

TEST_F(PaintingTest, CityCellsAndTheCityBrushOpenTheCityDialog) {
    EXPECT_EQ(press(1, 1, brush(CityBrushEntry)).action, PressAction::OpenCityDialog);
    session->Map.SetCell(8, 8, codes::City);
    ASSERT_EQ(session->Cities.AddCity(8, 8, "Град", 1, 5, 0), AddCityResult::Added);
    EXPECT_EQ(press(7, 7, brush(0)).action, PressAction::OpenCityDialog);
    EXPECT_EQ(base(8, 8), codes::City);
    EXPECT_FALSE(session->Scn.Modified);
}

TEST_F(PaintingTest, ACityCodeWithoutACityIsRepainted) {
    session->Map.SetCell(5, 5, codes::City);
    EXPECT_EQ(press(4, 4, brush(1)).action, PressAction::Painted);
    EXPECT_EQ(base(5, 5), codes::Land);
    session->Map.SetCell(5, 5, codes::City);
    EXPECT_EQ(press(4, 4, brush(CityBrushEntry)).action, PressAction::Painted);
    EXPECT_EQ(base(5, 5), codes::City);
}

TEST_F(PaintingTest, ArmyModeAsksForTheArmyDialogsAndStillRendersOnRelease) {
    Brush army = brush(1);
    army.armyMode = true;
    EXPECT_EQ(press(2, 3, army).action, PressAction::OpenArmyDialog);
    EXPECT_EQ(session->View.CellX, 3);
    EXPECT_EQ(session->View.CellY, 4);
    EXPECT_TRUE(releaseOnView(*session));
    EXPECT_FALSE(releaseOnView(*session));
}

TEST_F(PaintingTest, PressesOutsideTheViewWithoutTheLeftButtonOrWhileInputIsOffAreIgnored) {
    EXPECT_EQ(pressOnView(*session, feedback, brush(0), 9, 100, true).action, PressAction::Ignored);
    EXPECT_EQ(pressOnView(*session, feedback, brush(0), 100, 100, false).action,
              PressAction::Ignored);
    session->MapInputOn = false;
    EXPECT_EQ(press(1, 1, brush(0)).action, PressAction::Ignored);
    EXPECT_FALSE(session->PaintPending);
    session->MapInputOn = true;
    press(18, 0, brush(0)); // the view's last column
    EXPECT_EQ(session->View.CellX, 19);
}

// A map smaller than the view shows the layers beyond its edge; the brush paints them and
// the release's rendering, which covers the map alone, leaves them as painted.
// A view larger than the map shows cells past its edge. They are not part of the map (a save
// would lose them): no press, drag or block paints there, and a press there opens no dialog.
TEST_F(PaintingTest, NothingIsPaintedPastTheEdgeOfASmallMap) {
    session->Scn.MapW = session->Scn.MapH = 10;
    session->Map.NewMap(10, 10, codes::Water, {10, 10});
    const auto before = std::make_unique<TMapGrid>(session->Map);
    for (int entry : {1, RiverBrushEntry, RoadBrushEntry, CityBrushEntry}) {
        PressResult result = press(14, 4, brush(entry));
        EXPECT_EQ(result.action, PressAction::Ignored) << entry;
    }
    EXPECT_EQ(pressOnView(*session, feedback, {1, "1", "1", true}, px(14), py(4), true).action,
              PressAction::Ignored); // army mode: no army dialog either
    EXPECT_FALSE(session->PaintPending);
    paintAlongDrag(*session, feedback, brush(3), px(16), py(7), true);
    paintAlongDrag(*session, feedback, brush(3), px(4), py(12), true);
    EXPECT_TRUE(feedback.tiles.empty());
    EXPECT_EQ(session->Map.Base, before->Base);
    EXPECT_EQ(session->Map.Overlay, before->Overlay);
    EXPECT_EQ(session->Map.Road, before->Road);
    EXPECT_FALSE(session->Scn.Modified);

    // A block pressed by the edge paints the part on the map: columns 9 and 10, rows 9 and 10.
    press(8, 8, brush(1, "4", "4"));
    EXPECT_EQ(feedback.tiles.size(), 4u);
    EXPECT_EQ(base(10, 10), codes::Land);
    EXPECT_EQ(base(9, 9), codes::Land);
    EXPECT_EQ(session->Map.GetBase(11, 10), before->GetBase(11, 10));
    EXPECT_EQ(session->Map.GetBase(10, 11), before->GetBase(10, 11));
}

TEST_F(PaintingTest, ASizeWithoutDigitsPaintsNothing) {
    PressResult result = press(1, 1, brush(0, "   ", "1"));
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(base(2, 2), codes::Land);
    EXPECT_FALSE(session->Scn.Modified);
}

TEST_F(PaintingTest, DraggingPaintsOneCellPerMoveAndNeverWithTheCityBrush) {
    paintAlongDrag(*session, feedback, brush(0, "3", "3"), px(2), py(2), true);
    EXPECT_EQ(feedback.tiles.size(), 1u);
    EXPECT_EQ(base(3, 3), codes::Water);
    EXPECT_EQ(base(4, 4), codes::Land);
    paintAlongDrag(*session, feedback, brush(CityBrushEntry), px(5), py(5), true);
    paintAlongDrag(*session, feedback, brush(0), px(6), py(6), false);
    EXPECT_EQ(feedback.tiles.size(), 1u);
}

TEST_F(PaintingTest, TheMinimapFollowsTheBrushOnePixelUpAndLeft) {
    press(4, 6, brush(0));
    ASSERT_EQ(feedback.minimapPixels.size(), 1u);
    EXPECT_EQ(feedback.minimapPixels[0], std::make_pair(4, 6));
}

TEST_F(PaintingTest, ThePointedCellGivesTheReadOutsAndTheCityLabel) {
    session->Map.SetCell(5, 7, codes::Water);
    PointedCell water = pointAt(*session, px(4), py(6));
    EXPECT_EQ(water.xText, " X : 5");
    EXPECT_EQ(water.yText, " Y : 7");
    EXPECT_EQ(water.codeText, "  0");
    EXPECT_FALSE(water.cityLabelShown);

    session->Map.SetCell(1, 1, codes::City);
    ASSERT_EQ(session->Cities.AddCity(1, 1, "Угол", 1, 5, 0), AddCityResult::Added);
    PointedCell corner = pointAt(*session, px(0), py(0));
    EXPECT_TRUE(corner.cityLabelShown);
    EXPECT_EQ(corner.labelX, 29);
    EXPECT_EQ(corner.labelY, 29);
    EXPECT_EQ(corner.cityName, "Угол");
    session->Map.SetCell(19, 5, codes::City);
    PointedCell lastColumn = pointAt(*session, px(18), py(4));
    EXPECT_EQ(lastColumn.labelX, 17 * 29);
    EXPECT_EQ(lastColumn.cityName, "");
}

// Zoomed, the view's cells are larger or smaller on the screen: the press, the drag and the
// block's clip follow the cells as drawn.
TEST_F(PaintingTest, APressPaintsTheCellUnderThePointerAtEveryZoom) {
    struct Case {
        int zoom;
        int x, y;         // the window pixel pressed
        int cellX, cellY; // the map cell under it, the view's origin at (1, 1)
    };
    const Case cases[] = {
        {200, 10 + 58 * 3 + 57, 16 + 58 * 2, 4,
         3}, // the last pixel of a column, the first of a row
        {300, 10 + 87 * 4 + 1, 16 + 87 * 1 + 86, 5, 2},
        {50, 10 + 14, 16 + 13, 2, 1}, // 14-pixel cells: pixel 14 is the second, 13 the first
        {50, 10 + 42, 16 + 41, 4, 3},
    };
    for (const Case& c : cases) {
        session->Map.NewMap(40, 40, codes::Land, {40, 40});
        session->View.applyLayout(layoutFor(DisplayMode::Mode800x600, {}, c.zoom));
        pressOnView(*session, feedback, brush(2), c.x, c.y, true);
        EXPECT_EQ(session->View.CellX, c.cellX) << c.zoom;
        EXPECT_EQ(session->View.CellY, c.cellY) << c.zoom;
        EXPECT_EQ(base(c.cellX, c.cellY), codes::Desert) << c.zoom;
    }
    // A 3 × 3 block on the last column but one at 200 % (9 columns) is clipped to 2 columns.
    session->Map.NewMap(40, 40, codes::Land, {40, 40});
    session->View.applyLayout(layoutFor(DisplayMode::Mode800x600, {}, 200));
    pressOnView(*session, feedback, brush(2, "3", "3"), 10 + 58 * 7 + 5, 16 + 5, true);
    EXPECT_EQ(base(9, 1), codes::Desert);
    EXPECT_EQ(base(9, 3), codes::Desert);
    EXPECT_EQ(base(10, 1), codes::Land);
    EXPECT_FALSE(session->View.inViewArea(10 + 58 * 9, 16));
}

} // namespace
} // namespace terravik
