/*
 * Runs the check command on small scenarios written to temporary folders and compares its exit
 * status, text and JSON. One fixture, sound as it comes, is the start of each test: it is spoiled
 * in memory, written to disk and then checked, so a reported problem can be traced to the one
 * change made. The statuses told apart are 0 for a sound scenario, 1 for problems found and 2 for
 * files that could not be read.
 */
#include "CliFixture.h"
#include "core/scenario/ArmyTable.h"

#include <functional>
#include <nlohmann/json.hpp>

namespace terravik::test {
namespace {

// The ground the fault cases stand on: if the untouched fixture had a problem of its own, each of
// them would report two instead of one.
TEST(CliCheck, ASoundScenarioPasses) {
    TempFolder folder;
    ScenarioFixture().write(folder);
    CliRun run = runCli(folder, {"check", "s.scn"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Проблем не найдено\n");
    EXPECT_EQ(run.err, "");
}

// Each fault alone gives exit status 1 and exactly one problem: in the text a line naming the
// file and the record, then the count; in the JSON the same with its code, record and cell.
TEST(CliCheck, FindsEachKindOfProblem) {
    // One row of the table: `spoil` changes the fixture before it is written, and the other fields
    // say what the text and the JSON must then hold. The order inside `mentions` matters, because
    // its first entry is also compared with the JSON's file.
    struct Case {
        const char* name;
        std::function<void(ScenarioFixture&)> spoil;
        std::vector<std::string> mentions; // the file first
        const char* code;
        int record; // its position, 0 for none
        std::optional<std::pair<int, int>> cell;
    };
    const Case cases[] = {
        {"city off its code",
         [](ScenarioFixture& f) { f.map->SetCell(2, 2, codes::Land); },
         {"s.cts", "запись 1", "Северск", "(2, 2)", "нет кода города"},
         "city-off-city-cell",
         1,
         {{2, 2}}},
        {"city code without a city",
         [](ScenarioFixture& f) { f.map->SetCell(5, 6, codes::City); },
         {"s.map", "(5, 6)", "города на ней нет"},
         "city-cell-without-city",
         0,
         {{5, 6}}},
        {"city off the map",
         [](ScenarioFixture& f) { f.cities->AddCity(11, 3, "Заречье", 2, 10, 0); },
         {"s.cts", "запись 2", "(11, 3)", "вне карты 10 × 8"},
         "city-off-map",
         2,
         {{11, 3}}},
        {"army off the map",
         [](ScenarioFixture& f) { f.armies.push_back(ScenarioFixture::army(2, 4, 9)); },
         {"s.uts", "запись 2", "войско 2", "(4, 9)", "вне карты"},
         "army-off-map",
         2,
         {{4, 9}}},
        {"duplicate city names",
         [](ScenarioFixture& f) {
             // The cell gets its city code and the city a name of its own first, so that the
             // shared name is the single fault left. Without the code the same record would also
             // be reported as a city off its code.
             f.map->SetCell(6, 6, codes::City);
             f.cities->AddCity(6, 6, "Оса", 3, 10, 0);
             f.cities->at(2).setName("Северск"); // the table itself refuses a duplicate
         },
         {"s.cts", "запись 2", "то же имя, что у записи 1"},
         "duplicate-city-name",
         2,
         {{6, 6}}},
        {"city owner out of range",
         [](ScenarioFixture& f) { f.cities->at(1).Owner = 12; },
         {"s.cts", "запись 1", "владелец 12"},
         "city-owner-out-of-range",
         1,
         {{2, 2}}},
        {"city level above 100",
         [](ScenarioFixture& f) { f.cities->at(1).Level = 101; },
         {"s.cts", "запись 1", "уровень 101"},
         "city-level-out-of-range",
         1,
         {{2, 2}}},
        {"army owner out of range",
         [](ScenarioFixture& f) { f.armies[0].setOwner(11); },
         {"s.uts", "запись 1", "владелец 11"},
         "army-owner-out-of-range",
         1,
         {{3, 3}}},
        {"army level above 12",
         [](ScenarioFixture& f) { f.armies[0].setLevel(40); },
         {"s.uts", "запись 1", "уровень 40 больше 12"},
         "army-level-out-of-range",
         1,
         {{3, 3}}},
        {"unit type out of range",
         [](ScenarioFixture& f) { f.armies[0].setUnitType(15); },
         {"s.uts", "запись 1", "тип войск 15"},
         "unit-type-out-of-range",
         1,
         {{3, 3}}},
        {"army number above 3000",
         [](ScenarioFixture& f) { f.armies[0].setId(3001); },
         {"s.uts", "войско 3001", "1..3000"},
         "army-number-out-of-range",
         1,
         {{3, 3}}},
        {"two armies with one number",
         [](ScenarioFixture& f) { f.armies.push_back(ScenarioFixture::army(1, 4, 4)); },
         {"s.uts", "запись 2", "тот же номер, что у записи 1"},
         "duplicate-army-number",
         2,
         {{4, 4}}},
        {"more than 30 armies on a cell",
         [](ScenarioFixture& f) {
             // The fixture's army 1 already stands on (3, 3). Numbers 2 to 31 add 30 more, which
             // makes 31, one above the limit, and no number is used twice.
             for (int id = 2; id <= 31; ++id)
                 f.armies.push_back(ScenarioFixture::army(id, 3, 3));
         },
         {"s.uts", "(3, 3)", "31 войск"},
         "crowded-cell",
         0,
         {{3, 3}}},
        {"descriptor size disagrees with the map",
         [](ScenarioFixture& f) { f.descriptorWidth = 12; },
         {"s.scn", "12 × 8", "s.map", "10 × 8"},
         "map-size-mismatch",
         0,
         std::nullopt},
        {"data file name with a folder part",
         [](ScenarioFixture& f) { f.citiesName = "../s.cts"; },
         {"s.scn", "../s.cts", "папк"},
         "file-name-with-folder",
         0,
         std::nullopt},
        {"no map file named",
         [](ScenarioFixture& f) { f.mapName.clear(); },
         {"s.scn", "не назван файл карты"},
         "no-map-file",
         0,
         std::nullopt},
        {"more than 500 armies",
         [](ScenarioFixture& f) {
             // Numbers 2 to 501 join the fixture's army 1 and make 501. They are spread over the
             // 10 × 8 map so that no cell is crowded as well: number 27 goes to column 1 + 7 = 8
             // and row 1 + 2 = 3. The pattern repeats every 80 numbers, so a cell gets at most
             // seven of them.
             for (int id = 2; id <= MaxArmies + 1; ++id)
                 f.armies.push_back(ScenarioFixture::army(id, 1 + id % 10, 1 + id / 10 % 8));
         },
         {"s.uts", "501 войск, больше 500"},
         "too-many-armies",
         0,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder and a new fixture for each case, so no file or fault of the case before is
        // left over.
        TempFolder folder;
        ScenarioFixture fixture;
        c.spoil(fixture);
        fixture.write(folder);
        CliRun run = runCli(folder, {"check", "s.scn"});
        EXPECT_EQ(run.status, 1) << run.err;
        // One line for the problem and one for the count; a second problem set off by the same
        // change would make it three.
        EXPECT_EQ(lineCount(run.out), 2) << run.out;
        EXPECT_TRUE(run.out.ends_with("\nНайдено проблем: 1\n")) << run.out;
        for (const std::string& mention : c.mentions)
            EXPECT_NE(run.out.find(mention), std::string::npos) << mention << " in " << run.out;

        // The same folder is checked again, which lets the JSON be compared with the text of the
        // first run.
        CliRun json = runCli(folder, {"check", "s.scn", "--json"});
        EXPECT_EQ(json.status, 1) << json.err;
        auto document = nlohmann::json::parse(json.out);
        const auto& scenario = document["scenarios"].at(0);
        EXPECT_EQ(scenario["status"], "problems");
        // Stops the test here when the count is wrong, as the lines below index the first problem.
        ASSERT_EQ(scenario["problems"].size(), 1u) << json.out;
        const auto& problem = scenario["problems"][0];
        EXPECT_EQ(problem["code"], c.code);
        EXPECT_EQ(problem["file"], c.mentions.front());
        // The JSON text has no line end of its own; with one added it must equal the first line of
        // the plain output, so the two forms cannot drift apart.
        EXPECT_EQ(problem["text"].get<std::string>() + "\n",
                  run.out.substr(0, run.out.find('\n') + 1));
        // Positions count from 1, which leaves 0 free to mean that the problem belongs to no
        // single record. The kind follows from the file: a case with a record names either s.cts
        // or s.uts.
        if (c.record) {
            EXPECT_EQ(problem["record"]["position"], c.record);
            EXPECT_EQ(problem["record"]["kind"], c.mentions.front() == "s.cts" ? "city" : "army");
        } else {
            EXPECT_TRUE(problem["record"].is_null());
        }
        if (c.cell) {
            EXPECT_EQ(problem["cell"]["x"], c.cell->first);
            EXPECT_EQ(problem["cell"]["y"], c.cell->second);
        } else {
            EXPECT_TRUE(problem["cell"].is_null());
        }
    }
}

// Several scenarios are all checked and summed up, whatever fails on the way; the exit status
// is the worst of them.
TEST(CliCheck, ChecksSeveralScenariosAndSumsThemUp) {
    // Two folders holding files of the same names, so only the path before the name tells the
    // scenarios apart in the output.
    TempFolder folder;
    std::filesystem::create_directory(folder.file("a"));
    std::filesystem::create_directory(folder.file("b"));
    ScenarioFixture().writeTo(folder.file("a"));
    ScenarioFixture spoiled;
    // Both values lie one past their ranges, 0..10 and 0..14. Two faults in one record make the
    // number of problems differ from the number of scenarios with problems, so the summary cannot
    // mix them up unnoticed.
    spoiled.armies[0].setOwner(11);
    spoiled.armies[0].setUnitType(15);
    spoiled.writeTo(folder.file("b"));

    CliRun problems = runCli(folder, {"check", "a/s.scn", "b/s.scn"});
    EXPECT_EQ(problems.status, 1) << problems.err;
    // With several scenarios each problem line starts with the path as it was given. The sound one
    // adds no line and shows only in the count.
    EXPECT_EQ(problems.out, "b/s.scn: s.uts: запись 1 (войско 1 \"Дружина 1\"): владелец 11 вне "
                            "пределов 0..10\n"
                            "b/s.scn: s.uts: запись 1 (войско 1 \"Дружина 1\"): тип войск 15 вне "
                            "пределов 0..14\n"
                            "Проверено сценариев: 2; без проблем: 1, с проблемами: 1, не "
                            "прочитано: 0; проблем всего: 2\n");

    // The missing scenario comes first, so the other two are reached only if its failure does not
    // end the run. Alone they would give 2, 0 and 1; the worst, 2, is the result.
    CliRun worst = runCli(folder, {"check", "gone.scn", "a/s.scn", "b/s.scn", "--json"});
    EXPECT_EQ(worst.status, 2);
    EXPECT_EQ(lineCount(worst.err), 1) << worst.err;
    EXPECT_NE(worst.err.find("gone.scn"), std::string::npos) << worst.err;
    auto document = nlohmann::json::parse(worst.out);
    const auto& scenarios = document["scenarios"];
    // The results keep the order of the arguments, which the indexes below rely on.
    ASSERT_EQ(scenarios.size(), 3u);
    EXPECT_EQ(scenarios[0]["scenario"], "gone.scn");
    EXPECT_EQ(scenarios[0]["status"], "unreadable");
    EXPECT_NE(scenarios[0]["error"].get<std::string>().find("gone.scn"), std::string::npos);
    EXPECT_EQ(scenarios[1]["status"], "sound");
    EXPECT_TRUE(scenarios[1]["error"].is_null());
    EXPECT_EQ(scenarios[2]["status"], "problems");
    EXPECT_EQ(scenarios[2]["problems"].size(), 2u);
    // Compared as a whole object, so a key too many fails the test as a wrong number does.
    EXPECT_EQ(document["summary"], nlohmann::json::parse(R"({"scenarios": 3, "sound": 1,
        "withProblems": 1, "unreadable": 1, "problems": 2})"));
}

TEST(CliCheck, UnreadableFilesAreBadInputNotProblems) {
    TempFolder folder;
    ScenarioFixture().write(folder);
    // Written over the fixture's city file, after the rest of the scenario, so the other files
    // still read and the error must name this one.
    folder.write("s.cts", std::string(50, '\0')); // not a whole number of city records
    CliRun run = runCli(folder, {"check", "s.scn"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(lineCount(run.err), 1) << run.err;
    EXPECT_NE(run.err.find("s.cts"), std::string::npos) << run.err;
    // Nothing is printed on the standard output, not even a count of problems; the one line goes
    // to the error output.
    EXPECT_EQ(run.out, "");
}

} // namespace
} // namespace terravik::test
