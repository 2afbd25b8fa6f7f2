/*
 * Drives the army insertion and editing dialogs of a real main window with synthetic keys and
 * clicks, then reads the outcome from the session's army table, the dialogs' widgets and the
 * recorded prompts. The fixture fills a temporary folder, makes it the current directory, runs the
 * core start-up on it and builds the window over the same session, so a test may change the
 * session directly and watch the dialogs follow. Both dialogs work on the cell held in
 * session->View, which SetUp puts at (3, 4).
 */
#include "core/flows/Startup.h"
#include "core/text/Cp1251.h"
#include "support/DataFolder.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSheets.h"
#include "support/WindowControls.h"
#include "support/WorkingDirectory.h"
#include "ui/ArmyEditDialog.h"
#include "ui/ArmyInsertDialog.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace terravik {
namespace {

// The events go straight to the given widget, whatever has the focus. sendEvent returns after the
// handlers have run, so the caller can check the effect on its next line.
void press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &up);
}

// Key code 0 leaves just the text to act on, so the characters reach a field as typed input and no
// handler that looks for a particular key is set off.
void type(QWidget* widget, const QString& text) {
    for (QChar c : text)
        press(widget, 0, Qt::NoModifier, QString(c));
}

class ArmyDialogsTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order: the window goes before the lists, session and
    // prompts it was built with, and keepDirectory goes before the folder that SetUp makes
    // current.
    test::TempFolder folder;
    test::KeepWorkingDirectory keepDirectory;
    test::ScriptedPrompts prompts;
    std::unique_ptr<Session> session = std::make_unique<Session>();
    ImageLists lists;
    std::unique_ptr<TMainWin> window;

    void SetUp() override {
        test::writeMinimalDataFolder(folder);
        test::writeTestSheets(folder.path());
        // Three names in code page 1251, one to a line. The insertion dialog's race list is
        // expected to hold exactly these, so row 1 is "Юг".
        folder.write("race.nm", encodeCp1251("Север\r\nЮг\r\nЗапад\r\n"));
        std::filesystem::current_path(folder.path());
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // with a null window.
        ASSERT_TRUE(runCoreStartup(*session, folder.path(), 1024).ok());
        // The name carries the type's index, so a label such as "Тип 14" tells which type a dialog
        // shows.
        for (int t = 0; t < UnitTypeCount; ++t)
            session->UnitTypes.at(t).setName("Тип " + std::to_string(t));
        lists = *loadImageLists(*session);
        window = std::make_unique<TMainWin>(*session, lists, prompts);
        session->View.CellX = 3;
        session->View.CellY = 4;
    }

    // The picture an army dialog should show for a unit type and owner.
    QImage expectedPicture(int type, int owner, QColor face) const {
        // The order of drawing matters: the unit goes over the button colour, the owner's image
        // over the unit. The format is the one the tests convert the canvas to, since images of
        // different formats do not compare equal.
        QImage picture(29, 29, QImage::Format_RGB32);
        picture.fill(face);
        lists.UnitImage.draw(picture, type, 0, 0);
        lists.fl.draw(picture, owner, 0, 0);
        return picture;
    }
};

TEST_F(ArmyDialogsTest, TheModeButtonSwitchesBetweenTheTwoLists) {
    window->switchArmyMode();
    // The button names the mode a click leads to, so it reads "Ландшафт" while the units are
    // listed. The window is not shown in this test, so isHidden() is asked: isVisible() would be
    // false for both lists.
    EXPECT_EQ(test::control<QPushButton>(*window, "MaUn")->text(), "Ландшафт");
    EXPECT_FALSE(test::control<QListWidget>(*window, "UnitBox")->isHidden());
    EXPECT_TRUE(test::control<QListWidget>(*window, "LB1")->isHidden());
    test::control<QPushButton>(*window, "MaUn")->click();
    EXPECT_EQ(test::control<QPushButton>(*window, "MaUn")->text(), "Войска");
    EXPECT_TRUE(test::control<QListWidget>(*window, "UnitBox")->isHidden());
    EXPECT_FALSE(test::control<QListWidget>(*window, "LB1")->isHidden());
}

TEST_F(ArmyDialogsTest, ChoosingAKindResetsTheBrushAndShowsItOnLandOrWater) {
    // One row for each unit type, so that rows 4 and 5 exist below.
    test::control<QListWidget>(*window, "UnitBox")->clear();
    for (int k = 0; k < UnitTypeCount; ++k)
        test::control<QListWidget>(*window, "UnitBox")->addItem(QString::number(k));
    for (auto [kind, background] : {std::pair{4, LandBackgroundImage}, {5, WaterBackgroundImage}}) {
        // Set to 3 before each choice, otherwise the second pass could find the 1 left by the
        // first and prove nothing.
        window->setBrushSize("3");
        test::control<QListWidget>(*window, "UnitBox")->setCurrentRow(kind);
        EXPECT_EQ(window->currentBrush().xSize, "1") << kind;
        EXPECT_EQ(window->currentBrush().ySize, "1") << kind;
        QImage expected(29, 29, QImage::Format_RGB32);
        // The background goes first and the unit over it: land under kind 4, water under kind 5.
        lists.UnitImage.draw(expected, background, 0, 0);
        lists.UnitImage.draw(expected, kind, 0, 0);
        EXPECT_EQ(test::control<CanvasWidget>(*window, "SmIcon")
                      ->canvas()
                      .copy(0, 0, 29, 29)
                      .convertToFormat(QImage::Format_RGB32),
                  expected)
            << kind;
    }
}

