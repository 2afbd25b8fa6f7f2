#pragma once

#include <bit>
#include <cstdint>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace terravik {

// Down a column of the scan's key buffer most cells see the same nine keys as the cell above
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
    // Bits past `rows` came from beyond the column.
    words[std::size_t(rows / 64)] &= ~std::uint64_t(0) >> (63 - rows % 64);
    for (std::size_t w = std::size_t(rows / 64) + 1; w < words.size(); ++w)
        words[w] = 0;
}

// From the changes marked above: bit r set where cell r's rows r - 1 to r + 1 differ from cell
// r - 1's, always for row 0, and for row `rows` as a stop for the search below.
inline void markFreshCells(std::vector<std::uint64_t>& changes, int rows) {
    // Cell r and cell r - 1 share their keys unless rows r - 2 / r - 1, r - 1 / r or r / r + 1
    // differ: bits r - 1, r and r + 1 of the changes.
    std::uint64_t carryUp = 0;
    for (std::size_t w = 0; w + 1 < changes.size(); ++w) {
        const std::uint64_t here = changes[w], next = changes[w + 1];
        changes[w] = here | (here << 1) | carryUp | (here >> 1) | (next << 63);
        carryUp = here >> 63;
    }
    changes.back() |= carryUp;
    changes[0] |= 1;
    changes[std::size_t(rows / 64)] &= ~std::uint64_t(0) >> (63 - rows % 64);
    for (std::size_t w = std::size_t(rows / 64) + 1; w < changes.size(); ++w)
        changes[w] = 0;
    changes[std::size_t(rows / 64)] |= std::uint64_t(1) << (rows % 64);
}

// The first set bit at or after `from`; a set bit must follow.
inline int nextMarked(const std::vector<std::uint64_t>& words, int from) {
    std::size_t w = std::size_t(from / 64);
    std::uint64_t bits = words[w] & (~std::uint64_t(0) << (from % 64));
    while (bits == 0)
        bits = words[++w];
    return int(w * 64) + std::countr_zero(bits);
}

// `count` copies of `value` from `out` on, in stores of 16 bytes that may write up to 15 bytes
// past the run: runs are filled in order, each over the end of the one before.
inline void fillRun(std::uint8_t* out, int count, std::uint8_t value) {
#if defined(__SSE2__)
    const __m128i copies = _mm_set1_epi8(char(value));
    for (int i = 0; i < count; i += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), copies);
#else
    for (int i = 0; i < count; ++i)
        out[i] = value;
#endif
}

} // namespace terravik
