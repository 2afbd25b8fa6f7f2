/*
 * Checks the window's menu of recent scenarios from outside: saves and opens go through the
 * window, and the menu's items are then read back as text. A list file in the test's folder
 * connects the windows, so a second one over the same session sees what the first has listed.
 * Prompts are scripted, so a file name or an answer has to be set before the action that asks for
 * it, and errors left by start-up are cleared before errors are checked.
 */
#include "support/WindowControls.h"
#include "support/WorkingDirectory.h"
#include "ui/NavigationFixture.h"
#include "ui/RecentScenariosMenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace terravik {
namespace {

class RecentScenariosTest : public test::NavigationTest {
protected:
    test::KeepWorkingDirectory keepDirectory;

    QMenu& recentMenu() { return *test::control<QMenu>(*window, "RecentMenu"); }
    std::vector<std::string> itemTexts() {
        std::vector<std::string> texts;
        for (QAction* item : recentMenu().actions())
            texts.push_back(item->text().toStdString());
        return texts;
    }
    // The name goes in without an extension, and the tests then expect name.scn. A failed ASSERT
    // leaves this helper only, so the calling test still goes on to its own checks.
    void saveAs(const std::string& name) {
        prompts.files = {folder.file(name)};
        window->saveScenarioAs();
        ASSERT_TRUE(prompts.errors.empty()) << prompts.errors.front();
    }
};

TEST_F(RecentScenariosTest, SavedAndOpenedScenariosAreListedLatestFirstAndKept) {
    start(20, 20);
    prompts.errors.clear();
    const QString file = QString::fromStdString(folder.file("config/recent.ini").string());
    window->keepRecentScenariosIn(file);
    EXPECT_FALSE(recentMenu().isEnabled()) << "nothing to list yet";
    saveAs("north");
    saveAs("south");
    // south was saved last and so takes number 1. Index 1 below is therefore north, whose tool tip
    // carries the full path while the item shows the file name alone.
    EXPECT_EQ(itemTexts(), (std::vector<std::string>{"&1 south.scn", "&2 north.scn"}));
    EXPECT_EQ(recentMenu().actions()[1]->toolTip().toStdString(),
              folder.file("north.scn").string());
    EXPECT_TRUE(recentMenu().isEnabled());
    EXPECT_EQ(recentMenu().menuAction()->text(), "&Недавние");
    EXPECT_FALSE(recentMenu().menuAction()->toolTip().isEmpty());

    // An item opens its scenario (queued, once the menu has closed) and moves to the top.
    recentMenu().actions()[1]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(session->Scn.ScnName, "north.scn");
    EXPECT_EQ(itemTexts().front(), "&1 north.scn");

    // Another window reads the same list; a scenario gone since is dropped when chosen.
    TMainWin second(*session, lists, prompts);
    second.keepRecentScenariosIn(file);
    EXPECT_EQ(second.recentScenarios().scenarios().paths().size(), 2u);
    std::filesystem::remove(folder.file("south.scn"));
    prompts.errors.clear();
    // Opening north moved it above south, so index 1 is now south, whose file has just been
    // removed.
    recentMenu().actions()[1]->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(prompts.errors.empty()) << "the open says the scenario is gone";
    EXPECT_EQ(itemTexts(), (std::vector<std::string>{"&1 north.scn"}));
}

// The scenario the editor is started with opens as Open opens one, over the default
// scenario start-up set up in place of the configured one.
TEST_F(RecentScenariosTest, AScenarioGivenOnTheCommandLineOpensAsOpenDoes) {
    start(20, 20);
    prompts.errors.clear();
    saveAs("given");
    session->Map.SetCell(2, 2, 85);
    prompts.answers = {Answer::No};
    window->openScenarioFile(folder.file("given.scn"));
    ASSERT_TRUE(prompts.errors.empty()) << prompts.errors.front();
    EXPECT_EQ(session->Scn.ScnName, "given.scn");
    EXPECT_FALSE(session->Scn.Modified);
    EXPECT_EQ(itemTexts().front(), "&1 given.scn");

    folder.write("broken.scn", "[Files]\r\nMap=missing.map\r\n");
    window->openScenarioFile(folder.file("broken.scn"));
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_NE(prompts.errors.front().find("missing.map"), std::string::npos)
        << prompts.errors.front();
    EXPECT_EQ(session->Scn.ScnName, "given.scn") << "the open scenario stays";
}

} // namespace
} // namespace terravik