TEST_F(ArmyDialogsTest, TheInsertionDialogPreviewsKeysInItsControls) {
    TUForm& dialog = *test::control<TUForm>(*window, "UForm");
    EXPECT_EQ(dialog.windowTitle(), "Вставка войска");
    ASSERT_EQ(dialog.Rlistb->count(), 3);
    EXPECT_EQ(dialog.Rlistb->item(1)->text(), "Юг");
    // The unit type comes from the main window's list and the race from the dialog's own: rows 1
    // and 2 become type 1 and race 2 once the dialog is shown.
    test::control<QListWidget>(*window, "UnitBox")->setCurrentRow(1);
    dialog.Rlistb->setCurrentRow(2);
    dialog.show();
    EXPECT_EQ(dialog.model().chosenType(), 1);
    EXPECT_EQ(dialog.model().chosenRace(), 2);
    EXPECT_EQ(dialog.Lt->text(), "Тип 1");
    EXPECT_EQ(dialog.unim->canvas().convertToFormat(QImage::Format_RGB32),
              expectedPicture(1, 2, dialog.unim->palette().color(QPalette::Button)));

    // Left in the race list changes the unit type instead of the row, and wraps below zero: 1
    // becomes 0, then 14, the last type.
    press(dialog.Rlistb, Qt::Key_Left);
    press(dialog.Rlistb, Qt::Key_Left);
    EXPECT_EQ(dialog.model().chosenType(), 14);
    EXPECT_EQ(dialog.Lt->text(), "Тип 14");
    EXPECT_EQ(dialog.Rlistb->currentRow(), 2) << "the arrows leave the race alone";

    // Return in the race list moves on to the name field. There Right also steps the type, and
    // wraps upwards from 14 to 0.
    press(dialog.Rlistb, Qt::Key_Return);
    ASSERT_EQ(dialog.focusWidget(), dialog.named);
    press(dialog.named, Qt::Key_Right);
    EXPECT_EQ(dialog.model().chosenType(), 0);

    dialog.named->clear();
    // The text has 26 characters; "Гвардейский" is 11, the space makes 12 and "по" makes 14, where
    // the field stops.
    type(dialog.named, "Гвардейский полк номер два");
    EXPECT_EQ(dialog.named->text(), "Гвардейский по") << "typing stops at 14 characters";
    dialog.spl->setValue(5);
    // Return in the name field inserts the army. It gets the type and race chosen above, the level
    // from spl and the cell from session->View.
    press(dialog.named, Qt::Key_Return);
    ASSERT_EQ(session->Armies.Count, 1);
    const TArmyRec& army = session->Armies.at(1);
    EXPECT_EQ(army.Name(), "Гвардейский по");
    EXPECT_EQ(army.UnitType(), 0);
    EXPECT_EQ(army.Owner(), 2);
    EXPECT_EQ(army.Level(), 5);
    EXPECT_EQ(army.X(), 3);
    EXPECT_EQ(army.Y(), 4);
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"Войско вставлено"});
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
    // Whatever name the model holds after an insertion, the field has to show the same one.
    EXPECT_EQ(dialog.named->text(), qt(dialog.model().armyName()));

    // The buttons step the type with the same wrap as the arrows: 0 up to 1, then down to 0 and on
    // to 14.
    dialog.upd1Up->click();
    EXPECT_EQ(dialog.model().chosenType(), 1);
    dialog.upd1Down->click();
    dialog.upd1Down->click();
    EXPECT_EQ(dialog.model().chosenType(), 14);
    dialog.SpeedButton2->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.spl->value(), 5);
}

