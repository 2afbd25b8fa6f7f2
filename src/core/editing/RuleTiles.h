#pragma once

#include "core/editing/PatternScan.h"
#include "core/map/MapGrid.h"
#include "core/rules/TileRules.h"

#include <array>
#include <cstdint>

namespace terravik {

// The tiles of a pass's rules, indexed as its RuleChoices count them: entry i is the tile of
// rule firstRule + i.
template <int RuleCount>
std::array<std::uint16_t, RuleCount> ruleTiles(const TileRuleTable& rules, int firstRule) {
    std::array<std::uint16_t, RuleCount> tiles{};
    for (int i = 0; i < RuleCount; ++i)
        tiles[std::size_t(i)] = rules.rule(firstRule + i).Tile;
    return tiles;
}

// The chosen rules' tiles as SetCells stores them, cell after cell in the scan's order.
inline CodeBlock chosenTiles(const RuleChoices& choices, std::span<const std::uint16_t> tiles) {
    const RenderArea& area = choices.area;
    return {area.firstColumn, area.lastColumn,      area.firstRow,
            area.lastRow,     choices.rules.data(), tiles};
}

} // namespace terravik
