/*
 * Runs the scenario commands for saving, opening, creating and editing settings through the main
 * window's buttons and menu actions, with file choices and answers queued beforehand in prompts.
 * Commands that open a dialog run under whileModal, whose second callback fills the fields and
 * closes the dialog. The results are then read from the session, and for saving also from the
 * disk, while the view, scroll bar and minimap frame show whether the window followed.
 */
#include "support/ModalDialog.h"
#include "support/WindowControls.h"
#include "support/WorkingDirectory.h"
#include "ui/NavigationFixture.h"
#include "ui/NewScenarioDialog.h"
#include "ui/SettingsDialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace terravik {
namespace {

class ScenarioCommandsTest : public test::NavigationTest {
protected:
    // Each test gets a fixture of its own, so this lives for one test, and as a derived member it
    // is destroyed before the base fixture's members.
    test::KeepWorkingDirectory keepDirectory;
};

TEST_F(ScenarioCommandsTest, SaveThenOpenThroughThePanelButtons) {
    start(40, 30);
    prompts.errors.clear(); // start-up's report of the race names this folder lacks
    std::filesystem::create_directories(folder.file("Scenario"));
    // The chosen name has no extension; the save adds it, as the check for north.scn shows.
    prompts.files = {folder.file("Scenario/north")};
    test::control<QPushButton>(*window, "Button1")->click();
    ASSERT_TRUE(prompts.errors.empty()) << prompts.errors.front();
    EXPECT_TRUE(std::filesystem::exists(folder.file("Scenario/north.scn")));
    EXPECT_EQ(prompts.fileRequests[0].startFolder, folder.file("Scenario"));

    // Both the cell and the view leave their saved state here, so the checks after opening cannot
    // pass on leftovers: the cell must come back from the file and the view must return to (1, 1).
    session->Map.SetCell(1, 1, 85);
    window->SetView(10, 10);
    prompts.files = {folder.file("Scenario/north.scn")};
    prompts.answers = {Answer::No}; // do not save the change
    test::control<QPushButton>(*window, "Button2")->click();
    ASSERT_TRUE(prompts.errors.empty()) << prompts.errors.front();
    EXPECT_EQ(session->Map.GetBase(1, 1), codeAt(1, 1));
    EXPECT_EQ(view().ViewX, 1);
    EXPECT_EQ(test::control<QScrollBar>(*window, "SB1")->value(), 1);
    EXPECT_EQ(viewTile(0, 0), tileOf(1, 1));
    expectOneFrameAtTheOrigin();
}

TEST_F(ScenarioCommandsTest, NewMakesTheMapTheDialogAsksFor) {
    start(40, 30);
    test::whileModal([this] { test::control<QAction>(*window, "N1")->trigger(); },
                     [this] {
                         test::control<TNewscn>(*window, "Newscn")->Xsize->setText("250");
                         test::control<TNewscn>(*window, "Newscn")->Ysize->setText("60");
                         test::control<TNewscn>(*window, "Newscn")->CreatClick();
                     });
    // The size is held in both Map and Scn, so the width is read from one and the height from the
    // other.
    EXPECT_EQ(session->Map.X, 250);
    EXPECT_EQ(session->Scn.MapH, 60);
    EXPECT_TRUE(session->Map.HalfScale);
    // The last origin is 250 - 18 = 232. View columns count from 0, so index 18 there shows column
    // 250, the map's last.
    EXPECT_EQ(test::control<QScrollBar>(*window, "SB1")->maximum(), 250 - 18);
    expectOneFrameAtTheOrigin();
}

TEST_F(ScenarioCommandsTest, SettingsShowAndStoreTheScenariosValues) {
    start(40, 30);
    test::whileModal([this] { test::control<QAction>(*window, "N18")->trigger(); },
                     [this] {
                         EXPECT_EQ(test::control<Tf_us>(*window, "f_us")->e_money->text(), "10000");
                         test::control<Tf_us>(*window, "f_us")->e_autor->setText("Автор");
                         // The stored description is a single line: each line of the text is
                         // followed by a space, the last one too, so "раз\nдва" becomes "раз два "
                         // with a trailing space.
                         test::control<Tf_us>(*window, "f_us")->m_descr->setPlainText("раз\nдва");
                         test::control<Tf_us>(*window, "f_us")->SpeedButton1Click();
                     });
    EXPECT_EQ(session->Scn.ScnAuthor, "Автор");
    EXPECT_EQ(session->Scn.ScnDescription, "раз два ");
    EXPECT_TRUE(session->Scn.Modified);
}

TEST_F(ScenarioCommandsTest, TabInTheDescriptionMovesTheFocusOn) {
    start(40, 30);
    test::whileModal([this] { test::control<QAction>(*window, "N18")->trigger(); },
                     [this] {
                         auto* dialog = test::control<Tf_us>(*window, "f_us");
                         dialog->m_descr->setFocus();
                         ASSERT_EQ(dialog->focusWidget(), dialog->m_descr);
                         auto key = [&](int code, Qt::KeyboardModifiers modifiers) {
                             // The event carries a tab as its text, so an editor that kept the key
                             // would insert it and the toPlainText check would catch that.
                             QKeyEvent press(QEvent::KeyPress, code, modifiers, "\t");
                             QApplication::sendEvent(dialog->focusWidget(), &press);
                         };
                         key(Qt::Key_Tab, Qt::NoModifier);
                         EXPECT_EQ(dialog->focusWidget(), dialog->e_money);
                         // Focus goes back to the description first, so both directions are
                         // measured from the same field: e_money comes after it and e_autor before
                         // it.
                         dialog->m_descr->setFocus();
                         key(Qt::Key_Backtab, Qt::ShiftModifier);
                         EXPECT_EQ(dialog->focusWidget(), dialog->e_autor);
                         EXPECT_FALSE(dialog->m_descr->toPlainText().contains('\t'));
                         // Ends the modal loop without pressing the dialog's own button.
                         dialog->reject();
                     });
}

} // namespace
} // namespace terravik
