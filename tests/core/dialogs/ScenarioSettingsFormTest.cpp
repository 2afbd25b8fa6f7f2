#include "core/dialogs/ScenarioSettingsForm.h"

#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <memory>

namespace terravik {
namespace {

TEST(ScenarioSettingsForm, DescriptionLinesAreJoinedEachWithASpace) {
    auto session = std::make_unique<Session>();
    EditActions actions(*session);
    ScenarioState& scn = session->Scn;
    test::ScriptedPrompts prompts;
    ScenarioSettingsForm form;
    form.load(scn);
    EXPECT_EQ(form.descriptionLines, (std::vector<std::string>{"Просто еще один сценарий..."}));
    EXPECT_EQ(form.money, "10000");
    form.descriptionLines = {"Первая", "вторая"};
    form.author = "Я";
    form.money = "-5";
    ASSERT_TRUE(form.accept(actions, prompts));
    EXPECT_EQ(scn.ScnDescription, "Первая вторая ");
    EXPECT_EQ(scn.ScnAuthor, "Я");
    EXPECT_EQ(scn.ScnMoney, -5);
    EXPECT_TRUE(scn.Modified);
    EXPECT_EQ(actions.history().undoStep(), StepKind::Settings);
    actions.history().undo();
    EXPECT_EQ(scn.ScnAuthor, "Народ");
    EXPECT_EQ(scn.ScnMoney, 10000);
}

TEST(ScenarioSettingsForm, AcceptingUnchangedAddsOneSpaceEachTimeAndEmptyBecomesASpace) {
    auto session = std::make_unique<Session>();
    ScenarioState& scn = session->Scn;
    scn.ScnDescription = "";
    EditActions actions(*session);
    test::ScriptedPrompts prompts;
    ScenarioSettingsForm form;
    form.load(scn);
    ASSERT_TRUE(form.accept(actions, prompts));
    EXPECT_EQ(scn.ScnDescription, " ");
    form.load(scn);
    ASSERT_TRUE(form.accept(actions, prompts));
    EXPECT_EQ(scn.ScnDescription, "  ");
}

TEST(ScenarioSettingsForm, MoneyThatIsNoWholeNumberChangesNothing) {
    for (const char* bad : {"", "abc", "99999999999", "1.5"}) {
        auto session = std::make_unique<Session>();
        EditActions actions(*session);
        ScenarioState& scn = session->Scn;
        test::ScriptedPrompts prompts;
        ScenarioSettingsForm form;
        form.load(scn);
        form.author = "Другой";
        form.money = bad;
        EXPECT_FALSE(form.accept(actions, prompts)) << bad;
        EXPECT_EQ(scn.ScnAuthor, "Народ") << bad;
        EXPECT_EQ(scn.ScnMoney, 10000) << bad;
        EXPECT_FALSE(actions.history().canUndo()) << bad;
        ASSERT_EQ(prompts.errors.size(), 1u);
        EXPECT_NE(prompts.errors[0].find("не является целым числом"), std::string::npos);
    }
}

// The descriptor would store such a character as "?", and the author would never know.
TEST(ScenarioSettingsForm, ACharacterTheDescriptorCannotStoreIsNamedAndNothingChanges) {
    struct Case {
        const char* author;
        std::vector<std::string> description;
        const char* named;
    };
    for (const Case& c : {Case{"A漢Ω€№ё", {"Сценарий"}, "\"漢\" в поле \"Автор\""},
                          Case{"Пётр", {"Первая", "и Ω"}, "\"Ω\" в поле \"Краткое описание\""}}) {
        auto session = std::make_unique<Session>();
        EditActions actions(*session);
        ScenarioState& scn = session->Scn;
        test::ScriptedPrompts prompts;
        ScenarioSettingsForm form;
        form.load(scn);
        form.author = c.author;
        form.descriptionLines = c.description;
        form.money = "5";
        EXPECT_FALSE(form.accept(actions, prompts)) << c.author;
        EXPECT_EQ(scn.ScnAuthor, "Народ");
        EXPECT_EQ(scn.ScnDescription, "Просто еще один сценарий...");
        EXPECT_EQ(scn.ScnMoney, 10000);
        ASSERT_EQ(prompts.errors.size(), 1u);
        EXPECT_NE(prompts.errors[0].find(c.named), std::string::npos) << prompts.errors[0];
    }
    auto session = std::make_unique<Session>();
    EditActions actions(*session);
    ScenarioState& scn = session->Scn;
    test::ScriptedPrompts prompts;
    ScenarioSettingsForm form;
    form.author = "A€№ё";
    EXPECT_TRUE(form.accept(actions, prompts));
    EXPECT_EQ(scn.ScnAuthor, "A€№ё");
}

} // namespace
} // namespace terravik
