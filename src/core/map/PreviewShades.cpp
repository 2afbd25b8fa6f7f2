#include "core/map/PreviewShades.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TERRAVIK_HAS_WIDE_SHADES 1
#endif

namespace terravik {

namespace {

constexpr int Tile = 16;
// Below this a column is stored cell by cell even where wide moves are at hand.
constexpr int ShortestCopiedColumn = 8;

void paintPortable(Rgb* topLeft, std::size_t width, const ShadeColumns& block,
                   const ShadePalette& palette) {
    for (int r = 0; r < block.rows; ++r) {
        Rgb* row = topLeft + std::size_t(r) * width;
        const std::uint8_t* shade = block.shades + r;
        for (int c = 0; c < block.columns; ++c, shade += block.stride)
            if (*shade < KeepShade)
                row[c] = palette[*shade];
    }
}

// One loop with shades and one without, each simple enough for the compiler to vectorize:
// the cells, their shades and their indices never overlap.
template <bool NoteShades>
bool storePortable(std::uint8_t* __restrict cells, std::uint8_t* __restrict shades,
                   const std::uint8_t* __restrict indices, int count, const StoreEffects& effects) {
    std::uint32_t stored = 0;
    for (int r = 0; r < count; ++r) {
        const std::uint32_t e = effects[indices[r]];
        cells[r] = std::uint8_t((cells[r] & e) | (e >> 8));
        if constexpr (NoteShades)
            shades[r] = std::uint8_t(e >> 16);
        stored |= ~e;
    }
    return (stored & 0xFF) != 0;
}

std::uint8_t laterShade(std::uint8_t earlier, std::uint8_t later) {
    return later < KeepShade ? later : earlier;
}

void halvePortable(std::uint8_t* halved, const std::uint8_t* left, const std::uint8_t* right,
                   int count) {
    for (int k = 0; k < count; ++k)
        halved[k] = laterShade(laterShade(left[2 * k], left[2 * k + 1]),
                               laterShade(right[2 * k], right[2 * k + 1]));
}

#if defined(TERRAVIK_HAS_WIDE_SHADES)
// The build targets plain x86-64, so these are compiled for AVX2 alone and only called once
// the processor has said it has it.

// Thirty-two cells a move: the low half of an index picks its entry in each group's
// sixteen, the high half says which group's pick it takes. The last move goes back to end
// with the column, storing some cells twice alike. Columns need 32 cells.
__attribute__((target("avx2"))) bool storeWide(std::uint8_t* cells, std::uint8_t* shades,
                                               const std::uint8_t* indices, int count,
                                               const std::uint8_t* puts,
                                               const std::uint8_t* groupShades, int groups) {
    const __m256i lowHalf = _mm256_set1_epi8(0x0F);
    const __m256i keepShade = _mm256_set1_epi8(char(KeepShade));
    __m256i kept = _mm256_set1_epi8(-1);
    for (int done = 0; done < count; done += 32) {
        const int r = std::min(done, count - 32);
        const __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(indices + r));
        const __m256i entry = _mm256_and_si256(index, lowHalf);
        const __m256i group = _mm256_and_si256(_mm256_srli_epi16(index, 4), lowHalf);
        __m256i put = _mm256_setzero_si256(), shade = keepShade;
        for (int g = 0; g < groups; ++g) {
            const __m256i mine = _mm256_cmpeq_epi8(group, _mm256_set1_epi8(char(g)));
            const __m256i groupPuts = _mm256_broadcastsi128_si256(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(puts + 16 * g)));
            const __m256i groupShade = _mm256_broadcastsi128_si256(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(groupShades + 16 * g)));
            put = _mm256_blendv_epi8(put, _mm256_shuffle_epi8(groupPuts, entry), mine);
            shade = _mm256_blendv_epi8(shade, _mm256_shuffle_epi8(groupShade, entry), mine);
        }
        const __m256i keep = _mm256_cmpeq_epi8(shade, keepShade);
        auto* cell = reinterpret_cast<__m256i*>(cells + r);
        _mm256_storeu_si256(cell, _mm256_blendv_epi8(put, _mm256_loadu_si256(cell), keep));
        if (shades != nullptr)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(shades + r), shade);
        kept = _mm256_and_si256(kept, keep);
    }
    return _mm256_movemask_epi8(kept) != -1;
}

