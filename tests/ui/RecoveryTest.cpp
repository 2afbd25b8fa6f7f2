/*
 * Exercises autosave copies, recovery and earlier versions inside one process, with the window
 * tied to stores in temporary folders. Each test begins with startWithRecovery, which claims the
 * slot that autosave() and tickCopies() work on. Edits come through the mouse handlers or straight
 * into the map, and saves and opens through menu actions with scripted answers. The tests then
 * look at the slot, the session and the disk.
 */
#include "core/map/CellCodes.h"
#include "core/recovery/BackupStore.h"
#include "core/recovery/RecoveryStore.h"
#include "support/ModalDialog.h"
#include "support/WindowControls.h"
#include "support/WorkingDirectory.h"
#include "ui/EditorAutosave.h"
#include "ui/NavigationFixture.h"
#include "ui/PreviousVersionsDialog.h"

#include <QAction>
#include <QPushButton>
#include <QTreeWidget>
#include <unistd.h>

namespace terravik {
namespace {

// A window with the recovery folder and the earlier versions of the editor's start, in
// folders of the test's own.
class RecoveryTest : public test::NavigationTest {
protected:
    test::KeepWorkingDirectory keepDirectory;
    test::TempFolder state;
    RecoveryStore store{state.file("recovery")};

    void startWithRecovery() {
        start(40, 30);
        prompts.errors.clear(); // start-up's report of the race names this folder lacks
        takeAsOpened();
        auto slot = store.claimSlot(::getpid());
        ASSERT_TRUE(slot) << slot.message();
        window->keepRecoveryIn(std::move(*slot), 3600);
        window->keepBackupsIn(state.file("backups"), 5);
        std::filesystem::create_directories(folder.file("Scenario"));
    }
    EditorAutosave& autosave() { return *window->autosave(); }
    // The timer's tick, and the copy it wrote, if any, waited for.
    bool tickCopies() {
        // The count must be exactly one, so a tick that writes nothing and one that reports two
        // copies both give false. The write is finished before events are processed, so that a
        // signal queued by it arrives while the counter is still connected.
        int written = 0;
        QMetaObject::Connection counting =
            QObject::connect(&autosave(), &EditorAutosave::copyWritten, [&] { ++written; });
        autosave().copyIfChanged();
        autosave().finishWriting();
        QCoreApplication::processEvents();
        QObject::disconnect(counting);
        return written == 1;
    }
    // Calls the window's press and release handlers directly, 10 pixels in from the cell's corner.
    // i and j count cells of the view from 0, not map cells.
    void paintLand(int i, int j) {
        const ViewState& v = view();
        window->BMapMouseDown(v.ViewLeft + i * v.CellPx + 10, v.ViewTop + j * v.CellPx + 10,
                              Qt::LeftButton);
        window->BMapMouseUp();
    }
    void save(const std::string& name = "north") {
        prompts.files = {folder.file("Scenario/" + name)};
        prompts.answers = {Answer::Yes}; // write over it, where it is there
        test::control<QAction>(*window, "N3")->trigger();
        ASSERT_TRUE(prompts.errors.empty()) << prompts.errors.front();
    }
};

TEST_F(RecoveryTest, AutosaveCopiesOnlyUnsavedChangesAndASaveOrAnOpenDropsTheCopy) {
    startWithRecovery();
    EXPECT_FALSE(tickCopies()) << "nothing to keep";
    paintLand(2, 2);
    EXPECT_TRUE(tickCopies());
    EXPECT_TRUE(autosave().slot().holdsCopy());
    EXPECT_FALSE(tickCopies()) << "no change since the last copy";
    paintLand(3, 2);
    EXPECT_TRUE(tickCopies());

    save();
    EXPECT_FALSE(autosave().slot().holdsCopy());
    EXPECT_FALSE(tickCopies());
    paintLand(4, 2);
    EXPECT_TRUE(tickCopies());
    prompts.answers = {Answer::No}; // drop the change
    prompts.files = {folder.file("Scenario/north.scn")};
    test::control<QAction>(*window, "N2")->trigger();
    EXPECT_FALSE(autosave().slot().holdsCopy());

    // The editor's normal end takes its slot with it.
    paintLand(5, 2);
    EXPECT_TRUE(tickCopies());
    // The path is read while the window lives, since autosave() goes through the window.
    const std::filesystem::path slot = autosave().slot().folder();
    window.reset();
    EXPECT_FALSE(std::filesystem::exists(slot));
}

// The copy of a killed editor opens modified, under the scenario's own name, and becomes this
// editor's copy, so that a second crash before the next autosave loses nothing either.
TEST_F(RecoveryTest, ACopyTakenAtStartOpensModifiedUnderItsNameAndStaysTheCopy) {
    startWithRecovery();
    save();
    std::filesystem::path abandoned;
    {
        // The edit goes into a copy of the session, so it can reach the open window only through
        // recovery. The slot object ends with this block after its copy was written, which stands
        // in for an editor killed with a copy on the disk.
        auto killed = std::make_unique<Session>(*session);
        killed->Map.SetCell(6, 6, codes::Mountains);
        RecoveryStore other(store.folder());
        auto slot = other.claimSlot(12345);
        ASSERT_TRUE(slot);
        RecoverySnapshot snapshot = takeRecoverySnapshot(killed->document(), 100, 12345);
        ASSERT_TRUE(slot->write(snapshot));
        abandoned = slot->folder();
    }
    const std::filesystem::path own = autosave().slot().folder();
    auto found = store.findAbandoned();
    ASSERT_TRUE(found);
    prompts.answers = {Answer::Yes};
    window->offerRecovery(*found);

    EXPECT_EQ(session->Map.GetBase(6, 6), codes::Mountains);
    EXPECT_TRUE(session->Scn.Modified);
    EXPECT_EQ(session->Scn.ScnName, "north.scn");
    EXPECT_EQ(session->Scn.ScnDir, folder.file("Scenario").string() + "/");
    // The window has changed slots: it now works in the abandoned folder, and the one it claimed
    // at start is removed.
    EXPECT_EQ(autosave().slot().folder(), abandoned);
    EXPECT_TRUE(autosave().slot().holdsCopy());
    EXPECT_FALSE(std::filesystem::exists(own));
    EXPECT_FALSE(test::control<QAction>(*window, "UndoItem")->isEnabled());
}

TEST_F(RecoveryTest, PreviousVersionsOpensAnEarlierSaveAsANewUnsavedScenario) {
    startWithRecovery();
    QAction* item = test::control<QAction>(*window, "PreviousVersions");
    EXPECT_EQ(item->text(), "Пре&дыдущие версии…");
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+Shift+O"));
    EXPECT_TRUE(item->toolTip().contains("Ctrl+Shift+O"));

    save();
    const std::uint8_t first = session->Map.GetBase(3, 3);
    // Three saves to one name leave two earlier versions: the second save sets aside the first
    // code, and the third sets aside the mountains. The newest is listed first, so item 1 is the
    // oldest and has to bring back the code read before this loop.
    for (std::uint8_t code : {codes::Mountains, codes::Forest}) {
        session->Map.SetCell(3, 3, code);
        takeAsOpened();
        session->Scn.Modified = true;
        save();
    }
    // The trigger does not return while the dialog is open, so the second function drives the
    // dialog from within; its click on OpenVersion lets the trigger finish and the checks below
    // run.
    test::whileModal(
        [&] { item->trigger(); },
        [&] {
            auto* dialog = qobject_cast<TPreviousVersions*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            ASSERT_EQ(dialog->VersionList->topLevelItemCount(), 2);
            EXPECT_TRUE(dialog->VersionList->topLevelItem(0)->text(1).endsWith("north.scn"));
            dialog->VersionList->setCurrentItem(dialog->VersionList->topLevelItem(1));
            dialog->OpenVersion->click();
        });
    EXPECT_EQ(session->Map.GetBase(3, 3), first);
    EXPECT_EQ(session->Scn.ScnName, "");
    EXPECT_TRUE(session->Scn.Modified);
    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_TRUE(tickCopies()) << "the version is no save's: it is autosaved like any change";
}

// Esc on "Сценарий был изменён,сохранить изменения" keeps the window and the changes.
TEST_F(RecoveryTest, EscOnTheSaveQuestionKeepsTheWindowOpenAndTheChanges) {
    startWithRecovery();
    paintLand(2, 2);
    window->show();
    // The answers are used in order, so the Cancel given to the save question calls off a close
    // that the first answer had already agreed to.
    prompts.answers = {Answer::Yes, Answer::Cancel}; // "Вы уверены?", then Esc
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(session->Scn.Modified);
    ASSERT_EQ(prompts.questionButtons.size(), 2u);
    EXPECT_EQ(prompts.questionButtons[1], Buttons::YesNoCancel);
    prompts.answers = {Answer::Yes, Answer::No};
    EXPECT_TRUE(window->close());
}

} // namespace
} // namespace terravik
