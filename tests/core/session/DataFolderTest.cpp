#include "core/session/DataFolder.h"

#include "support/TempFolderTest.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

// A prefix with an installed data folder, the user's data home and a working directory that
// is no data folder.
class DataFolderChoice : public testing::TempFolderTest {
protected:
    void SetUp() override {
        for (const char* name : {"usr/bin", "usr/share/terravik/Scenario", "home", "work"})
            std::filesystem::create_directories(file(name));
        writeText("usr/share/terravik/mapkraft.ini", "[Scenarios]\r\nScenario=islands.scn\r\n");
        writeText("usr/share/terravik/race.nm", "installed races");
        writeText("usr/share/terravik/Scenario/islands.scn", "installed scenario");
    }

    DataFolderPlaces places() const { return {file("work"), file("usr/bin"), file("home")}; }
    std::filesystem::path userFolder() const { return file("home/terravik"); }
};

TEST_F(DataFolderChoice, FirstStartCopiesTheInstalledFolder) {
    auto chosen = prepareEditorDataFolder(places());
    ASSERT_TRUE(chosen.ok()) << chosen.message();
    EXPECT_EQ(*chosen, userFolder());
    EXPECT_EQ(readText("home/terravik/mapkraft.ini"), "[Scenarios]\r\nScenario=islands.scn\r\n");
    EXPECT_EQ(readText("home/terravik/race.nm"), "installed races");
    EXPECT_EQ(readText("home/terravik/Scenario/islands.scn"), "installed scenario");
}

TEST_F(DataFolderChoice, LaterStartsKeepTheUsersChanges) {
    ASSERT_TRUE(prepareEditorDataFolder(places()).ok());
    writeText("home/terravik/race.nm", "my races");
    std::filesystem::remove(file("home/terravik/Scenario/islands.scn"));
    auto chosen = prepareEditorDataFolder(places());
    ASSERT_TRUE(chosen.ok()) << chosen.message();
    EXPECT_EQ(readText("home/terravik/race.nm"), "my races");
    EXPECT_FALSE(std::filesystem::exists(file("home/terravik/Scenario/islands.scn")));
}

// A copy cut short has no mapkraft.ini yet: the next start adds what is missing and keeps
// what is there.
TEST_F(DataFolderChoice, AnUnfinishedCopyIsCompleted) {
    std::filesystem::create_directories(userFolder());
    writeText("home/terravik/race.nm", "my races");
    ASSERT_TRUE(prepareEditorDataFolder(places()).ok());
    EXPECT_EQ(readText("home/terravik/race.nm"), "my races");
    EXPECT_TRUE(holdsConfiguration(userFolder()));
    EXPECT_EQ(readText("home/terravik/Scenario/islands.scn"), "installed scenario");
}

TEST_F(DataFolderChoice, TheWorkingDirectoryWinsWhenItIsADataFolderOrNothingIsInstalled) {
    DataFolderPlaces inDataFolder = places();
    writeText("work/MAPKRAFT.INI", "");
    DataFolderPlaces notInstalled = places();
    notInstalled.workingDir = file("home");
    notInstalled.programDir = file("work");
    for (const DataFolderPlaces& given : {inDataFolder, notInstalled}) {
        auto chosen = prepareEditorDataFolder(given);
        ASSERT_TRUE(chosen.ok()) << chosen.message();
        EXPECT_EQ(*chosen, given.workingDir);
        EXPECT_EQ(toolDataFolder(given), given.workingDir);
    }
    EXPECT_FALSE(std::filesystem::exists(userFolder()));
}

TEST_F(DataFolderChoice, TheToolReadsTheUsersFolderOnceMadeAndWritesNothing) {
    EXPECT_EQ(toolDataFolder(places()), file("usr/share/terravik"));
    EXPECT_FALSE(std::filesystem::exists(userFolder()));
    ASSERT_TRUE(prepareEditorDataFolder(places()).ok());
    EXPECT_EQ(toolDataFolder(places()), userFolder());
}

TEST_F(DataFolderChoice, AFolderThatCannotBeMadeIsAnErrorNamingIt) {
    writeText("home/terravik", "a file in the way");
    auto chosen = prepareEditorDataFolder(places());
    ASSERT_FALSE(chosen.ok());
    EXPECT_NE(chosen.message().find(userFolder().string()), std::string::npos) << chosen.message();
    EXPECT_EQ(readText("home/terravik"), "a file in the way");

    DataFolderPlaces homeless = places();
    homeless.userDataHome.clear();
    EXPECT_FALSE(prepareEditorDataFolder(homeless).ok());
}

TEST(DataFolderPlaces, TheUserDataHomeFollowsTheBaseDirectoryRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::filesystem::path expected;
    };
    for (const Case& c :
         {Case{"/data", "/home/a", "/data"}, Case{"data", "/home/a", "/home/a/.local/share"},
          Case{"", "/home/a", "/home/a/.local/share"},
          Case{nullptr, "/home/a", "/home/a/.local/share"}, Case{nullptr, nullptr, ""},
          Case{nullptr, "relative", ""}}) {
        EXPECT_EQ(userDataHomeFrom(c.xdgDataHome, c.home), c.expected)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
    }
    EXPECT_EQ(installedDataFolder("/opt/terravik/bin"), "/opt/terravik/share/terravik");
    EXPECT_EQ(installedDataFolder(""), "");
}

} // namespace
} // namespace terravik