// Sixteen columns of sixteen shades become sixteen rows: four rounds of interleaving, each
// doubling the run of one row's shades that lies together. Each round puts its low halves
// first, so row r ends up in line TransposedLine[r], the bits of r reversed.
constexpr std::array<int, Tile> TransposedLine = {0, 8, 4, 12, 2, 10, 6, 14,
                                                  1, 9, 5, 13, 3, 11, 7, 15};

__attribute__((target("avx2"))) inline void transposeTile(__m128i (&lines)[Tile]) {
    __m128i mixed[Tile];
    for (int i = 0; i < Tile; i += 2) {
        mixed[i / 2] = _mm_unpacklo_epi8(lines[i], lines[i + 1]);
        mixed[i / 2 + 8] = _mm_unpackhi_epi8(lines[i], lines[i + 1]);
    }
    for (int i = 0; i < Tile; i += 2) {
        lines[i / 2] = _mm_unpacklo_epi16(mixed[i], mixed[i + 1]);
        lines[i / 2 + 8] = _mm_unpackhi_epi16(mixed[i], mixed[i + 1]);
    }
    for (int i = 0; i < Tile; i += 2) {
        mixed[i / 2] = _mm_unpacklo_epi32(lines[i], lines[i + 1]);
        mixed[i / 2 + 8] = _mm_unpackhi_epi32(lines[i], lines[i + 1]);
    }
    for (int i = 0; i < Tile; i += 2) {
        lines[i / 2] = _mm_unpacklo_epi64(mixed[i], mixed[i + 1]);
        lines[i / 2 + 8] = _mm_unpackhi_epi64(mixed[i], mixed[i + 1]);
    }
}

// The palette fits one register, so a colour is a single permute; eight pixels that keep
// none of theirs are stored without being read.
__attribute__((target("avx2"))) inline void paintEight(Rgb* pixels, __m128i shades,
                                                       __m256i colours) {
    const __m256i shade = _mm256_cvtepu8_epi32(shades);
    const __m256i keep = _mm256_cmpgt_epi32(shade, _mm256_set1_epi32(KeepShade - 1));
    __m256i painted = _mm256_permutevar8x32_epi32(colours, shade);
    const int kept = _mm256_movemask_epi8(keep);
    if (kept == -1)
        return;
    auto* at = reinterpret_cast<__m256i*>(pixels);
    if (kept != 0)
        painted = _mm256_blendv_epi8(painted, _mm256_loadu_si256(at), keep);
    _mm256_storeu_si256(at, painted);
}

// The block in tiles of 16 × 16; the last tile of a row or column of tiles moves back to
// end with the block, painting some pixels twice alike. Blocks need 16 columns and rows.
__attribute__((target("avx2"))) void
paintWide(Rgb* topLeft, std::size_t width, const ShadeColumns& block, const ShadePalette& palette) {
    const __m256i colours = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(palette.data()));
    for (int left = 0; left < block.columns; left += Tile) {
        const int c = std::min(left, block.columns - Tile);
        for (int top = 0; top < block.rows; top += Tile) {
            const int r = std::min(top, block.rows - Tile);
            __m128i lines[Tile];
            for (int i = 0; i < Tile; ++i)
                lines[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(
                    block.shades + std::size_t(c + i) * block.stride + std::size_t(r)));
            // A tile that keeps every pixel, common where a pass wrote other layers, is left
            // untouched: no shade lies above KeepShade.
            __m128i least = lines[0];
            for (int i = 1; i < Tile; ++i)
                least = _mm_min_epu8(least, lines[i]);
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(least, _mm_set1_epi8(char(KeepShade)))) == 0xFFFF)
                continue;
            transposeTile(lines);
            Rgb* row = topLeft + std::size_t(r) * width + std::size_t(c);
            for (int i = 0; i < Tile; ++i, row += width) {
                const __m128i line = lines[TransposedLine[std::size_t(i)]];
                paintEight(row, line, colours);
                paintEight(row + 8, _mm_srli_si128(line, 8), colours);
            }
        }
    }
}

// The later shade where it is shaded, the earlier one where not, pair by pair.
__attribute__((target("avx2"))) inline __m256i laterPairs(__m256i earlier, __m256i later) {
    const __m256i keep = _mm256_cmpgt_epi16(later, _mm256_set1_epi16(KeepShade - 1));
    return _mm256_blendv_epi8(later, earlier, keep);
}

// The shades of sixteen cell pairs of a column, each pair as a 16-bit lane with the upper
// cell in the low byte, folded to the lower cell's where it has one.
__attribute__((target("avx2"))) inline __m256i foldedColumn(const std::uint8_t* cells) {
    const __m256i pairs = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells));
    return laterPairs(_mm256_and_si256(pairs, _mm256_set1_epi16(0x00FF)),
                      _mm256_srli_epi16(pairs, 8));
}

