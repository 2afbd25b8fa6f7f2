#pragma once

#include "core/map/MapGrid.h"
#include "core/rules/TileRules.h"

#include <cstdint>
#include <memory>

namespace terravik::testing {

// A value that no pass's table knows, so a rule made of it never fits.
inline constexpr std::uint16_t NeverFits = 99;

inline TileRuleTable neverFittingRules() {
    TileRuleTable table;
    for (TTileRule& rule : table.rules) {
        rule.Tile = 7;
        rule.Pattern.fill(NeverFits);
    }
    return table;
}

// A rule whose every position holds `fill`; set single positions with TTileRule::set.
inline TTileRule uniformRule(std::uint16_t tile, std::uint16_t fill) {
    TTileRule rule;
    rule.Tile = tile;
    rule.Pattern.fill(fill);
    return rule;
}

// The grid is large; tests keep it on the heap. Previews match the map's size.
inline std::unique_ptr<TMapGrid> newGrid(int width, int height, std::uint8_t fill) {
    auto grid = std::make_unique<TMapGrid>();
    grid->NewMap(width, height, fill, {width, height});
    return grid;
}

} // namespace terravik::testing
