/*
 * Checks the undo and redo menu items against the edits behind them: their captions, enabled
 * state, shortcuts, effect on the view and link to the modified mark. Edits are made as a user
 * would make them, by choosing a terrain row in the list and sending mouse events to the surface.
 * The session's map then shows whether a step was taken back or repeated. The view starts at map
 * cell (1, 1), so view cell (2, 3) in the tests is map cell (3, 4).
 */
#include "core/map/CellCodes.h"
#include "support/ModalDialog.h"
#include "support/WindowControls.h"
#include "support/WorkingDirectory.h"
#include "ui/NavigationFixture.h"
#include "ui/NewScenarioDialog.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace terravik::test {
namespace {

class UndoMenuTest : public NavigationTest {
protected:
    QAction* undo = nullptr;
    QAction* redo = nullptr;

    void SetUp() override {
        start(100, 100);
        window->show();
        undo = control<QAction>(*window, "UndoItem");
        redo = control<QAction>(*window, "RedoItem");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them.
        ASSERT_TRUE(undo && redo);
    }
    // Turns a view cell, counted from 0, into a surface pixel 10 in from the cell's left and top
    // edges, so the point falls inside the cell and not on its border.
    QPoint cell(int i, int j) const {
        return {view().ViewLeft + i * view().CellPx + 10, view().ViewTop + j * view().CellPx + 10};
    }
    // A stroke needs both the press and the release. The release reports no buttons held, since Qt
    // gives the state after the event.
    void paint(int i, int j) {
        mouse(control<CanvasWidget>(*window, "Surface"), QEvent::MouseButtonPress, cell(i, j),
              Qt::LeftButton, Qt::LeftButton);
        mouse(control<CanvasWidget>(*window, "Surface"), QEvent::MouseButtonRelease, cell(i, j),
              Qt::LeftButton, Qt::NoButton);
    }
    // Mnemonic marks are stripped before comparing, so the captions can be written plainly and a
    // moved mnemonic does not fail the test.
    void expectItems(const QString& undoText, bool canUndo, const QString& redoText, bool canRedo) {
        EXPECT_EQ(undo->text().remove('&'), undoText);
        EXPECT_EQ(undo->isEnabled(), canUndo);
        EXPECT_EQ(redo->text().remove('&'), redoText);
        EXPECT_EQ(redo->isEnabled(), canRedo);
    }
};

TEST_F(UndoMenuTest, TheItemsOpenTheEditingMenuAndNameTheStepTheyWouldTake) {
    QMenu* editing = nullptr;
    for (QAction* menu : window->menuBar()->actions())
        if (menu->text() == "&Редактирование")
            editing = menu->menu();
    ASSERT_NE(editing, nullptr);
    ASSERT_GE(editing->actions().size(), 2);
    EXPECT_EQ(editing->actions()[0], undo);
    EXPECT_EQ(editing->actions()[1], redo);
    EXPECT_EQ(undo->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(redo->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    expectItems("Отменить", false, "Повторить", false);

    control<QListWidget>(*window, "LB1")->setCurrentRow(3); // forest
    paint(2, 3);
    expectItems("Отменить: рисование", true, "Повторить", false);
    control<QAction>(*window, "N5")->trigger();
    expectItems("Отменить: разнообразить", true, "Повторить", false);
    // Undoing moves the step's name from one item to the other: the redo item now names the step
    // just taken back, and the undo item names the one before it.
    undo->trigger();
    expectItems("Отменить: рисование", true, "Повторить: разнообразить", true);
    undo->trigger();
    expectItems("Отменить", false, "Повторить: рисование", true);
}

TEST_F(UndoMenuTest, TheShortcutsUndoAndRedoWhereverTheFocusIs) {
    control<QListWidget>(*window, "LB1")->setCurrentRow(3);
    paint(2, 3);
    ASSERT_EQ(session->Map.GetBase(3, 4), codes::Forest);
    // A copy, so later drawing on the canvas cannot change the picture that the redo is compared
    // with.
    QImage painted = control<CanvasWidget>(*window, "Surface")->canvas().copy();

    QApplication::setActiveWindow(window.get());
    // A line edit has an undo of its own on Ctrl+Z, so focus here tests that the shortcut reaches
    // the map's history instead.
    control<QLineEdit>(*window, "Edit1")->setFocus();
    // With Ctrl held, a letter key carries a control character as text: Z, the 26th letter, gives
    // 0x1A, and Y gives 0x19.
    type(Qt::Key_Z, QString(QChar(0x1A)), Qt::ControlModifier);
    EXPECT_EQ(session->Map.GetBase(3, 4), codeAt(3, 4));
    EXPECT_FALSE(session->Scn.Modified);
    EXPECT_EQ(viewTile(2, 3), tileOf(3, 4));
    type(Qt::Key_Y, QString(QChar(0x19)), Qt::ControlModifier);
    EXPECT_EQ(session->Map.GetBase(3, 4), codes::Forest);
    EXPECT_TRUE(session->Scn.Modified);
    EXPECT_EQ(control<CanvasWidget>(*window, "Surface")->canvas(), painted);

    control<QListWidget>(*window, "LB1")->setFocus();
    type(Qt::Key_Z, QString(QChar(0x1A)), Qt::ControlModifier);
    // This is the other redo shortcut. It repeats the step undone just before, so the cell ends as
    // forest again.
    type(Qt::Key_Z, QString(QChar(0x1A)), Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(session->Map.GetBase(3, 4), codes::Forest);
    EXPECT_EQ(control<QListWidget>(*window, "LB1")->currentRow(),
              3); // no brush key reached the list
    expectOneFrameAtTheOrigin();
}

TEST_F(UndoMenuTest, TheViewMovesOnlyWhenTheUndoneChangeIsOutOfSight) {
    control<QListWidget>(*window, "LB1")->setCurrentRow(3);
    paint(2, 3);
    // Column 3 becomes the first one shown, the furthest right the view can go with cell (3, 4)
    // still in it.
    window->SetView(3, 1);
    undo->trigger();
    EXPECT_EQ(origin(), (ViewOrigin{3, 1})); // (3, 4) is still in view
    // The redo comes before the view moves away, so the next undo changes a cell that is out of
    // sight.
    redo->trigger();
    window->SetView(60, 60);
    undo->trigger();
    const int x = 3, y = 4;
    // Any origin that shows the cell is accepted. The upper bounds include equality because view
    // indices run from 0 to ViewCols and ViewRows.
    EXPECT_LE(view().ViewX, x);
    EXPECT_GE(view().ViewX + view().ViewCols, x);
    EXPECT_LE(view().ViewY, y);
    EXPECT_GE(view().ViewY + view().ViewRows, y);
    expectOneFrameAtTheOrigin();
}

// Saving marks the state the mark follows; opening and creating a scenario start afresh.
TEST_F(UndoMenuTest, SaveMarksTheSavedStateAndOpenAndNewStartAfresh) {
    KeepWorkingDirectory keepDirectory;
    prompts.errors.clear(); // start-up's report of the race names this folder lacks
    control<QListWidget>(*window, "LB1")->setCurrentRow(3);
    paint(2, 3);
    // Two strokes are made before saving, so the test can go two steps back past the saved state.
    // Leaving that state sets the mark, and returning to it by redo clears it.
    paint(4, 3);
    std::filesystem::create_directories(folder.file("Scenario"));
    prompts.files = {folder.file("Scenario/north")};
    control<QPushButton>(*window, "Button1")->click();
    ASSERT_TRUE(prompts.errors.empty()) << prompts.errors.front();
    ASSERT_FALSE(session->Scn.Modified);
    undo->trigger();
    EXPECT_TRUE(session->Scn.Modified);
    redo->trigger();
    EXPECT_FALSE(session->Scn.Modified);
    undo->trigger();
    undo->trigger();
    EXPECT_TRUE(session->Scn.Modified);

    prompts.files = {folder.file("Scenario/north.scn")};
    prompts.answers = {Answer::No}; // do not save the change
    control<QPushButton>(*window, "Button2")->click();
    ASSERT_TRUE(prompts.errors.empty()) << prompts.errors.front();
    // View cell (4, 3) is map cell (5, 4). Its stroke had been undone, so forest here comes from
    // the file and not from the history.
    EXPECT_EQ(session->Map.GetBase(5, 4), codes::Forest); // as saved
    // Two undone steps were waiting to be redone before opening, so a disabled redo item shows
    // that they were dropped too.
    expectItems("Отменить", false, "Повторить", false);

    // Gives the history a step again; without it, empty items after creating a scenario would
    // prove nothing.
    paint(6, 3);
    whileModal([this] { control<QAction>(*window, "N1")->trigger(); },
               [this] {
                   prompts.answers = {Answer::No};
                   control<TNewscn>(*window, "Newscn")->CreatClick();
               });
    expectItems("Отменить", false, "Повторить", false);
}

} // namespace
} // namespace terravik::test
