#include "core/check/ScenarioProblems.h"

#include "core/map/CellCodes.h"
#include "core/scenario/ArmyTable.h"
#include "core/scenario/UnitTypes.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

namespace terravik {

namespace {

constexpr int LastRaceIndex = 10;
constexpr int MaxCityLevel = 100;

std::string cell(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

bool onMap(const ScenarioState& scn, int x, int y) {
    return x >= 1 && y >= 1 && x <= scn.MapW && y <= scn.MapH;
}

std::string offMap(const ScenarioState& scn, int x, int y) {
    return "клетка " + cell(x, y) + " вне карты " + std::to_string(scn.MapW) + " × " +
           std::to_string(scn.MapH);
}

void checkMapSize(const ScenarioContents& c, std::vector<std::string>& problems) {
    if (c.Map->X == c.Scn.MapW && c.Map->Y == c.Scn.MapH)
        return;
    problems.push_back(c.Scn.ScnName + ": размер карты " + std::to_string(c.Scn.MapW) + " × " +
                       std::to_string(c.Scn.MapH) + ", а в файле " + c.Scn.MapFileName + " " +
                       std::to_string(c.Map->X) + " × " + std::to_string(c.Map->Y));
}

// Cells past the map file's own block hold nothing to check.
void checkCityCells(const ScenarioContents& c, std::vector<std::string>& problems) {
    int columns = std::min(c.Scn.MapW, c.Map->X);
    int rows = std::min(c.Scn.MapH, c.Map->Y);
    for (int x = 1; x <= columns; ++x)
        for (int y = 1; y <= rows; ++y)
            if (c.Map->GetBase(x, y) == codes::City && c.Cities->CityAt(x, y) == 0)
                problems.push_back(c.Scn.MapFileName + ": клетка " + cell(x, y) +
                                   " с кодом города, но города на ней нет");
}

void checkCities(const ScenarioContents& c, std::vector<std::string>& problems) {
    std::map<std::string_view, int> firstWithName;
    for (int p = 1; p <= c.Cities->Count; ++p) {
        const TCityRec& city = c.Cities->at(p);
        std::string record = c.Scn.CitiesFileName + ": запись " + std::to_string(p) + " (город " +
                             std::to_string(city.Id) + " \"" + city.name() + "\"): ";
        if (!onMap(c.Scn, city.X, city.Y))
            problems.push_back(record + offMap(c.Scn, city.X, city.Y));
        else if (c.Map && c.Map->GetBase(city.X, city.Y) != codes::City)
            problems.push_back(record + "на клетке " + cell(city.X, city.Y) + " нет кода города");
        if (city.Owner < 1 || city.Owner > LastRaceIndex + 1)
            problems.push_back(record + "владелец " + std::to_string(city.Owner) +
                               " вне пределов 1.." + std::to_string(LastRaceIndex + 1));
        if (city.Level > MaxCityLevel)
            problems.push_back(record + "уровень " + std::to_string(city.Level) + " больше " +
                               std::to_string(MaxCityLevel));
        auto [first, added] = firstWithName.emplace(city.nameBytes(), p);
        if (!added)
            problems.push_back(record + "то же имя, что у записи " + std::to_string(first->second));
    }
}

void checkArmies(const ScenarioContents& c, std::vector<std::string>& problems) {
    const std::vector<TArmyRec>& armies = *c.Armies;
    const std::string& file = c.Scn.ArmiesFileName;
    if (armies.size() > std::size_t(MaxArmies))
        problems.push_back(file + ": " + std::to_string(armies.size()) + " войск, больше " +
                           std::to_string(MaxArmies));
    std::map<std::int32_t, std::size_t> firstWithId;
    std::map<std::pair<int, int>, int> onCell;
    for (std::size_t i = 0; i < armies.size(); ++i) {
        const TArmyRec& army = armies[i];
        std::string record = file + ": запись " + std::to_string(i + 1) + " (войско " +
                             std::to_string(army.Id()) + " \"" + army.Name() + "\"): ";
        if (army.Id() < 1 || army.Id() > MaxArmyId)
            problems.push_back(record + "номер вне пределов 1.." + std::to_string(MaxArmyId));
        else if (auto [first, added] = firstWithId.emplace(army.Id(), i + 1); !added)
            problems.push_back(record + "тот же номер, что у записи " +
                               std::to_string(first->second));
        if (army.Owner() > LastRaceIndex)
            problems.push_back(record + "владелец " + std::to_string(army.Owner()) +
                               " вне пределов 0.." + std::to_string(LastRaceIndex));
        if (army.UnitType() >= UnitTypeCount)
            problems.push_back(record + "тип войск " + std::to_string(army.UnitType()) +
                               " вне пределов 0.." + std::to_string(UnitTypeCount - 1));
        if (!onMap(c.Scn, army.X(), army.Y()))
            problems.push_back(record + offMap(c.Scn, army.X(), army.Y()));
        ++onCell[{army.X(), army.Y()}];
    }
    for (const auto& [where, count] : onCell)
        if (count > MaxArmiesPerCell)
            problems.push_back(file + ": на клетке " + cell(where.first, where.second) + " " +
                               std::to_string(count) + " войск, больше " +
                               std::to_string(MaxArmiesPerCell));
}

} // namespace

std::vector<std::string> findScenarioProblems(const ScenarioContents& contents) {
    std::vector<std::string> problems;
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
