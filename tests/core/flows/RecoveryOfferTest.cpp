#include "core/flows/RecoveryOffer.h"

#include "core/flows/CloseQuery.h"
#include "core/flows/ScenarioFlows.h"
#include "core/map/CellCodes.h"
#include "core/recovery/LocalTime.h"
#include "support/EditingFixture.h"
#include "support/HistoryWindow.h"
#include "support/ScriptedPrompts.h"

#include <unistd.h>

namespace terravik {
namespace {

// Copies left by editors that were killed, offered as the next start offers them.
class RecoveryOfferTest : public test::EditingTest {
protected:
    test::TempFolder state;
    RecoveryStore store{state.file("recovery")};
    test::ScriptedPrompts prompts;
    test::HistoryWindow window{history};
    ScenarioFlows flows{*session, prompts, window};

    void leaveCopy(std::int64_t writtenAt) {
        auto slot = store.claimSlot(::getpid());
        ASSERT_TRUE(slot);
        RecoverySnapshot snapshot = takeRecoverySnapshot(session->document(), writtenAt, 1);
        ASSERT_TRUE(slot->write(snapshot));
    }
    std::size_t copiesLeft() {
        auto found = store.findAbandoned();
        return found ? found->copies.size() : 0;
    }
};

TEST_F(RecoveryOfferTest, TheQuestionNamesTheScenarioAndTheTime) {
    RecoveryManifest manifest = manifestOf(session->Scn, 1715500000, 1);
    std::string question = recoveryQuestion(manifest);
    EXPECT_NE(question.find("\"small.scn\""), std::string::npos) << question;
    EXPECT_NE(question.find(session->Scn.ScnDir + "small.scn"), std::string::npos) << question;
    EXPECT_NE(question.find(localTimeText(1715500000)), std::string::npos) << question;
    manifest.descriptorName.clear();
    EXPECT_NE(recoveryQuestion(manifest).find("новый сценарий"), std::string::npos);
}

// "Да" (the default) takes the newest copy; "Нет" keeps a copy until the user confirms
// deleting it, so that the next start offers it again.
TEST_F(RecoveryOfferTest, NoKeepsTheCopyUntilTheUserConfirmsDeletingIt) {
    leaveCopy(100);
    leaveCopy(200);
    {
        auto found = store.findAbandoned();
        ASSERT_TRUE(found);
        prompts.answers = {Answer::No, Answer::No, Answer::No, Answer::Yes};
        EXPECT_FALSE(chooseRecovery(*found, prompts));
        ASSERT_EQ(prompts.questions.size(), 4u);
        EXPECT_EQ(prompts.questions[0], recoveryQuestion(found->copies[0].manifest));
        EXPECT_EQ(found->copies[0].manifest.writtenAt, 200);
        EXPECT_EQ(prompts.questions[1], deleteRecoveryQuestion(found->copies[0].manifest));
        EXPECT_EQ(prompts.questions[3], deleteRecoveryQuestion(found->copies[1].manifest));
    }
    EXPECT_EQ(copiesLeft(), 1u) << "the copy of 200 stays, the one of 100 is deleted";

    auto found = store.findAbandoned();
    ASSERT_TRUE(found);
    prompts.answers = {Answer::Yes};
    auto chosen = chooseRecovery(*found, prompts);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->manifest.writtenAt, 200);
}

TEST_F(RecoveryOfferTest, ACopyThatCannotBeReadIsToldBeforeTheQuestions) {
    FoundRecoveries found;
    found.refusals = {"a damaged copy"};
    EXPECT_FALSE(chooseRecovery(found, prompts));
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"a damaged copy"});
    EXPECT_TRUE(prompts.questions.empty());
}

// A recovered scenario opens marked modified, no undo makes it look saved, and "Сохранить"
// writes it over the original's files, the edits and all.
TEST_F(RecoveryOfferTest, ARecoveredScenarioIsModifiedAndSavesToTheOriginal) {
    paintCell(4, 4, 4, 3);
    const auto edited = savedFiles();
    leaveCopy(100);
    session->Map.SetCell(1, 1, codes::Mountains); // the scenario the next start opened
    session->Scn.Modified = false;
    history.startAfresh();

    auto found = store.findAbandoned();
    ASSERT_TRUE(found);
    ASSERT_EQ(found->copies.size(), 1u);
    auto opened = flows.OpenCopy(*found->copies.front().scenario);
    ASSERT_TRUE(opened && *opened);
    EXPECT_TRUE(session->Scn.Modified);
    paintCell(1, 1, 4);
    history.undo();
    EXPECT_TRUE(session->Scn.Modified) << "the undo is back at the copy, not at the files";

    prompts.answers = {Answer::Yes}; // write over the original
    ASSERT_TRUE(flows.Save());
    EXPECT_FALSE(session->Scn.Modified);
    ASSERT_TRUE(flows.OpenFile(std::filesystem::path(session->Scn.ScnDir) / session->Scn.ScnName));
    EXPECT_TRUE(test::sameFiles(savedFiles(), edited));
}

// Opening a copy over a changed scenario asks first, and Esc keeps the changes.
TEST_F(RecoveryOfferTest, OpeningACopyOverChangesAsksAndEscKeepsThem) {
    leaveCopy(100);
    paintCell(2, 2, 4);
    const auto changed = savedFiles();
    auto found = store.findAbandoned();
    ASSERT_TRUE(found);
    prompts.answers = {Answer::Cancel};
    auto opened = flows.OpenCopy(*found->copies.front().scenario);
    ASSERT_TRUE(opened);
    EXPECT_FALSE(*opened);
    EXPECT_EQ(prompts.questions, std::vector<std::string>{SaveChangesQuestion});
    EXPECT_TRUE(test::sameFiles(savedFiles(), changed));
}

} // namespace
} // namespace terravik
