/*
 * Runs the scenario check from the menu and from a save, and follows the problem list and the cell
 * inspector as the map changes. The problem used is a city code in a cell that has no city record;
 * placing a city through the town dialog removes it and undo brings it back. The inspector tests
 * put the pointer over a cell, hold Ctrl and Alt, and read the text shown. Positions are worked
 * out from the view's current origin and cell size.
 */
#include "core/dialogs/ViewCentring.h"
#include "core/map/CellCodes.h"
#include "support/ModalDialog.h"
#include "support/WindowControls.h"
#include "support/WorkingDirectory.h"
#include "ui/CellInspectorWindow.h"
#include "ui/CityDialog.h"
#include "ui/NavigationFixture.h"
#include "ui/ProblemsWindow.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <QWheelEvent>
#include <set>

namespace terravik {
namespace {

class CheckingTest : public test::NavigationTest {
protected:
    // SetUp changes the current directory. As a member of the derived class this is destroyed
    // before the base class's folder.
    test::KeepWorkingDirectory keepDirectory;

    void SetUp() override {
        start(60, 50);
        // Leaves the list empty, so that errors found later come from the test itself.
        prompts.errors.clear(); // start-up's report of the race names this folder lacks
        std::filesystem::current_path(folder.path());
    }
    CanvasWidget* surface() { return test::control<CanvasWidget>(*window, "Surface"); }
    TProblemsWin* problemsWindow() { return test::control<TProblemsWin>(*window, "ProblemsWin"); }
    QTreeWidget* problemList() {
        return test::control<QTreeWidget>(*problemsWindow(), "ProblemList");
    }
    void doubleClick(QTreeWidgetItem* item) {
        QTreeWidget* list = problemList();
        // visualItemRect is in the viewport's coordinates, and the viewport is also the widget
        // that receives an item view's mouse events.
        QPoint at = list->visualItemRect(item).center();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at),
                          QPointF(list->viewport()->mapToGlobal(at)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // An item view reports a double click only on the item it saw pressed before; without this
        // press the second event would count as a plain press.
        QApplication::sendEvent(list->viewport(), &press);
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(at),
                          QPointF(list->viewport()->mapToGlobal(at)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &twice);
    }
    void key(QEvent::Type type, int code, Qt::KeyboardModifiers held) {
        // held is the state before the key itself. QKeyEvent::modifiers() flips the flag of a
        // modifier key, so pressing Alt passes Ctrl alone and letting it go passes both.
        QKeyEvent event(type, code, held);
        QApplication::sendEvent(window.get(), &event);
    }
};

TEST_F(CheckingTest, TheMenuItemHasAShortcutOfItsOwn) {
    auto* item = test::control<QAction>(*window, "CheckScenario");
    EXPECT_EQ(item->text(), "&Проверить сценарий…");
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+Shift+C"));
    std::set<QString> shortcuts;
    for (const QAction* action : window->actions()) {
        if (!action->shortcut().isEmpty()) {
            // insert() gives false in second when the shortcut is already in the set, which means
            // that two actions share it.
            EXPECT_TRUE(shortcuts.insert(action->shortcut().toString()).second)
                << action->shortcut().toString().toStdString();
        }
    }
}

TEST_F(CheckingTest, ADoubleClickCentresOnTheProblemAndTheListFollowsTheFix) {
    session->Map.SetCell(40, 35, codes::City); // a city cell without a city
    takeAsOpened();
    window->show();
    test::control<QAction>(*window, "CheckScenario")->trigger();
    ASSERT_TRUE(problemsWindow()->isVisible());
    // The list has to stay open beside the map while the problems in it are being fixed.
    EXPECT_FALSE(problemsWindow()->isModal());
    ASSERT_EQ(problemList()->topLevelItemCount(), 1);
    QTreeWidgetItem* row = problemList()->topLevelItem(0);
    EXPECT_EQ(row->text(1), "(40, 35)");
    EXPECT_EQ(row->text(4), "city-cell-without-city");

    // Worked out before the double click, which changes the view this reads.
    ViewOrigin centred = centredViewOrigin(view(), session->Scn, 40, 35);
    // The double click opens the town dialog modally and does not return until it is closed, so
    // the checks on the view run inside the second function.
    test::whileModal([&] { doubleClick(row); },
                     [&] {
                         auto* town = test::control<TPTown>(*window, "PTown");
                         ASSERT_EQ(QApplication::activeModalWidget(), town);
                         EXPECT_EQ(origin(), centred);
                         EXPECT_EQ(view().CellX, 40);
                         EXPECT_EQ(view().CellY, 35);
                         town->Button1->click(); // places the proposed city
                     });
    EXPECT_EQ(session->Cities.CityAt(40, 35), 1);
    // The city was placed and the list emptied itself, with no second run of the check.
    EXPECT_EQ(problemList()->topLevelItemCount(), 0);
    // isVisibleTo asks whether the label would show in its window, whatever the state of the
    // window itself.
    EXPECT_TRUE(
        test::control<QLabel>(*problemsWindow(), "NoProblems")->isVisibleTo(problemsWindow()));
}

TEST_F(CheckingTest, TheProblemsAndTheInspectorFollowUndoAndRedo) {
    session->Map.SetCell(40, 35, codes::City);
    takeAsOpened();
    window->show();
    test::control<QAction>(*window, "CheckScenario")->trigger();
    // PlaceTown works on the cell held in the view, so these two choose where the city goes.
    session->View.CellX = 40;
    session->View.CellY = 35;
    test::whileModal([&] { window->PlaceTown(); },
                     [&] { test::control<TPTown>(*window, "PTown")->Button1->click(); });
    ASSERT_EQ(problemList()->topLevelItemCount(), 0);
    auto* undo = test::control<QAction>(*window, "UndoItem");
    auto* redo = test::control<QAction>(*window, "RedoItem");
    undo->trigger();
    // Undo takes the city's record away but leaves the code in the cell, so the problem returns;
    // redo solves it again.
    EXPECT_EQ(problemList()->topLevelItemCount(), 1);
    redo->trigger();
    EXPECT_EQ(problemList()->topLevelItemCount(), 0);

    auto* inspector = test::control<TCellInspector>(*window, "CellInspector");
    // Five pixels inside the cell two columns and three rows from the view's corner.
    QPoint onCell(view().ViewLeft + 2 * view().CellPx + 5, view().ViewTop + 3 * view().CellPx + 5);
    // The redo showed the city: the view is no longer at the map's corner.
    const int x = view().ViewX + 2, y = view().ViewY + 3;
    int before = session->Map.GetBase(x, y);
    test::control<QListWidget>(*window, "LB1")->setCurrentRow(3); // forest
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(
            type, QPointF(onCell), QPointF(surface()->mapToGlobal(onCell)), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(surface(), &event);
    }
    // If painting had left the code as it was, the comparison after the undo would prove nothing.
    ASSERT_NE(session->Map.GetBase(x, y), before);
    // The inspector looks up the cell under the pointer when the keys go down, so the pointer has
    // to be there first.
    QCursor::setPos(surface()->mapToGlobal(onCell));
    key(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    key(QEvent::KeyPress, Qt::Key_Alt, Qt::ControlModifier);
    ASSERT_TRUE(inspector->isVisible());
    auto base = [&](int code) {
        return QString("Клетка (%1, %2)\nОснова %3").arg(x).arg(y).arg(code);
    };
    EXPECT_TRUE(inspector->text().startsWith(base(session->Map.GetBase(x, y))));
    // The text must change with the undo alone, with no key or pointer movement in between.
    undo->trigger();
    EXPECT_TRUE(inspector->text().startsWith(base(before))) << inspector->text().toStdString();
    key(QEvent::KeyRelease, Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
}

TEST_F(CheckingTest, ASaveWithProblemsAsksAndNoShowsThemInstead) {
    session->Map.SetCell(5, 5, codes::City);
    // Yes would go on to save; No opens the problem list instead.
    prompts.answers = {Answer::No};
    test::control<QAction>(*window, "N3")->trigger();
    ASSERT_EQ(prompts.questions.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks how the question begins.
    // The 1 in it is the number of problems.
    EXPECT_EQ(prompts.questions[0].rfind("В сценарии есть проблемы: 1.", 0), 0u);
    EXPECT_TRUE(prompts.fileRequests.empty()); // nothing saved
    EXPECT_TRUE(problemsWindow()->isVisible());
    EXPECT_EQ(problemList()->topLevelItemCount(), 1);
}

TEST_F(CheckingTest, CtrlAndAltHeldShowThePointedCellUntilLetGo) {
    window->show();
    auto* inspector = test::control<TCellInspector>(*window, "CellInspector");
    QPoint onCell(view().ViewLeft + 2 * view().CellPx + 5, view().ViewTop + 3 * view().CellPx + 5);
    QCursor::setPos(surface()->mapToGlobal(onCell));
    key(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    // Ctrl alone is not enough; the inspector waits for both keys.
    EXPECT_FALSE(inspector->isVisible());
    key(QEvent::KeyPress, Qt::Key_Alt, Qt::ControlModifier);
    ASSERT_TRUE(inspector->isVisible());
    // The view starts at (1, 1), so two columns and three rows further is (3, 4).
    EXPECT_TRUE(
        inspector->text().startsWith("Клетка (3, 4)\nОснова " + QString::number(codeAt(3, 4))))
        << inspector->text().toStdString();

    // One cell to the right. The inspector follows the pointer's move while the keys stay down.
    QPoint further = onCell + QPoint(view().CellPx, 0);
    QMouseEvent move(QEvent::MouseMove, QPointF(further), QPointF(surface()->mapToGlobal(further)),
                     Qt::NoButton, Qt::NoButton, Qt::ControlModifier | Qt::AltModifier);
    QApplication::sendEvent(surface(), &move);
    EXPECT_TRUE(inspector->text().startsWith("Клетка (4, 4)\n"));

    // Letting go of one of the two keys is enough to hide it.
    key(QEvent::KeyRelease, Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(inspector->isVisible());
}

// Over a cell with many armies the inspector is taller than the screen: it is cut to the
// available area, and its text scrolls.
TEST_F(CheckingTest, TheInspectorStaysInsideTheScreenOverACellWithManyArmies) {
    window->show();
    // Two cells ten columns apart are filled to the limit, so the window is placed over the left
    // part of the view as well as further right.
    for (int i = 0; i < MaxArmiesPerCell; ++i)
        for (int x : {3, 13})
            ASSERT_EQ(session->Armies.AddArmy(2, 1, x, 4, 0, "Полк"), AddArmyResult::Added);
    takeAsOpened();
    auto* inspector = test::control<TCellInspector>(*window, "CellInspector");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (QPoint onCell :
         {QPoint(view().ViewLeft + 2 * view().CellPx + 5, view().ViewTop + 3 * view().CellPx + 5),
          QPoint(view().ViewLeft + 12 * view().CellPx + 5,
                 view().ViewTop + 3 * view().CellPx + 5)}) {
        window->drawxy(1, 1);
        QCursor::setPos(surface()->mapToGlobal(onCell));
        window->modifiersChanged(Qt::ControlModifier | Qt::AltModifier);
        ASSERT_TRUE(inspector->isVisible());
        // Makes sure that the text is long enough for the test to mean something.
        ASSERT_TRUE(inspector->text().count('\n') > 30) << inspector->text().toStdString();
        // A window of its kind has no frame; the offscreen platform's own margins are not one.
        EXPECT_TRUE(area.contains(inspector->geometry()))
            << inspector->geometry().top() << " + " << inspector->geometry().height();
        auto* bar = test::control<QScrollArea>(*inspector, "InspectorScroll")->verticalScrollBar();
        // A maximum above 0 means that the text is taller than the area showing it.
        EXPECT_GT(bar->maximum(), 0);
        // The wheel over the view reads on, and zooms nothing while the keys are held.
        QWheelEvent wheel(QPointF(onCell), QPointF(surface()->mapToGlobal(onCell)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::ControlModifier | Qt::AltModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(surface(), &wheel);
        EXPECT_GT(bar->value(), 0);
        EXPECT_EQ(view().ZoomPercent, 100);
        // Lets go of the keys, so that the second cell is inspected from the start.
        window->modifiersChanged(Qt::NoModifier);
    }
}

} // namespace
} // namespace terravik
