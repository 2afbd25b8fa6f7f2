#include "core/map/CellCodes.h"
#include "support/ModalDialog.h"
#include "support/WindowControls.h"
#include "ui/NavigationFixture.h"
#include "ui/ViewStatusBar.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace terravik::test {
namespace {

TEST_F(NavigationTest, ScrollRangesFollowTheMapAndStartAtTheFirstCell) {
    start(100, 90);
    EXPECT_EQ(test::control<QScrollBar>(*window, "SB1")->minimum(), 1);
    EXPECT_EQ(test::control<QScrollBar>(*window, "SB1")->maximum(), 82);
    EXPECT_EQ(test::control<QScrollBar>(*window, "SB2")->maximum(), 75);
    EXPECT_EQ(test::control<QScrollBar>(*window, "SB1")->value(), 1);
    EXPECT_EQ(origin(), (ViewOrigin{1, 1}));

    window->SetView(40, 30);
    session->Scn.MapW = 12; // a map no larger than the view
    session->Scn.MapH = 16;
    window->ResetScrollBars();
    EXPECT_EQ(test::control<QScrollBar>(*window, "SB1")->minimum(), 1);
    EXPECT_EQ(test::control<QScrollBar>(*window, "SB1")->maximum(), 1);
    EXPECT_EQ(test::control<QScrollBar>(*window, "SB2")->maximum(), 1);
    EXPECT_EQ(origin(), (ViewOrigin{1, 1}));
}

TEST_F(NavigationTest, SetViewClampsMovesTheFrameRedrawsAndSetsTheBars) {
    start(100, 100);
    window->SetView(500, -3);
    EXPECT_EQ(origin(), (ViewOrigin{82, 1}));
    EXPECT_EQ(test::control<QScrollBar>(*window, "SB1")->value(), 82);
    EXPECT_EQ(test::control<QScrollBar>(*window, "SB2")->value(), 1);
    EXPECT_EQ(viewTile(0, 0), tileOf(82, 1));
    EXPECT_EQ(viewTile(18, 15), tileOf(100, 16)); // the map's last column is the view's last
    expectOneFrameAtTheOrigin();
}

TEST_F(NavigationTest, ScrollActionsMoveTheViewAndGiveTheFocusBack) {
    start(100, 100);
    window->show();
    test::control<QLineEdit>(*window, "Edit1")->setFocus();
    test::control<QScrollBar>(*window, "SB1")->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(origin(), (ViewOrigin{82, 1}));
    EXPECT_EQ(viewTile(18, 0), tileOf(100, 1));
    EXPECT_NE(window->focusWidget(), test::control<QLineEdit>(*window, "Edit1"));
    test::control<QScrollBar>(*window, "SB2")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    test::control<QScrollBar>(*window, "SB2")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(origin(), (ViewOrigin{82, 3}));
    test::control<QScrollBar>(*window, "SB1")->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(origin(), (ViewOrigin{1, 3}));
    EXPECT_EQ(viewTile(0, 0), tileOf(1, 3));
    EXPECT_EQ(test::control<QScrollBar>(*window, "SB1")->value(), 1);
    expectOneFrameAtTheOrigin();
}

TEST_F(NavigationTest, TheRightDragStepsOneCellPerEventAndStopsAtTheEnds) {
    start(100, 100);
    moveOnView({200, 200}, Qt::NoButton);
    EXPECT_EQ(view().PrevMouseX, 200);
    EXPECT_EQ(view().PrevMouseY, 200);

    // At the first origin, dragging right and down keeps the origin but still redraws.
    test::control<CanvasWidget>(*window, "Surface")->canvas().fill(Qt::magenta);
    moveOnView({300, 300}, Qt::RightButton);
    EXPECT_EQ(origin(), (ViewOrigin{1, 1}));
    EXPECT_EQ(viewTile(0, 0), tileOf(1, 1));

    moveOnView({20, 20}, Qt::RightButton); // far left and up in one event: one cell
    EXPECT_EQ(origin(), (ViewOrigin{2, 2}));
    EXPECT_EQ(test::control<QScrollBar>(*window, "SB1")->value(), 2);
    moveOnView({19, 21}, Qt::RightButton);
    EXPECT_EQ(origin(), (ViewOrigin{3, 1}));
    moveOnView({19, 21}, Qt::MiddleButton); // no right button: no step
    EXPECT_EQ(origin(), (ViewOrigin{3, 1}));

    window->SetView(82, 85);
    moveOnView({400, 400}, Qt::NoButton);
    moveOnView({300, 300}, Qt::RightButton);
    EXPECT_EQ(origin(), (ViewOrigin{82, 85}));
    expectOneFrameAtTheOrigin();

    // Outside the view nothing happens and the pointer is not kept.
    moveOnView({700, 300}, Qt::RightButton);
    EXPECT_EQ(view().PrevMouseX, 300);
    // On the view's top-left edge the step does not run, but the pointer is kept.
    moveOnView({10, 16}, Qt::RightButton);
    EXPECT_EQ(origin(), (ViewOrigin{82, 85}));
    EXPECT_EQ(view().PrevMouseX, 10);
}

TEST_F(NavigationTest, MinimapClicksAtFullScale) {
    start(100, 100);
    mouse(test::control<CanvasWidget>(*window, "SmMap"), QEvent::MouseButtonPress, {60, 40},
          Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(origin(), (ViewOrigin{51, 33}));
    mouse(test::control<CanvasWidget>(*window, "SmMap"), QEvent::MouseButtonPress, {0, 0},
          Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(origin(), (ViewOrigin{1, 1}));
    // Past the picture of a map smaller than the minimap: the last origin.
    window->SmMapMouseDown(199, 150);
    EXPECT_EQ(origin(), (ViewOrigin{82, 85}));
    EXPECT_EQ(viewTile(0, 0), tileOf(82, 85));
    expectOneFrameAtTheOrigin();
}

TEST_F(NavigationTest, MinimapClicksAtHalfScaleAndDraggingTheFrame) {
    start(250, 250);
    ASSERT_TRUE(session->Map.HalfScale);
    window->SmMapMouseDown(60, 40);
    EXPECT_EQ(origin(), (ViewOrigin{111, 73}));
    expectOneFrameAtTheOrigin();
    mouse(test::control<CanvasWidget>(*window, "SmMap"), QEvent::MouseMove, {70, 50}, Qt::NoButton,
          Qt::RightButton);
    EXPECT_EQ(origin(), (ViewOrigin{111, 73}));
    mouse(test::control<CanvasWidget>(*window, "SmMap"), QEvent::MouseMove, {70, 50}, Qt::NoButton,
          Qt::LeftButton);
    EXPECT_EQ(origin(), (ViewOrigin{131, 93}));
    mouse(test::control<CanvasWidget>(*window, "SmMap"), QEvent::MouseMove, {150, 150},
          Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(origin(), (ViewOrigin{232, 235}));
    expectOneFrameAtTheOrigin();
}

TEST_F(NavigationTest, AMapNoLargerThanTheViewNeverMoves) {
    start(12, 16);
    window->SmMapMouseDown(100, 100);
    EXPECT_EQ(origin(), (ViewOrigin{1, 1}));
    moveOnView({300, 300}, Qt::NoButton);
    moveOnView({100, 100}, Qt::RightButton);
    EXPECT_EQ(origin(), (ViewOrigin{1, 1}));
    test::control<QScrollBar>(*window, "SB1")->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(origin(), (ViewOrigin{1, 1}));
    expectOneFrameAtTheOrigin();
}

TEST_F(NavigationTest, AnySequenceOfMovesLeavesOneFrameAtTheOrigin) {
    start(250, 180);
    window->SetView(30, 40);
    window->SmMapMouseDown(90, 20);
    test::control<QScrollBar>(*window, "SB2")->triggerAction(QAbstractSlider::SliderToMaximum);
    moveOnView({300, 300}, Qt::NoButton);
    for (int step = 0; step < 5; ++step)
        moveOnView({300 - step - 1, 300 + step + 1}, Qt::RightButton);
    type(Qt::Key_F9, {});
    window->SetView(1, 1);
    window->SmMapMouseDown(0, 0);
    test::control<QScrollBar>(*window, "SB1")->triggerAction(QAbstractSlider::SliderSingleStepSub);
    expectOneFrameAtTheOrigin();
    EXPECT_EQ(test::control<QScrollBar>(*window, "SB1")->value(), view().ViewX);
    EXPECT_EQ(test::control<QScrollBar>(*window, "SB2")->value(), view().ViewY);
}

// The label of a city shows only while the pointer is on the city's cell (or on the label):
// a redraw after the city is gone, or a move off the view, takes it away.
TEST_F(NavigationTest, TheCityLabelShowsOnlyWhileThePointerIsOnTheCity) {
    start(100, 100);
    window->show();
    session->Map.SetCell(4, 5, codes::City);
    ASSERT_EQ(session->Cities.AddCity(4, 5, "Озёрск", 1, 5, 0), AddCityResult::Added);
    window->drawxy(1, 1);
    QPoint onCity(view().ViewLeft + 3 * view().CellPx + 5, view().ViewTop + 4 * view().CellPx + 5);
    QCursor::setPos(test::control<CanvasWidget>(*window, "Surface")->mapToGlobal(onCity));
    moveOnView(onCity, Qt::NoButton);
    ASSERT_TRUE(test::control<QLabel>(*window, "CTName")->isVisible());
    EXPECT_EQ(test::control<QLabel>(*window, "CTName")->text(), "Озёрск");
    window->drawxy(1, 1);
    EXPECT_TRUE(test::control<QLabel>(*window, "CTName")->isVisible())
        << "the pointer is still on the city";

    session->Cities.ClearCities();
    session->Map.SetCell(4, 5, codes::Land); // removed, or another scenario opened
    window->drawxy(1, 1);
    EXPECT_FALSE(test::control<QLabel>(*window, "CTName")->isVisible());

    session->Map.SetCell(4, 5, codes::City);
    moveOnView(onCity, Qt::NoButton);
    ASSERT_TRUE(test::control<QLabel>(*window, "CTName")->isVisible());
    QPoint onPanel = test::control<QFrame>(*window, "Panel1")->geometry().center();
    QCursor::setPos(test::control<CanvasWidget>(*window, "Surface")->mapToGlobal(onPanel));
    moveOnView(onPanel, Qt::NoButton);
    EXPECT_FALSE(test::control<QLabel>(*window, "CTName")->isVisible());
}

// The label lies over another cell of the view: a click on it edits the labelled city, and its
// press paints nothing there.
TEST_F(NavigationTest, AClickOnTheCityLabelEditsThatCityAndPaintsNothing) {
    start(100, 100);
    window->show();
    session->Map.SetCell(4, 5, codes::City);
    ASSERT_EQ(session->Cities.AddCity(4, 5, "Озёрск", 1, 5, 0), AddCityResult::Added);
    takeAsOpened();
    test::control<QListWidget>(*window, "LB1")->setCurrentRow(0); // water
    window->drawxy(1, 1);
    QPoint onCity(view().ViewLeft + 3 * view().CellPx + 5, view().ViewTop + 4 * view().CellPx + 5);
    auto* surface = test::control<CanvasWidget>(*window, "Surface");
    QCursor::setPos(surface->mapToGlobal(onCity));
    moveOnView(onCity, Qt::NoButton);
    auto* label = test::control<QLabel>(*window, "CTName");
    ASSERT_TRUE(label->isVisible());
    QPoint onLabel = label->geometry().center();
    ASSERT_TRUE(view().inViewArea(onLabel.x(), onLabel.y()));
    const MapCell underLabel{view().ViewX + view().columnAt(onLabel.x()),
                             view().ViewY + view().rowAt(onLabel.y())};
    ASSERT_NE(underLabel, (MapCell{4, 5}));
    const std::uint8_t groundThere = session->Map.GetBase(underLabel.x, underLabel.y);

    QString caption;
    test::whileModal(
        [&] {
            QPoint at = label->rect().center();
            mouse(label, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            mouse(label, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        },
        [&] {
            caption = QApplication::activeModalWidget()->windowTitle();
            QApplication::activeModalWidget()->close();
        });
    EXPECT_EQ(caption.trimmed().toStdString(), "Редактируем город");
    EXPECT_EQ((MapCell{view().CellX, view().CellY}), (MapCell{4, 5}));
    EXPECT_EQ(session->Map.GetBase(underLabel.x, underLabel.y), groundThere);
    EXPECT_FALSE(window->editActions().history().canUndo()) << "the press painted";
}

// The wheel scrolls the view by three cells a notch, Shift and the wheel (or a wheel turned
// sideways) across; Ctrl and the wheel stay the zoom, and the bars follow.
TEST_F(NavigationTest, TheWheelScrollsTheViewDownAndWithShiftAcross) {
    start(100, 100);
    window->SetView(30, 40);
    auto* surface = test::control<CanvasWidget>(*window, "Surface");
    const QPoint at(view().ViewLeft + 100, view().ViewTop + 100);
    auto wheel = [&](QPoint angle, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(at), QPointF(surface->mapToGlobal(at)), QPoint(), angle,
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(surface, &event);
    };
    wheel({0, -120}, Qt::NoModifier); // towards the user: further down the map
    EXPECT_EQ(origin(), (ViewOrigin{30, 43}));
    wheel({0, 120}, Qt::NoModifier);
    wheel({0, 60}, Qt::NoModifier); // half a notch waits for the other half
    EXPECT_EQ(origin(), (ViewOrigin{30, 40}));
    wheel({0, 60}, Qt::NoModifier);
    EXPECT_EQ(origin(), (ViewOrigin{30, 37}));
    wheel({0, -240}, Qt::ShiftModifier);
    EXPECT_EQ(origin(), (ViewOrigin{36, 37}));
    wheel({120, 0}, Qt::NoModifier); // a wheel that turns sideways
    EXPECT_EQ(origin(), (ViewOrigin{33, 37}));
    EXPECT_EQ(test::control<QScrollBar>(*window, "SB1")->value(), 33);
    EXPECT_EQ(test::control<QScrollBar>(*window, "SB2")->value(), 37);
    wheel({0, 120 * 50}, Qt::NoModifier); // past the edge: the view stops at it
    EXPECT_EQ(origin(), (ViewOrigin{33, 1}));
    expectOneFrameAtTheOrigin();
    wheel({0, 120}, Qt::ControlModifier);
    EXPECT_EQ(view().ZoomPercent, 200);
}

// The middle button drags the map with the hand, a cell for every cell the pointer passed;
// the right button keeps its step of one cell a move, however far the pointer went.
TEST_F(NavigationTest, TheMiddleButtonDragsTheMapWithTheHand) {
    start(100, 100);
    window->SetView(40, 40);
    auto* surface = test::control<CanvasWidget>(*window, "Surface");
    const QPoint pressed(view().ViewLeft + 200, view().ViewTop + 200);
    mouse(surface, QEvent::MouseButtonPress, pressed, Qt::MiddleButton, Qt::MiddleButton);
    moveOnView(pressed + QPoint(10, 10), Qt::MiddleButton);
    EXPECT_EQ(origin(), (ViewOrigin{40, 40}));
    moveOnView(pressed + QPoint(3 * 29, -2 * 29 + 3), Qt::MiddleButton);
    EXPECT_EQ(origin(), (ViewOrigin{37, 42}));
    EXPECT_EQ(test::control<QLineEdit>(*window, "Edit1")->text(),
              QString(" X : %1").arg(37 + view().columnAt(pressed.x() + 87)));
    moveOnView(pressed + QPoint(-29, 0), Qt::MiddleButton);
    EXPECT_EQ(origin(), (ViewOrigin{41, 40}));
    expectOneFrameAtTheOrigin();
    mouse(surface, QEvent::MouseButtonRelease, pressed, Qt::MiddleButton, Qt::NoButton);
    moveOnView(pressed + QPoint(200, 200), Qt::NoButton);
    EXPECT_EQ(origin(), (ViewOrigin{41, 40}));
    EXPECT_FALSE(window->editActions().history().canUndo()) << "the drag painted";

    // The right-button drag: one cell a move against the pointer, however far it went.
    moveOnView(pressed, Qt::NoButton);
    moveOnView(pressed + QPoint(200, 0), Qt::RightButton);
    EXPECT_EQ(origin(), (ViewOrigin{40, 40}));
}

// The status bar says in words what the read-outs say in numbers, and the zoom; the selection's
// field shows only while a size is given.
TEST_F(NavigationTest, TheStatusBarNamesThePointedCellItsGroundAndTheZoom) {
    start(15, 20);
    session->Map.SetCell(4, 5, codes::Land);
    session->Map.SetCell(4, 5, 114);
    takeAsOpened();
    window->drawxy(1, 1);
    auto text = [&](const char* name) { return test::control<QLabel>(*window, name)->text(); };
    auto cellAt = [&](int column, int row) {
        return QPoint(view().ViewLeft + column * view().CellPx + 5,
                      view().ViewTop + row * view().CellPx + 5);
    };
    EXPECT_EQ(text("ZoomText"), "Масштаб 100 %");
    moveOnView(cellAt(3, 4), Qt::NoButton);
    EXPECT_EQ(text("PointedCellText"), "Клетка 4, 5");
    EXPECT_EQ(text("CellContentsText"), "земля, река");
    EXPECT_EQ(test::control<QLineEdit>(*window, "Edit1")->text(), " X : 4"); // kept as it was
    moveOnView(cellAt(0, 0), Qt::NoButton);
    EXPECT_EQ(text("CellContentsText").toStdString(), codes::groundName(codeAt(1, 1)));
    moveOnView(cellAt(16, 2), Qt::NoButton); // the map is 15 cells wide, the view 19
    EXPECT_EQ(text("PointedCellText"), "Клетка 17, 3");
    EXPECT_EQ(text("CellContentsText"), "за краем карты");
    moveOnView(QPoint(3, 3), Qt::NoButton); // off the view
    EXPECT_EQ(text("PointedCellText"), "");
    window->zoomAt(200, 0, 0);
    EXPECT_EQ(text("ZoomText"), "Масштаб 200 %");

    auto* selection = test::control<QLabel>(*window, "SelectionText");
    EXPECT_TRUE(selection->isHidden());
    window->viewStatus().showSelectionSize(QSize(5, 3));
    EXPECT_FALSE(selection->isHidden());
    EXPECT_EQ(selection->text(), "Выделение 5 × 3");
    window->viewStatus().showSelectionSize(std::nullopt);
    EXPECT_TRUE(selection->isHidden());
}

} // namespace
} // namespace terravik::test
