/*
 * Checks how a scenario's descriptor, an INI file in Windows-1251, is written from a ScenarioState
 * with its city and army tables, and how it is read back. The fixture points a new state at
 * north.scn in a temporary folder and starts with empty tables. Tests either write the descriptor
 * and compare its text, or place a file by hand and look at the fields the read sets. Writing also
 * changes the state, because it fills in or clears the data file names, so the order of writes and
 * checks matters.
 */
#include "core/scenario/ScnDescriptor.h"

#include "core/text/Cp1251.h"
#include "support/FreshDescriptor.h"
#include "support/TempFolderTest.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

class ScnDescriptor : public testing::TempFolderTest {
protected:
    // The base SetUp has to run first, because folder() is empty until it has made the folder. The
    // size of 100 × 100 differs from the default of 30 × 30, so a test can tell a kept size from a
    // defaulted one.
    void SetUp() override {
        TempFolderTest::SetUp();
        scn.ScnDir = folder().string() + "/";
        scn.ScnName = "north.scn";
        scn.MapW = 100;
        scn.MapH = 100;
    }
    // Decodes to UTF-8, the form in which the expected texts are written here.
    std::string descriptorText() { return decodeCp1251(readText("north.scn")); }

    ScenarioState scn;
    TCityTable cities;
    TArmyTable armies;
};

TEST_F(ScnDescriptor, FreshFileMatchesTheExampleByteForByte) {
    // Owners are numbered one above races, so owner 2 stands for race 1.
    ASSERT_EQ(cities.AddCity(1, 1, "Северск", 2, 10, 0), AddCityResult::Added);
    ASSERT_EQ(armies.AddArmy(0, 1, 1, 1, 0, "Отряд"), AddArmyResult::Added);
    ASSERT_TRUE(WriteScnDescriptor(scn, "north", cities, armies).ok());

    EXPECT_EQ(readText("north.scn"), test::freshDescriptor("north", 100, 100, 1));
    // The state had no file names, so the write derived them from the base name "north" and stored
    // them in the state.
    EXPECT_EQ(scn.MapFileName, "north.map");
    EXPECT_EQ(scn.CitiesFileName, "north.cts");
    EXPECT_EQ(scn.ArmiesFileName, "north.uts");
}

TEST_F(ScnDescriptor, SplitWriteGivesTheSameFileAsThePlainOne) {
    ASSERT_EQ(cities.AddCity(1, 1, "Северск", 5, 10, 0), AddCityResult::Added);
    // The write stores file names in the state it is given. Working on a copy leaves the names in
    // scn empty, so the second write starts from the same input.
    ScenarioState plain = scn;
    ASSERT_TRUE(WriteScnDescriptor(plain, "north", cities, armies).ok());
    std::string expected = readText("north.scn");
    // Without this removal the checks below could pass on the file left by the first write.
    ASSERT_TRUE(std::filesystem::remove(file("north.scn")));

    IniDocument descriptor;
    WriteScnDescriptorFileNames(descriptor, scn, "north", cities, armies);
    EXPECT_FALSE(std::filesystem::exists(file("north.scn"))); // data files are written here
    WriteScnDescriptorSettings(descriptor, scn, cities);
    ASSERT_TRUE(saveScnDescriptor(scn, descriptor).ok());
    EXPECT_EQ(readText("north.scn"), expected);
}

TEST_F(ScnDescriptor, MissingFileGivesEveryDefault) {
    // A stale name shows that the read replaces it with the default rather than leaving it.
    scn.MapFileName = "old.map";
    ASSERT_TRUE(ReadScnDescriptor(scn).ok());
    EXPECT_EQ(scn.MapFileName, "");
    EXPECT_EQ(scn.CitiesFileName, "");
    EXPECT_EQ(scn.ArmiesFileName, "");
    EXPECT_EQ(scn.MapW, 30);
    EXPECT_EQ(scn.MapH, 30);
    // The flags tell a side of 30 that was defaulted from one that the file gives.
    EXPECT_FALSE(scn.MapWRead);
    EXPECT_FALSE(scn.MapHRead);
    EXPECT_EQ(scn.ScnMoney, 10000);
    EXPECT_EQ(scn.ScnAuthor, "Narod");
    EXPECT_EQ(scn.ScnDescription, "Просто еще один сценарий...");
    for (int k = 1; k <= 10; ++k)
        EXPECT_TRUE(scn.raceOn(k)) << k;
}

