/*
 * Renders the same patterned map at several zooms and screen scales and checks the picture against
 * the view composed at the tiles' own size, or against its own cells. The zoom lives in the
 * session's view: zoomTo sets it, and native, zoomed and edges read it, so zoomTo comes before
 * them in a test. Map cells count from 1 and view cells from 0, and as each view here starts at
 * map cell (1, 1), a map cell stands one column and one row lower in the view.
 */
#include "render/ZoomedView.h"

#include "core/map/CellCodes.h"
#include "render/ViewComposer.h"
#include "support/PatternedMapFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace terravik {
namespace {

using test::tileColour;

// The colour of the grid lines. qRgb sets alpha to 255, which is also what pixel() returns for an
// RGB32 picture, so whole values can be compared.
constexpr QRgb Black = qRgb(0, 0, 0);

class ZoomedViewTest : public test::PatternedMapFixture {
protected:
    void SetUp() override {
        // The base makes the map and fills its cells, so it has to run before the road is laid.
        PatternedMapFixture::SetUp();
        // A road beside the river.
        session->Map.SetCell(4, 4, codes::RoadBrush);
    }
    void zoomTo(int percent, double scale = 1.0) {
        session->View.applyLayout(layoutFor(DisplayMode::Mode800x600, {}, percent, scale));
    }
    // The view at the tiles' own size, without the grid.
    QImage native() {
        const ViewState& view = session->View;
        // ViewCols and ViewRows are the last indices, not counts, hence the + 1.
        QImage picture(view.CellPx * (view.ViewCols + 1), view.CellPx * (view.ViewRows + 1),
                       QImage::Format_RGB32);
        composeViewCells(*session, lists, 1, 1, view.ViewCols + 1, view.ViewRows + 1, picture,
                         QPoint(0, 0));
        return picture;
    }
    QImage zoomed() {
        const ViewState& view = session->View;
        // The far edge of the last cell is the size of the whole picture.
        QImage picture(view.deviceEdge(view.ViewCols + 1), view.deviceEdge(view.ViewRows + 1),
                       QImage::Format_RGB32);
        // A new QImage holds uninitialised memory; with a fixed fill, a pixel the composer leaves
        // out gives the same result in every run.
        picture.fill(qRgb(1, 2, 3));
        composer.compose(*session, lists, 1, 1, picture, QPoint(0, 0));
        return picture;
    }
    // The first device pixel of each cell, which is where its grid line lies; it serves for
    // columns and rows alike.
    std::set<int> edges(int cells) const {
        std::set<int> at;
        for (int i = 0; i < cells; ++i)
            at.insert(session->View.deviceEdge(i));
        return at;
    }
};

TEST_F(ZoomedViewTest, WholeStepsRepeatEveryPixelAndKeepTheGridOnePixelWide) {
    for (int percent : {200, 300}) {
        zoomTo(percent);
        const int factor = percent / 100;
        QImage source = native();
        QImage shown = zoomed();
        std::set<int> columns = edges(session->View.ViewCols + 1);
        std::set<int> rows = edges(session->View.ViewRows + 1);
        // Counted rather than asserted one by one, so that a broken step gives one failure and not
        // one for each pixel.
        int mismatches = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                bool onGrid = columns.count(x) != 0 || rows.count(y) != 0;
                // At 200 % with tiles of 29 pixels, cell 1 starts at x = 58, which is a line; x =
                // 59 gives 59 / 2 = 29, the cell's first source column, whose other copy the line
                // covers.
                QRgb expected = onGrid ? Black : source.pixel(x / factor, y / factor);
                mismatches += shown.pixel(x, y) != expected;
            }
        EXPECT_EQ(mismatches, 0) << percent;
        // Beside each line the cell's own colour: the line is one pixel wide.
        EXPECT_NE(shown.pixel(session->View.deviceEdge(2) + 1, 10), Black) << percent;
        EXPECT_NE(shown.pixel(10, session->View.deviceEdge(1) + 1), Black) << percent;
    }
}

