/*
 * Keeps a grid of race names and player marks, filled from the race name file and the scenario.
 * Clicks and typing change the grid's cells; accepting writes the names to the file and passes
 * them to the two city dialogs, while cancelling reads the names back from the file. The marks
 * reach the scenario's race flags only through applyMarks.
 */
#include "core/dialogs/PlayersForm.h"

#include "core/common/InterfaceText.h"
#include "core/dialogs/CityForm.h"
#include "core/dialogs/CityListForm.h"
#include "core/dialogs/FieldText.h"
#include "core/dialogs/RaceNameFile.h"

namespace terravik {

void PlayersForm::load(const Session& session, const RaceNameLines& lines) {
    for (int r = 0; r < RaceCount; ++r)
        rows[std::size_t(r)][LabelColumn] = INTERFACE_TEXT("core", "Гос-во ") + std::to_string(r);
    showRaceMarks(session.Scn);
    // Without the file the grid simply starts without names.
    (void)readNames(lines);
}

void PlayersForm::showRaceMarks(const ScenarioState& scn) {
    for (int k = 1; k <= PlayerRaceCount; ++k)
        rows[std::size_t(k)][MarkColumn] = scn.raceOn(k) ? PlayerMark : "";
}

Status PlayersForm::readNames(const RaceNameLines& lines) {
    // Checked before anything is cleared, so a failed read leaves the present names in place.
    if (!lines)
        return lines.status();
    for (Row& row : rows)
        row[NameColumn].clear();
    std::size_t next = 0;
    // Empty lines take up no row: "A", "", "B" fill rows 0 and 1. Lines beyond the last row are
    // ignored.
    for (const std::string& line : *lines) {
        if (line.empty())
            continue;
        if (next == rows.size())
            break;
        rows[next++][NameColumn] = line;
    }
    return {};
}

void PlayersForm::clickCell(Session& session, int row, int column) {
    if (row < 0 || row >= RaceCount)
        return;
    selectedRow = row;
    selectedColumn = column;
    Row& cells = rows[std::size_t(row)];
    if (column == NameColumn) {
        typedName = cells[NameColumn];
        return;
    }
    if (cells[MarkColumn] != PlayerMark) {
        cells[MarkColumn] = PlayerMark;
        session.Scn.Modified = true;
    } else {
        // A blank here and the empty text from showRaceMarks both count as unmarked, since the
        // tests compare with PlayerMark alone.
        cells[MarkColumn] = " ";
    }
}

void PlayersForm::putTypedName() {
    if (selectedRow >= 0 && selectedRow < RaceCount)
        rows[std::size_t(selectedRow)][NameColumn] = trimmedField(typedName);
}

std::vector<std::string> PlayersForm::names() const {
    std::vector<std::string> out;
    for (const Row& row : rows)
        out.push_back(row[NameColumn]);
    return out;
}

void PlayersForm::applyMarks(ScenarioState& scn) const {
    for (int k = 1; k <= PlayerRaceCount; ++k)
        scn.RaceOn[std::size_t(k)] = rows[std::size_t(k)][MarkColumn] == PlayerMark;
}

void PlayersForm::accept(Session& session, UserPrompts& prompts, CityForm& cityForm,
                         CityListForm& cityList) {
    std::vector<std::string> list = names();
    bool equal = false;
    // Every pair is compared, empty names included, so two unnamed rows also count as equal.
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = i + 1; j < list.size(); ++j)
            equal = equal || list[i] == list[j];
    if (equal) {
        prompts.showError(interfaceText("core", RaceNamesEqual));
    } else {
        // The file is written first, so the city dialogs take over only names that were saved; on
        // failure the marks are not applied either.
        if (Status written = writeRaceNameFile(list); !written) {
            prompts.showError(written.message());
            return;
        }
        cityList.setRaceItems(list);
        cityForm.setOwnerItems(list);
    }
    applyMarks(session.Scn);
}

bool PlayersForm::cancel(Session& session, UserPrompts& prompts) {
    if (Status read = readNames(); !read) {
        prompts.showError(read.message());
        return false;
    }
    applyMarks(session.Scn);
    return true;
}

} // namespace terravik
