/*
 * Keeps a race list and three parallel text columns that form the city grid. Choosing a race fills
 * the columns from the session's city table, and the two sorts rebuild all three together, so that
 * one row index addresses one city in each. The columns are a snapshot: the sorts and the final
 * cell lookup go back to the table by name or level. Listing resets the remembered order, so
 * activation saves it first and sorts again afterwards.
 */
#include "core/dialogs/CityListForm.h"

#include "core/dialogs/FieldText.h"
#include "core/dialogs/RaceNameFile.h"
#include "core/text/Cp1251.h"

#include <algorithm>
#include <numeric>

namespace terravik {

namespace {

// Collation weights over the Windows-1251 bytes: upper case folds onto lower case and
// "ё" sits right after "е", as the alphabet has it.
std::vector<int> collationKey(const std::string& utf8) {
    // Weights are doubled to leave a free odd value between neighbouring letters: "е" weighs 0xE5
    // * 2 = 458, "ж" 460, and "ё" takes 459.
    constexpr unsigned char CapitalYo = 0xA8, SmallYo = 0xB8, SmallYe = 0xE5;
    std::vector<int> key;
    for (unsigned char c : encodeCp1251(utf8)) {
        // In both ranges lower case lies 32 above upper case. Capital "Ё" (0xA8) is outside them,
        // so it is tested separately below.
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF))
            c = static_cast<unsigned char>(c + 32);
        if (c == CapitalYo || c == SmallYo)
            key.push_back(SmallYe * 2 + 1);
        else
            key.push_back(c * 2);
    }
    return key;
}

} // namespace

bool cityNameLess(const std::string& a, const std::string& b) {
    return collationKey(a) < collationKey(b);
}

Status CityListForm::loadRaces(const RaceNameLines& lines) {
    if (!lines)
        return lines.status();
    races = raceListItems(*lines);
    return {};
}

void CityListForm::setRaceItems(std::vector<std::string> items) {
    races = std::move(items);
    // The selection is kept by index, not by text: index 7 in a list of five becomes 0. The cast
    // keeps the comparison signed, so -1 stays "none selected".
    if (raceIndex >= int(races.size()))
        raceIndex = races.empty() ? -1 : 0;
}

void CityListForm::activate(const Session& session) {
    cityChosen = false;
    mapTotal = std::to_string(session.Cities.Count);
    if (raceIndex < 0)
        return; // no race listed yet: the grid stays empty
    // Saved before listing, which sets m_order back to Table.
    Order order = m_order;
    listRaceCities(session);
    if (order == Order::ByName)
        sortByName(session);
    else if (order == Order::ByLevel)
        sortByLevel(session);
}

void CityListForm::listRaceCities(const Session& session) {
    nameColumn.clear();
    levelColumn.clear();
    numberColumn.clear();
    session.Cities.ListCitiesOfOwner(ownerCode(), nameColumn, levelColumn, numberColumn);
    raceTotal = std::to_string(nameColumn.size());
    mapTotal = std::to_string(session.Cities.Count);
    selectedRow = 0;
    m_order = Order::Table;
}

void CityListForm::sortByName(const Session& session) {
    m_order = Order::ByName;
    // Row indices are sorted instead of the names, so that one permutation carries all three
    // columns; equal names keep their present order.
    std::vector<std::size_t> order(nameColumn.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return cityNameLess(nameColumn[a], nameColumn[b]);
    });
    std::vector<std::string> names, levels, positions;
    for (std::size_t row : order) {
        int level = 0, position = 0;
        names.push_back(nameColumn[row]);
        // A name no longer in the table keeps the level and number it was listed with.
        if (session.Cities.CityLevelAndPos(nameColumn[row], level, position)) {
            levels.push_back(std::to_string(level));
            positions.push_back(std::to_string(position));
        } else {
            levels.push_back(levelColumn[row]);
            positions.push_back(numberColumn[row]);
        }
    }
    nameColumn = std::move(names);
    levelColumn = std::move(levels);
    numberColumn = std::move(positions);
}

void CityListForm::sortByLevel(const Session& session) {
    m_order = Order::ByLevel;
    std::vector<int> levels;
    for (const std::string& text : levelColumn) {
        auto level = readWholeNumber(text);
        levels.push_back(level ? *level : 0);
    }
    // Only the levels are sorted, repeats included: 70, 90, 70 becomes 90, 70, 70 and leads to
    // three lookups. The names gathered so far go into each lookup, so that cities sharing a level
    // can be told apart.
    std::stable_sort(levels.begin(), levels.end(), std::greater<>());
    std::vector<std::string> names, levelTexts, positions;
    for (int level : levels) {
        std::string name;
        int position = 0;
        // A city whose level changed since the list was built has no row of its old level.
        if (!session.Cities.NextCityOfOwnerAndLevel(ownerCode(), level, names, name, position))
            continue;
        names.push_back(name);
        levelTexts.push_back(std::to_string(level));
        positions.push_back(std::to_string(position));
    }
    nameColumn = std::move(names);
    levelColumn = std::move(levelTexts);
    numberColumn = std::move(positions);
}

bool CityListForm::chooseRow(int row) {
    selectedRow = row;
    // An empty grid still shows one row, so a click on row 0 may have no city behind it.
    cityChosen = row >= 0 && row < int(nameColumn.size()) && !nameColumn[std::size_t(row)].empty();
    return cityChosen;
}

std::optional<MapCell> CityListForm::chosenCell(const Session& session,
                                                UserPrompts& prompts) const {
    if (selectedRow < 0 || selectedRow >= int(nameColumn.size()))
        return std::nullopt;
    MapCell cell;
    if (!session.Cities.FindCityByName(nameColumn[std::size_t(selectedRow)], cell.x, cell.y)) {
        prompts.showError(interfaceText("core", ListedCityGone));
        return std::nullopt;
    }
    return cell;
}

} // namespace terravik