// Sizes that are no whole multiple of the tile's: 50 %, and 100 % on screens scaled by 1.25
// and 1.5. Every cell is the same whole number of pixels, every line one pixel wide, a plain
// tile keeps its colour to the line, and two cells of one code look alike pixel for pixel.
TEST_F(ZoomedViewTest, OtherSizesResampleEveryCellAlikeAndDrawTheGridAfterwards) {
    session->Map.SetCell(2, 2, codes::Land);
    session->Map.SetCell(9, 5, codes::Land);
    const QRgb land = tileColour(test::TerrainSheet, codes::Land);
    for (auto [percent, scale] : {std::pair{50, 1.0}, {100, 1.25}, {100, 1.5}, {50, 1.5}}) {
        zoomTo(percent, scale);
        SCOPED_TRACE(::testing::Message() << percent << "% at " << scale);
        const int cell = session->View.screenCell();
        // A multiple of 29 would be a whole step, where pixels are repeated and nothing is
        // resampled.
        ASSERT_NE(cell % 29, 0);
        QImage shown = zoomed();
        ASSERT_EQ(shown.width(), cell * (session->View.ViewCols + 1));
        // From each cell's first pixel, edge - 1 + cell is its last, which for the last cell is
        // still inside the picture. Row cell / 2 keeps clear of the horizontal lines.
        for (int edge = 0; edge < shown.width(); edge += cell) {
            EXPECT_EQ(shown.pixel(edge, cell / 2), Black) << edge;
            EXPECT_NE(shown.pixel(edge + 1, cell / 2), Black) << edge;
            EXPECT_NE(shown.pixel(edge - 1 + cell, cell / 2), Black) << edge;
        }
        // Map cells (2, 2) and (9, 5) are view cells (1, 1) and (8, 4). Starting one pixel past
        // the line leaves cell - 1 pixels of the tile each way.
        QImage first = shown.copy(cell + 1, cell + 1, cell - 1, cell - 1);
        QImage second = shown.copy(8 * cell + 1, 4 * cell + 1, cell - 1, cell - 1);
        EXPECT_EQ(first, second);
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                ASSERT_EQ(first.pixel(x, y), land) << x << "," << y;
    }
}

TEST_F(ZoomedViewTest, WithoutTheGridNoLineIsDrawnAtAnyStep) {
    // Set before zoomTo, so the test also needs applyLayout to leave the choice of grid alone.
    session->View.GridOn = false;
    for (int percent : {50, 200, 300}) {
        zoomTo(percent);
        QImage shown = zoomed();
        EXPECT_NE(shown.pixel(session->View.deviceEdge(3), 5), Black) << percent;
    }
}

TEST_F(ZoomedViewTest, ATileOfADragLooksAsTheRedrawWillShowIt) {
    for (auto [percent, scale] :
         {std::pair{50, 1.0}, {100, 1.0}, {200, 1.0}, {300, 1.0}, {100, 1.5}, {50, 1.25}}) {
        zoomTo(percent, scale);
        // Cell (5, 3) of the view becomes desert, and (6, 3) gets a river over its ground.
        QImage before = zoomed();
        session->Map.SetCell(6, 4, codes::Desert);
        session->Map.SetCell(7, 4, codes::Land);
        // The river goes into the overlay and leaves the ground set just before in place.
        session->Map.SetCell(7, 4, 114);
        QImage after = zoomed();
        // The feedback is drawn over the picture from before the edit, as in a drag, and must
        // reach what a full redraw shows.
        QImage fed = before.copy();
        drawZoomedTile(session->View, lists.il1, codes::Desert, 5, 3, fed, QPoint(0, 0));
        // Ground first, then river: the river's see-through pixels have to show the new ground,
        // not the old cell.
        drawZoomedTile(session->View, lists.il1, codes::Land, 6, 3, fed, QPoint(0, 0));
        drawZoomedTile(session->View, lists.il1, 114, 6, 3, fed, QPoint(0, 0));
        // The loops below also leave out the last row and column of each cell.
        const ViewState& view = session->View;
        // Inside the cells (the feedback covers the grid lines until the redraw).
        for (int column : {5, 6})
            for (int y = view.deviceEdge(3) + 1; y < view.deviceEdge(4) - 1; ++y)
                for (int x = view.deviceEdge(column) + 1; x < view.deviceEdge(column + 1) - 1; ++x)
                    ASSERT_EQ(fed.pixel(x, y), after.pixel(x, y))
                        << percent << "% at " << scale << ", " << x << "," << y;
        // Puts the map back; otherwise the next zoom's first picture would already hold the edits,
        // and a tile that drew nothing would pass.
        SetUp();
    }
}

TEST_F(ZoomedViewTest, AViewLargerThanItsTargetIsClipped) {
    zoomTo(300);
    QImage small(100, 80, QImage::Format_RGB32);
    small.fill(qRgb(9, 9, 9));
    // The view's corner lies 50 pixels left of the target and 30 down. Target pixel (10, 10) is
    // therefore above it, and (10, 40) is the view's pixel (60, 10), inside the first cell.
    composer.compose(*session, lists, 1, 1, small, QPoint(-50, 30));
    EXPECT_EQ(small.pixel(10, 10), qRgb(9, 9, 9)); // above the view
    EXPECT_NE(small.pixel(10, 40), qRgb(9, 9, 9));
}

} // namespace
} // namespace terravik
