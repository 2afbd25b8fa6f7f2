#pragma once

#include "core/common/Result.h"
#include "core/dialogs/FindCityForm.h"
#include "core/flows/UserPrompts.h"
#include "core/session/Session.h"

#include <optional>
#include <string>
#include <vector>

namespace terravik {

inline constexpr char CityListCaption[] = "ListOCity";
inline constexpr char ListedCityGone[] = "Этого города больше нет на карте";

// The city list TListOCity without its widgets: the race list, the grid's three columns and
// the totals. The columns are built when a race is clicked and kept until the next click,
// even while the table changes underneath.
class CityListForm {
public:
    std::vector<std::string> RaceList;
    int RaceIndex = -1;
    std::vector<std::string> Names;
    std::vector<std::string> Levels;
    std::vector<std::string> Ids;
    std::string total;
    std::string totMap;
    int SelectedRow = 0;
    bool CityChosen = false;

    // Loads the races from race.nm; on failure the race list stays empty.
    Status FormCreate();
    // Replaces the races, keeping the selected one where it still exists.
    void setRaceItems(std::vector<std::string> items);
    void FormActivate(const Session& session);
    // A click on a race, or on "ID": the race's cities in table order with their ids.
    void RaceListClick(const Session& session);
    // Sorted by name, then by level highest first; both show table positions in the last
    // column.
    void Button1Click(const Session& session);
    void Button2Click(const Session& session);
    // True when the clicked row names a city and the window closes.
    bool SG1Click(int row);

    // The grid shows at least one row, empty when the race has no city.
    int gridRowCount() const { return Names.empty() ? 1 : int(Names.size()); }
    // The cell of the chosen row's city; a city renamed or removed since the list was built
    // is reported and gives none.
    std::optional<MapCell> chosenCell(const Session& session, UserPrompts& prompts) const;

private:
    std::uint8_t ownerCode() const { return RaceIndex < 0 ? 0 : std::uint8_t(RaceIndex + 1); }
};

// Orders names as the user reads them: letter case does not count, Cyrillic and Latin
// letters in alphabet order.
bool cityNameLess(const std::string& a, const std::string& b);

} // namespace terravik