TEST_F(ScnDescriptor, ReadsValuesTheWayProfilesDo) {
    writeText("north.scn", encodeCp1251("[files]\r\nCITIES=a.cts\r\nmap=a.map\r\nUnits=a.uts\r\n"
                                        "Autor=Кто-то\r\nMoney=-5\r\n"
                                        "[MapSize]\r\nX=0x20\r\nY=abc\r\n"
                                        "[Races]\r\n1=Yes\r\n2=no\r\n3=yes\r\n4=\r\n"));
    ASSERT_TRUE(ReadScnDescriptor(scn).ok());
    EXPECT_EQ(scn.CitiesFileName, "a.cts");
    EXPECT_EQ(scn.MapFileName, "a.map");
    EXPECT_EQ(scn.ArmiesFileName, "a.uts");
    EXPECT_EQ(scn.ScnAuthor, "Кто-то");
    EXPECT_EQ(scn.ScnMoney, -5);
    // 0x20 is read as hexadecimal: 2 × 16 = 32.
    EXPECT_EQ(scn.MapW, 32);
    // The key is there but is no integer, so the height falls back to 30 and does not count as
    // read.
    EXPECT_EQ(scn.MapH, 30);
    EXPECT_TRUE(scn.MapWRead);
    EXPECT_FALSE(scn.MapHRead);  // the open takes the map file's height
    EXPECT_FALSE(scn.raceOn(1)); // exact comparison
    EXPECT_FALSE(scn.raceOn(2));
    EXPECT_TRUE(scn.raceOn(3));
    // An empty value is still a value and is not "yes", so the race is off, unlike a race whose
    // key is missing.
    EXPECT_FALSE(scn.raceOn(4));
    EXPECT_TRUE(scn.raceOn(5)); // missing key
}

