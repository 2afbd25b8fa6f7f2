/*
 * Checks the dialog model for a scenario's author, description and money. load copies the settings
 * into text fields, the tests edit these, and accept either stores them all as one undoable step
 * or reports a single error and changes nothing. Storing is not neutral: a space is added after
 * each description line, so even an unedited description grows.
 */
#include "core/dialogs/ScenarioSettingsForm.h"

#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <memory>

namespace terravik {
namespace {

// A fresh scenario's settings, loaded into the form as the dialog shows them.
class ScenarioSettingsFormTest : public ::testing::Test {
protected:
    // Has to stay above actions and scn: members are initialised in the order of declaration, and
    // both of those refer to the session.
    std::unique_ptr<Session> session = std::make_unique<Session>();
    EditActions actions{*session};
    ScenarioState& scn = session->Scn;
    test::ScriptedPrompts prompts;
    ScenarioSettingsForm form;

    void SetUp() override { form.load(scn); }

    // Nothing of the settings changed and no step was recorded.
    void expectUnchanged(const std::string& trace) {
        SCOPED_TRACE(trace);
        // These are the values a fresh session starts with, so the check holds only in tests that
        // have not changed them.
        EXPECT_EQ(scn.ScnAuthor, "Народ");
        EXPECT_EQ(scn.ScnDescription, "Просто еще один сценарий...");
        EXPECT_EQ(scn.ScnMoney, 10000);
        EXPECT_FALSE(actions.history().canUndo());
    }
};

TEST_F(ScenarioSettingsFormTest, DescriptionLinesAreJoinedEachWithASpace) {
    EXPECT_EQ(form.descriptionLines, (std::vector<std::string>{"Просто еще один сценарий..."}));
    EXPECT_EQ(form.money, "10000");
    form.descriptionLines = {"Первая", "вторая"};
    form.author = "Я";
    form.money = "-5";
    ASSERT_TRUE(form.accept(actions, prompts));
    // The last line gets its space too, hence the one at the end.
    EXPECT_EQ(scn.ScnDescription, "Первая вторая ");
    EXPECT_EQ(scn.ScnAuthor, "Я");
    EXPECT_EQ(scn.ScnMoney, -5);
    EXPECT_TRUE(scn.Modified);
    EXPECT_EQ(actions.history().undoStep(), StepKind::Settings);
    // One undo brings back all the fields, since accept stored them in a single step.
    actions.history().undo();
    EXPECT_EQ(scn.ScnAuthor, "Народ");
    EXPECT_EQ(scn.ScnMoney, 10000);
}

TEST_F(ScenarioSettingsFormTest, AcceptingUnchangedAddsOneSpaceEachTimeAndEmptyBecomesASpace) {
    scn.ScnDescription = "";
    // The description was set directly, not through the actions, so the history is started again
    // from this state.
    actions.history().startAfresh(); // as a scenario opened so
    form.load(scn);
    ASSERT_TRUE(form.accept(actions, prompts));
    // An empty description still counts as one line, and that line gets its space; the next round
    // turns " " into two spaces.
    EXPECT_EQ(scn.ScnDescription, " ");
    form.load(scn);
    ASSERT_TRUE(form.accept(actions, prompts));
    EXPECT_EQ(scn.ScnDescription, "  ");
}

TEST_F(ScenarioSettingsFormTest, MoneyThatIsNoWholeNumberChangesNothing) {
    // 99999999999 is a whole number but does not fit 32 bits, and it gets the same message as
    // text.
    for (const char* bad : {"", "abc", "99999999999", "1.5"}) {
        prompts.errors.clear();
        form.load(scn);
        // The author is valid and changed, which shows that bad money also holds back the good
        // fields.
        form.author = "Другой";
        form.money = bad;
        EXPECT_FALSE(form.accept(actions, prompts)) << bad;
        expectUnchanged(bad);
        ASSERT_EQ(prompts.errors.size(), 1u);
        EXPECT_NE(prompts.errors[0].find("не является целым числом"), std::string::npos);
    }
}

// The descriptor would store such a character as "?", and the author would never know.
TEST_F(ScenarioSettingsFormTest, ACharacterTheDescriptorCannotStoreIsNamedAndNothingChanges) {
    struct Case {
        const char* author;
        std::vector<std::string> description;
        const char* named;
    };
    // In the first author both 漢 and Ω are outside code page 1251, while €, № and ё are in it; the
    // message names the first bad one. The second case has a sound author and the bad character in
    // the second description line, so the field named must be the description.
    for (const Case& c : {Case{"A漢Ω€№ё", {"Сценарий"}, "\"漢\" в поле \"Автор\""},
                          Case{"Пётр", {"Первая", "и Ω"}, "\"Ω\" в поле \"Краткое описание\""}}) {
        prompts.errors.clear();
        form.load(scn);
        form.author = c.author;
        form.descriptionLines = c.description;
        form.money = "5";
        EXPECT_FALSE(form.accept(actions, prompts)) << c.author;
        expectUnchanged(c.author);
        ASSERT_EQ(prompts.errors.size(), 1u);
        EXPECT_NE(prompts.errors[0].find(c.named), std::string::npos) << prompts.errors[0];
    }
}

TEST_F(ScenarioSettingsFormTest, TheCharactersOfTheCodePageBeyondAsciiAreStored) {
    form.author = "A€№ё";
    EXPECT_TRUE(form.accept(actions, prompts));
    EXPECT_EQ(scn.ScnAuthor, "A€№ё");
}

} // namespace
} // namespace terravik
