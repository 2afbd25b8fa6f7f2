#include "core/dialogs/ScenarioSettingsForm.h"

#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

TEST(ScenarioSettingsForm, DescriptionLinesAreJoinedEachWithASpace) {
    ScenarioState scn;
    test::ScriptedPrompts prompts;
    ScenarioSettingsForm form;
    form.FormActivate(scn);
    EXPECT_EQ(form.m_descr, (std::vector<std::string>{"Просто еще один сценарий..."}));
    EXPECT_EQ(form.e_money, "10000");
    form.m_descr = {"Первая", "вторая"};
    form.e_autor = "Я";
    form.e_money = "-5";
    ASSERT_TRUE(form.SpeedButton1Click(scn, prompts));
    EXPECT_EQ(scn.ScnDescription, "Первая вторая ");
    EXPECT_EQ(scn.ScnAuthor, "Я");
    EXPECT_EQ(scn.ScnMoney, -5);
    EXPECT_FALSE(scn.Modified);
}

TEST(ScenarioSettingsForm, AcceptingUnchangedAddsOneSpaceEachTimeAndEmptyBecomesASpace) {
    ScenarioState scn;
    scn.ScnDescription = "";
    test::ScriptedPrompts prompts;
    ScenarioSettingsForm form;
    form.FormActivate(scn);
    ASSERT_TRUE(form.SpeedButton1Click(scn, prompts));
    EXPECT_EQ(scn.ScnDescription, " ");
    form.FormActivate(scn);
    ASSERT_TRUE(form.SpeedButton1Click(scn, prompts));
    EXPECT_EQ(scn.ScnDescription, "  ");
}

TEST(ScenarioSettingsForm, MoneyThatIsNoWholeNumberChangesNothing) {
    for (const char* bad : {"", "abc", "99999999999", "1.5"}) {
        ScenarioState scn;
        test::ScriptedPrompts prompts;
        ScenarioSettingsForm form;
        form.FormActivate(scn);
        form.e_autor = "Другой";
        form.e_money = bad;
        EXPECT_FALSE(form.SpeedButton1Click(scn, prompts)) << bad;
        EXPECT_EQ(scn.ScnAuthor, "Народ") << bad;
        EXPECT_EQ(scn.ScnMoney, 10000) << bad;
        ASSERT_EQ(prompts.errors.size(), 1u);
        EXPECT_NE(prompts.errors[0].find("не является целым числом"), std::string::npos);
    }
}

} // namespace
} // namespace terravik
