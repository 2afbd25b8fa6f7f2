/*
 * Runs core start-up against a minimal data folder built for the running test and checks the
 * session it fills: scenario values, configured file names, unit kinds and the layout of the view.
 * SetUp writes the folder first; a test then adds, renames or removes files before it calls
 * runCoreStartup, which reads the disk as it stands at that moment. The last test needs no folder
 * and checks only how the scenario folder's path is put together.
 */
#include "core/flows/Startup.h"

#include "support/DataFolder.h"

#include <gtest/gtest.h>
#include <memory>

namespace terravik {
namespace {

class StartupTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::unique_ptr<Session> session = std::make_unique<Session>();

    void SetUp() override { test::writeMinimalDataFolder(folder); }
};

TEST_F(StartupTest, WithoutConfigurationStartsTheDefaultWaterScenario) {
    ASSERT_TRUE(runCoreStartup(*session, folder.path(), 1024).ok());
    EXPECT_EQ(session->Scn.MapW, 100);
    EXPECT_EQ(session->Map.X, 100);
    EXPECT_EQ(session->Map.GetBase(100, 100), 0);
    EXPECT_EQ(session->Scn.ScnMoney, 10000);
    EXPECT_EQ(session->Scn.ScnAuthor, "Народ");
    EXPECT_EQ(session->Scn.ScnDescription, "Просто еще один сценарий...");
    EXPECT_EQ(session->Config.TerrainFile, "terrain.bmp");
    EXPECT_EQ(session->UnitKindNames, (std::vector<std::string>{"Пехота", "Артиллерия"}));
    EXPECT_TRUE(session->View.GridOn);
}

// The width of 640 still gives the small mode and 641 the next one. The second start reuses the
// session, so the view has to be laid out anew.
TEST_F(StartupTest, DisplayModeBoundaryIsSixHundredAndFortyPixels) {
    ASSERT_TRUE(runCoreStartup(*session, folder.path(), 640).ok());
    EXPECT_EQ(session->View.Mode, DisplayMode::Mode640x480);
    EXPECT_EQ(session->View.ViewCols, 13);
    EXPECT_EQ(session->View.ViewLeft, 2);
    ASSERT_TRUE(runCoreStartup(*session, folder.path(), 641).ok());
    EXPECT_EQ(session->View.Mode, DisplayMode::Mode800x600);
    EXPECT_EQ(session->View.ViewCols, 18);
    EXPECT_EQ(session->View.ViewRows, 15);
}

TEST_F(StartupTest, ReadsTheConfigurationIgnoringTheCaseOfFileNames) {
    folder.write("MAPKRAFT.INI", "[files]\r\nicons=my.bmp\r\nIconHOW=rules.txt\r\n");
    // The configuration asks for rules.txt and the disk holds RULES.TXT, so an exact comparison of
    // names would miss it on a case-sensitive file system.
    std::filesystem::rename(folder.file("Icons.how"), folder.file("RULES.TXT"));
    std::filesystem::rename(folder.file("Army.nm"), folder.file("army.NM"));
    ASSERT_TRUE(runCoreStartup(*session, folder.path(), 1024).ok());
    EXPECT_EQ(session->Config.TerrainFile, "my.bmp");
    // The configuration names no units picture, so the default stays.
    EXPECT_EQ(session->Config.UnitsFile, "units.bmp");
}

TEST_F(StartupTest, AMissingFileStopsStartUpAndNamesIt) {
    for (const char* name : {"Icons.how", "Army.nm"}) {
        // A folder for each name, so that just one file is missing at a time.
        test::TempFolder other;
        test::writeMinimalDataFolder(other);
        std::filesystem::remove(other.file(name));
        Status started = runCoreStartup(*session, other.path(), 1024);
        ASSERT_FALSE(started.ok()) << name;
        EXPECT_NE(started.message().find(name), std::string::npos) << started.message();
        EXPECT_NE(started.message().find("не найден"), std::string::npos) << started.message();
    }
}

// Started to open a scenario of its own, the editor does not need the configured one.
TEST_F(StartupTest, AScenarioGivenToTheEditorTakesThePlaceOfTheConfiguredOne) {
    folder.write("mapkraft.ini", "[Scenarios]\r\nScenario=gone.scn\r\n");
    // This failure proves that the configured name is really used; without it the next start would
    // show nothing.
    EXPECT_FALSE(runCoreStartup(*session, folder.path(), 1024).ok());
    ASSERT_TRUE(runCoreStartup(*session, folder.path(), 1024, FirstScenario::Default).ok());
    EXPECT_EQ(session->Scn.ScnName, "");
    EXPECT_EQ(session->Scn.MapW, 100);
}

TEST(ConfiguredScenarioFolder, GluesDirToTheWorkingDirectoryAsText) {
    // Backslashes become slashes and a closing slash is added, but no separator goes between the
    // two parts: "Maps" gives GameMaps.
    EXPECT_EQ(configuredScenarioFolder("/home/u/Game", "\\Maps"), "/home/u/Game/Maps/");
    EXPECT_EQ(configuredScenarioFolder("/home/u/Game", "Maps"), "/home/u/GameMaps/");
    EXPECT_EQ(configuredScenarioFolder("/home/u/Game/", ""), "/home/u/Game/");
}

} // namespace
} // namespace terravik
