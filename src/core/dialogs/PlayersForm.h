#pragma once

#include "core/common/InterfaceText.h"
#include "core/common/Result.h"
#include "core/dialogs/RaceNameFile.h"
#include "core/flows/UserPrompts.h"
#include "core/scenario/CityNameBook.h"
#include "core/session/Session.h"

#include <array>
#include <string>

namespace terravik {

class CityForm;
class CityListForm;

inline constexpr char PlayersCaption[] = "chRaceform";
inline constexpr char PlayersGroupCaption[] = MARKED_TEXT("core", "Игроки участвующие в игре");
inline constexpr char RaceNamesEqual[] =
    MARKED_TEXT("core", "Имена рас не должны быть одинаковыми");
inline constexpr char PlayerMark[] = "X";

// The players dialog TchRaceform without its widgets: a grid of eleven rows (label, name,
// mark), one per race index, and the name being typed.
class PlayersForm {
public:
    enum Column { LabelColumn = 0, NameColumn = 1, MarkColumn = 2 };
    using Row = std::array<std::string, 3>;

    std::array<Row, RaceCount> rows{}; // the grid SG1
    int selectedRow = 0;               // the selected cell
    int selectedColumn = 0;
    std::string typedName; // Edit3

    // FormCreate: labels, marks from RaceOn and names from the lines of race.nm (read when the
    // main window was made, in the editor); an unreadable file leaves no names.
    void load(const Session& session, const RaceNameLines& lines = readRaceNameFile());
    // Rows 1 to 10 show whether their race takes part. Also each time the dialog is shown,
    // since an undo or a redo may have changed the races taking part since the last opening.
    void showRaceMarks(const ScenarioState& scn);
    // Every non-empty line of race.nm into the first row still without a name; lines past
    // the last row are dropped. On failure the names stay as they were.
    Status readNames(const RaceNameLines& lines = readRaceNameFile());

    // SG1Click: a click on a name takes it into the field, one on a mark turns it over.
    void clickCell(Session& session, int row, int column);
    // The dialog's SpeedButton2: puts the typed name into the selected row.
    void putTypedName();
    // OK (BitBtn1): writes race.nm and hands the names on, unless two are equal; the marks apply in
    // either case, except when the file cannot be written. The dialog closes afterwards.
    void accept(Session& session, UserPrompts& prompts, CityForm& cityForm, CityListForm& cityList);
    // Cancel (BitBtn2): the names come back from race.nm; the marks apply. A file that cannot
    // be read is reported and ends the click there, with the dialog left open: false.
    bool cancel(Session& session, UserPrompts& prompts);

    std::vector<std::string> names() const;

private:
    void applyMarks(ScenarioState& scn) const;
};

} // namespace terravik
