/*
 * Finds a city by typed number or name and gives its map cell. The check made on OK reports why
 * the input is refused, while the cell lookup stays silent and simply gives none, so it can be
 * called again once the dialog has closed.
 */
#include "core/dialogs/FindCityForm.h"

#include "core/dialogs/FieldText.h"

namespace terravik {

bool FindCityForm::accept(const Session& session, UserPrompts& prompts) const {
    if (mode == ById) {
        auto number = readWholeNumber(idText);
        if (!number) {
            prompts.showError(number.message());
            return false;
        }
        // After a removal a number up to Count may name no city: refused like one too high.
        if (*number == 0 || *number > session.Cities.Count ||
            session.Cities.IndexOfId(*number) == 0) {
            prompts.showError(interfaceText("core", CityNumberOutOfRange));
            return false;
        }
        return true;
    }
    // The name search shares its lookup with foundCell, so an accepted name is one that yields a
    // cell.
    if (!foundCell(session)) {
        prompts.showError(interfaceText("core", CityNotFound));
        return false;
    }
    return true;
}

std::optional<MapCell> FindCityForm::foundCell(const Session& session) const {
    const TCityTable& cities = session.Cities;
    if (mode == ByName) {
        MapCell cell;
        if (!cities.FindCityByName(trimmedField(nameText), cell.x, cell.y))
            return std::nullopt;
        return cell;
    }
    auto number = readWholeNumber(idText);
    if (!number)
        return std::nullopt;
    // Position 0 means that no city has this id, so it must be ruled out before the table is
    // indexed.
    int position = cities.IndexOfId(*number);
    if (position == 0)
        return std::nullopt;
    return MapCell{cities.at(position).X, cities.at(position).Y};
}

} // namespace terravik
