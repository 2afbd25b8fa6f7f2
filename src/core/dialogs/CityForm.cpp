#include "core/dialogs/CityForm.h"

#include "core/dialogs/FieldText.h"
#include "core/dialogs/RaceNameFile.h"
#include "core/map/CellCodes.h"
#include "core/operations/CityEdits.h"

namespace terravik {

namespace {

std::string nextIdText(const TCityTable& cities) {
    std::int32_t next = cities.Count == 0 ? 1 : cities.at(cities.Count).Id + 1;
    return "ID: " + std::to_string(next);
}

} // namespace

Status CityForm::FormCreate() {
    auto lines = readRaceNameFile();
    if (!lines)
        return lines.status();
    CB1Items = raceListItems(std::move(*lines));
    CB1Index = CB1Items.empty() ? -1 : 0;
    return {};
}

void CityForm::setOwnerItems(std::vector<std::string> items) {
    CB1Items = std::move(items);
    if (CB1Index < 0 || CB1Index >= int(CB1Items.size()))
        CB1Index = CB1Items.empty() ? -1 : 0;
}

int CityForm::ownerIndex() {
    if ((CB1Index < 0 || CB1Index >= int(CB1Items.size())) && !CB1Items.empty())
        CB1Index = 0;
    return CB1Index < 0 ? 0 : CB1Index;
}

void CityForm::FormShow(const Session& session) {
    const ViewState& view = session.View;
    std::int32_t id = session.Cities.CityAt(view.CellX, view.CellY);
    // A city code with no city behind it never reaches here from the map; should it come, the
    // cell is treated as free rather than reading a record that is not there.
    Editing = session.Map.GetBase(view.CellX, view.CellY) == codes::City && id != 0;
    Button3Enabled = false;
    Label4 = nextIdText(session.Cities);
    Caption = PlacingCityCaption;
    if (Editing) {
        Button3Enabled = true;
        Caption = EditingCityCaption;
        EditId = id;
        const TCityRec& city = session.Cities.at(session.Cities.IndexOfId(id));
        Edit1 = city.name();
        OrigName = Edit1;
        OrigLevel = std::to_string(city.Level);
        Edit2 = OrigLevel;
        CB1Index = int(city.Owner) - 1;
        Label4 = "ID: " + std::to_string(EditId);
    }
    // An owner from a foreign file that no item stands for leaves the first one selected.
    ownerIndex();
}

PixelPoint CityForm::FormActivate(Session& session, PixelSize screen, PixelSize dialog,
                                  PixelPoint viewOrigin) {
    PixelPoint place = placeNearCurrentCell(session.View, dialog, screen, viewOrigin);
    if (!Editing)
        SpeedButton1Click(session);
    return place;
}

void CityForm::SpeedButton1Click(Session& session) {
    std::string name = DefaultCityName;
    int race = ownerIndex();
    int count = session.CityNames.Count(race);
    for (int draw = 0; draw < count; ++draw) {
        std::string candidate = session.CityNames.RandomCityName(race, session.Random);
        if (!session.Cities.CityNameExists(candidate)) {
            name = candidate;
            break;
        }
    }
    Edit1 = name;
}

bool CityForm::Button1Click(Session& session, UserPrompts& prompts, const CellPainter& drawiconxy) {
    std::string name = trimmedField(Edit1);
    // An edit stores a new name before it reads the level, so a refused level leaves the new
    // name in the table.
    if (Editing && name != OrigName && !session.Cities.RenameCity(EditId, name)) {
        prompts.showError(CityNameTaken);
        return false;
    }
    auto level = readWholeNumber(Edit2);
    if (!level) {
        prompts.showError(level.message());
        return false;
    }
    if (Editing)
        return saveEdit(session, prompts, *level);
    return savePlacing(session, prompts, drawiconxy, name, *level);
}

bool CityForm::saveEdit(Session& session, UserPrompts& prompts, int level) {
    if (level > MaxCityLevel) {
        prompts.showError(CityLevelTooHigh);
        return false;
    }
    EditCity(session, EditId, std::uint8_t(ownerIndex() + 1), std::uint8_t(level));
    return true;
}

bool CityForm::savePlacing(Session& session, UserPrompts& prompts, const CellPainter& drawiconxy,
                           const std::string& name, int level) {
    const ViewState& view = session.View;
    if (level > MaxCityLevel) {
        prompts.showError(CityLevelTooHigh);
        return false;
    }
    switch (PlaceCity(session, view.CellX, view.CellY, name, std::uint8_t(ownerIndex() + 1),
                      std::uint8_t(level))) {
    case AddCityResult::NameTaken:
        prompts.showError(CityNameTaken);
        return false;
    case AddCityResult::TableFull:
        prompts.showError(CityTableFull);
        return false;
    case AddCityResult::Added:
        break;
    }
    drawiconxy(view.CellX - view.ViewX, view.CellY - view.ViewY, codes::City);
    return true;
}

void CityForm::Button3Click(Session& session) {
    const ViewState& view = session.View;
    RemoveCity(session, view.CellX, view.CellY);
}

void CityForm::FormClose(Session& session) const {
    if (trimmedField(Edit1) != OrigName || trimmedField(Edit2) != OrigLevel)
        session.Scn.Modified = true;
}

void CityForm::CB1Change(Session& session) const {
    session.Scn.Modified = true;
}

} // namespace terravik