// A level above 12 keeps its digits while it is typed and becomes 12 once the field is left,
// or at "Вставить", which takes no focus from it.
TEST_F(ArmyDialogsTest, ALevelAboveTwelveBecomesTwelveWhenTheFieldIsLeft) {
    TUForm& dialog = *test::control<TUForm>(*window, "UForm");
    dialog.show();
    // Qt sends focus events only within the active window; without this, leaving the field would
    // go unnoticed and the level would stay 40.
    QApplication::setActiveWindow(&dialog);
    dialog.spl->setFocus();
    // With the old value selected, the typed digits replace it instead of being added to it.
    dialog.spl->selectAll();
    type(dialog.spl, "40");
    EXPECT_EQ(dialog.spl->text(), "40");
    type(dialog.spl, "x");
    EXPECT_EQ(dialog.spl->text(), "40") << "only digits";
    dialog.named->setFocus();
    EXPECT_EQ(dialog.spl->text(), "12");
    EXPECT_EQ(dialog.model().level(), 12);

    dialog.spl->setFocus();
    dialog.spl->selectAll();
    type(dialog.spl, "3");
    // A level within range reaches the model while it is typed, before the field is left.
    EXPECT_EQ(dialog.model().level(), 3);
    dialog.spl->selectAll();
    type(dialog.spl, "99");
    dialog.SpeedButton1->click();
    ASSERT_EQ(session->Armies.Count, 1);
    EXPECT_EQ(session->Armies.at(1).Level(), 12);
    EXPECT_EQ(dialog.spl->text(), "12");
    dialog.reject();
}

TEST_F(ArmyDialogsTest, ALongGeneratedNameShowsWhole) {
    TUForm& dialog = *test::control<TUForm>(*window, "UForm");
    dialog.show();
    // As a generated name from long name parts would be; a new race selection shows it.
    dialog.model().setArmyName("Двадцать две буквы тут");
    dialog.Rlistb->setCurrentRow(1);
    EXPECT_EQ(dialog.named->text(), "Двадцать две буквы тут");
    // 22 characters are more than the 14 that typing allows. Backspace leaves 21, still over the
    // limit, so the next letter is refused.
    press(dialog.named, Qt::Key_Backspace);
    EXPECT_EQ(dialog.named->text().size(), 21) << "deleting from a long name works";
    type(dialog.named, "ы");
    EXPECT_EQ(dialog.named->text().size(), 21) << "but it cannot grow";
}

TEST_F(ArmyDialogsTest, TheEditingDialogChangesTheCellsArmiesFromItsList) {
    // The arguments start with type, owner, X and Y: type 3 of owner 10 stands on (3, 4), the cell
    // this dialog lists. The second army has no name, so its row shows the bracketed type alone.
    ASSERT_EQ(session->Armies.AddArmy(3, 10, 3, 4, 0, "Полк"), AddArmyResult::Added);
    ASSERT_EQ(session->Armies.AddArmy(1, 0, 3, 4, 0, ""), AddArmyResult::Added);
    window->editActions().history().startAfresh(); // as though a file had brought them
    TUed& dialog = *test::control<TUed>(*window, "Ued");
    EXPECT_EQ(dialog.windowTitle(), "Редактирование войска");
    dialog.show();
    ASSERT_EQ(dialog.ulb->count(), 2);
    EXPECT_EQ(dialog.ulb->item(0)->text(), "Полк[Тип 3]");
    EXPECT_EQ(dialog.ulb->item(1)->text(), "[Тип 1]");
    EXPECT_EQ(dialog.lt->text(), "Тип 3");
    EXPECT_TRUE(dialog.moreArmies->isHidden());

    // With Ctrl the arrows step the owner, here wrapping from 10 to 0; without it they step the
    // type, here from 3 to 2. Both write to the army at once, with no confirming button.
    press(dialog.ulb, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(session->Armies.at(1).Owner(), 0);
    EXPECT_TRUE(session->Scn.Modified);
    QColor face = dialog.unim->palette().color(QPalette::Button);
    EXPECT_EQ(dialog.unim->canvas().convertToFormat(QImage::Format_RGB32),
              expectedPicture(3, 0, face));
    press(dialog.ulb, Qt::Key_Left);
    EXPECT_EQ(session->Armies.at(1).UnitType(), 2);
    EXPECT_EQ(dialog.ulb->item(0)->text(), "Полк[Тип 2]");
    EXPECT_TRUE(session->Scn.Modified);

    dialog.ulb->setCurrentRow(1);
    EXPECT_EQ(dialog.lt->text(), "Тип 1");
    // The answer has to be ready before the key is sent, because the question is asked while the
    // key is being handled.
    prompts.answers = {Answer::Yes};
    press(dialog.ulb, Qt::Key_Delete);
    EXPECT_EQ(prompts.questions.back(), "Удалить [Тип 1] ?");
    ASSERT_EQ(dialog.ulb->count(), 1);
    // The last row was deleted, so the selection falls back to the row before it.
    EXPECT_EQ(dialog.ulb->currentRow(), 0);

    prompts.answers = {Answer::Yes};
    // In this dialog SpeedButton2 deletes the selected army; in the insertion dialog the button of
    // that name closes the window.
    dialog.SpeedButton2->click();
    EXPECT_EQ(session->Armies.Count, 0);
    // Lets a close that was queued during the click run before the visibility is checked.
    QApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible()) << "no army left: the dialog closes itself";
}

} // namespace
} // namespace terravik
