#pragma once

#include <bit>
#include <cstdint>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace terravik {

// Down a column of the scan's key window most cells see the same nine keys as the cell above
// them, and so take the same rule: only the cells where some key changes need matching.

// Bit i of word i / 64 set where any of the three columns' keys at rows i - 1 and i differ,
// for i from 0 to `rows`. Each column must be readable from row -1 to row rows + 15.
inline void markKeyChanges(const std::uint8_t* left, const std::uint8_t* centre,
                           const std::uint8_t* right, int rows, std::vector<std::uint64_t>& words) {
    words.assign(std::size_t(rows + 1) / 64 + 2, 0);
#if defined(__SSE2__)
    auto load = [](const std::uint8_t* p) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    };
    for (int i = 0; i <= rows; i += 16) {
        const __m128i same =
            _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(load(left + i - 1), load(left + i)),
                                        _mm_cmpeq_epi8(load(centre + i - 1), load(centre + i))),
                          _mm_cmpeq_epi8(load(right + i - 1), load(right + i)));
        const auto changed = std::uint64_t(~unsigned(_mm_movemask_epi8(same)) & 0xFFFFu);
        words[std::size_t(i / 64)] |= changed << (i % 64);
    }
#else
    for (int i = 0; i <= rows; ++i) {
        const bool changed =
            left[i - 1] != left[i] || centre[i - 1] != centre[i] || right[i - 1] != right[i];
        words[std::size_t(i / 64)] |= std::uint64_t(changed) << (i % 64);
    }
#endif
    // Bits past `rows` came from beyond the column; the words after its last stay clear.
    words[std::size_t(rows / 64)] &= ~std::uint64_t(0) >> (63 - rows % 64);
}

// From the changes marked above: bit r set where cell r's rows r - 1 to r + 1 differ from cell
// r - 1's, and always for row 0.
inline void markFreshCells(std::vector<std::uint64_t>& changes, int rows) {
    // Cell r and cell r - 1 share their keys unless rows r - 2 / r - 1, r - 1 / r or r / r + 1
    // differ: bits r - 1, r and r + 1 of the changes.
    std::uint64_t carryUp = 0;
    for (std::size_t w = 0; w + 1 < changes.size(); ++w) {
        const std::uint64_t here = changes[w], next = changes[w + 1];
        changes[w] = here | (here << 1) | carryUp | (here >> 1) | (next << 63);
        carryUp = here >> 63;
    }
    changes[0] |= 1;
    const int last = rows - 1;
    changes[std::size_t(last / 64)] &= ~std::uint64_t(0) >> (63 - last % 64);
    for (std::size_t w = std::size_t(last / 64) + 1; w < changes.size(); ++w)
        changes[w] = 0;
}

// Every cell not marked fresh takes the value of the cell above it, down to row `rows`;
// row 0 must be fresh. The cells are written 16 at a time, up to 15 past the last row.
inline void fillFromAbove(std::uint8_t* cells, const std::vector<std::uint64_t>& fresh, int rows) {
#if defined(__SSE2__)
    const __m128i bitOfByte = _mm_set1_epi64x(std::int64_t(0x8040201008040201u));
    __m128i above = _mm_setzero_si128(); // the last row's value in every byte
    for (int r = 0; r < rows; r += 16) {
        const unsigned marks = unsigned(fresh[std::size_t(r / 64)] >> (r % 64)) & 0xFFFFu;
        // Byte i all ones where row r + i is fresh.
        const __m128i spread = _mm_set_epi64x(std::int64_t((marks >> 8) * 0x0101010101010101u),
                                              std::int64_t((marks & 0xFFu) * 0x0101010101010101u));
        __m128i known = _mm_cmpeq_epi8(_mm_and_si128(spread, bitOfByte), bitOfByte);
        __m128i value =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + r)), known);
        // Each fresh value spreads down over 1, 2, 4 and 8 rows where nothing fresh is nearer.
        auto spreadDown = [&](auto shifted) {
            value = _mm_or_si128(value, _mm_andnot_si128(known, shifted(value)));
            known = _mm_or_si128(known, shifted(known));
        };
        spreadDown([](__m128i v) { return _mm_slli_si128(v, 1); });
        spreadDown([](__m128i v) { return _mm_slli_si128(v, 2); });
        spreadDown([](__m128i v) { return _mm_slli_si128(v, 4); });
        spreadDown([](__m128i v) { return _mm_slli_si128(v, 8); });
        value = _mm_or_si128(value, _mm_andnot_si128(known, above));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + r), value);
        const __m128i high = _mm_unpackhi_epi8(value, value);
        above = _mm_shuffle_epi32(_mm_shufflehi_epi16(high, 0xFF), 0xFF);
    }
#else
    std::uint8_t above = cells[0];
    for (int r = 0; r < rows; ++r) {
        if ((fresh[std::size_t(r / 64)] >> (r % 64)) & 1)
            above = cells[r];
        else
            cells[r] = above;
    }
#endif
}

} // namespace terravik
