#include "CliFixture.h"

#include <functional>

namespace terravik::test {
namespace {

TEST(CliCheck, ASoundScenarioPasses) {
    TempFolder folder;
    ScenarioFixture().write(folder);
    CliRun run = runCli(folder, {"check", "s.scn"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lineCount(run.out), 1) << run.out; // the line saying so
    EXPECT_EQ(run.err, "");
}

// Each fault alone gives exit status 1 and exactly one line, naming the file and the record.
TEST(CliCheck, FindsEachKindOfProblem) {
    struct Case {
        const char* name;
        std::function<void(ScenarioFixture&)> spoil;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {"city off its code",
         [](ScenarioFixture& f) { f.map->SetCell(2, 2, codes::Land); },
         {"s.cts", "запись 1", "Северск", "(2, 2)", "нет кода города"}},
        {"city code without a city",
         [](ScenarioFixture& f) { f.map->SetCell(5, 6, codes::City); },
         {"s.map", "(5, 6)", "города на ней нет"}},
        {"city off the map",
         [](ScenarioFixture& f) { f.cities->AddCity(11, 3, "Заречье", 2, 10, 0); },
         {"s.cts", "запись 2", "(11, 3)", "вне карты 10 × 8"}},
        {"army off the map",
         [](ScenarioFixture& f) { f.armies.push_back(ScenarioFixture::army(2, 4, 9)); },
         {"s.uts", "запись 2", "войско 2", "(4, 9)", "вне карты"}},
        {"duplicate city names",
         [](ScenarioFixture& f) {
             f.map->SetCell(6, 6, codes::City);
             f.cities->AddCity(6, 6, "Оса", 3, 10, 0);
             f.cities->at(2).setName("Северск"); // the table itself refuses a duplicate
         },
         {"s.cts", "запись 2", "то же имя, что у записи 1"}},
        {"city owner out of range",
         [](ScenarioFixture& f) { f.cities->at(1).Owner = 12; },
         {"s.cts", "запись 1", "владелец 12"}},
        {"army owner out of range",
         [](ScenarioFixture& f) { f.armies[0].setOwner(11); },
         {"s.uts", "запись 1", "владелец 11"}},
        {"unit type out of range",
         [](ScenarioFixture& f) { f.armies[0].setUnitType(15); },
         {"s.uts", "запись 1", "тип войск 15"}},
        {"army number above 3000",
         [](ScenarioFixture& f) { f.armies[0].setId(3001); },
         {"s.uts", "войско 3001", "1..3000"}},
        {"more than 30 armies on a cell",
         [](ScenarioFixture& f) {
             for (int id = 2; id <= 31; ++id)
                 f.armies.push_back(ScenarioFixture::army(id, 3, 3));
         },
         {"s.uts", "(3, 3)", "31 войск"}},
        {"descriptor size disagrees with the map",
         [](ScenarioFixture& f) { f.descriptorWidth = 12; },
         {"s.scn", "12 × 8", "s.map", "10 × 8"}},
        {"data file name with a folder part",
         [](ScenarioFixture& f) { f.citiesName = "../s.cts"; },
         {"s.scn", "../s.cts", "папк"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ScenarioFixture fixture;
        c.spoil(fixture);
        fixture.write(folder);
        CliRun run = runCli(folder, {"check", "s.scn"});
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(lineCount(run.out), 1) << run.out;
        for (const std::string& mention : c.mentions)
            EXPECT_NE(run.out.find(mention), std::string::npos) << mention << " in " << run.out;
    }
}

TEST(CliCheck, UnreadableFilesAreBadInputNotProblems) {
    TempFolder folder;
    ScenarioFixture().write(folder);
    folder.write("s.cts", std::string(50, '\0')); // not a whole number of city records
    CliRun run = runCli(folder, {"check", "s.scn"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(lineCount(run.err), 1) << run.err;
    EXPECT_NE(run.err.find("s.cts"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

} // namespace
} // namespace terravik::test
