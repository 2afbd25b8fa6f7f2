#include "render/ViewComposer.h"

#include "core/map/CellCodes.h"
#include "support/TempFolder.h"
#include "support/TestSheets.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace terravik {
namespace {

using test::tileColour;

class ViewComposerTest : public ::testing::Test {
protected:
    std::unique_ptr<Session> session = std::make_unique<Session>();
    ImageLists lists;
    QImage picture;

    void SetUp() override {
        test::TempFolder folder;
        test::writeTestSheets(folder.path());
        session->HomeDir = folder.path();
        lists = *loadImageLists(*session);
        session->View.applyLayout(layoutFor(DisplayMode::Mode800x600));
        session->Scn.MapW = session->Scn.MapH = 30;
        session->Map.NewMap(30, 30, codes::Land, {30, 30});
        picture = QImage(29 * 19, 29 * 16, QImage::Format_RGB32);
    }
    void compose() { composeView(*session, lists, 1, 1, picture, QPoint(0, 0)); }
    // A pixel inside cell (x, y) of the view that the grid and flags do not cover.
    QRgb inCell(int x, int y, int dx = 20, int dy = 20) {
        return picture.pixel((x - 1) * 29 + dx, (y - 1) * 29 + dy);
    }
};

TEST_F(ViewComposerTest, DrawsTerrainThenRiverThenRoad) {
    session->Map.SetCell(2, 1, 110);
    session->Map.SetCell(3, 1, 110);
    session->Map.SetCell(3, 1, codes::RoadBrush);
    compose();
    EXPECT_EQ(inCell(1, 1), tileColour(test::TerrainSheet, 1));
    EXPECT_EQ(inCell(2, 1), tileColour(test::TerrainSheet, 1)); // white of the river is see-through
    EXPECT_EQ(inCell(2, 1, 12, 12), tileColour(test::TerrainSheet, 110));
    EXPECT_EQ(inCell(3, 1, 12, 12), tileColour(test::RoadSheet, 1)); // the road covers the river
}

TEST_F(ViewComposerTest, ACityCellShowsNeitherRiverNorRoad) {
    session->Map.SetCell(4, 4, codes::City);
    session->Map.SetCell(4, 4, 110);
    session->Map.SetCell(4, 4, codes::RoadBrush);
    compose();
    EXPECT_EQ(inCell(4, 4, 12, 12), tileColour(test::TerrainSheet, codes::City));
    EXPECT_EQ(session->Map.GetOverlay(4, 4), 110);
}

TEST_F(ViewComposerTest, GridLinesLieOnTheFirstPixelOfEachSquare) {
    compose();
    for (int i = 0; i <= 18; ++i)
        EXPECT_EQ(picture.pixel(i * 29, 100), qRgb(0, 0, 0)) << i;
    for (int j = 0; j <= 15; ++j)
        EXPECT_EQ(picture.pixel(100, j * 29), qRgb(0, 0, 0)) << j;
    EXPECT_EQ(picture.pixel(29 * 19 - 1, 100), tileColour(test::TerrainSheet, 1));
    EXPECT_EQ(picture.pixel(100, 29 * 16 - 1), tileColour(test::TerrainSheet, 1));

    session->View.GridOn = false;
    compose();
    EXPECT_EQ(picture.pixel(29, 100), tileColour(test::TerrainSheet, 1));
}

// Past the edge of a map smaller than the view the cells are hatched, whatever the room holds
// there, so that the map's edge shows; the grid runs on over them.
TEST_F(ViewComposerTest, CellsBeyondTheMapAreHatched) {
    session->Scn.MapW = session->Scn.MapH = 10;
    session->Map.NewMap(10, 10, codes::Forest, {10, 10});
    session->Map.Base[TMapGrid::cellIndex(12, 3)] = codes::Desert; // left over from a larger map
    compose();
    EXPECT_EQ(inCell(10, 10), tileColour(test::TerrainSheet, codes::Forest));
    const QRgb forest = tileColour(test::TerrainSheet, codes::Forest);
    const QRgb desert = tileColour(test::TerrainSheet, codes::Desert);
    std::set<QRgb> seen;
    for (auto [x, y] : {std::pair{11, 1}, {12, 3}, {3, 11}, {19, 16}})
        for (int i = 1; i < 29; ++i)
            for (int j = 1; j < 29; ++j) {
                QRgb pixel = inCell(x, y, i, j);
                EXPECT_NE(pixel, forest);
                EXPECT_NE(pixel, desert);
                seen.insert(pixel);
            }
    EXPECT_EQ(seen.size(), 2u); // the ground and its hatching
}

TEST_F(ViewComposerTest, AnArmyShowsItsUnitThenItsOwnersFlagAndACityItsFlagLast) {
    ASSERT_EQ(session->Armies.AddArmy(3, 4, 2, 2, 0, "A"), AddArmyResult::Added);
    ASSERT_EQ(session->Armies.AddArmy(7, 9, 5, 5, 0, "B"), AddArmyResult::Added);
    session->Map.SetCell(5, 5, codes::City);
    ASSERT_EQ(session->Cities.AddCity(5, 5, "Town", 1, 10, 0), AddCityResult::Added);
    session->Map.SetCell(6, 6, codes::City); // a city cell with no city behind it
    compose();
    EXPECT_EQ(inCell(2, 2, 12, 12), tileColour(test::UnitSheet, 3));
    EXPECT_EQ(inCell(2, 2, 4, 4), tileColour(test::FlagSheet, 4));
    EXPECT_EQ(inCell(5, 5, 12, 12), tileColour(test::UnitSheet, 7));
    EXPECT_EQ(inCell(5, 5, 4, 4), tileColour(test::FlagSheet, 0)); // owner code 1: flag 0
    EXPECT_EQ(inCell(6, 6, 4, 4), tileColour(test::TerrainSheet, codes::City));
}

TEST_F(ViewComposerTest, ACodeWithoutATileShowsBlack) {
    session->Map.Base[TMapGrid::cellIndex(5, 5)] = 200;
    compose();
    EXPECT_EQ(inCell(5, 5), qRgb(0, 0, 0));
}

} // namespace
} // namespace terravik
