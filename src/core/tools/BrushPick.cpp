/*
 * Tests a cell from the top layer down and returns the first visible match as a brush entry. A
 * hidden layer falls through to the next one.
 */
#include "core/tools/BrushPick.h"

#include "core/map/CellCodes.h"

namespace terravik {

std::optional<int> pickedBrushEntry(const TMapGrid& map, MapCell cell, const ViewLayers& layers) {
    const std::uint8_t ground = map.GetBase(cell.x, cell.y);
    const bool city = ground == codes::City;
    // The view draws neither river nor road on a city's cell.
    if (!city && layers.roads && map.GetRoad(cell.x, cell.y) != 0)
        return RoadBrushEntry;
    if (!city && layers.rivers && map.GetOverlay(cell.x, cell.y) != 0)
        return RiverBrushEntry;
    // With cities hidden the cell picks entry 1, the place of LandClass in the table below.
    if (city)
        return layers.cities ? CityBrushEntry : 1;
    // A class's position is its entry number, so the order matters; the null keeps position 5
    // occupied and is skipped.
    const CodeSet* classes[] = {&codes::WaterClass,   &codes::LandClass,   &codes::DesertClass,
                                &codes::ForestClass,  &codes::ArcticClass, nullptr,
                                &codes::MountainClass};
    for (int entry = 0; entry <= LastGroundBrushEntry; ++entry)
        if (classes[entry] && classes[entry]->contains(ground))
            return entry;
    return std::nullopt;
}

} // namespace terravik
