/*
 * Copies a rectangle of a document's map into a block that counts its cells from 1, and tells
 * whether a rectangle has occupants. The copy takes the three layers first, then the cities and
 * armies if asked for, and last turns leftover city codes into land. That sweep needs the finished
 * city list, so it has to stay at the end.
 */
#include "core/tools/MapBlock.h"

#include "core/map/CellCodes.h"

namespace terravik {

MapBlock copyBlock(const ScenarioDocument& document, const CellRect& area, bool withOccupants) {
    MapBlock block;
    block.width = area.width();
    block.height = area.height();
    const std::size_t cells = std::size_t(block.width) * std::size_t(block.height);
    block.base.resize(cells);
    block.overlay.resize(cells);
    block.road.resize(cells);
    const TMapGrid& map = document.Map;
    for (int x = area.left; x <= area.right; ++x)
        for (int y = area.top; y <= area.bottom; ++y) {
            const std::size_t at = block.indexOf(x - area.left + 1, y - area.top + 1);
            block.base[at] = map.GetBase(x, y);
            block.overlay[at] = map.GetOverlay(x, y);
            block.road[at] = map.GetRoad(x, y);
        }
    if (withOccupants) {
        // The first city of a cell stands there, as the view and the dialogs see it.
        for (int p = 1; p <= document.Cities.Count; ++p) {
            TCityRec city = document.Cities.at(p);
            // The area test comes first, so the grid is read here only at cells of the area.
            if (!area.contains({city.X, city.Y}) || map.GetBase(city.X, city.Y) != codes::City ||
                document.Cities.CityAt(city.X, city.Y) != city.Id)
                continue;
            // With area.left at 5, a city at X 7 lands at 7 - 4 = 3.
            city.X -= area.left - 1;
            city.Y -= area.top - 1;
            block.cities.push_back(city);
        }
        for (int p = 1; p <= document.Armies.Count; ++p) {
            TArmyRec army = document.Armies.at(p);
            if (!area.contains({army.X(), army.Y()}))
                continue;
            army.setX(army.X() - (area.left - 1));
            army.setY(army.Y() - (area.top - 1));
            block.armies.push_back(army);
        }
    }
    // Without occupants the city list is empty, so each city code in the block becomes land.
    std::vector<bool> cityStands(cells, false);
    for (const TCityRec& city : block.cities)
        cityStands[block.indexOf(city.X, city.Y)] = true;
    for (std::size_t at = 0; at < cells; ++at)
        if (block.base[at] == codes::City && !cityStands[at])
            block.base[at] = codes::Land;
    return block;
}

// Goes by the records' places alone: a city record counts even where the ground holds no city
// code, though copyBlock would skip it.
bool holdsOccupants(const ScenarioDocument& document, const CellRect& area) {
    for (int p = 1; p <= document.Cities.Count; ++p)
        if (area.contains({document.Cities.at(p).X, document.Cities.at(p).Y}))
            return true;
    for (int p = 1; p <= document.Armies.Count; ++p)
        if (area.contains({document.Armies.at(p).X(), document.Armies.at(p).Y()}))
            return true;
    return false;
}

} // namespace terravik
