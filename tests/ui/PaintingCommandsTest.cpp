#include "core/map/CellCodes.h"
#include "ui/NavigationFixture.h"

#include <QAction>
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
        mouse(window->Surface, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(window->Surface, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
};

TEST_F(PaintingCommandsTest, APressPaintsTheCellAndTheReleaseRendersTheView) {
    start(40, 30);
    window->LB1->setCurrentRow(3); // forest
    pressAndRelease(cell(2, 3));
    EXPECT_EQ(session->Map.GetBase(3, 4), codes::Forest);
    EXPECT_TRUE(session->Scn.Modified);
    EXPECT_FALSE(session->PaintPending);
    EXPECT_EQ(viewTile(2, 3), test::tileColour(test::TerrainSheet, codes::Forest));
    expectOneFrameAtTheOrigin();

    moveOnView(cell(5, 6), Qt::NoButton);
    EXPECT_EQ(window->Edit1->text(), " X : 6");
    EXPECT_EQ(window->Edit2->text(), " Y : 7");
    EXPECT_EQ(window->Edit3->text(), QString("  %1").arg(codeAt(6, 7)));
}

TEST_F(PaintingCommandsTest, DraggingWithTheLeftButtonPaintsOneCellPerMove) {
    start(40, 30);
    window->LB1->setCurrentRow(6); // mountains
    mouse(window->Surface, QEvent::MouseButtonPress, cell(1, 1), Qt::LeftButton, Qt::LeftButton);
    moveOnView(cell(2, 1), Qt::LeftButton);
    moveOnView(cell(4, 1), Qt::LeftButton);
    mouse(window->Surface, QEvent::MouseButtonRelease, cell(4, 1), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(session->Map.GetBase(2, 2), codes::Mountains);
    EXPECT_EQ(session->Map.GetBase(3, 2), codes::Mountains);
    EXPECT_EQ(session->Map.GetBase(4, 2), codeAt(4, 2));
    EXPECT_EQ(session->Map.GetBase(5, 2), codes::Mountains);
}

TEST_F(PaintingCommandsTest, RenderingAndDiversifyLeaveTheScenarioUnmodified) {
    start(40, 30);
    window->N6->trigger();
    window->N5->trigger();
    EXPECT_FALSE(session->Scn.Modified);
    EXPECT_TRUE(window->Pb->isHidden());
}

} // namespace
} // namespace terravik
