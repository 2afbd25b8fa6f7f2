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
        window->show();
    }
};

TEST_F(BrushKeysTest, TerrainLettersInEitherCaseChooseTheBrush) {
    type(Qt::Key_D, "D");
    EXPECT_EQ(window->LB1->currentRow(), 2);
    type(Qt::Key_W, "w");
    EXPECT_EQ(window->LB1->currentRow(), 0);
    EXPECT_EQ(window->SmIcon->canvas().pixel(5, 5), tileColour(TerrainSheet, 0)); // LB1Click ran
    type(Qt::Key_M, "m");
    EXPECT_EQ(window->LB1->currentRow(), 6);
    EXPECT_EQ(window->SmIcon->canvas().pixel(5, 5), tileColour(TerrainSheet, 104));
    type(Qt::Key_Q, "q"); // not a brush key
    EXPECT_EQ(window->LB1->currentRow(), 6);
}

TEST_F(BrushKeysTest, UnitKeysSwitchToArmyModeAndBack) {
    ASSERT_EQ(window->UnitBox->count(), 2);
    type(Qt::Key_2, "2");
    EXPECT_FALSE(window->UnitBox->isHidden());
    EXPECT_TRUE(window->LB1->isHidden());
    EXPECT_EQ(window->UnitBox->currentRow(), 1);
    EXPECT_EQ(window->MaUn->text(), "Ландшафт");

    type(Qt::Key_L, "L");
    EXPECT_TRUE(window->UnitBox->isHidden());
    EXPECT_FALSE(window->LB1->isHidden());
    EXPECT_EQ(window->LB1->currentRow(), 1);
    EXPECT_EQ(window->MaUn->text(), "Войска");
}

TEST_F(BrushKeysTest, OAndIOnAShortUnitListLeaveNoEntrySelected) {
    for (auto [key, text] : {std::pair{Qt::Key_O, "o"}, {Qt::Key_I, "I"}}) {
        type(Qt::Key_1, "1");
        ASSERT_EQ(window->UnitBox->currentRow(), 0);
        type(key, text);
        EXPECT_FALSE(window->UnitBox->isHidden()) << text;
        EXPECT_EQ(window->UnitBox->currentRow(), -1) << text;
        EXPECT_TRUE(window->UnitBox->selectedItems().isEmpty()) << text;
        EXPECT_EQ(window->MaUn->text(), "Ландшафт");
    }
}

TEST_F(BrushKeysTest, TheFocusedFieldStillGetsTheLetter) {
    window->Edit1->setFocus();
    ASSERT_EQ(window->focusWidget(), static_cast<QWidget*>(window->Edit1));
    type(Qt::Key_F, "f");
    EXPECT_EQ(window->LB1->currentRow(), 3);
    EXPECT_EQ(window->Edit1->text(), "f");
}

TEST_F(BrushKeysTest, CtrlCombinationsNeverReachTheBrushKeys) {
    type(Qt::Key_W, QString(QChar(0x17)), Qt::ControlModifier);
    type(Qt::Key_D, "d", Qt::ControlModifier);
    EXPECT_EQ(window->LB1->currentRow(), 1);
}

// An edit field takes Ctrl+C and Ctrl+U as its own copy and line delete; on the main window
// they are the menu's, from the first moment and wherever the focus is.
TEST_F(BrushKeysTest, MenuShortcutsWorkWhateverControlHasTheFocus) {
    QApplication::setActiveWindow(window.get());
    int diversified = 0, settings = 0, brushes = 0;
    for (QAction* action : {window->N5, window->N18, window->N17})
        action->disconnect();
    QObject::connect(window->N5, &QAction::triggered, [&] { ++diversified; });
    QObject::connect(window->N18, &QAction::triggered, [&] { ++settings; });
    QObject::connect(window->N17, &QAction::triggered, [&] { ++brushes; });
    type(Qt::Key_C, QString(QChar(0x03)), Qt::ControlModifier); // as the window first opens
    EXPECT_EQ(diversified, 1) << "focus on " << keyTarget()->metaObject()->className();

    QWidget* controls[] = {window->Edit1, window->Edit2, window->Edit3, window->LB1, window->MaUn};
    for (QWidget* control : controls) {
        window->Edit1->setText(" X : 5");
        control->setFocus();
        ASSERT_EQ(keyTarget(), control);
        diversified = settings = brushes = 0;
        type(Qt::Key_C, QString(QChar(0x03)), Qt::ControlModifier);
        type(Qt::Key_U, QString(QChar(0x15)), Qt::ControlModifier);
        type(Qt::Key_B, QString(QChar(0x02)), Qt::ControlModifier);
        EXPECT_EQ(diversified, 1) << control->metaObject()->className();
        EXPECT_EQ(settings, 1) << control->metaObject()->className();
        EXPECT_EQ(brushes, 1) << control->metaObject()->className();
        EXPECT_EQ(window->Edit1->text(), " X : 5"); // Ctrl+U deleted nothing
    }
}

TEST_F(BrushKeysTest, F9WithAnyModifierTogglesTheGridAndTwiceRestoresTheView) {
    window->SetView(20, 30);
    QImage before = window->Surface->canvas().copy();
    type(Qt::Key_F9, {}, Qt::ShiftModifier);
    EXPECT_FALSE(view().GridOn);
    EXPECT_NE(window->Surface->canvas(), before);
    EXPECT_EQ(window->Surface->canvas().pixel(10, 16), tileOf(20, 30));
    type(Qt::Key_F9, {}, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(view().GridOn);
    EXPECT_EQ(window->Surface->canvas(), before);
}

TEST_F(BrushKeysTest, AKeyPassingUpFromAControlThatIgnoresItCountsOnce) {
    // A push button ignores F9, so the same event travels on to the panel and the window.
    window->MaUn->setFocus();
    ASSERT_EQ(window->focusWidget(), static_cast<QWidget*>(window->MaUn));
    type(Qt::Key_F9, {});
    EXPECT_FALSE(view().GridOn);
}

} // namespace
} // namespace terravik::test
