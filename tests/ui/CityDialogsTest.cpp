/*
 * Drives the city dialog, the city list and the players dialog inside a real main window started
 * on a small data folder. Each test gets its own folder, session and window, finds its widgets in
 * that window by name, and feeds them events, button clicks or direct calls. Results are read back
 * twice: from the widgets, and from the session's Cities, Map and Scn that the dialogs write to.
 * Error messages land in the scripted prompts, where tests compare or count them. Dialogs opened
 * through the menu block their caller, so the checks on them run in a second function while they
 * are open.
 */
#include "core/flows/Startup.h"
#include "core/map/CellCodes.h"
#include "core/text/Cp1251.h"
#include "support/DataFolder.h"
#include "support/ModalDialog.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSheets.h"
#include "support/WindowControls.h"
#include "support/WorkingDirectory.h"
#include "ui/CityDialog.h"
#include "ui/CityListWindow.h"
#include "ui/MainWindow.h"
#include "ui/PlayersDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>

namespace terravik {
namespace {

class CityDialogsTest : public ::testing::Test {
protected:
    test::KeepWorkingDirectory keepDirectory;
    test::TempFolder folder;
    test::ScriptedPrompts prompts;
    std::unique_ptr<Session> session = std::make_unique<Session>();
    ImageLists lists;
    // Declared last so that it is destroyed first, while the session, image lists and prompts it
    // was built with still exist.
    std::unique_ptr<TMainWin> window;

    void SetUp() override {
        test::writeMinimalDataFolder(folder);
        test::writeTestSheets(folder.path());
        std::string races;
        // Eleven names, "Раса 0" to "Раса 10", one to a line. Tests rely on the number in the name
        // matching the row, so row 4 must read "Раса 4".
        for (int r = 0; r < 11; ++r)
            races += "Раса " + std::to_string(r) + "\r\n";
        folder.write("race.nm", encodeCp1251(races));
        std::filesystem::current_path(folder.path());
        // A failure here ends SetUp with window still null. GoogleTest then skips the test body,
        // so no test dereferences it.
        ASSERT_TRUE(runCoreStartup(*session, folder.path(), 1024).ok());
        lists = *loadImageLists(*session);
        window = std::make_unique<TMainWin>(*session, lists, prompts);
    }
    QAction* item(const char* name) { return test::control<QAction>(*window, name); }
    // Opens the players dialog from its menu item and runs `inside` while it is open.
    void inPlayersDialog(const std::function<void(TchRaceform&)>& inside) {
        TchRaceform& dialog = *test::control<TchRaceform>(*window, "chRaceform");
        // The trigger returns only when the dialog has closed, so `inside` must end by closing it,
        // as each caller does with BitBtn1 or BitBtn2.
        test::whileModal([this] { item("N14")->trigger(); }, [&] { inside(dialog); });
    }
    static void clickGridCell(TchRaceform& dialog, int row, int column) {
        // visualItemRect() answers in viewport coordinates, which is why the events below go to
        // the viewport and not to the table itself.
        QPoint at = dialog.SG1->visualItemRect(dialog.SG1->item(row, column)).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The fifth argument is the set of buttons held after the event: the left one on a
            // press, none on a release.
            QMouseEvent click(
                type, QPointF(at), QPointF(dialog.SG1->viewport()->mapToGlobal(at)), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(dialog.SG1->viewport(), &click);
        }
    }
    // Column 2 holds the mark: "X" for a race that is on, empty text for one that is off.
    static QString mark(TchRaceform& dialog, int row) { return dialog.SG1->item(row, 2)->text(); }
};

TEST_F(CityDialogsTest, PlacingACityMarksTheCellOnTheMapAndTheMinimap) {
    ASSERT_TRUE(prompts.errors.empty());
    TPTown& dialog = *test::control<TPTown>(*window, "PTown");
    EXPECT_EQ(dialog.CB1->count(), 11);
    EXPECT_EQ(dialog.CB1->itemText(3), "Раса 3");
    EXPECT_EQ(dialog.Edit1->maxLength(), 20);
    // The dialog takes its cell from the session's view, so the cell has to be chosen before
    // show().
    session->View.CellX = 4;
    session->View.CellY = 3;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "         Ставим город");
    EXPECT_EQ(dialog.Label4->text(), "ID: 1");
    EXPECT_FALSE(dialog.Button3->isEnabled());
    // displayText() keeps the blank in an unfilled place of an input mask, which text() would
    // leave out.
    EXPECT_EQ(dialog.Edit2->displayText(), "70 ");
    EXPECT_EQ(dialog.Edit1->text(), "Город 1"); // no name book in this folder

    dialog.Edit1->setText("Порт");
    dialog.CB1->setCurrentIndex(2);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dialog.Edit2, &enter); // Enter anywhere saves
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(session->Cities.Count, 1);
    // Owners count from 1 and the combo box from 0, so index 2 is stored as owner 3 and shown
    // again as index 2 when the city is edited.
    EXPECT_EQ(session->Cities.at(1).Owner, 3);
    EXPECT_EQ(session->Map.GetBase(4, 3), codes::City);
    // Map cells count from 1 and minimap pixels from 0, so cell (4, 3) is pixel (3, 2).
    EXPECT_EQ(test::control<CanvasWidget>(*window, "SmMap")->canvas().pixel(3, 2),
              session->Map.CellColour(4, 3));
    EXPECT_TRUE(session->Scn.Modified);

