#pragma once

#include "core/map/MapGrid.h"

#include <cstdint>

namespace terravik {

// What the rendering passes see beyond the map's X × Y block: open sea without rivers or
// roads. The rest of the room holds leftovers of earlier or larger maps, which must not decide
// the tiles along the edge; one fixed value keeps the passes repeatable, and under sea a
// map's border comes out as a coast instead of a terrain cut off mid-tile.
// The passes render no cell off the map: they are not part of it.
inline constexpr std::uint8_t OffMapBase = 0;
inline constexpr std::uint8_t OffMapOverlay = 0;
inline constexpr std::uint8_t OffMapRoad = 0;

inline bool onMap(const TMapGrid& grid, int x, int y) {
    return x >= 1 && y >= 1 && x <= grid.X && y <= grid.Y && TMapGrid::inRoom(x, y);
}

// The reads of every rendering pass: the layers on the map, the constants above off it.
inline std::uint8_t passBase(const TMapGrid& grid, int x, int y) {
    return onMap(grid, x, y) ? grid.GetBase(x, y) : OffMapBase;
}
inline std::uint8_t passOverlay(const TMapGrid& grid, int x, int y) {
    return onMap(grid, x, y) ? grid.GetOverlay(x, y) : OffMapOverlay;
}
inline std::uint8_t passRoad(const TMapGrid& grid, int x, int y) {
    return onMap(grid, x, y) ? grid.GetRoad(x, y) : OffMapRoad;
}

} // namespace terravik