// The previews take the descriptor's size before the map file is read: a traded scenario
// claiming a map of two billion columns must not get that far.
TEST_F(ScnDescriptor, RefusesAMapSizeTheGridCannotHoldAndKeepsTheState) {
    struct Case {
        const char* size;
        const char* shown; // the size as the message gives it
    };
    // The first two rows go one past the limit of a single side, 402 and 340. The rows with 0 fall
    // one short of the minimum of 1.
    const Case cases[] = {
        {"X=403\r\nY=10", "403 × 10"},
        {"X=10\r\nY=341", "10 × 341"},
        {"X=-1\r\nY=10", "-1 × 10"},
        {"X=2000000000\r\nY=2000000000", "2000000000 × 2000000000"},
        {"X=0\r\nY=10", "0 × 10"},
        {"X=10\r\nY=0", "10 × 0"},
        // A side that is no 32-bit number is shown as the file writes it.
        {"X=99999999999\r\nY=-2147483648", "99999999999 × -2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        writeText("north.scn", std::string("[Files]\r\nMap=a.map\r\n[MapSize]\r\n") + c.size);
        // The file names a.map, so finding kept.map afterwards shows that a refused read leaves
        // the earlier name alone.
        scn.MapFileName = "kept.map";
        Status read = ReadScnDescriptor(scn);
        ASSERT_FALSE(read.ok());
        EXPECT_NE(read.message().find("north.scn"), std::string::npos) << read.message();
        EXPECT_NE(read.message().find(std::string("размер карты ") + c.shown +
                                      " вне пределов 1 × 1 … 402 × 340"),
                  std::string::npos)
            << read.message();
        EXPECT_EQ(scn.MapFileName, "kept.map");
        EXPECT_EQ(scn.MapW, 100);
    }
    // The limits themselves are allowed: 402 × 340 is read, while 403 or 341 is refused above.
    writeText("north.scn", "[MapSize]\r\nX=402\r\nY=340\r\n");
    ASSERT_TRUE(ReadScnDescriptor(scn).ok());
    EXPECT_EQ(scn.MapW, 402);
}

// Kept keys would name files that this save does not rewrite: the next open would bring the
// old cities and armies back.
TEST_F(ScnDescriptor, SaveWithoutCitiesDropsTheOldKeysAndKeepsEveryOtherLine) {
    writeText("north.scn", "; written by hand\r\n[MapSize]\r\nX=5\r\n[Files]\r\nCities=old.cts\r\n"
                           "Units=old.uts\r\nExtra=kept\r\n");
    // The state names both files while the tables are empty. The write has to clear these names as
    // well as drop the keys.
    scn.CitiesFileName = "old.cts";
    scn.ArmiesFileName = "old.uts";
    ASSERT_TRUE(WriteScnDescriptor(scn, "north", cities, armies).ok());
    EXPECT_EQ(scn.CitiesFileName, "");
    EXPECT_EQ(scn.ArmiesFileName, "");
    std::string text = descriptorText();
    // rfind from position 0 can match only at the very start, so this compares the beginning of
    // the file and leaves what follows open. Y joins its section after X, and Map goes after
    // Extra, the last line that section keeps.
    EXPECT_EQ(text.rfind("; written by hand\r\n[MapSize]\r\nX=100\r\nY=100\r\n[Files]\r\n"
                         "Extra=kept\r\nMap=north.map\r\n",
                         0),
              0u)
        << text;
    ASSERT_TRUE(ReadScnDescriptor(scn).ok());
    EXPECT_EQ(scn.CitiesFileName, "");
    EXPECT_EQ(scn.ArmiesFileName, "");
}

TEST_F(ScnDescriptor, RacesComeFromTheCityOwners) {
    ASSERT_EQ(cities.AddCity(1, 1, "А", 1, 0, 0), AddCityResult::Added);  // race 0: never listed
    ASSERT_EQ(cities.AddCity(1, 2, "Б", 11, 0, 0), AddCityResult::Added); // race 10
    // Turning every race on first means that the races found off below were decided by the city
    // owners, not by the earlier state.
    scn.RaceOn.fill(true);
    ASSERT_TRUE(WriteScnDescriptor(scn, "north", cities, armies).ok());
    ASSERT_TRUE(ReadScnDescriptor(scn).ok());
    for (int k = 1; k <= 9; ++k)
        EXPECT_FALSE(scn.raceOn(k)) << k;
    EXPECT_TRUE(scn.raceOn(10));
}

TEST_F(ScnDescriptor, KeptFileNamesAndTheArmyFilePart) {
    ASSERT_EQ(cities.AddCity(1, 1, "А", 2, 0, 0), AddCityResult::Added);
    ASSERT_EQ(armies.AddArmy(0, 1, 1, 1, 0, "x"), AddArmyResult::Added);
    scn.MapFileName = "given.map";
    scn.CitiesFileName = "given.cts";
    // The descriptor gets only the part after the backslash, given.uts, while the state keeps the
    // whole name.
    scn.ArmiesFileName = "sub\\given.uts";
    ASSERT_TRUE(WriteScnDescriptor(scn, "north", cities, armies).ok());
    std::string text = descriptorText();
    EXPECT_NE(text.find("Map=given.map\r\nCities=given.cts\r\nUnits=given.uts\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(scn.ArmiesFileName, "sub\\given.uts");
}

TEST_F(ScnDescriptor, FailedWriteNamesTheFile) {
    // The write does not create a missing folder, so it has to fail, and the message must tell the
    // user which file was meant.
    scn.ScnDir = folder().string() + "/missing-folder/";
    Status written = WriteScnDescriptor(scn, "north", cities, armies);
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.message().find("north.scn"), std::string::npos) << written.message();
}

} // namespace
} // namespace terravik
