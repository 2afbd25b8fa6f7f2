#pragma once

#include "core/common/Result.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace terravik {

// One 3 × 3 rule: the tile it yields and the pattern, stored column by column:
// (column 1, row 1), (column 1, row 2), (column 1, row 3), (column 2, row 1), …
// Column 1 is the left neighbour's column, row 1 the row above.
struct TTileRule {
    std::uint16_t Tile = 0;
    std::array<std::uint16_t, 9> Pattern{};

    // column and row count from 1
    std::uint16_t at(int column, int row) const {
        return Pattern[std::size_t((column - 1) * 3 + (row - 1))];
    }
    void set(int column, int row, std::uint16_t value) {
        Pattern[std::size_t((column - 1) * 3 + (row - 1))] = value;
    }
    bool operator==(const TTileRule&) const = default;
};

inline constexpr int TileRuleCount = 319;
inline constexpr int FirstTerrainRule = 1;
inline constexpr int LastTerrainRule = 112;
inline constexpr int FirstRiverRule = 113;
inline constexpr int LastRiverRule = 160;
inline constexpr int FirstRoadRule = 161;
inline constexpr int LastRoadRule = 319;

// Rules numbered 1..319; rule k is rules[k - 1].
struct TileRuleTable {
    std::array<TTileRule, TileRuleCount> rules{};
    const TTileRule& rule(int number) const { return rules[std::size_t(number - 1)]; }
    TTileRule& rule(int number) { return rules[std::size_t(number - 1)]; }
    bool operator==(const TileRuleTable&) const = default;
};

// The rule file: 319 entries of five lines (tile, three pattern rows of three fixed-width
// fields of 3 characters, a separator). Exactly 319 entries are read whatever the length.
Result<TileRuleTable> parseTileRules(std::string_view text, const std::string& fileName);
Result<TileRuleTable> ReadTileRules(const std::filesystem::path& path);

// The text that parseTileRules reads back to the same table.
std::string formatTileRules(const TileRuleTable& table);

} // namespace terravik
