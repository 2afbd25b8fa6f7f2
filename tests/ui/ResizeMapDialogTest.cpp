/*
 * Drives the map resize dialog through a real editor window, from the menu item to the redrawn
 * view. SetUp builds the map and its one city before the window is shown, and the tests then
 * trigger the menu item inside whileModal, whose second callback works on the dialog while it is
 * open. Checks made in that callback read the dialog's previews, and checks after it read the
 * session, the view and the scroll bars. Undo and the prompt answers come from the shared
 * navigation fixture.
 */
#include "ui/ResizeMapDialog.h"

#include "core/map/CellCodes.h"
#include "support/ModalDialog.h"
#include "support/WindowControls.h"
#include "ui/NavigationFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

namespace terravik::test {
namespace {

// A 60 × 50 map with one city near its top right corner.
class ResizeMapWindow : public NavigationTest {
protected:
    QAction* item = nullptr;

    void SetUp() override {
        start(60, 50);
        // The city's cell code and its record live apart, in Map and in Cities, so the fixture
        // sets both at (55, 5).
        session->Map.SetCell(55, 5, codes::City);
        ASSERT_EQ(session->Cities.AddCity(55, 5, "Дальний", 2, 10, 0), AddCityResult::Added);
        takeAsOpened();
        window->show();
        item = control<QAction>(*window, "ResizeMapItem");
    }
    // Finds the dialog as the active modal widget, so it gives a result only while the modal loop
    // runs, that is, inside whileModal's second callback.
    static TResizeMapDlg& dialog() {
        auto* shown = qobject_cast<TResizeMapDlg*>(QApplication::activeModalWidget());
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    // QLineEdit::setText does not emit textEdited, so sizeEdited is called by hand, once, after
    // both fields hold their new text.
    static void typeSize(TResizeMapDlg& dlg, const char* width, const char* height) {
        dlg.MapWidth->setText(width);
        dlg.MapHeight->setText(height);
        dlg.sizeEdited();
    }
};

TEST_F(ResizeMapWindow, TheItemHasItsShortcutAMnemonicOfItsOwnAndATooltip) {
    QMenu* editing = nullptr;
    for (QAction* menu : window->menuBar()->actions())
        if (menu->text().remove('&') == "Редактирование")
            editing = menu->menu();
    ASSERT_NE(editing, nullptr);
    EXPECT_TRUE(editing->actions().contains(item));
    EXPECT_EQ(item->text(), "Раз&мер карты…");
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+Shift+M"));
    EXPECT_TRUE(item->toolTip().contains("Ctrl+Shift+M"));
    // insert(...).second is false for a letter already taken, so two items of this menu sharing a
    // mnemonic fail here. Lower-casing makes the comparison ignore case.
    std::set<QChar> mnemonics;
    for (const QAction* action : editing->actions()) {
        if (qsizetype at = action->text().indexOf('&'); at >= 0) {
            EXPECT_TRUE(mnemonics.insert(action->text().at(at + 1).toLower()).second)
                << action->text().toStdString();
        }
    }
}

TEST_F(ResizeMapWindow, AGrowthShowsAtOnceInTheViewTheMinimapAndTheScrollBarsAndUndoes) {
    whileModal([&] { item->trigger(); },
               [&] {
                   TResizeMapDlg& dlg = dialog();
                   EXPECT_EQ(dlg.MapWidth->text(), "60");
                   typeSize(dlg, "250", "50");
                   // Button 4 splits the growth evenly: (250 - 60) / 2 gives a column offset of
                   // 95, and the unchanged height gives a row offset of 0.
                   dlg.AnchorButtons->button(4)->click();
                   EXPECT_EQ(dlg.OffsetX->text(), "95");
                   EXPECT_EQ(dlg.OffsetY->text(), "0");
                   EXPECT_EQ(dlg.ResultPicture->pixmap().size(), QSize(201, 40));
                   EXPECT_EQ(dlg.OutsideCount->text(), "Все города и войска остаются на карте");
                   dlg.applyResize();
               });
    EXPECT_EQ(session->Scn.MapW, 250);
    // Old cells move by the offset: column 1 lands on 1 + 95 = 96, and the city on 55 + 95 = 150.
    // Cities are counted from 1.
    EXPECT_EQ(session->Map.GetBase(96, 1), codeAt(1, 1));
    EXPECT_EQ(session->Cities.at(1).X, 150);
    auto* horizontal = control<QScrollBar>(*window, "SB1");
    EXPECT_EQ(horizontal->maximum(), lastOrigin(250, view().ViewCols));
    // The view stays on the cells it showed, now 95 columns further right.
    EXPECT_EQ(view().ViewX, 96);
    EXPECT_EQ(horizontal->value(), 96);
    EXPECT_EQ(viewTile(0, 0), tileOf(1, 1));
    EXPECT_TRUE(session->Map.HalfScale);
    expectOneFrameAtTheOrigin();
    EXPECT_EQ(control<QAction>(*window, "UndoItem")->text().remove('&'), "Отменить: размер карты");

    control<QAction>(*window, "UndoItem")->trigger();
    EXPECT_EQ(session->Scn.MapW, 60);
    EXPECT_EQ(horizontal->maximum(), lastOrigin(60, view().ViewCols));
    EXPECT_FALSE(session->Map.HalfScale);
}

// The crop would cut the city away: the question names it, and No keeps the dialog open and
// the map as it was.
TEST_F(ResizeMapWindow, ACropAsksNamingTheCityItWouldRemoveBeforeRemovingIt) {
    // The answers are used in order, one for each applyResize call below: the first leaves the map
    // 60 wide, the second lets the crop to 40 go through.
    prompts.answers = {Answer::No, Answer::Yes};
    whileModal([&] { item->trigger(); },
               [&] {
                   TResizeMapDlg& dlg = dialog();
                   typeSize(dlg, "40", "50");
                   EXPECT_EQ(dlg.OutsideCount->text(),
                             "Вне новой карты окажутся: городов 1, войск 0");
                   dlg.applyResize();
                   EXPECT_TRUE(dlg.isVisible());
                   EXPECT_EQ(session->Scn.MapW, 60);
                   dlg.applyResize();
               });
    ASSERT_EQ(prompts.questions.size(), 2u);
    // The question gives the city's number, name and place in the old map's coordinates, so the
    // user can find it before deciding.
    EXPECT_NE(prompts.questions[0].find("город 1 \"Дальний\" (55, 5)"), std::string::npos)
        << prompts.questions[0];
    EXPECT_EQ(session->Scn.MapW, 40);
    EXPECT_EQ(session->Cities.Count, 0);
}

} // namespace
} // namespace terravik::test
