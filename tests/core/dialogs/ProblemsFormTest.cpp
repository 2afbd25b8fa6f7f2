/*
 * Spoils a sound scenario in one way at a time and checks the row that the problem list then
 * shows. Each ProblemCase carries the change, the expected texts and the expected target; the
 * parametrised test applies the change to a fresh document, calls refresh and compares the single
 * row. The list is a snapshot: later changes to the document show only after another refresh. Two
 * plain tests cover the empty list, the order of several problems and the titles of all problem
 * codes.
 */
#include "core/dialogs/ProblemsForm.h"

#include "core/map/CellCodes.h"
#include "core/scenario/ArmyTable.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace terravik {
namespace {

// A sound 20 × 15 land scenario: one city on its city cell, one army beside it.
std::unique_ptr<ScenarioDocument> soundScenario() {
    auto document = std::make_unique<ScenarioDocument>();
    document->Scn.MapW = 20;
    document->Scn.MapH = 15;
    document->Map.NewMap(20, 15, codes::Land, document->Scn.mapSize());
    // The cell code and the city record have to agree: either one without the other is a problem
    // of its own, which would add a row to every case.
    document->Map.SetCell(4, 5, codes::City);
    document->Cities.AddCity(4, 5, "Оса", 2, 40, 0);
    document->Armies.AddArmy(0, 1, 6, 7, 0, "Стрелки");
    return document;
}

// One way to spoil the sound scenario, with the one row it must produce.
struct ProblemCase {
    const char* name;
    // Must cause exactly one problem, so a change with side effects has to put those right itself.
    std::function<void(ScenarioDocument&)> spoil;
    ProblemCode code;
    // Number, name and position in the table, as in "войско 1 \"Вторые\", запись 2"; empty when
    // the problem belongs to the map or to a cell rather than to a record.
    const char* record; // the record column
    const char* cell;   // the cell column
    // A cell with a dialog. It stays default when there is no cell on the map to go to, and has
    // ProblemDialog::None when a city stands on a cell without the city code.
    ProblemTarget target;
};

// Named in the test's output by its case, not by its bytes.
void PrintTo(const ProblemCase& c, std::ostream* os) {
    *os << c.name;
}

class ProblemsFormTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(ProblemsFormTest, FindsTheProblemAndListsItWithItsRecordAndCell) {
    const ProblemCase& c = GetParam();
    auto document = soundScenario();
    c.spoil(*document);
    ProblemsForm form;
    form.refresh(*document);
    // Stops here on any other count, since front() below needs a row, and a second row would mean
    // that the change spoiled more than it should.
    ASSERT_EQ(form.rows().size(), 1u);
    const ProblemRow& row = form.rows().front();
    // problems() and rows() run in parallel: the first holds the codes, the second the texts shown
    // for them.
    EXPECT_EQ(form.problems().front().code, c.code);
    EXPECT_EQ(row.code, problemCodeName(c.code));
    EXPECT_EQ(row.kind, problemKindTitle(c.code));
    EXPECT_EQ(row.record, c.record);
    EXPECT_EQ(row.cell, c.cell);
    EXPECT_FALSE(row.message.empty());
    EXPECT_EQ(form.caption(), "Проблемы сценария: 1");
    EXPECT_EQ(form.target(0, document->Scn), c.target);
}

const MapCell CityCell{4, 5};
const MapCell ArmyCell{6, 7};
constexpr ProblemDialog City = ProblemDialog::City;
constexpr ProblemDialog Army = ProblemDialog::Army;

// Several values lie just past a limit: MaxArmyId + 1 gives 3001, city level 101 follows the sound
// level 100, and UnitTypeCount is one more than the last type when counting from 0.
// MapSizeMismatch sets Scn.MapW to 21 while the map itself stays 20 wide. The lambda at the end
// names each test after its case, so the names must be unique and fit for a googletest name.
INSTANTIATE_TEST_SUITE_P(
    EveryKindTheEditorCanHold, ProblemsFormTest,
    ::testing::Values(ProblemCase{"MapSizeMismatch",
                                  [](ScenarioDocument& d) { d.Scn.MapW = 21; },
                                  ProblemCode::MapSizeMismatch,
                                  "",
                                  "",
                                  {}},
                      ProblemCase{"CityCellWithoutCity",
                                  [](ScenarioDocument& d) { d.Map.SetCell(9, 2, codes::City); },
                                  ProblemCode::CityCellWithoutCity,
                                  "",
                                  "(9, 2)",
                                  {MapCell{9, 2}, City}},
                      ProblemCase{"CityOffMap",
                                  [](ScenarioDocument& d) {
                                      // The old cell becomes land first; left as a city cell it
                                      // would report CityCellWithoutCity as a second problem. X =
                                      // 25 then lies beyond the width of 20, so the row shows the
                                      // cell but has no target.
                                      d.Map.SetCell(4, 5, codes::Land);
                                      d.Cities.at(1).X = 25;
                                  },
                                  ProblemCode::CityOffMap,
                                  "город 1 \"Оса\", запись 1",
                                  "(25, 5)",
                                  {}},
                      ProblemCase{"CityOffCityCell",
                                  [](ScenarioDocument& d) { d.Map.SetCell(4, 5, codes::Land); },
                                  ProblemCode::CityOffCityCell,
                                  "город 1 \"Оса\", запись 1",
                                  "(4, 5)",
                                  {CityCell, ProblemDialog::None}},
                      ProblemCase{"CityOwnerOutOfRange",
                                  [](ScenarioDocument& d) { d.Cities.at(1).Owner = 12; },
                                  ProblemCode::CityOwnerOutOfRange,
                                  "город 1 \"Оса\", запись 1",
                                  "(4, 5)",
                                  {CityCell, City}},
                      ProblemCase{"CityLevelOutOfRange",
                                  [](ScenarioDocument& d) { d.Cities.at(1).Level = 101; },
                                  ProblemCode::CityLevelOutOfRange,
                                  "город 1 \"Оса\", запись 1",
                                  "(4, 5)",
                                  {CityCell, City}},
                      ProblemCase{"DuplicateCityName",
                                  [](ScenarioDocument& d) {
                                      // The second city gets a city cell of its own, so that its
                                      // name is the only thing wrong.
                                      d.Map.SetCell(8, 8, codes::City);
                                      d.Cities.AddCity(8, 8, "Оса2", 1, 1, 0);
                                      // The duplicate is made on the finished record, so the case
                                      // does not depend on how AddCity treats a name already in
                                      // use. The later of the two records is the one reported.
                                      d.Cities.at(2).setName("Оса");
                                  },
                                  ProblemCode::DuplicateCityName,
                                  "город 2 \"Оса\", запись 2",
                                  "(8, 8)",
                                  {MapCell{8, 8}, City}},
                      ProblemCase{"ArmyNumberOutOfRange",
                                  [](ScenarioDocument& d) { d.Armies.at(1).setId(MaxArmyId + 1); },
                                  ProblemCode::ArmyNumberOutOfRange,
                                  "войско 3001 \"Стрелки\", запись 1",
                                  "(6, 7)",
                                  {ArmyCell, Army}},
                      ProblemCase{"DuplicateArmyNumber",
                                  [](ScenarioDocument& d) {
                                      d.Armies.AddArmy(1, 1, 6, 8, 0, "Вторые");
                                      // Both armies now have number 1. The row names the later
                                      // one, and "запись 2" is what tells them apart by position.
                                      d.Armies.at(2).setId(1);
                                  },
                                  ProblemCode::DuplicateArmyNumber,
                                  "войско 1 \"Вторые\", запись 2",
                                  "(6, 8)",
                                  {MapCell{6, 8}, Army}},
                      ProblemCase{"ArmyOwnerOutOfRange",
                                  [](ScenarioDocument& d) { d.Armies.at(1).setOwner(11); },
                                  ProblemCode::ArmyOwnerOutOfRange,
                                  "войско 1 \"Стрелки\", запись 1",
                                  "(6, 7)",
                                  {ArmyCell, Army}},
                      ProblemCase{"ArmyLevelOutOfRange",
                                  [](ScenarioDocument& d) { d.Armies.at(1).setLevel(13); },
                                  ProblemCode::ArmyLevelOutOfRange,
                                  "войско 1 \"Стрелки\", запись 1",
                                  "(6, 7)",
                                  {ArmyCell, Army}},
                      ProblemCase{
                          "UnitTypeOutOfRange",
                          [](ScenarioDocument& d) { d.Armies.at(1).setUnitType(UnitTypeCount); },
                          ProblemCode::UnitTypeOutOfRange,
                          "войско 1 \"Стрелки\", запись 1",
                          "(6, 7)",
                          {ArmyCell, Army}},
                      ProblemCase{"ArmyOffMap",
                                  [](ScenarioDocument& d) { d.Armies.at(1).setY(16); },
                                  ProblemCode::ArmyOffMap,
                                  "войско 1 \"Стрелки\", запись 1",
                                  "(6, 16)",
                                  {}},
                      ProblemCase{"CrowdedCell",
                                  [](ScenarioDocument& d) {
                                      // Together with the army already on (6, 7) this makes
                                      // MaxArmiesPerCell + 1, one too many. The problem belongs to
                                      // the cell, so no record is named.
                                      for (int i = 0; i < MaxArmiesPerCell; ++i)
                                          d.Armies.AddArmy(0, 1, 6, 7, 0, "Ещё");
                                  },
                                  ProblemCode::CrowdedCell,
                                  "",
                                  "(6, 7)",
                                  {ArmyCell, Army}}),
    [](const ::testing::TestParamInfo<ProblemCase>& info) { return info.param.name; });

TEST(ProblemsForm, ASoundOrUnsavedScenarioHasNoProblemsAndTheListFollowsChanges) {
    auto document = soundScenario(); // never saved: no file names at all
    ProblemsForm form;
    form.refresh(*document);
    EXPECT_TRUE(form.rows().empty());
    // A row that does not exist gives an empty target; below, row 5 of a list of two does the
    // same.
    EXPECT_EQ(form.target(0, document->Scn), ProblemTarget{});

    document->Cities.at(1).Level = 120;
    document->Armies.at(1).setOwner(20);
    form.refresh(*document);
    // The city's problem comes before the army's, and refresh replaces the earlier rows instead of
    // adding to them.
    ASSERT_EQ(form.rows().size(), 2u);
    // The code is spelled out here, whereas the parametrised test takes it from problemCodeName
    // and would not notice a renamed code.
    EXPECT_EQ(form.rows()[0].code, "city-level-out-of-range");
    EXPECT_EQ(form.rows()[1].code, "army-owner-out-of-range");
    EXPECT_EQ(form.target(5, document->Scn), ProblemTarget{});

    // 100 is still a sound level. With the city put right, the army's problem moves up to row 0.
    document->Cities.at(1).Level = 100;
    form.refresh(*document);
    ASSERT_EQ(form.rows().size(), 1u);
    EXPECT_EQ(form.rows()[0].code, "army-owner-out-of-range");
}

TEST(ProblemsForm, EveryCodeHasATitleOfItsOwn) {
    std::set<std::string> titles;
    // insert reports false in second when the title is already in the set, so two codes sharing a
    // title fail under the name of the later one.
    for (const ProblemCodeName& code : problemCodeNames())
        EXPECT_TRUE(titles.insert(problemKindTitle(code.code)).second) << code.name;
}

} // namespace
} // namespace terravik