// Sixteen pixels a move.
__attribute__((target("avx2"))) void halveWide(std::uint8_t* halved, const std::uint8_t* left,
                                               const std::uint8_t* right, int count) {
    int k = 0;
    for (; k + 16 <= count; k += 16) {
        const __m256i pixels = laterPairs(foldedColumn(left + 2 * k), foldedColumn(right + 2 * k));
        // packus works lane by lane: each lane's eight bytes, put side by side.
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(pixels, pixels), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(halved + k), _mm256_castsi256_si128(packed));
    }
    halvePortable(halved + k, left + 2 * k, right + 2 * k, count - k);
}

bool wide(ShadeMoves moves) {
    return moves == ShadeMoves::Wide && processorHasWideShadeMoves();
}
#endif

} // namespace

bool processorHasWideShadeMoves() {
#if defined(TERRAVIK_HAS_WIDE_SHADES)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

ShadeMoves fastestShadeMoves() {
    static const ShadeMoves fastest =
        processorHasWideShadeMoves() ? ShadeMoves::Wide : ShadeMoves::Portable;
    return fastest;
}

ColumnStore::ColumnStore(const StoreEffects& effects, int indexCount, ShadeMoves moves)
    : m_effects(effects), m_wide(false), m_groups(0) {
#if defined(TERRAVIK_HAS_WIDE_SHADES)
    m_wide = wide(moves);
#endif
    (void)moves;
    if (!m_wide)
        return;
    const int groups = (std::clamp(indexCount, 0, 256) + GroupSize - 1) / GroupSize;
    m_groups = groups;
    for (int g = 0; g < groups; ++g)
        for (int i = 0; i < GroupSize; ++i) {
            const std::uint32_t effect = effects[std::size_t(g * GroupSize + i)];
            m_put[std::size_t(g)][std::size_t(i)] = std::uint8_t(effect >> 8);
            m_shade[std::size_t(g)][std::size_t(i)] = std::uint8_t(effect >> 16);
        }
}

bool ColumnStore::store(std::uint8_t* cells, std::uint8_t* shades, const std::uint8_t* indices,
                        int count) const {
#if defined(TERRAVIK_HAS_WIDE_SHADES)
    if (m_wide && count >= 32)
        return storeWide(cells, shades, indices, count, m_put[0].data(), m_shade[0].data(),
                         m_groups);
    if (m_wide && count >= ShortestCopiedColumn) {
        // A short column takes one move on a copy, the copy's tail repeating its first cell,
        // which stores nothing the column does not.
        constexpr int Move = 32;
        std::array<std::uint8_t, Move> index, cell{}, shade;
        index.fill(indices[0]);
        std::copy_n(indices, count, index.data());
        std::copy_n(cells, count, cell.data());
        const bool stored = storeWide(cell.data(), shade.data(), index.data(), Move,
                                      m_put[0].data(), m_shade[0].data(), m_groups);
        std::copy_n(cell.data(), count, cells);
        if (shades != nullptr)
            std::copy_n(shade.data(), count, shades);
        return stored;
    }
#endif
    if (shades == nullptr)
        return storePortable<false>(cells, shades, indices, count, m_effects);
    return storePortable<true>(cells, shades, indices, count, m_effects);
}

void paintShades(RgbPicture& picture, int left, int top, const ShadeColumns& block,
                 const ShadePalette& palette, ShadeMoves moves) {
    ShadeColumns seen = block;
    seen.columns = std::min(block.columns, picture.width() - left);
    seen.rows = std::min(block.rows, picture.height() - top);
    if (seen.columns <= 0 || seen.rows <= 0)
        return;
    Rgb* topLeft = picture.row(top) + left;
    const std::size_t width = std::size_t(picture.width());
#if defined(TERRAVIK_HAS_WIDE_SHADES)
    if (wide(moves) && seen.columns >= Tile && seen.rows >= Tile)
        return paintWide(topLeft, width, seen, palette);
#endif
    paintPortable(topLeft, width, seen, palette);
}

void halveShades(std::uint8_t* halved, const std::uint8_t* left, const std::uint8_t* right,
                 int count, ShadeMoves moves) {
#if defined(TERRAVIK_HAS_WIDE_SHADES)
    if (wide(moves))
        return halveWide(halved, left, right, count);
#endif
    halvePortable(halved, left, right, count);
}

} // namespace terravik
