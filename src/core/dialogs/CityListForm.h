#pragma once

#include "core/common/InterfaceText.h"
#include "core/common/Result.h"
#include "core/dialogs/FindCityForm.h"
#include "core/dialogs/RaceNameFile.h"
#include "core/flows/UserPrompts.h"
#include "core/session/Session.h"

#include <optional>
#include <string>
#include <vector>

namespace terravik {

inline constexpr char CityListCaption[] = "ListOCity";
inline constexpr char ListedCityGone[] = MARKED_TEXT("core", "Этого города больше нет на карте");

// The city list TListOCity without its widgets: the race list, the grid's three columns and
// the totals. The columns are built when a race is clicked, and built again in the order last
// chosen each time the window is shown, so that they follow the edits, undos and redos made
// while it was closed.
class CityListForm {
public:
    std::vector<std::string> races; // RaceList
    int raceIndex = -1;
    // The grid's (SG1) columns: name, level, and id or table position.
    std::vector<std::string> nameColumn;
    std::vector<std::string> levelColumn;
    std::vector<std::string> numberColumn;
    std::string raceTotal; // total: the race's city count
    std::string mapTotal;  // totMap: the map's
    int selectedRow = 0;
    bool cityChosen = false;

    // FormCreate: loads the races from the lines of race.nm (read when the main window was
    // made, in the editor); on failure the race list stays empty.
    Status loadRaces(const RaceNameLines& lines = readRaceNameFile());
    // Replaces the races, keeping the selected one where it still exists.
    void setRaceItems(std::vector<std::string> items);
    // FormActivate: the chosen race's cities listed again, sorted as they were.
    void activate(const Session& session);
    // RaceListClick, a click on a race or on "ID" (Button3): the race's cities in table order
    // with their ids.
    void listRaceCities(const Session& session);
    // "Имя" (Button1) and the level (Button2): sorted by name, then by level highest first;
    // both show table positions in the last column.
    void sortByName(const Session& session);
    void sortByLevel(const Session& session);
    // SG1Click: true when the clicked row names a city and the window closes.
    bool chooseRow(int row);

    // The grid shows at least one row, empty when the race has no city.
    int gridRowCount() const { return nameColumn.empty() ? 1 : int(nameColumn.size()); }
    // The cell of the chosen row's city; a city renamed or removed since the list was built
    // is reported and gives none.
    std::optional<MapCell> chosenCell(const Session& session, UserPrompts& prompts) const;

private:
    enum class Order { Table, ByName, ByLevel };

    std::uint8_t ownerCode() const { return raceIndex < 0 ? 0 : std::uint8_t(raceIndex + 1); }

    Order m_order = Order::Table;
};

// Orders names as the user reads them: letter case does not count, Cyrillic and Latin
// letters in alphabet order.
bool cityNameLess(const std::string& a, const std::string& b);

} // namespace terravik
