#pragma once

// The rendering passes written out literally: every cell, every rule in order, nine tests each,
// each test read straight from the tables of pattern values. The fast passes of the core must
// give the same maps; the differential test and the benchmark hold them against these.

#include "core/common/RandomSource.h"
#include "core/editing/OffMapCell.h"
#include "core/editing/RenderArea.h"
#include "core/map/CellCodes.h"
#include "core/map/MapGrid.h"
#include "core/rules/TileRules.h"

#include <cstdint>

namespace terravik::reference {

inline bool isOnMap(const TMapGrid& grid, int x, int y) {
    return x >= 1 && y >= 1 && x <= grid.X && y <= grid.Y && x <= GridColumns && y <= GridRows;
}
inline std::uint8_t base(const TMapGrid& grid, int x, int y) {
    return isOnMap(grid, x, y) ? grid.Base[TMapGrid::cellIndex(x, y)] : OffMapBase;
}
inline std::uint8_t overlay(const TMapGrid& grid, int x, int y) {
    return isOnMap(grid, x, y) ? grid.Overlay[TMapGrid::cellIndex(x, y)] : OffMapOverlay;
}
inline std::uint8_t road(const TMapGrid& grid, int x, int y) {
    return isOnMap(grid, x, y) ? grid.Road[TMapGrid::cellIndex(x, y)] : OffMapRoad;
}

// The terrain classes as the tile catalogue (docs/tile-catalogue.md) lists them, written out
// here instead of taken from the passes' own tables, so that a code the passes put in the wrong
// class shows in the comparison. Codes above 174 belong to no class and to no class's negation.
namespace catalogue {
inline bool within(int b, int first, int last) {
    return b >= first && b <= last;
}
inline bool known(int b) {
    return b <= 174;
}
inline bool water(int b) {
    return b == 0 || within(b, 2, 45) || b == 58 || b == 59 || b == 67;
}
inline bool desert(int b) {
    return within(b, 46, 57) || within(b, 60, 65);
}
inline bool forest(int b) {
    return within(b, 68, 84);
}
inline bool arctic(int b) {
    return within(b, 85, 102);
}
inline bool mountains(int b) {
    return within(b, 104, 109) || within(b, 159, 174);
}
} // namespace catalogue

inline bool terrainFits(std::uint16_t value, std::uint8_t b, std::uint8_t o) {
    using namespace catalogue;
    if (value == 9)
        return true;
    if (value == 0)
        return water(b);
    if (value == 10)
        return known(b) && !water(b);
    if (value == 66)
        return water(b) || o != 0;
    if (value == 77)
        return known(b) && !water(b) && o == 0;
    if (value == 2)
        return desert(b);
    if (value == 12)
        return known(b) && !desert(b);
    if (value == 3)
        return forest(b);
    if (value == 13)
        return known(b) && !forest(b);
    if (value == 4)
        return arctic(b);
    if (value == 14)
        return known(b) && !arctic(b);
    if (value == 5)
        return mountains(b);
    if (value == 15)
        return known(b) && !mountains(b);
    return false;
}

inline bool riverFits(std::uint16_t value, std::uint8_t b, std::uint8_t o) {
    using namespace catalogue;
    if (value == 3)
        return true;
    if (value == 0)
        return o == 0 && known(b) && !water(b);
    if (value == 1)
        return o != 0;
    if (value == 2)
        return water(b);
    return false;
}

inline bool roadFits(std::uint16_t value, std::uint8_t d) {
    if (value == 3)
        return true;
    if (value == 0)
        return d == 0;
    if (value == 1)
        return d != 0;
    return false;
}

// The first rule of first..last whose nine values all fit, or 0.
template <class Fits>
int firstFittingRule(const TileRuleTable& rules, int first, int last, Fits fits) {
    auto ruleFits = [&](const TTileRule& rule) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (!fits(rule.at(dx + 2, dy + 2), dx, dy))
                    return false;
        return true;
    };
    for (int k = first; k <= last; ++k)
        if (ruleFits(rules.rule(k)))
            return k;
    return 0;
}

// The rule each pass takes at cell (x, y) of the map as it stands, or 0.
inline int terrainRuleAt(const TMapGrid& grid, const TileRuleTable& rules, int x, int y) {
    return firstFittingRule(rules, 1, 112, [&](std::uint16_t value, int dx, int dy) {
        return terrainFits(value, base(grid, x + dx, y + dy), overlay(grid, x + dx, y + dy));
    });
}
inline int riverRuleAt(const TMapGrid& grid, const TileRuleTable& rules, int x, int y) {
    return firstFittingRule(rules, 113, 160, [&](std::uint16_t value, int dx, int dy) {
        return riverFits(value, base(grid, x + dx, y + dy), overlay(grid, x + dx, y + dy));
    });
}
inline int roadRuleAt(const TMapGrid& grid, const TileRuleTable& rules, int x, int y) {
    return firstFittingRule(rules, 161, 319, [&](std::uint16_t value, int dx, int dy) {
        return roadFits(value, road(grid, x + dx, y + dy));
    });
}

inline void renderTerrain(TMapGrid& grid, const TileRuleTable& rules, const RenderArea& area) {
    for (int x = area.firstColumn; x <= area.lastColumn; ++x)
        for (int y = area.firstRow; y <= area.lastRow; ++y) {
            if (!isOnMap(grid, x, y))
                continue; // beyond the edge the cells stay as painted
            int k = terrainRuleAt(grid, rules, x, y);
            if (k != 0)
                grid.SetCell(x, y, rules.rule(k).Tile);
        }
}

inline void renderRivers(TMapGrid& grid, const TileRuleTable& rules, const RenderArea& area,
                         const RenderArea& inView, RandomSource& random) {
    for (int x = area.firstColumn; x <= area.lastColumn; ++x)
        for (int y = area.firstRow; y <= area.lastRow; ++y) {
            if (!isOnMap(grid, x, y))
                continue; // beyond the edge the cells stay as painted
            int k = riverRuleAt(grid, rules, x, y);
            if (k != 0)
                grid.SetCell(x, y, rules.rule(k).Tile);
        }
    for (int x = inView.firstColumn; x <= inView.lastColumn; ++x)
        for (int y = inView.firstRow; y <= inView.lastRow; ++y) {
            std::uint8_t o = overlay(grid, x, y);
            if (o == 110 || o == 112)
                grid.SetCell(x, y, random.below(2) == 1 ? 110 : 112);
            if (o == 111 || o == 113)
                grid.SetCell(x, y, random.below(2) == 1 ? 111 : 113);
        }
}

inline void renderRoads(TMapGrid& grid, const TileRuleTable& rules, const RenderArea& area) {
    for (int x = area.firstColumn; x <= area.lastColumn; ++x)
        for (int y = area.firstRow; y <= area.lastRow; ++y) {
            if (!isOnMap(grid, x, y))
                continue; // beyond the edge the cells stay as painted
            int k = roadRuleAt(grid, rules, x, y);
            if (k != 0)
                grid.Road[TMapGrid::cellIndex(x, y)] = std::uint8_t(rules.rule(k).Tile & 0xFF);
        }
}

} // namespace terravik::reference
