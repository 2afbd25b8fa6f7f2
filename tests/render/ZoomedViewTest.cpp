#include "render/ZoomedView.h"

#include "core/map/CellCodes.h"
#include "render/ViewComposer.h"
#include "support/TempFolder.h"
#include "support/TestSheets.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace terravik {
namespace {

using test::tileColour;

constexpr QRgb Black = qRgb(0, 0, 0);

class ZoomedViewTest : public ::testing::Test {
protected:
    std::unique_ptr<Session> session = std::make_unique<Session>();
    ImageLists lists;
    ZoomedViewComposer composer;

    void SetUp() override {
        test::TempFolder folder;
        test::writeTestSheets(folder.path());
        session->HomeDir = folder.path();
        lists = *loadImageLists(*session);
        session->Scn.MapW = session->Scn.MapH = 60;
        session->Map.NewMap(60, 60, codes::Land, {60, 60});
        // Every cell its own ground, a river and a road here and there.
        for (int x = 1; x <= 60; ++x)
            for (int y = 1; y <= 60; ++y)
                session->Map.SetCell(x, y, std::uint16_t((x * 7 + y * 3) % 100));
        session->Map.SetCell(3, 2, 112);
        session->Map.SetCell(4, 4, codes::RoadBrush);
    }
    void zoomTo(int percent) {
        session->View.applyLayout(layoutFor(DisplayMode::Mode800x600, {}, percent));
    }
    // The view at the tiles' own size, without the grid.
    QImage native() {
        const ViewState& view = session->View;
        QImage picture(view.CellPx * (view.ViewCols + 1), view.CellPx * (view.ViewRows + 1),
                       QImage::Format_RGB32);
        composeViewCells(*session, lists, 1, 1, view.ViewCols + 1, view.ViewRows + 1, picture,
                         QPoint(0, 0));
        return picture;
    }
    QImage zoomed() {
        const ViewState& view = session->View;
        QImage picture(view.viewWidthPx(), view.viewHeightPx(), QImage::Format_RGB32);
        picture.fill(qRgb(1, 2, 3));
        composer.compose(*session, lists, 1, 1, picture, QPoint(0, 0));
        return picture;
    }
    std::set<int> edges(int cells) const {
        std::set<int> at;
        for (int i = 0; i < cells; ++i)
            at.insert(session->View.cellEdge(i));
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
        int mismatches = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                bool onGrid = columns.count(x) != 0 || rows.count(y) != 0;
                QRgb expected = onGrid ? Black : source.pixel(x / factor, y / factor);
                mismatches += shown.pixel(x, y) != expected;
            }
        EXPECT_EQ(mismatches, 0) << percent;
        // Beside each line the cell's own colour: the line is one pixel wide.
        EXPECT_NE(shown.pixel(session->View.cellEdge(2) + 1, 10), Black) << percent;
        EXPECT_NE(shown.pixel(10, session->View.cellEdge(1) + 1), Black) << percent;
    }
}

TEST_F(ZoomedViewTest, HalfSizeAveragesFourPixelsAndDrawsItsGridAfterwards) {
    zoomTo(50);
    QImage source = native();
    QImage shown = zoomed();
    ASSERT_EQ(shown.width(), 551);
    std::set<int> columns = edges(session->View.ViewCols + 1);
    std::set<int> rows = edges(session->View.ViewRows + 1);
    for (int y : {1, 7, 30, 200})
        for (int x : {1, 15, 44, 300}) {
            if (columns.count(x) || rows.count(y))
                continue;
            QColor a = source.pixel(2 * x, 2 * y), b = source.pixel(2 * x + 1, 2 * y),
                   c = source.pixel(2 * x, 2 * y + 1), d = source.pixel(2 * x + 1, 2 * y + 1);
            QColor mean = shown.pixel(x, y);
            EXPECT_NEAR(mean.red(), (a.red() + b.red() + c.red() + d.red()) / 4.0, 1.0);
            EXPECT_NEAR(mean.green(), (a.green() + b.green() + c.green() + d.green()) / 4.0, 1.0);
            EXPECT_NEAR(mean.blue(), (a.blue() + b.blue() + c.blue() + d.blue()) / 4.0, 1.0);
        }
    // The middle of a cell shows its tile's colour; the lines at 14, 29, 43 one pixel wide.
    EXPECT_EQ(shown.pixel(7, 7), tileColour(test::TerrainSheet, session->Map.GetBase(1, 1)));
    for (int edge : {14, 29, 43}) {
        EXPECT_EQ(shown.pixel(edge, 5), Black) << edge;
        EXPECT_NE(shown.pixel(edge + 1, 5), Black) << edge;
        EXPECT_EQ(shown.pixel(5, edge), Black) << edge;
        EXPECT_NE(shown.pixel(5, edge + 1), Black) << edge;
    }
}

TEST_F(ZoomedViewTest, WithoutTheGridNoLineIsDrawnAtAnyStep) {
    session->View.GridOn = false;
    for (int percent : {50, 200, 300}) {
        zoomTo(percent);
        QImage shown = zoomed();
        EXPECT_NE(shown.pixel(session->View.cellEdge(3), 5), Black) << percent;
    }
}

TEST_F(ZoomedViewTest, ATileOfADragLooksAsTheRedrawWillShowIt) {
    for (int percent : {50, 100, 200, 300}) {
        zoomTo(percent);
        // Cell (5, 3) of the view becomes desert, and (6, 3) gets a river over its ground.
        QImage before = zoomed();
        session->Map.SetCell(6, 4, codes::Desert);
        session->Map.SetCell(7, 4, codes::Land);
        session->Map.SetCell(7, 4, 114);
        QImage after = zoomed();
        QImage fed = before.copy();
        drawZoomedTile(session->View, lists.il1, codes::Desert, 5, 3, fed, QPoint(0, 0));
        drawZoomedTile(session->View, lists.il1, codes::Land, 6, 3, fed, QPoint(0, 0));
        drawZoomedTile(session->View, lists.il1, 114, 6, 3, fed, QPoint(0, 0));
        const ViewState& view = session->View;
        // Inside the cells (the feedback covers the grid lines until the redraw).
        for (int column : {5, 6})
            for (int y = view.cellEdge(3) + 1; y < view.cellEdge(4) - 1; ++y)
                for (int x = view.cellEdge(column) + 1; x < view.cellEdge(column + 1) - 1; ++x)
                    ASSERT_EQ(fed.pixel(x, y), after.pixel(x, y))
                        << percent << "% at " << x << "," << y;
        SetUp();
    }
}

TEST_F(ZoomedViewTest, AViewLargerThanItsTargetIsClipped) {
    zoomTo(300);
    QImage small(100, 80, QImage::Format_RGB32);
    small.fill(qRgb(9, 9, 9));
    composer.compose(*session, lists, 1, 1, small, QPoint(-50, 30));
    EXPECT_EQ(small.pixel(10, 10), qRgb(9, 9, 9)); // above the view
    EXPECT_NE(small.pixel(10, 40), qRgb(9, 9, 9));
}

} // namespace
} // namespace terravik
