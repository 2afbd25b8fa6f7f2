#pragma once

#include "core/map/MapGrid.h"
#include "core/rules/TileRules.h"
#include "core/session/Session.h"

#include <array>
#include <cstdint>
#include <string>

namespace terravik {

enum class RenderPass { Terrain, Rivers, Roads };

// What a rendering pass reads of one neighbour: its ground, river and road codes.
struct NeighbourCodes {
    std::uint8_t base = 0;
    std::uint8_t overlay = 0;
    std::uint8_t road = 0;
    bool operator==(const NeighbourCodes&) const = default;
};

// The rule a pass takes at one cell and the nine neighbours it matched, both column-major
// like TTileRule::Pattern: left column from the row above down, then the cell's, then the
// right one.
struct PassRuleAtCell {
    int rule = 0; // its number in the rule file; 0 when no rule of the pass fits
    std::array<NeighbourCodes, 9> neighbours{};
};

// The rule `pass` chooses for map cell (x, y) as the map stands now, asked of the pass's own
// scan over that one cell, so that it is always the rule a rendering of the cell would take.
// A cell off the map takes none.
PassRuleAtCell ruleAtCell(const TMapGrid& grid, const TileRuleTable& rules, RenderPass pass, int x,
                          int y);

// The cell inspector's text for map cell (x, y): its three codes and what they stand for, the
// city and armies on it, and the rule each pass takes there with its pattern beside the
// neighbours it matched. Lines end with "\n"; meant for a fixed-width font.
std::string inspectCell(const ScenarioDocument& document, const SharedData& shared, int x, int y);

} // namespace terravik
