#pragma once

#include "core/map/CellRect.h"
#include "core/map/MapGrid.h"

#include <cstdint>
#include <vector>

namespace terravik {

// The cells a fill covers, marked over the map they were found on.
class CellRegion {
public:
    CellRegion() = default;
    explicit CellRegion(const CellRect& map);

    bool contains(MapCell cell) const {
        return m_map.contains(cell) && m_inside[indexOf(cell)] != 0;
    }
    // The cells (x, top) .. (x, bottom) of one column.
    void addRun(int x, int top, int bottom);
    int count() const { return m_count; }
    // The marks of column x of the map it was found on, one byte a row from the map's top,
    // non-zero inside: a fill walks the region a column at a time.
    const std::uint8_t* column(int x) const {
        return m_inside.data() + std::size_t(x - m_map.left) * std::size_t(m_map.height());
    }
    // The smallest box holding every cell of the region; empty for an empty region.
    const CellRect& box() const { return m_box; }

private:
    std::size_t indexOf(MapCell cell) const {
        return std::size_t(cell.x - m_map.left) * std::size_t(m_map.height()) +
               std::size_t(cell.y - m_map.top);
    }

    CellRect m_map;
    std::vector<std::uint8_t> m_inside; // column by column, as the layers
    CellRect m_box;
    int m_count = 0;
};

// Whether two ground codes are of one terrain: the same class of water, land, desert, forest,
// arctic or mountains, or the same code where a code belongs to none. A city's code is of no
// terrain a fill may cover: a city's cell is never painted over.
bool sameTerrain(std::uint8_t a, std::uint8_t b);

// The region a fill pressed on `start` covers: the cells of `map` joined to it side by side (not
// corner to corner) through cells of its terrain. Empty when `start` lies off the map or holds a
// city.
CellRegion floodRegion(const TMapGrid& grid, const CellRect& map, MapCell start);

} // namespace terravik
