/*
 * Sends keys to a shown main window and checks which brush, list or grid setting they change.
 * Terrain letters choose a row of LB1, unit keys switch to UnitBox, and F9 toggles the grid. Keys
 * go to the control that has the focus, and the window acts on them as well, so several tests set
 * the focus first. Ctrl combinations are left to the menu.
 */
#include "support/WindowControls.h"
#include "ui/NavigationFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace terravik::test {
namespace {

class BrushKeysTest : public NavigationTest {
protected:
    void SetUp() override {
        start(100, 100);
        // A hidden widget cannot take the keyboard focus, so the window is shown before any key is
        // sent.
        window->show();
    }
};

TEST_F(BrushKeysTest, TerrainLettersInEitherCaseChooseTheBrush) {
    type(Qt::Key_D, "D");
    EXPECT_EQ(test::control<QListWidget>(*window, "LB1")->currentRow(), 2);
    type(Qt::Key_W, "w");
    EXPECT_EQ(test::control<QListWidget>(*window, "LB1")->currentRow(), 0);
    EXPECT_EQ(test::control<CanvasWidget>(*window, "SmIcon")->canvas().pixel(5, 5),
              tileColour(TerrainSheet, 0)); // showChosenBrush ran
    type(Qt::Key_M, "m");
    EXPECT_EQ(test::control<QListWidget>(*window, "LB1")->currentRow(), 6);
    // A list row is not a tile number: row 6 is drawn from tile 104 of the terrain sheet.
    EXPECT_EQ(test::control<CanvasWidget>(*window, "SmIcon")->canvas().pixel(5, 5),
              tileColour(TerrainSheet, 104));
    type(Qt::Key_Q, "q"); // not a brush key
    EXPECT_EQ(test::control<QListWidget>(*window, "LB1")->currentRow(), 6);
}

TEST_F(BrushKeysTest, UnitKeysSwitchToArmyModeAndBack) {
    // The tests on unit keys rely on this fixture listing just two units.
    ASSERT_EQ(test::control<QListWidget>(*window, "UnitBox")->count(), 2);
    // Rows count from 0, so key 2 chooses row 1.
    type(Qt::Key_2, "2");
    EXPECT_FALSE(test::control<QListWidget>(*window, "UnitBox")->isHidden());
    EXPECT_TRUE(test::control<QListWidget>(*window, "LB1")->isHidden());
    EXPECT_EQ(test::control<QListWidget>(*window, "UnitBox")->currentRow(), 1);
    EXPECT_EQ(test::control<QPushButton>(*window, "MaUn")->text(), "Ландшафт");

    // A terrain letter also leaves army mode: L brings back the terrain list with row 1 chosen.
    type(Qt::Key_L, "L");
    EXPECT_TRUE(test::control<QListWidget>(*window, "UnitBox")->isHidden());
    EXPECT_FALSE(test::control<QListWidget>(*window, "LB1")->isHidden());
    EXPECT_EQ(test::control<QListWidget>(*window, "LB1")->currentRow(), 1);
    EXPECT_EQ(test::control<QPushButton>(*window, "MaUn")->text(), "Войска");
}

TEST_F(BrushKeysTest, OAndIOnAShortUnitListLeaveNoEntrySelected) {
    for (auto [key, text] : {std::pair{Qt::Key_O, "o"}, {Qt::Key_I, "I"}}) {
        // Starts each pass on row 0, so that the -1 below shows a selection being cleared and not
        // one that never existed.
        type(Qt::Key_1, "1");
        ASSERT_EQ(test::control<QListWidget>(*window, "UnitBox")->currentRow(), 0);
        // These keys stand for entries beyond the two in the list. The window still changes to
        // army mode, but nothing is selected.
        type(key, text);
        EXPECT_FALSE(test::control<QListWidget>(*window, "UnitBox")->isHidden()) << text;
        EXPECT_EQ(test::control<QListWidget>(*window, "UnitBox")->currentRow(), -1) << text;
        EXPECT_TRUE(test::control<QListWidget>(*window, "UnitBox")->selectedItems().isEmpty())
            << text;
        EXPECT_EQ(test::control<QPushButton>(*window, "MaUn")->text(), "Ландшафт");
    }
}

TEST_F(BrushKeysTest, TheFocusedFieldStillGetsTheLetter) {
    test::control<QLineEdit>(*window, "Edit1")->setFocus();
    ASSERT_EQ(window->focusWidget(),
              static_cast<QWidget*>(test::control<QLineEdit>(*window, "Edit1")));
    // The key does two things at once: the window chooses row 3 and the field receives the letter.
    type(Qt::Key_F, "f");
    EXPECT_EQ(test::control<QListWidget>(*window, "LB1")->currentRow(), 3);
    EXPECT_EQ(test::control<QLineEdit>(*window, "Edit1")->text(), "f");
}

TEST_F(BrushKeysTest, CtrlCombinationsNeverReachTheBrushKeys) {
    // One event carries a control character as its text and the other a plain letter, so the
    // window has to refuse both because of the modifier. Row 1 is the brush it starts with.
    type(Qt::Key_W, QString(QChar(0x17)), Qt::ControlModifier);
    type(Qt::Key_D, "d", Qt::ControlModifier);
    EXPECT_EQ(test::control<QListWidget>(*window, "LB1")->currentRow(), 1);
}

// An edit field takes Ctrl+C and Ctrl+U as its own copy and line delete; on the main window
// they are the menu's, from the first moment and wherever the focus is.
TEST_F(BrushKeysTest, MenuShortcutsWorkWhateverControlHasTheFocus) {
    // Shortcuts fire only in the active window.
    QApplication::setActiveWindow(window.get());
    int diversified = 0, settings = 0, brushes = 0;
    // Drops the actions' existing connections, so that triggering them opens no window and just
    // the counters connected below respond.
    for (QAction* action :
         {test::control<QAction>(*window, "N5"), test::control<QAction>(*window, "N18"),
          test::control<QAction>(*window, "N17")})
        action->disconnect();
    QObject::connect(test::control<QAction>(*window, "N5"), &QAction::triggered,
                     [&] { ++diversified; });
    QObject::connect(test::control<QAction>(*window, "N18"), &QAction::triggered,
                     [&] { ++settings; });
    QObject::connect(test::control<QAction>(*window, "N17"), &QAction::triggered,
                     [&] { ++brushes; });
    // The text is the control character that belongs to the combination: 0x03 for Ctrl+C, and
    // further down 0x15 for Ctrl+U and 0x02 for Ctrl+B.
    type(Qt::Key_C, QString(QChar(0x03)), Qt::ControlModifier); // as the window first opens
    EXPECT_EQ(diversified, 1) << "focus on " << keyTarget()->metaObject()->className();

    QWidget* controls[] = {
        test::control<QLineEdit>(*window, "Edit1"), test::control<QLineEdit>(*window, "Edit2"),
        test::control<QLineEdit>(*window, "Edit3"), test::control<QListWidget>(*window, "LB1"),
        test::control<QPushButton>(*window, "MaUn")};
    for (QWidget* control : controls) {
        // Set again for each control, so that a line delete by Ctrl+U would show as a missing
        // text.
        test::control<QLineEdit>(*window, "Edit1")->setText(" X : 5");
        control->setFocus();
        ASSERT_EQ(keyTarget(), control);
        // Counting from 0 for each control also catches a shortcut that fires twice.
        diversified = settings = brushes = 0;
        type(Qt::Key_C, QString(QChar(0x03)), Qt::ControlModifier);
        type(Qt::Key_U, QString(QChar(0x15)), Qt::ControlModifier);
        type(Qt::Key_B, QString(QChar(0x02)), Qt::ControlModifier);
        EXPECT_EQ(diversified, 1) << control->metaObject()->className();
        EXPECT_EQ(settings, 1) << control->metaObject()->className();
        EXPECT_EQ(brushes, 1) << control->metaObject()->className();
        EXPECT_EQ(test::control<QLineEdit>(*window, "Edit1")->text(),
                  " X : 5"); // Ctrl+U deleted nothing
    }
}

TEST_F(BrushKeysTest, F9WithAnyModifierTogglesTheGridAndTwiceRestoresTheView) {
    window->SetView(20, 30);
    // Taken away from the map's corner and with the grid on; the second F9 must reproduce it pixel
    // for pixel.
    QImage before = test::control<CanvasWidget>(*window, "Surface")->canvas().copy();
    type(Qt::Key_F9, {}, Qt::ShiftModifier);
    EXPECT_FALSE(view().GridOn);
    EXPECT_NE(test::control<CanvasWidget>(*window, "Surface")->canvas(), before);
    // The point lies in the view's first cell, so it shows the tile of the origin (20, 30) with
    // the grid off too.
    EXPECT_EQ(test::control<CanvasWidget>(*window, "Surface")->canvas().pixel(10, 16),
              tileOf(20, 30));
    type(Qt::Key_F9, {}, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(view().GridOn);
    EXPECT_EQ(test::control<CanvasWidget>(*window, "Surface")->canvas(), before);
}

TEST_F(BrushKeysTest, AKeyPassingUpFromAControlThatIgnoresItCountsOnce) {
    // A push button ignores F9, so the same event travels on to the panel and the window.
    test::control<QPushButton>(*window, "MaUn")->setFocus();
    ASSERT_EQ(window->focusWidget(),
              static_cast<QWidget*>(test::control<QPushButton>(*window, "MaUn")));
    type(Qt::Key_F9, {});
    // Handled on more than one level, the key could toggle twice and leave the grid on, which is
    // how it starts.
    EXPECT_FALSE(view().GridOn);
}

} // namespace
} // namespace terravik::test
