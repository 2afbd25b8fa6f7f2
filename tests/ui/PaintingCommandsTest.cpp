#include "core/editing/RenderRivers.h"
#include "core/editing/RenderTerrain.h"
#include "core/map/CellCodes.h"
#include "support/RenderFixtures.h"
#include "support/WindowControls.h"
#include "ui/NavigationFixture.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

namespace terravik {
namespace {

class PaintingCommandsTest : public test::NavigationTest {
protected:
    // Window pixel inside view cell (i, j).
    QPoint cell(int i, int j) const {
        return {view().ViewLeft + i * view().CellPx + 10, view().ViewTop + j * view().CellPx + 10};
    }
    void pressAndRelease(QPoint at) {
        mouse(test::control<CanvasWidget>(*window, "Surface"), QEvent::MouseButtonPress, at,
              Qt::LeftButton, Qt::LeftButton);
        mouse(test::control<CanvasWidget>(*window, "Surface"), QEvent::MouseButtonRelease, at,
              Qt::LeftButton, Qt::NoButton);
    }
};

TEST_F(PaintingCommandsTest, APressPaintsTheCellAndTheReleaseRendersTheView) {
    start(40, 30);
    test::control<QListWidget>(*window, "LB1")->setCurrentRow(3); // forest
    pressAndRelease(cell(2, 3));
    EXPECT_EQ(session->Map.GetBase(3, 4), codes::Forest);
    EXPECT_TRUE(session->Scn.Modified);
    EXPECT_FALSE(session->PaintPending);
    EXPECT_EQ(viewTile(2, 3), test::tileColour(test::TerrainSheet, codes::Forest));
    expectOneFrameAtTheOrigin();

    moveOnView(cell(5, 6), Qt::NoButton);
    EXPECT_EQ(test::control<QLineEdit>(*window, "Edit1")->text(), " X : 6");
    EXPECT_EQ(test::control<QLineEdit>(*window, "Edit2")->text(), " Y : 7");
    EXPECT_EQ(test::control<QLineEdit>(*window, "Edit3")->text(),
              QString("  %1").arg(codeAt(6, 7)));
}

TEST_F(PaintingCommandsTest, DraggingWithTheLeftButtonPaintsOneCellPerMove) {
    start(40, 30);
    test::control<QListWidget>(*window, "LB1")->setCurrentRow(6); // mountains
    mouse(test::control<CanvasWidget>(*window, "Surface"), QEvent::MouseButtonPress, cell(1, 1),
          Qt::LeftButton, Qt::LeftButton);
    moveOnView(cell(2, 1), Qt::LeftButton);
    moveOnView(cell(4, 1), Qt::LeftButton);
    mouse(test::control<CanvasWidget>(*window, "Surface"), QEvent::MouseButtonRelease, cell(4, 1),
          Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(session->Map.GetBase(2, 2), codes::Mountains);
    EXPECT_EQ(session->Map.GetBase(3, 2), codes::Mountains);
    EXPECT_EQ(session->Map.GetBase(4, 2), codeAt(4, 2));
    EXPECT_EQ(session->Map.GetBase(5, 2), codes::Mountains);
}

// The mark follows what changed: this folder's rules fit no cell, so rendering changes nothing,
// while diversify varies the plain cells.
TEST_F(PaintingCommandsTest, AWholeMapPassMarksTheScenarioModifiedWhenItChangedIt) {
    start(40, 30);
    test::control<QAction>(*window, "N6")->trigger();
    EXPECT_FALSE(session->Scn.Modified);
    test::control<QAction>(*window, "N5")->trigger();
    EXPECT_TRUE(session->Scn.Modified);
    EXPECT_TRUE(test::control<QProgressBar>(*window, "Pb")->isHidden());
}

// "Рендеринг" is terrain and rivers over the whole map, the river variants picked in view only;
// the roads wait for a release on the view.
TEST_F(PaintingCommandsTest, RenderingRunsTerrainAndRiversWithTheVariantsInView) {
    start(60, 40);
    session->Map.SetCell(3, 3, 112);   // in view
    session->Map.SetCell(55, 35, 112); // out of view
    session->Map.SetCell(4, 4, codes::RoadBrush);
    session->TileRules.rule(161) = testing::uniformRule(0x0105, 3); // any road cell
    session->TileRules.rule(161).set(2, 2, 1);
    session->Random.seed(11);
    takeAsOpened();
    auto expected = std::make_unique<TMapGrid>(session->Map);
    RandomSource random;
    random.seed(11);
    RenderArea whole = wholeMapArea(*expected);
    RenderTerrain(*expected, session->TileRules, whole);
    RenderRivers(*expected, session->TileRules, whole, viewArea(session->View), random);

    test::control<QAction>(*window, "N6")->trigger();

    EXPECT_EQ(session->Map.Base, expected->Base);
    EXPECT_EQ(session->Map.Overlay, expected->Overlay);
    EXPECT_EQ(session->Map.Road, expected->Road);
    EXPECT_EQ(session->Random.below(1000), random.below(1000));
}

// The panel "Идет рендеринг карты...." is painted while the command runs, before the pause and
// the work, not only asked to be.
TEST_F(PaintingCommandsTest, TheRenderingPanelIsPaintedBeforeTheWork) {
    start(40, 30);
    window->show();
    QApplication::processEvents();
    auto* panel = test::control<QFrame>(*window, "pr");
    struct PaintCount final : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    panel->installEventFilter(&counter);
    test::control<QAction>(*window, "N6")->trigger();
    EXPECT_GE(counter.paints, 1);
    EXPECT_TRUE(panel->isHidden());
}

} // namespace
} // namespace terravik
