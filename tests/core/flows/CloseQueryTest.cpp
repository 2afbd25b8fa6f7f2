/*
 * Walks closeQuery through a table of user answers and save results, and checks when the program
 * may close. Each case gets its own session, scripted answers and a save callback that counts its
 * calls. closeQuery first asks whether the user is sure, and asks about saving only after a Yes
 * with the scenario modified. The checks cover the verdict, the questions put, the saves run and
 * the errors shown.
 */
#include "core/flows/CloseQuery.h"

#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <memory>

namespace terravik {
namespace {

struct CloseCase {
    const char* name;
    bool modified;
    std::vector<Answer> answers;
    bool saveFails;
    bool saveCancelled; // the save's file dialog was cancelled: nothing was written
    bool closes;
    int questions;
    int saves;
};

TEST(CloseQuery, AsksOnceUnchangedAndTwiceChanged) {
    const CloseCase cases[] = {
        {"no", false, {Answer::No}, false, false, false, 1, 0},
        {"yes, unchanged", false, {Answer::Yes}, false, false, true, 1, 0},
        {"yes, changed, save", true, {Answer::Yes, Answer::Yes}, false, false, true, 2, 1},
        {"yes, changed, don't save", true, {Answer::Yes, Answer::No}, false, false, true, 2, 0},
        {"save fails", true, {Answer::Yes, Answer::Yes}, true, false, false, 2, 1},
        {"save's dialog cancelled", true, {Answer::Yes, Answer::Yes}, false, true, false, 2, 1},
        {"Esc at the save question",
         true,
         {Answer::Yes, Answer::Cancel},
         false,
         false,
         false,
         2,
         0},
    };
    for (const CloseCase& c : cases) {
        auto session = std::make_unique<Session>();
        session->Scn.Modified = c.modified;
        test::ScriptedPrompts prompts;
        prompts.answers.assign(c.answers.begin(), c.answers.end());
        int saves = 0;
        bool closes = closeQuery(*session, prompts, [&]() -> Status {
            ++saves;
            if (c.saveFails)
                return Error("disk full");
            // A cancelled dialog also returns an ok status, so only the mark still being set tells
            // closeQuery that nothing was written and the program must stay open.
            if (!c.saveCancelled)
                session->Scn.Modified = false; // as a save that wrote the scenario
            return {};
        });
        EXPECT_EQ(closes, c.closes) << c.name;
        EXPECT_EQ(int(prompts.questions.size()), c.questions) << c.name;
        EXPECT_EQ(saves, c.saves) << c.name;
        EXPECT_EQ(prompts.questions.front(), "Вы уверены?");
        if (c.questions == 2) {
            EXPECT_EQ(prompts.questions[1], "Сценарий был изменён,сохранить изменения");
            EXPECT_EQ(prompts.questionButtons[1], Buttons::YesNoCancel);
        }
        // A failed save is told to the user once; a cancelled one shows no error.
        EXPECT_EQ(prompts.errors.size(), c.saveFails ? 1u : 0u) << c.name;
    }
}

} // namespace
} // namespace terravik
