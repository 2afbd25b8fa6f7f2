/*
 * Checks a loaded scenario and returns its problems as a list, changing nothing in it.
 * findScenarioProblems picks the checks whose parts are present, and each check appends to the
 * same vector, so the order of the calls is the order of the report. Within the city and army
 * checks a RecordProblems object stamps the file, record and cell on each finding, while problems
 * of the whole file or of a cell are pushed directly. Several problems may be reported for one
 * record.
 */
#include "core/check/ScenarioProblems.h"

#include "core/common/InterfaceText.h"
#include "core/map/CellCodes.h"
#include "core/scenario/ArmyTable.h"
#include "core/scenario/UnitTypes.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

namespace terravik {

namespace {

// One limit serves two numberings: army owners run from 0 to 10, city owners from 1 to 11, which
// is why the city check adds 1.
constexpr int LastRaceIndex = 10;
constexpr int MaxCityLevel = 100;

std::string cellText(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

bool onMap(const ScenarioState& scn, int x, int y) {
    // Cells are counted from 1, so on a map 50 wide column 50 is inside and column 0 is not. The
    // size is the one in the scenario state, not the one in the map file.
    return x >= 1 && y >= 1 && x <= scn.MapW && y <= scn.MapH;
}

std::string offMap(const ScenarioState& scn, int x, int y) {
    return INTERFACE_TEXT("core", "клетка ") + cellText(x, y) +
           INTERFACE_TEXT("core", " вне карты ") + std::to_string(scn.MapW) + " × " +
           std::to_string(scn.MapH);
}

// Collects the problems of one record, which all name its file, the record and its cell.
class RecordProblems {
public:
    RecordProblems(std::vector<ScenarioProblem>& problems, const std::string& file,
                   ProblemRecord record, ProblemCell cell)
        : m_problems(problems), m_file(file), m_record(std::move(record)), m_cell(cell) {}

    // The record and the cell are copied into each problem, so the same collector can add several.
    void add(ProblemCode code, std::string message) {
        m_problems.push_back({code, m_file, m_record, m_cell, std::move(message)});
    }

private:
    std::vector<ScenarioProblem>& m_problems;
    // This is a reference, so the string must outlive the collector; both users pass a file name
    // held by the scenario state.
    const std::string& m_file;
    ProblemRecord m_record;
    ProblemCell m_cell;
};

void checkMapSize(const ScenarioContents& c, std::vector<ScenarioProblem>& problems) {
    // A difference in either dimension is enough, and it gives one problem showing both sizes.
    if (c.Map->X == c.Scn.MapW && c.Map->Y == c.Scn.MapH)
        return;
    problems.push_back({ProblemCode::MapSizeMismatch, c.Scn.ScnName, std::nullopt, std::nullopt,
                        INTERFACE_TEXT("core", "размер карты ") + std::to_string(c.Scn.MapW) +
                            " × " + std::to_string(c.Scn.MapH) +
                            INTERFACE_TEXT("core", ", а в файле ") + c.Scn.MapFileName + " " +
                            std::to_string(c.Map->X) + " × " + std::to_string(c.Map->Y)});
}

// Cells past the map file's own block hold nothing to check.
void checkCityCells(const ScenarioContents& c, std::vector<ScenarioProblem>& problems) {
    // The smaller of the two sizes bounds the scan: 100 × 80 in the scenario state and 90 × 90 in
    // the file leave 90 × 80 cells to visit.
    int columns = std::min(c.Scn.MapW, c.Map->X);
    int rows = std::min(c.Scn.MapH, c.Map->Y);
    for (int x = 1; x <= columns; ++x)
        for (int y = 1; y <= rows; ++y)
            if (c.Map->GetBase(x, y) == codes::City && c.Cities->CityAt(x, y) == 0)
                problems.push_back(
                    {ProblemCode::CityCellWithoutCity, c.Scn.MapFileName, std::nullopt,
                     ProblemCell{x, y},
                     INTERFACE_TEXT("core", "клетка ") + cellText(x, y) +
                         INTERFACE_TEXT("core", " с кодом города, но города на ней нет")});
}

// Needs the cities but not the map: without one, the city-cell test is skipped and the others
// still run.
void checkCities(const ScenarioContents& c, std::vector<ScenarioProblem>& problems) {
    std::map<std::string_view, int> firstWithName;
    for (int p = 1; p <= c.Cities->Count; ++p) {
        const TCityRec& city = c.Cities->at(p);
        RecordProblems record(problems, c.Scn.CitiesFileName,
                              {RecordKind::City, p, city.Id, city.name()}, {city.X, city.Y});
        // The bounds test comes first so that GetBase is not asked about a cell outside the
        // scenario's size. It also means a city gets at most one of these two problems.
        if (!onMap(c.Scn, city.X, city.Y))
            record.add(ProblemCode::CityOffMap, offMap(c.Scn, city.X, city.Y));
        else if (c.Map && c.Map->GetBase(city.X, city.Y) != codes::City)
            record.add(ProblemCode::CityOffCityCell,
                       INTERFACE_TEXT("core", "на клетке ") + cellText(city.X, city.Y) +
                           INTERFACE_TEXT("core", " нет кода города"));
        if (city.Owner < 1 || city.Owner > LastRaceIndex + 1)
            record.add(ProblemCode::CityOwnerOutOfRange,
                       INTERFACE_TEXT("core", "владелец ") + std::to_string(city.Owner) +
                           INTERFACE_TEXT("core", " вне пределов 1..") +
                           std::to_string(LastRaceIndex + 1));
        if (city.Level > MaxCityLevel)
            record.add(ProblemCode::CityLevelOutOfRange,
                       INTERFACE_TEXT("core", "уровень ") + std::to_string(city.Level) +
                           INTERFACE_TEXT("core", " больше ") + std::to_string(MaxCityLevel));
        // emplace keeps the entry already there, so later records all refer to the first holder:
        // with one name at records 2, 5 and 9, both 5 and 9 name record 2.
        auto [first, added] = firstWithName.emplace(city.nameBytes(), p);
        if (!added)
            record.add(ProblemCode::DuplicateCityName,
                       INTERFACE_TEXT("core", "то же имя, что у записи ") +
                           std::to_string(first->second));
    }
}

void checkArmies(const ScenarioContents& c, std::vector<ScenarioProblem>& problems) {
    const std::vector<TArmyRec>& armies = *c.Armies;
    const std::string& file = c.Scn.ArmiesFileName;
    // The excess is reported once for the whole file, and every army is still checked below.
    if (armies.size() > std::size_t(MaxArmies))
        problems.push_back({ProblemCode::TooManyArmies, file, std::nullopt, std::nullopt,
                            std::to_string(armies.size()) +
                                INTERFACE_TEXT("core", " войск, больше ") +
                                std::to_string(MaxArmies)});
    // Holds the position, counted from 1, of the first army with each number.
    std::map<std::int32_t, std::size_t> firstWithId;
    std::map<std::pair<int, int>, int> onCell;
    for (std::size_t i = 0; i < armies.size(); ++i) {
        const TArmyRec& army = armies[i];
        RecordProblems record(problems, file,
                              {RecordKind::Army, int(i + 1), army.Id(), army.Name()},
                              {army.X(), army.Y()});
        // Only numbers within range enter the duplicate check, so two armies numbered 0 give two
        // range problems and no duplicate.
        if (army.Id() < 1 || army.Id() > MaxArmyId)
            record.add(ProblemCode::ArmyNumberOutOfRange,
                       INTERFACE_TEXT("core", "номер вне пределов 1..") +
                           std::to_string(MaxArmyId));
        else if (auto [first, added] = firstWithId.emplace(army.Id(), i + 1); !added)
            record.add(ProblemCode::DuplicateArmyNumber,
                       INTERFACE_TEXT("core", "тот же номер, что у записи ") +
                           std::to_string(first->second));
        if (army.Owner() > LastRaceIndex)
            record.add(ProblemCode::ArmyOwnerOutOfRange,
                       INTERFACE_TEXT("core", "владелец ") + std::to_string(army.Owner()) +
                           INTERFACE_TEXT("core", " вне пределов 0..") +
                           std::to_string(LastRaceIndex));
        if (army.Level() > LastArmyLevel)
            record.add(ProblemCode::ArmyLevelOutOfRange,
                       INTERFACE_TEXT("core", "уровень ") + std::to_string(army.Level()) +
                           INTERFACE_TEXT("core", " больше ") + std::to_string(LastArmyLevel));
        // UnitTypeCount is itself out of range, hence the >= here and the count less 1 in the
        // message.
        if (army.UnitType() >= UnitTypeCount)
            record.add(ProblemCode::UnitTypeOutOfRange,
                       INTERFACE_TEXT("core", "тип войск ") + std::to_string(army.UnitType()) +
                           INTERFACE_TEXT("core", " вне пределов 0..") +
                           std::to_string(UnitTypeCount - 1));
        if (!onMap(c.Scn, army.X(), army.Y()))
            record.add(ProblemCode::ArmyOffMap, offMap(c.Scn, army.X(), army.Y()));
        // Armies off the map are counted too, so a crowded cell can lie outside it.
        ++onCell[{army.X(), army.Y()}];
    }
    // Crowding is known only after the last army has been counted. Each crowded cell gives one
    // problem without a record, in order of x and then y, as the map sorts its keys.
    for (const auto& [where, count] : onCell)
        if (count > MaxArmiesPerCell)
            problems.push_back(
                {ProblemCode::CrowdedCell, file, std::nullopt,
                 ProblemCell{where.first, where.second},
                 INTERFACE_TEXT("core", "на клетке ") + cellText(where.first, where.second) + " " +
                     std::to_string(count) + INTERFACE_TEXT("core", " войск, больше ") +
                     std::to_string(MaxArmiesPerCell)});
}

} // namespace

// A problem without a record gives just the file and the message, so one that concerns a cell
// relies on its message to name that cell.
std::string ScenarioProblem::text() const {
    std::string line = file + ": ";
    if (record)
        line += INTERFACE_TEXT("core", "запись ") + std::to_string(record->position) + " (" +
                (record->kind == RecordKind::City ? INTERFACE_TEXT("core", "город ")
                                                  : INTERFACE_TEXT("core", "войско ")) +
                std::to_string(record->number) + " \"" + record->name + "\"): ";
    return line + message;
}

// A null part skips its checks without being reported here. City cells need both the map and the
// cities, because without the city table every city cell would have nothing to be compared with.
std::vector<ScenarioProblem> findScenarioProblems(const ScenarioContents& contents) {
    std::vector<ScenarioProblem> problems;
    if (contents.Map) {
        checkMapSize(contents, problems);
        if (contents.Cities)
            checkCityCells(contents, problems);
    }
    if (contents.Cities)
        checkCities(contents, problems);
    if (contents.Armies)
        checkArmies(contents, problems);
    return problems;
}

} // namespace terravik
