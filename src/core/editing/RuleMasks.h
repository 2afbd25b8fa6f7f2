#pragma once

#include "core/rules/TileRules.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    // The key a cell on the map has once the rule's tile is written, for each key it had; the
    // rows past the last rule leave every key as it is, so that "no rule" can index them too.
    std::array<std::array<std::uint8_t, KeyCount>, 256> keyAfter{};

    // `keyAfterTile(key, tile)` says how writing a tile changes a cell's key.
    template <class KeyAfterTile>
    static RuleMasks compile(const TileRuleTable& rules, int firstRule, const ValueFits& valueFits,
                             KeyAfterTile keyAfterTile) {
        static_assert(RuleCount < 256);
        RuleMasks masks;
        for (auto& after : masks.keyAfter)
            for (int key = 0; key < KeyCount; ++key)
                after[std::size_t(key)] = std::uint8_t(key);
        for (int i = 0; i < RuleCount; ++i) {
            const TTileRule& rule = rules.rule(firstRule + i);
            masks.tiles[std::size_t(i)] = rule.Tile;
            for (int key = 0; key < KeyCount; ++key)
                masks.keyAfter[std::size_t(i)][std::size_t(key)] =
                    keyAfterTile(std::uint8_t(key), rule.Tile);
        }
        for (std::size_t position = 0; position < 9; ++position)
            masks.fillFits(position, [&](int i) {
                const std::uint16_t value = rules.rule(firstRule + i).Pattern[position];
                return value < 256 ? valueFits[value] : 0;
            });
        return masks;
    }

    // fits[position] from the keys each rule's value there fits, `keysOf(i)` for rule i.
    // Sixteen rules' bits for a key are taken at once from the top bits of their key sets,
    // the rules side by side instead of one word written over and over.
    template <class KeysOf> void fillFits(std::size_t position, KeysOf keysOf) {
        constexpr int Groups = (RuleCount + 15) / 16;
        std::array<std::uint16_t, Groups * 16> keysOfRule{};
        for (int i = 0; i < RuleCount; ++i)
            keysOfRule[std::size_t(i)] = std::uint16_t(keysOf(i));
        auto& byKey = fits[position];
        for (auto& mask : byKey)
            mask.fill(0);
#if defined(__SSE2__)
        static_assert(KeyCount <= 16);
        for (int group = 0; group < Groups; ++group) {
            const auto* keys = reinterpret_cast<const __m128i*>(keysOfRule.data() + group * 16);
            const __m128i first = _mm_loadu_si128(keys), second = _mm_loadu_si128(keys + 1);
            for (int key = 0; key < KeyCount; ++key) {
                // The key's bit moved to the top of each rule's 16 bits, then one byte a rule.
                const __m128i toTop = _mm_cvtsi32_si128(15 - key);
                const __m128i rules =
                    _mm_packs_epi16(_mm_sll_epi16(first, toTop), _mm_sll_epi16(second, toTop));
                const auto bits = std::uint64_t(unsigned(_mm_movemask_epi8(rules)));
                byKey[std::size_t(key)][std::size_t(group / 4)] |= bits << (16 * (group % 4));
            }
        }
#else
        for (int i = 0; i < RuleCount; ++i)
            for (int key = 0; key < KeyCount; ++key)
                byKey[std::size_t(key)][std::size_t(i / 64)] |=
                    std::uint64_t(keysOfRule[std::size_t(i)] >> key & 1) << (i % 64);
#endif
    }

    // The index of the lowest rule in `mask`, or `none` when it is empty. Without a branch
    // on the words: which word holds the first rule changes from cell to cell.
    static int firstRule(const Mask& mask, int none = -1) {
        int rule = none;
        for (int w = Words - 1; w >= 0; --w) {
            const int inWord = w * 64 + std::countr_zero(mask[std::size_t(w)]);
            rule = mask[std::size_t(w)] != 0 ? inWord : rule;
        }
        return rule;
    }

    // The masks of whole pattern rows: for the keys of three neighbours side by side, left,
    // centre and right, the rules they fit as the row above the cell, its own row and the row
    // below. Three lookups match a cell instead of nine; worth building for large areas.
    struct RowTriples {
        static constexpr int Size = KeyCount * KeyCount * KeyCount;
        static constexpr int index(int left, int centre, int right) {
            return (left * KeyCount + centre) * KeyCount + right;
        }
        // The index of rows -1 to `count` of three columns, into out[0] to out[count + 1].
        // Eight rows at a time: each column must be readable to row count + 8 and `out` have
        // room for count + 10 indices.
        static void indexRows(const std::uint8_t* left, const std::uint8_t* centre,
                              const std::uint8_t* right, int count, std::uint16_t* out) {
            static_assert(Size <= 0x10000);
#if defined(__SSE2__)
            const __m128i zero = _mm_setzero_si128();
            auto widen = [&](const std::uint8_t* keys) {
                return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(keys)),
                                         zero);
            };
            const __m128i leftWeight = _mm_set1_epi16(KeyCount * KeyCount);
            const __m128i centreWeight = _mm_set1_epi16(KeyCount);
            for (int i = 0; i < count + 2; i += 8) {
                const __m128i index = _mm_add_epi16(
                    _mm_add_epi16(_mm_mullo_epi16(widen(left + i - 1), leftWeight),
                                  _mm_mullo_epi16(widen(centre + i - 1), centreWeight)),
                    widen(right + i - 1));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), index);
            }
#else
            for (int i = 0; i < count + 2; ++i)
                out[i] = std::uint16_t(index(left[i - 1], centre[i - 1], right[i - 1]));
#endif
        }
        std::vector<Mask> above, level, below;
    };
    RowTriples rowTriples() const {
        RowTriples triples;
        auto build = [&](std::vector<Mask>& table, std::size_t leftPosition) {
            table.resize(RowTriples::Size);
            for (int left = 0; left < KeyCount; ++left)
                for (int centre = 0; centre < KeyCount; ++centre) {
                    Mask pair = fits[leftPosition][std::size_t(left)];
                    const Mask& middle = fits[leftPosition + 3][std::size_t(centre)];
                    for (int w = 0; w < Words; ++w)
                        pair[std::size_t(w)] &= middle[std::size_t(w)];
                    for (int right = 0; right < KeyCount; ++right) {
                        Mask& triple = table[std::size_t(RowTriples::index(left, centre, right))];
                        const Mask& last = fits[leftPosition + 6][std::size_t(right)];
                        for (int w = 0; w < Words; ++w)
                            triple[std::size_t(w)] = pair[std::size_t(w)] & last[std::size_t(w)];
                    }
                }
        };
        build(triples.above, 0);
        build(triples.level, 1);
        build(triples.below, 2);
        return triples;
    }
};

} // namespace terravik
