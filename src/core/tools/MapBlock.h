#pragma once

#include "core/map/CellRect.h"
#include "core/scenario/ArmyRecord.h"
#include "core/scenario/CityRecord.h"
#include "core/scenario/ScenarioDocument.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace terravik {

// A rectangle of cells taken out of a map: its three layers and, when they were taken along,
// the cities and armies standing on it. The block's cells count from its own top-left cell
// (1, 1), and so do the places of its cities and armies. The city's code stands on exactly the
// cells one of its cities stands on, one city a cell.
struct MapBlock {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> base; // column by column, as the map's layers
    std::vector<std::uint8_t> overlay;
    std::vector<std::uint8_t> road;
    std::vector<TCityRec> cities;
    std::vector<TArmyRec> armies;

    std::size_t indexOf(int x, int y) const {
        return std::size_t(x - 1) * std::size_t(height) + std::size_t(y - 1);
    }
    // The cells the block covers with its top-left cell at `corner`.
    CellRect placedAt(MapCell corner) const { return CellRect::sized(corner, width, height); }
    bool operator==(const MapBlock&) const = default;
};

// The block of the map's cells in `area`, which lies on the map, and the cities and armies
// standing there when `withOccupants`. A city's cell whose city stays behind, or that has no
// city, is taken as plain land: the block holds no city code without its city.
MapBlock copyBlock(const ScenarioDocument& document, const CellRect& area, bool withOccupants);

// Whether a city or an army stands on a cell of `area`.
bool holdsOccupants(const ScenarioDocument& document, const CellRect& area);

} // namespace terravik
