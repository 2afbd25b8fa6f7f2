/*
 * Runs the tool's info command with --json on scenarios written to a temporary folder and checks
 * the parsed document. The first test builds the expected document by hand from a fixture with
 * known fields, taking race and unit type names from the data folder through the core instead of
 * spelling them out. The other tests take away the data folder and pass a path that is not valid
 * UTF-8.
 */
#include "CliFixture.h"
#include "core/app/Session.h"
#include "core/app/Startup.h"
#include "core/dialogs/RaceNameFile.h"

#include <nlohmann/json.hpp>

namespace terravik::test {
namespace {

using nlohmann::json;

// The names the tool should find in the shipped data folder, read through the core.
struct ShippedNames {
    // Indexed by race number: owner 1 is looked up as races[1], so entry 0 is not used by the
    // tests here.
    std::vector<std::string> races;
    std::unique_ptr<Session> session = std::make_unique<Session>();

    ShippedNames() {
        session->HomeDir = DataFolder;
        auto lines = readTextLines(session->dataFile(RaceNameFileName));
        EXPECT_TRUE(lines.ok());
        // A list that could not be read leaves races empty; the size check in the test then stops
        // it before an entry is indexed.
        if (lines)
            races = raceListItems(*lines);
        EXPECT_TRUE(session->UnitTypes.LoadUnitTypes(session->dataFile(UnitTypesFileName)).ok());
    }
    // Reads the table the constructor loaded, by the same type number that the army record holds.
    std::string unitType(int type) const { return session->UnitTypes.at(type).Name(); }
};

// A scenario whose every field is known, with the characters JSON must escape in its texts.
ScenarioFixture knownScenario() {
    ScenarioFixture f;
    // Only races 1 and 3 are marked yes, so the expected "races" array has two entries, with
    // indexes 1 and 3.
    f.settings = "Autor=Иван\tГрозный\r\n"
                 "Description=Путь C:\\Карты \"старые\"\r\n"
                 "Money=2500\r\n"
                 "[Races]\r\n1=yes\r\n2=no\r\n3=yes\r\n4=no\r\n5=no\r\n6=no\r\n7=no\r\n8=no\r\n"
                 "9=no\r\n10=no\r\n";
    f.map->SetCell(4, 5, codes::City);
    // The 3 given here comes out as owner 2 in the expected document, and 70 as the level.
    f.cities->AddCity(4, 5, "Эх \"ну\" \\ да", 3, 70, 0);
    // Number 7 in second place keeps an army's "number" apart from its "position", which are both
    // 1 for the first army.
    TArmyRec second = ScenarioFixture::army(7, 4, 5);
    second.setOwner(2);
    second.setUnitType(5);
    second.setLevel(3);
    f.armies.push_back(second);
    return f;
}

TEST(CliInfoJson, GivesTheScenarioAsItsFilesHoldIt) {
    TempFolder folder;
    knownScenario().write(folder);
    CliRun run = runCli(folder, {"info", "s.scn", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    ShippedNames names;
    // races[3] is read below, and a vector does not check its index.
    ASSERT_GT(names.races.size(), 3u);
    // In this brace syntax a list made up only of pairs that start with a string becomes an
    // object, and other lists become arrays. The extra level of braces under "races", "cities" and
    // "armies" therefore gives arrays of objects.
    json expected = {
        {"scenario", "s.scn"},
        {"settings",
         {{"author", "Иван\tГрозный"},
          {"description", "Путь C:\\Карты \"старые\""},
          {"money", 2500}}},
        {"map", {{"width", 10}, {"height", 8}}},
        {"files", {{"map", "s.map"}, {"cities", "s.cts"}, {"armies", "s.uts"}}},
        {"races",
         {{{"index", 1}, {"name", names.races[1]}}, {{"index", 3}, {"name", names.races[3]}}}},
        {"cities",
         {{{"position", 1},
           {"number", 1},
           {"name", "Северск"},
           {"owner", 1},
           {"ownerName", names.races[1]},
           {"level", 40},
           {"x", 2},
           {"y", 2}},
          {{"position", 2},
           {"number", 2},
           {"name", "Эх \"ну\" \\ да"},
           {"owner", 2},
           {"ownerName", names.races[2]},
           {"level", 70},
           {"x", 4},
           {"y", 5}}}},
        {"armies",
         {{{"position", 1},
           {"number", 1},
           {"name", "Дружина 1"},
           {"owner", 1},
           {"ownerName", names.races[1]},
           {"type", 2},
           {"typeName", names.unitType(2)},
           {"level", 1},
           {"x", 3},
           {"y", 3}},
          {{"position", 2},
           {"number", 7},
           {"name", "Дружина 7"},
           {"owner", 2},
           {"ownerName", names.races[2]},
           {"type", 5},
           {"typeName", names.unitType(5)},
           {"level", 3},
           {"x", 4},
           {"y", 5}}}},
    };
    // The whole document is compared, so an unexpected extra key fails as a wrong value does; the
    // order of keys does not matter.
    EXPECT_EQ(json::parse(run.out), expected) << run.out;
}

// Without a data folder the numbers stand alone: the names are null, and nothing fails.
TEST(CliInfoJson, NamesAreNullWithoutTheDataFolder) {
    TempFolder folder;
    ScenarioFixture fixture;
    // With no cities file named, the report should hold null for that file and list no cities.
    fixture.citiesName.clear();
    fixture.write(folder);
    CliRun run = runCli(folder, {"info", "s.scn", "--json"}, false);
    ASSERT_EQ(run.status, 0) << run.err;
    json document = json::parse(run.out);
    EXPECT_TRUE(document["files"]["cities"].is_null());
    EXPECT_TRUE(document["cities"].empty());
    // Stops here on a wrong count, before element 0 is read.
    ASSERT_EQ(document["armies"].size(), 1u);
    EXPECT_TRUE(document["armies"][0]["ownerName"].is_null());
    EXPECT_TRUE(document["armies"][0]["typeName"].is_null());
    EXPECT_EQ(document["armies"][0]["owner"], 1);
    EXPECT_EQ(document["races"].size(), 10u);
    EXPECT_TRUE(document["races"][0]["name"].is_null());
}

// A path that is no valid UTF-8 still gives a document that parses.
TEST(CliInfoJson, ABadlyEncodedPathStillParses) {
    TempFolder folder;
    // Neither byte is valid here: C0 never occurs in UTF-8, and E1 needs continuation bytes but is
    // followed by a dot. Each becomes one U+FFFD, the bytes EF BF BD, hence two of them in the
    // expected name.
    ScenarioFixture().write(folder, "\xC0\xE1.scn");
    CliRun run = runCli(folder, {"info", "\xC0\xE1.scn", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(json::parse(run.out)["scenario"], "\xEF\xBF\xBD\xEF\xBF\xBD.scn");
}

} // namespace
} // namespace terravik::test
