/*
 * Checks the dialog that starts a new scenario. Creating reads the size and filler, offers to save
 * a changed scenario through a callback, and only then replaces the session's size and names.
 * Whatever stops it on the way, a bad size, a cancelled question or a save that wrote nothing,
 * must leave the session as it was. Each test scripts the answers and the outcome of the save.
 */
#include "core/dialogs/NewScenarioForm.h"

#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <memory>

namespace terravik {
namespace {

class NewScenarioFormTest : public ::testing::Test {
protected:
    std::unique_ptr<Session> session = std::make_unique<Session>();
    test::ScriptedPrompts prompts;
    NewScenarioForm form;
    int saves = 0;
    Status saveResult;
    // As the real Save: the mark is cleared only when the scenario was written.
    bool saveWrites = true;

    // Calls the form with a scripted save that counts its runs. The form learns the outcome in two
    // ways, the returned status and whether the scenario is still marked as modified.
    bool create() {
        return form.create(*session, prompts, [this] {
            ++saves;
            if (saveResult.ok() && saveWrites)
                session->Scn.Modified = false;
            return saveResult;
        });
    }
};

TEST_F(NewScenarioFormTest, TheBoundsAreTheGridsCapacityWhateverTheMessageSays) {
    struct Case {
        const char* x;
        const char* y;
        bool accepted;
        const char* message;
    };
    for (Case c : {Case{"402", "340", true, ""}, Case{"250", " 7 ", true, ""},
                   Case{"403", "10", false, "Больше 200х200 нельзя"},
                   Case{"10", "341", false, "Больше 200х200 нельзя"},
                   Case{"   ", "10", false, "\"\" не является целым числом"},
                   Case{"0", "10", false, "Карта должна быть не меньше 1х1"}}) {
        prompts.errors.clear();
        // Both sizes go back to 5 for each case, so a refused one can be seen to have left the
        // width alone.
        session->Scn.MapW = session->Scn.MapH = 5;
        form.widthText = c.x;
        form.heightText = c.y;
        EXPECT_EQ(create(), c.accepted) << c.x << " " << c.y;
        if (c.accepted) {
            EXPECT_TRUE(prompts.errors.empty());
            EXPECT_EQ(session->Scn.MapW, std::stoi(c.x));
        } else {
            EXPECT_EQ(prompts.errors, (std::vector<std::string>{c.message}));
            EXPECT_EQ(session->Scn.MapW, 5);
        }
    }
}

TEST_F(NewScenarioFormTest, FillerCodesFollowTheDialogsOwnOrder) {
    struct Case {
        int filler;
        std::uint8_t code;
    };
    // No selection, -1, gives the same code as the first row.
    for (Case c : {Case{-1, 0}, Case{0, 0}, Case{1, 1}, Case{2, 68}, Case{3, 46}, Case{4, 85},
                   Case{5, 104}}) {
        form.filling = c.filler;
        ASSERT_TRUE(create());
        EXPECT_EQ(session->NewFillCode, c.code) << c.filler;
    }
}

TEST_F(NewScenarioFormTest, AChangedScenarioIsOfferedForSavingAndTheNamesAreEmptied) {
    session->Scn.Modified = true;
    session->Scn.ScnName = "north.scn";
    session->Scn.MapFileName = "north.map";
    prompts.answers = {Answer::Yes};
    ASSERT_TRUE(create());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(prompts.questions,
              (std::vector<std::string>{"Сценарий был изменён,сохранить изменения"}));
    EXPECT_FALSE(session->Scn.Modified);
    EXPECT_EQ(session->Scn.ScnName, "");
    EXPECT_EQ(session->Scn.MapFileName, "");

    session->Scn.Modified = true;
    // After a No the callback does not run, yet creating goes ahead and clears the mark, since the
    // old changes were given up on purpose.
    prompts.answers = {Answer::No};
    ASSERT_TRUE(create());
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(session->Scn.Modified);
}

// New must not drop the changes it offered to save when the question was cancelled (Esc) or
// that save wrote nothing: it failed, or its file dialog or overwrite question was turned down.
TEST_F(NewScenarioFormTest, ASaveThatWroteNothingKeepsTheDialogOpenAndTheScenarioChanged) {
    struct Case {
        const char* name;
        Status result;
        bool writes;
        std::vector<std::string> errors;
        Answer answer = Answer::Yes;
    };
    // The cancelled save returns a good status, so the status alone cannot tell that nothing was
    // written; the mark that is still set does. Only the failed save has an error to show.
    const Case cases[] = {
        {"failed", Error("disk full"), false, {"disk full"}},
        {"cancelled", Status(), false, {}},
        {"Esc at the question", Status(), true, {}, Answer::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.errors.clear();
        session->Scn.Modified = true;
        session->Scn.ScnName = "north.scn";
        session->Scn.MapW = 7;
        saveResult = c.result;
        saveWrites = c.writes;
        prompts.answers = {c.answer};
        // The counter runs on through all the cases, so each one looks at its own increase: 1
        // after a Yes, 0 after Esc.
        const int savesBefore = saves;
        EXPECT_FALSE(create());
        EXPECT_EQ(saves - savesBefore, c.answer == Answer::Yes ? 1 : 0);
        EXPECT_TRUE(session->Scn.Modified);
        EXPECT_EQ(session->Scn.ScnName, "north.scn");
        EXPECT_EQ(session->Scn.MapW, 7);
        EXPECT_EQ(prompts.errors, c.errors);
    }
}

} // namespace
} // namespace terravik
