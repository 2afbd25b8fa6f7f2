/*
 * Checks how a copied map block is drawn: as a see-through preview over the view, and as a picture
 * of its own. The expected preview is worked out without BlockPreview, by composing the view of a
 * second session that really holds the block and averaging it with the plain view. The same viewOf
 * helper serves the test of hidden layers, which compares a session with layers switched off
 * against one whose map was emptied.
 */
#include "render/BlockPreview.h"

#include "core/map/CellCodes.h"
#include "render/ViewComposer.h"
#include "render/ZoomedView.h"
#include "support/PatternedMapFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace terravik {
namespace {

class BlockPreviewTest : public test::PatternedMapFixture {
protected:
    void SetUp() override {
        PatternedMapFixture::SetUp();
        // The road, the city and the army all stand inside the block that the first test copies
        // from (2, 2), so the preview has one of each to draw.
        session->Map.SetCell(5, 6, codes::RoadBrush);
        session->Map.SetCell(6, 6, codes::City);
        session->Cities.AddCity(6, 6, "Град", 2, 10, 0);
        session->Armies.AddArmy(3, 4, 4, 5, 0, "Полк");
    }
    // In device pixels, as the window's surface holds it.
    QImage viewOf(const Session& shown) {
        const ViewState& view = shown.View;
        QImage picture(view.deviceLeft() + view.deviceEdge(view.ViewCols + 1),
                       view.deviceTop() + view.deviceEdge(view.ViewRows + 1), QImage::Format_RGB32);
        // A new QImage holds undefined pixels. One known colour makes whatever compose leaves
        // unpainted equal in any two views, so whole pictures can be compared.
        picture.fill(qRgb(1, 2, 3));
        composer.compose(shown, lists, view.ViewX, view.ViewY, picture,
                         QPoint(view.deviceLeft(), view.deviceTop()));
        return picture;
    }
};

// The preview is the view with the block in place, halfway between that and the view as it is:
// the block's own cells at every zoom and on scaled screens, seen through, pixel for pixel in
// the screen's own pixels.
TEST_F(BlockPreviewTest, IsTheBlockInPlaceSeenThroughOverTheView) {
    const MapBlock block = copyBlock(*session, {2, 2, 9, 8}, true);
    const MapCell corner{12, 4};
    auto placed = std::make_unique<Session>(*session);
    // Block cells count from 1, hence the - 1: cell (5, 5), where the copied city lies, lands on
    // (12 + 5 - 1, 4 + 5 - 1) = (16, 8).
    for (int x = 1; x <= block.width; ++x)
        for (int y = 1; y <= block.height; ++y) {
            const std::size_t at = block.indexOf(x, y);
            const int mx = corner.x + x - 1, my = corner.y + y - 1;
            placed->Map.SetBase(mx, my, block.base[at]);
            placed->Map.Overlay[TMapGrid::cellIndex(mx, my)] = block.overlay[at];
            placed->Map.Road[TMapGrid::cellIndex(mx, my)] = block.road[at];
        }
    // Cities and armies are kept outside the grid, so the loop above did not bring them. The army
    // was at (4, 5), two columns and three rows from the block's first cell, and goes to (14, 7).
    placed->Cities.AddCity(corner.x + 4, corner.y + 4, "Град 2", 2, 10, 0);
    placed->Armies.AddArmy(3, 4, corner.x + 2, corner.y + 3, 0, "Полк");
    // The block's half of the expected mix has no grid lines; any that the session shows come from
    // the view underneath.
    placed->View.GridOn = false;
    for (double scale : {1.0, 1.25, 1.5, 2.0})
        for (int percent : {50, 100, 200, 300}) {
            SCOPED_TRACE(::testing::Message() << percent << " % at " << scale);
            // Both sessions need the same layout and origin, or a pixel position would mean
            // different cells in the two pictures.
            for (Session* shown : {session.get(), placed.get()}) {
                shown->View.applyLayout(layoutFor(DisplayMode::Mode800x600, {}, percent, scale));
                shown->View.ViewX = 10;
                shown->View.ViewY = 3;
            }
            const QImage under = viewOf(*session);
            const QImage withBlock = viewOf(*placed);
            BlockPreview preview;
            preview.compose(block, corner, session->View, lists, under,
                            QPoint(session->View.deviceLeft(), session->View.deviceTop()));
            const QImage& picture = preview.picture();
            ASSERT_FALSE(picture.isNull());
            // Every cell is a whole number of pixels at every zoom, so the edges match too.
            int mismatches = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QPoint at = preview.topLeft() + QPoint(x, y);
                    const QRgb a = under.pixel(at), b = withBlock.pixel(at);
                    // The mean of two colours in all four channels at once, rounded up. Clearing
                    // each byte's lowest bit keeps the shift from spilling into the byte below.
                    // For 200 and 101: 237 - (172 >> 1) = 151.
                    const QRgb half = (a | b) - (((a ^ b) & 0xfefefefeu) >> 1);
                    mismatches += picture.pixel(x, y) != half;
                }
            EXPECT_EQ(mismatches, 0);
            const ViewState& view = session->View;
            // The corner (12, 4) in a view that starts at (10, 3) is column 2, row 1.
            EXPECT_EQ(preview.topLeft(), QPoint(view.deviceLeft() + view.deviceEdge(2),
                                                view.deviceTop() + view.deviceEdge(1)));
            EXPECT_EQ(picture.devicePixelRatio(), scale);
        }
}

