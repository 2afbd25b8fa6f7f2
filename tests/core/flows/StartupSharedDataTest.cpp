#include "core/flows/Startup.h"
#include "core/rules/TileRules.h"
#include "support/DataFolder.h"
#include "support/TempFolderTest.h"
#include "support/WorkingDirectory.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

class StartupSharedData : public testing::TempFolderTest {};

TEST_F(StartupSharedData, StopsWithoutUnitTypes) {
    auto session = std::make_unique<Session>();
    Status started = runCoreStartup(*session, folder(), 800);
    ASSERT_FALSE(started.ok());
    EXPECT_NE(started.message().find("armies.dat"), std::string::npos) << started.message();
}

TEST_F(StartupSharedData, ReadsTheBooksAndTheUnitTypesFirst) {
    Bytes types(UnitTypeRecordSize * UnitTypeCount, 0);
    types[0] = 1, types[1] = 'A';
    writeBytes("ARMIES.DAT", types); // found without regard to case
    writeText("citnames.dat", "[3]\r\n1=Name\r\n");
    writeBytes("rnames.dat", Bytes(NamePartsFileSize, 0));
    auto session = std::make_unique<Session>();
    (void)runCoreStartup(*session, folder(), 800); // the later files are not here
    EXPECT_EQ(session->UnitTypes.at(0).Name(), "A");
    EXPECT_EQ(session->CityNames.Count(3), 1);
    EXPECT_TRUE(session->NameParts.Loaded());
}

// The smallest data folder start-up takes has neither citnames.dat nor rnames.dat: it starts,
// and the books stay empty.
TEST_F(StartupSharedData, MissingNameBooksAreNoError) {
    test::KeepWorkingDirectory keepDirectory;
    test::TempFolder data;
    test::writeMinimalDataFolder(data);
    ASSERT_FALSE(std::filesystem::exists(data.file("citnames.dat")));
    ASSERT_FALSE(std::filesystem::exists(data.file("rnames.dat")));
    auto session = std::make_unique<Session>();
    Status started = runCoreStartup(*session, data.path(), 800);
    EXPECT_TRUE(started.ok()) << started.message();
    EXPECT_FALSE(session->NameParts.Loaded());
    for (int race = 0; race < RaceCount; ++race)
        EXPECT_EQ(session->CityNames.Count(race), 0) << race;
}

// Tools read the shared data alone: the configured scenario is not opened and Army.nm is not
// needed, but the tile rules that mapkraft.ini names are.
TEST_F(StartupSharedData, SharedDataAloneOpensNoScenario) {
    writeBytes("armies.dat", Bytes(UnitTypeRecordSize * UnitTypeCount, 0));
    writeText("mapkraft.ini",
              "[Files]\r\nIconHOW=rules.how\r\n[Scenarios]\r\nScenario=gone.scn\r\n");
    auto session = std::make_unique<Session>();
    Status missingRules = loadSharedData(*session, folder());
    ASSERT_FALSE(missingRules.ok());
    EXPECT_NE(missingRules.message().find("rules.how"), std::string::npos);

    TileRuleTable rules;
    rules.rules[0].Tile = 42;
    writeText("rules.how", formatTileRules(rules));
    ASSERT_TRUE(loadSharedData(*session, folder()).ok());
    EXPECT_EQ(session->TileRules.rules[0].Tile, 42);
    EXPECT_EQ(session->Scn.ScnName, "");
}

} // namespace
} // namespace terravik
