#pragma once

#include "core/rules/TileRules.h"

#include <array>
#include <bit>
#include <cstdint>

namespace terravik {

// One pass's rules compiled for matching: for each pattern position (column-major, like
// TTileRule::Pattern) and each neighbour key, the bit set of the rules that the neighbour
// fits, bit i standing for the pass's i-th rule. A cell's fitting rules are the AND of its
// nine masks and the lowest set bit is the first rule that fits.
template <int RuleCount, int KeyCount> struct RuleMasks {
    static constexpr int Words = (RuleCount + 63) / 64;
    using Mask = std::array<std::uint64_t, Words>;

    std::array<std::array<Mask, KeyCount>, 9> fits{};
    std::array<std::uint16_t, RuleCount> tiles{};

    // `fitsKey(value, key)` answers the pass's table for one pattern value and neighbour key.
    template <class FitsKey>
    static RuleMasks compile(const TileRuleTable& rules, int firstRule, FitsKey fitsKey) {
        RuleMasks masks;
        for (int i = 0; i < RuleCount; ++i) {
            const TTileRule& rule = rules.rule(firstRule + i);
            masks.tiles[std::size_t(i)] = rule.Tile;
            for (std::size_t position = 0; position < 9; ++position)
                for (int key = 0; key < KeyCount; ++key)
                    if (fitsKey(rule.Pattern[position], key))
                        masks.fits[position][std::size_t(key)][std::size_t(i / 64)] |=
                            std::uint64_t(1) << (i % 64);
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
