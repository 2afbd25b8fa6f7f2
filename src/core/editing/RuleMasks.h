#pragma once

#include "core/rules/TileRules.h"

#include <array>
#include <bit>
#include <cstdint>

namespace terravik {

// For each pattern value 0..255, the set of neighbour keys that fit it (bit k for key k).
// Values above 255 fit no key of any pass.
using ValueFits = std::array<std::uint32_t, 256>;

template <int KeyCount, class FitsKey> ValueFits tabulateValueFits(FitsKey fitsKey) {
    static_assert(KeyCount <= 32);
    ValueFits table{};
    for (int value = 0; value < 256; ++value)
        for (int key = 0; key < KeyCount; ++key)
            if (fitsKey(std::uint16_t(value), key))
                table[std::size_t(value)] |= std::uint32_t(1) << key;
    return table;
}

// One pass's rules compiled for matching: for each pattern position (column-major, like
// TTileRule::Pattern) and each neighbour key, the bit set of the rules that the neighbour
// fits, bit i standing for the pass's i-th rule. A cell's fitting rules are the AND of its
// nine masks and the lowest set bit is the first rule that fits.
template <int RuleCount, int KeyCount> struct RuleMasks {
    static constexpr int Words = (RuleCount + 63) / 64;
    using Mask = std::array<std::uint64_t, Words>;

    std::array<std::array<Mask, KeyCount>, 9> fits{};
    std::array<std::uint16_t, RuleCount> tiles{};
    // The key a cell on the map has once the rule's tile is written, for each key it had.
    std::array<std::array<std::uint8_t, KeyCount>, RuleCount> keyAfter{};

    // `keyAfterTile(key, tile)` says how writing a tile changes a cell's key.
    template <class KeyAfterTile>
    static RuleMasks compile(const TileRuleTable& rules, int firstRule, const ValueFits& valueFits,
                             KeyAfterTile keyAfterTile) {
        RuleMasks masks;
        for (int i = 0; i < RuleCount; ++i) {
            const TTileRule& rule = rules.rule(firstRule + i);
            masks.tiles[std::size_t(i)] = rule.Tile;
            for (int key = 0; key < KeyCount; ++key)
                masks.keyAfter[std::size_t(i)][std::size_t(key)] =
                    keyAfterTile(std::uint8_t(key), rule.Tile);
            const std::uint64_t bit = std::uint64_t(1) << (i % 64);
            for (std::size_t position = 0; position < 9; ++position) {
                std::uint16_t value = rule.Pattern[position];
                std::uint32_t keys = value < 256 ? valueFits[value] : 0;
                for (; keys != 0; keys &= keys - 1)
                    masks
                        .fits[position][std::size_t(std::countr_zero(keys))][std::size_t(i / 64)] |=
                        bit;
            }
        }
        return masks;
    }

    // The index of the lowest rule in `mask`, or -1 when it is empty.
    static int firstRule(const Mask& mask) {
        for (int w = 0; w < Words; ++w)
            if (mask[std::size_t(w)] != 0)
                return w * 64 + std::countr_zero(mask[std::size_t(w)]);
        return -1;
    }
};

} // namespace terravik
