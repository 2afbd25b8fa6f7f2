#pragma once

#include "core/common/Result.h"
#include "core/flows/UserPrompts.h"
#include "core/scenario/CityNameBook.h"
#include "core/session/Session.h"

#include <array>
#include <string>

namespace terravik {

class CityForm;
class CityListForm;

inline constexpr char PlayersCaption[] = "chRaceform";
inline constexpr char PlayersGroupCaption[] = "Игроки участвующие в игре";
inline constexpr char RaceNamesEqual[] = "Имена рас не должны быть одинаковыми";
inline constexpr char PlayerMark[] = "X";

// The players dialog TchRaceform without its widgets: a grid of eleven rows (label, name,
// mark), one per race index, and the name being typed.
class PlayersForm {
public:
    enum Column { LabelColumn = 0, NameColumn = 1, MarkColumn = 2 };
    using Row = std::array<std::string, 3>;

    std::array<Row, RaceCount> SG1{};
    int SelectedRow = 0; // the selected cell
    int SelectedColumn = 0;
    std::string Edit3;

    // Labels, marks from RaceOn and names from race.nm; an unreadable file leaves no names.
    void FormCreate(const Session& session);
    // Rows 1 to 10 show whether their race takes part.
    void showRaceMarks(const ScenarioState& scn);
    // Every non-empty line of race.nm into the first row still without a name; lines past
    // the last row are dropped. On failure the names stay as they were.
    Status readNames();

    void SG1Click(Session& session, int row, int column);
    // Puts the typed name into the selected row.
    void SpeedButton1Click();
    // OK: writes race.nm and hands the names on, unless two are equal; the marks apply in
    // either case, except when the file cannot be written. The dialog closes afterwards.
    void BitBtn1Click(Session& session, UserPrompts& prompts, CityForm& cityForm,
                      CityListForm& cityList);
    // Cancel: the names come back from race.nm; the marks apply.
    void BitBtn2Click(Session& session, UserPrompts& prompts);

    std::vector<std::string> names() const;

private:
    void applyMarks(ScenarioState& scn) const;
};

} // namespace terravik
