#include "core/dialogs/PlayersForm.h"

#include "core/dialogs/CityForm.h"
#include "core/dialogs/CityListForm.h"
#include "core/dialogs/FieldText.h"
#include "core/dialogs/RaceNameFile.h"

namespace terravik {

void PlayersForm::FormCreate(const Session& session) {
    for (int r = 0; r < RaceCount; ++r)
        SG1[std::size_t(r)][LabelColumn] = "Гос-во " + std::to_string(r);
    showRaceMarks(session.Scn);
    // Without the file the grid simply starts without names.
    (void)readNames();
}

void PlayersForm::showRaceMarks(const ScenarioState& scn) {
    for (int k = 1; k <= PlayerRaceCount; ++k)
        SG1[std::size_t(k)][MarkColumn] = scn.raceOn(k) ? PlayerMark : "";
}

Status PlayersForm::readNames() {
    auto lines = readRaceNameFile();
    if (!lines)
        return lines.status();
    for (Row& row : SG1)
        row[NameColumn].clear();
    std::size_t next = 0;
    for (const std::string& line : *lines) {
        if (line.empty())
            continue;
        if (next == SG1.size())
            break;
        SG1[next++][NameColumn] = line;
    }
    return {};
}

void PlayersForm::SG1Click(Session& session, int row, int column) {
    if (row < 0 || row >= RaceCount)
        return;
    SelectedRow = row;
    SelectedColumn = column;
    Row& cells = SG1[std::size_t(row)];
    if (column == NameColumn) {
        Edit3 = cells[NameColumn];
        return;
    }
    if (cells[MarkColumn] != PlayerMark) {
        cells[MarkColumn] = PlayerMark;
        session.Scn.Modified = true;
    } else {
        cells[MarkColumn] = " ";
    }
}

void PlayersForm::SpeedButton1Click() {
    if (SelectedRow >= 0 && SelectedRow < RaceCount)
        SG1[std::size_t(SelectedRow)][NameColumn] = trimmedField(Edit3);
}

std::vector<std::string> PlayersForm::names() const {
    std::vector<std::string> out;
    for (const Row& row : SG1)
        out.push_back(row[NameColumn]);
    return out;
}

void PlayersForm::applyMarks(ScenarioState& scn) const {
    for (int k = 1; k <= PlayerRaceCount; ++k)
        scn.RaceOn[std::size_t(k)] = SG1[std::size_t(k)][MarkColumn] == PlayerMark;
}

void PlayersForm::BitBtn1Click(Session& session, UserPrompts& prompts, CityForm& cityForm,
                               CityListForm& cityList) {
    std::vector<std::string> list = names();
    bool equal = false;
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = i + 1; j < list.size(); ++j)
            equal = equal || list[i] == list[j];
    if (equal) {
        prompts.showError(RaceNamesEqual);
    } else {
        if (Status written = writeRaceNameFile(list); !written) {
            prompts.showError(written.message());
            return;
        }
        cityList.setRaceItems(list);
        cityForm.setOwnerItems(list);
    }
    applyMarks(session.Scn);
}

void PlayersForm::BitBtn2Click(Session& session, UserPrompts& prompts) {
    if (Status read = readNames(); !read) {
        prompts.showError(read.message());
        return;
    }
    applyMarks(session.Scn);
}

} // namespace terravik