    dialog.show(); // the same cell now holds the city
    EXPECT_EQ(dialog.windowTitle(), "         Редактируем город");
    EXPECT_TRUE(dialog.Button3->isEnabled());
    EXPECT_EQ(dialog.Edit1->text(), "Порт");
    EXPECT_EQ(dialog.CB1->currentIndex(), 2);
    // Button3 removes the city, which is why it was disabled while the cell held none. Both the
    // city record and the cell's code have to go.
    dialog.Button3->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(session->Cities.Count, 0);
    EXPECT_EQ(session->Map.GetBase(4, 3), codes::Land);
}

TEST_F(CityDialogsTest, ALevelAbove100KeepsTheDialogOpen) {
    TPTown& dialog = *test::control<TPTown>(*window, "PTown");
    dialog.show();
    // 101 is the first value past the limit, so this pins the boundary itself.
    dialog.Edit2->setText("101");
    dialog.Button1->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(prompts.errors, std::vector<std::string>{"Инд.уровень не больше 100"});
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to an edit field, not to the dialog, so this also shows that Escape works
    // wherever the focus is.
    QApplication::sendEvent(dialog.Edit1, &escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(session->Cities.Count, 0);
}

// The list stays empty until a race is clicked: neither the focus that the race list gets as
// the window opens nor the arrow keys choose one.
TEST_F(CityDialogsTest, TheCityListListsNothingUntilARaceIsClicked) {
    // The map's code and the city record are set separately. Both cities belong to the race in row
    // 0, so clicking it later must list two.
    session->Map.SetCell(3, 3, codes::City);
    session->Map.SetCell(5, 5, codes::City);
    ASSERT_EQ(session->Cities.AddCity(3, 3, "Север", 1, 5, 0), AddCityResult::Added);
    ASSERT_EQ(session->Cities.AddCity(5, 5, "Юг", 1, 7, 0), AddCityResult::Added);
    TListOCity& list = *test::control<TListOCity>(*window, "ListOCity");
    list.show();
    // A widget receives focus only in the active window. Without this the setFocus() below would
    // deliver no focus event, and the checks after it would prove nothing.
    QApplication::setActiveWindow(&list);
    list.RaceList->setFocus(Qt::TabFocusReason);
    // A cell that was never filled has no item at all, so a null item and an empty text both count
    // as nothing listed.
    auto listed = [&list] {
        QTableWidgetItem* first = list.SG1->item(0, 0);
        return first ? first->text() : QString();
    };
    EXPECT_EQ(list.RaceList->currentRow(), -1);
    EXPECT_TRUE(list.RaceList->selectedItems().isEmpty());
    EXPECT_EQ(listed(), "");
    EXPECT_EQ(list.total->text(), "");
    // This total covers the whole map and does not wait for a race: 2 here while the race's own
    // total is still empty.
    EXPECT_EQ(list.totMap->text(), "2");

    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(list.RaceList, &down);
    EXPECT_EQ(listed(), "");

    QPoint onRace0 = list.RaceList->visualItemRect(list.RaceList->item(0)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(
            type, QPointF(onRace0), QPointF(list.RaceList->mapToGlobal(onRace0)), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list.RaceList->viewport(), &click);
    }
    EXPECT_EQ(listed(), "Север");
    EXPECT_EQ(list.total->text(), "2");
    list.reject();
}

TEST_F(CityDialogsTest, PlayersDialogShowsFlagsAndItsMarksFollowRaceOn) {
    TchRaceform& dialog = *test::control<TchRaceform>(*window, "chRaceform");
    EXPECT_EQ(dialog.windowTitle(), "chRaceform");
    EXPECT_EQ(dialog.SG1->rowCount(), 11);
    EXPECT_EQ(dialog.SG1->columnWidth(1), 192);
    EXPECT_EQ(dialog.SG1->item(10, 0)->text(), "Гос-во 10");
    EXPECT_EQ(dialog.SG1->item(4, 1)->text(), "Раса 4");
    EXPECT_EQ(dialog.Images[0]->pixmap().size(), QSize(65, 24));
    // The flag is set straight in the session, and showRaceMarks() carries it to the grid.
    session->Scn.RaceOn[6] = true;
    window->showRaceMarks();
    EXPECT_EQ(dialog.SG1->item(6, 2)->text(), "X");

    // A new name reaches the city dialog's owners and the city list's races.
    dialog.form().clickCell(*session, 6, 1);
    // The name goes in through the dialog's form instead of key events: clickCell() chose row 6 in
    // the name column, and putTypedName() stores the text there.
    dialog.form().typedName = "Горцы";
    dialog.form().putTypedName();
    dialog.push();
    dialog.show();
    dialog.BitBtn1->click();
    EXPECT_TRUE(prompts.errors.empty());
    test::control<TPTown>(*window, "PTown")->show();
    EXPECT_EQ(test::control<TPTown>(*window, "PTown")->CB1->itemText(6), "Горцы");
    test::control<TPTown>(*window, "PTown")->reject();
    test::control<TListOCity>(*window, "ListOCity")->show();
    EXPECT_EQ(test::control<TListOCity>(*window, "ListOCity")->RaceList->item(6)->text(), "Горцы");
}

// The dialog keeps its grid between openings, but the marks it shows are the document's.
TEST_F(CityDialogsTest, UndoAndRedoOfThePlayersStepReachThePlayersDialog) {
    inPlayersDialog([](TchRaceform& dialog) {
        clickGridCell(dialog, 8, 0);
        EXPECT_EQ(mark(dialog, 8), "X");
        dialog.BitBtn1->click();
    });
    ASSERT_TRUE(session->Scn.RaceOn[8]);
    // Qt marks a menu item's shortcut letter with '&', which is dropped so that the comparison
    // sees only the words.
    EXPECT_EQ(item("UndoItem")->text().remove('&'), "Отменить: игроки");

    item("UndoItem")->trigger();
    ASSERT_FALSE(session->Scn.RaceOn[8]);
    // Had row 8 kept its "X" from the first opening, OK would switch RaceOn[8] on again and cancel
    // the undo.
    inPlayersDialog([](TchRaceform& dialog) {
        EXPECT_EQ(mark(dialog, 8), "");
        dialog.BitBtn1->click(); // writes back no stale mark
    });
    EXPECT_FALSE(session->Scn.RaceOn[8]);

    item("RedoItem")->trigger();
    ASSERT_TRUE(session->Scn.RaceOn[8]);
    inPlayersDialog([](TchRaceform& dialog) {
        EXPECT_EQ(mark(dialog, 8), "X");
        dialog.BitBtn2->click();
    });
    EXPECT_TRUE(session->Scn.RaceOn[8]);
    EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(CityDialogsTest, CancelWithoutRaceNamesStaysAtTheErrorWithTheDialogOpen) {
    // Removed only after startup, so the names are already in the grid and it is Cancel that runs
    // into the missing file.
    std::filesystem::remove(folder.file("race.nm"));
    inPlayersDialog([this](TchRaceform& dialog) {
        clickGridCell(dialog, 5, 0);
        dialog.BitBtn2->click();
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(prompts.errors.size(), 1u);
        EXPECT_NE(prompts.errors[0].find("race.nm"), std::string::npos) << prompts.errors[0];
        EXPECT_EQ(dialog.SG1->item(4, 1)->text(), "Раса 4"); // the names stay as they were
        dialog.BitBtn1->click();                             // OK writes race.nm afresh and closes
    });
    // The mark clicked on row 5 survives the failed Cancel, and the OK that follows stores it.
    EXPECT_TRUE(session->Scn.RaceOn[5]);
    EXPECT_TRUE(std::filesystem::exists(folder.file("race.nm")));
}

TEST_F(CityDialogsTest, TheCityListFollowsUndoAndRedo) {
    session->View.CellX = 4;
    session->View.CellY = 3;
    TPTown& cityDialog = *test::control<TPTown>(*window, "PTown");
    test::whileModal([this] { window->PlaceTown(); },
                     [&] {
                         cityDialog.Edit1->setText("Порт");
                         cityDialog.CB1->setCurrentIndex(0);
                         cityDialog.Button1->click();
                     });
    ASSERT_EQ(session->Cities.Count, 1);
    TListOCity& list = *test::control<TListOCity>(*window, "ListOCity");
    // Reads the item without a null check, so it may be called only once a race has been chosen
    // and cell (0, 0) filled.
    auto listed = [&list] { return list.SG1->item(0, 0)->text() + " " + list.total->text(); };
    test::whileModal([this] { item("N12")->trigger(); },
                     [&] {
                         // Making row 0 current does not fill the table; the click handler does,
                         // and is called directly here.
                         list.RaceList->setCurrentRow(0);
                         list.RaceListClick();
                         EXPECT_EQ(listed(), "Порт 1");
                         list.BitBtn1->click();
                     });

    item("UndoItem")->trigger();
    ASSERT_EQ(session->Cities.Count, 0);
    test::whileModal([this] { item("N12")->trigger(); },
                     [&] {
                         // The race chosen in the first opening is still chosen, so the list is
                         // refilled for it without a click: an empty name, the blank from
                         // listed(), and a total of 0.
                         EXPECT_EQ(listed(), " 0");
                         EXPECT_EQ(list.totMap->text(), "0");
                         list.BitBtn1->click();
                     });
    item("RedoItem")->trigger();
    test::whileModal([this] { item("N12")->trigger(); },
                     [&] {
                         EXPECT_EQ(listed(), "Порт 1");
                         list.BitBtn1->click();
                     });
}

} // namespace
} // namespace terravik