TEST_F(BlockPreviewTest, NothingOfABlockOutOfViewIsDrawn) {
    const MapBlock block = copyBlock(*session, {2, 2, 4, 4}, false);
    BlockPreview preview;
    QImage under(600, 500, QImage::Format_RGB32);
    preview.compose(block, {55, 55}, session->View, lists, under, QPoint(10, 16));
    EXPECT_TRUE(preview.picture().isNull());
}

// Hiding a layer draws the map as if it had none of it; the map itself stays.
TEST_F(BlockPreviewTest, HiddenLayersAreDrawnAsIfTheMapHadNone) {
    auto bare = std::make_unique<Session>(*session);
    bare->Map.Overlay.fill(0);
    bare->Map.Road.fill(0);
    // The city is a tile of the base as well as an entry in the list, so clearing the list alone
    // would leave its tile in the picture.
    bare->Map.SetBase(6, 6, codes::Land);
    bare->Cities.ClearCities();
    bare->Armies.ClearArmies();
    session->View.Layers = {false, false, false, false};
    const TMapGrid map = session->Map;
    EXPECT_EQ(viewOf(*session), viewOf(*bare));
    EXPECT_TRUE(session->Map.Overlay == map.Overlay && session->Map.Base == map.Base);
    // With the layers back the pictures must differ, which shows that there was something to hide
    // in the comparison above.
    session->View.Layers = {};
    EXPECT_NE(viewOf(*session), viewOf(*bare));
}

TEST_F(BlockPreviewTest, APictureForOtherProgramsAtTheTilesSizeOrACellASquare) {
    EXPECT_EQ(blockPicture(copyBlock(*session, {1, 1, 5, 3}, true), lists).size(),
              QSize(5 * 29, 3 * 29));
    MapBlock large = copyBlock(*session, {1, 1, 60, 60}, false);
    // The width is changed by hand, so the three layers must grow with it to 200 × 60 = 12000
    // cells. At 29 pixels a cell the picture would be 5800 wide; at 10 it is 2000.
    large.width = 200; // a block wider than 2048 / 29 cells
    large.base.resize(200 * 60, codes::Water);
    large.overlay.resize(200 * 60);
    large.road.resize(200 * 60);
    const QImage squares = blockPicture(large, lists);
    EXPECT_EQ(squares.size(), QSize(200 * 10, 60 * 10));
    // QImage::pixel gives an opaque alpha, which is added to the code's colour before comparing.
    EXPECT_EQ(squares.pixel(0, 0), colourOfCode(large.base[0]) | 0xff000000u);
    EXPECT_EQ(squares.pixel(199 * 10, 0), qRgb(0, 0, 255)); // the water added
}

} // namespace
} // namespace terravik
