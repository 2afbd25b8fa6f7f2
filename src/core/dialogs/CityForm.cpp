/*
 * Backs the dialog that places a new city on the current cell or edits the one already there.
 * takeCurrentCell has to run first, because it sets `editing`, which activate and save both branch
 * on. For a new city activate then proposes a name; save settles the name and level and passes
 * them to saveEdit or savePlacing. Owners are rows counted from 0 in the form and numbers counted
 * from 1 in the city records.
 */
#include "core/dialogs/CityForm.h"

#include "core/dialogs/FieldText.h"
#include "core/dialogs/RaceNameFile.h"
#include "core/map/CellCodes.h"
#include "core/operations/CityEdits.h"

namespace terravik {

namespace {

std::string nextIdText(const TCityTable& cities) {
    // The number follows the last record's: after a last Id of 7 the text is "ID: 8", and an empty
    // table starts at 1.
    std::int32_t next = cities.Count == 0 ? 1 : cities.at(cities.Count).Id + 1;
    return "ID: " + std::to_string(next);
}

} // namespace

Status CityForm::loadOwners(const RaceNameLines& lines) {
    // A failed read returns its status and leaves the present owners and selection as they were.
    if (!lines)
        return lines.status();
    owners = raceListItems(*lines);
    ownerRow = owners.empty() ? -1 : 0;
    return {};
}

void CityForm::setOwnerItems(std::vector<std::string> items) {
    owners = std::move(items);
    // A row that still exists in the new list stays selected; row 5 of a list now three long falls
    // back to 0.
    if (ownerRow < 0 || ownerRow >= int(owners.size()))
        ownerRow = owners.empty() ? -1 : 0;
}

int CityForm::ownerIndex() {
    // The selection itself is repaired, not just the returned value. With an empty list the row
    // may stay -1 and the result is 0, so callers adding 1 get owner 1.
    if ((ownerRow < 0 || ownerRow >= int(owners.size())) && !owners.empty())
        ownerRow = 0;
    return ownerRow < 0 ? 0 : ownerRow;
}

void CityForm::takeCurrentCell(const Session& session) {
    const ViewState& view = session.View;
    std::int32_t id = session.Cities.CityAt(view.CellX, view.CellY);
    // A city code with no city behind it never reaches here from the map; should it come, the
    // cell is treated as free rather than reading a record that is not there.
    editing = session.Map.GetBase(view.CellX, view.CellY) == codes::City && id != 0;
    removable = false;
    idText = nextIdText(session.Cities);
    caption = interfaceText("core", PlacingCityCaption);
    if (editing) {
        removable = true;
        caption = interfaceText("core", EditingCityCaption);
        editedId = id;
        // A city's Id is not its place in the table, so the place is looked up first.
        const TCityRec& city = session.Cities.at(session.Cities.IndexOfId(id));
        name = city.name();
        originalName = name;
        // The level is kept as text, so that close can compare it with what stands in the field.
        originalLevel = std::to_string(city.Level);
        level = originalLevel;
        // Owner 3 selects row 2. Owner 0 gives -1, which ownerIndex below replaces with the first
        // row.
        ownerRow = int(city.Owner) - 1;
        idText = "ID: " + std::to_string(editedId);
    }
    // An owner from a foreign file that no item stands for leaves the first one selected.
    ownerIndex();
}

PixelPoint CityForm::activate(Session& session, PixelSize screen, PixelSize dialog,
                              PixelPoint viewOrigin) {
    PixelPoint place = placeNearCurrentCell(session.View, dialog, screen, viewOrigin);
    if (!editing)
        proposeRandomName(session);
    return place;
}

void CityForm::proposeRandomName(Session& session) {
    std::string proposed = DefaultCityName;
    int race = ownerIndex();
    int count = session.CityNames.Count(race);
    // The number of draws is bounded by the race's name count, so the search ends even when every
    // name is in use; the default name then stays. A race without names draws nothing.
    for (int draw = 0; draw < count; ++draw) {
        std::string candidate = session.CityNames.RandomCityName(race, session.Random);
        if (!session.Cities.CityNameExists(candidate)) {
            proposed = candidate;
            break;
        }
    }
    name = proposed;
}

bool CityForm::save(Session& session, UserPrompts& prompts, const CellPainter& drawiconxy) {
    std::string typedName = trimmedField(name);
    // An edit stores a new name before it reads the level, so a refused level leaves the new
    // name in the table.
    if (editing && typedName != originalName && !session.Cities.RenameCity(editedId, typedName)) {
        prompts.showError(interfaceText("core", CityNameTaken));
        return false;
    }
    auto typedLevel = readWholeNumber(level);
    if (!typedLevel) {
        prompts.showError(typedLevel.message());
        return false;
    }
    if (editing)
        return saveEdit(session, prompts, *typedLevel);
    return savePlacing(session, prompts, drawiconxy, typedName, *typedLevel);
}

bool CityForm::saveEdit(Session& session, UserPrompts& prompts, int cityLevel) {
    // The limit is tested before the level is narrowed to one byte, where 257 would turn into 1.
    if (cityLevel > MaxCityLevel) {
        prompts.showError(interfaceText("core", CityLevelTooHigh));
        return false;
    }
    EditCity(session, editedId, std::uint8_t(ownerIndex() + 1), std::uint8_t(cityLevel));
    return true;
}

bool CityForm::savePlacing(Session& session, UserPrompts& prompts, const CellPainter& drawiconxy,
                           const std::string& cityName, int cityLevel) {
    const ViewState& view = session.View;
    if (cityLevel > MaxCityLevel) {
        prompts.showError(interfaceText("core", CityLevelTooHigh));
        return false;
    }
    // Both refusals return before anything is drawn, so the screen shows a city only once the
    // table holds it.
    switch (PlaceCity(session, view.CellX, view.CellY, cityName, std::uint8_t(ownerIndex() + 1),
                      std::uint8_t(cityLevel))) {
    case AddCityResult::NameTaken:
        prompts.showError(interfaceText("core", CityNameTaken));
        return false;
    case AddCityResult::TableFull:
        prompts.showError(interfaceText("core", CityTableFull));
        return false;
    case AddCityResult::Added:
        break;
    }
    // The painter takes positions relative to the view's corner: cell 12 in a view starting at 10
    // is drawn in column 2.
    drawiconxy(view.CellX - view.ViewX, view.CellY - view.ViewY, codes::City);
    return true;
}

void CityForm::removeCity(Session& session) {
    const ViewState& view = session.View;
    RemoveCity(session, view.CellX, view.CellY);
}

void CityForm::close(Session& session) const {
    // The fields are trimmed as save trims the name, so added blanks alone do not mark the
    // scenario as modified.
    if (trimmedField(name) != originalName || trimmedField(level) != originalLevel)
        session.Scn.Modified = true;
}

void CityForm::ownerChanged(Session& session) const {
    session.Scn.Modified = true;
}

} // namespace terravik
