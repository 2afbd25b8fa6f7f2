#pragma once

#include "core/map/RgbPicture.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace terravik {

// A shade names one of the eight colours a cell can show in the previews, or KeepShade for a
// pixel left as it is. SetCells works out the shades of a block while it stores the ground
// codes, column by column as the layers run, then paints the row-major previews from them.
inline constexpr std::uint8_t KeepShade = 8;
using ShadePalette = std::array<Rgb, KeepShade>;

// Portable moves work on every processor. Wide ones, with AVX2, store 32 cells of a column at
// once and turn tiles of 16 × 16 cells into rows of pixels; they are taken only where the
// processor has it.
enum class ShadeMoves { Portable, Wide };
bool processorHasWideShadeMoves();
// Wide where the processor has them, portable otherwise.
ShadeMoves fastestShadeMoves();

// What storing a block's codes does to a layer, looked up by a cell's index: the layer byte
// becomes (byte & keep) | put, keep in the low byte of the entry, put in the next and the
// shade of the put code's colour in the third. An entry keeps its byte whole or not at all,
// and its shade is KeepShade where it keeps it.
using StoreEffects = std::array<std::uint32_t, 256>;

// Stores a block's codes column by column. The wide moves look an index up sixteen entries at
// a time, one byte shuffle for each sixteen the block uses.
class ColumnStore {
public:
    // The block's indices run below `indexCount`; an index past it still takes its entry's
    // effect, so the caller leaves those entries keeping their cells.
    ColumnStore(const StoreEffects& effects, int indexCount, ShadeMoves moves);
    // Stores `count` cells of a column, cell r taking the effect of indices[r], and notes
    // their shades in shades[r] unless shades is null. Says whether any cell took a code.
    bool store(std::uint8_t* cells, std::uint8_t* shades, const std::uint8_t* indices,
               int count) const;

private:
    static constexpr int GroupSize = 16;
    using Group = std::array<std::uint8_t, GroupSize>;

    const StoreEffects& m_effects;
    bool m_wide;
    int m_groups;
    // Entry i of group g: the put byte and the shade of index g * 16 + i, for wide moves.
    std::array<Group, 256 / GroupSize> m_put, m_shade;
};

// The shades of a block, column by column: cell (c, r) is shades[c * stride + r].
struct ShadeColumns {
    const std::uint8_t* shades = nullptr;
    std::size_t stride = 0;
    int columns = 0;
    int rows = 0;
};

// Pixel (left + c, top + r) takes the palette colour of the block's cell (c, r), or stays as it
// is where the cell keeps it; pixels out of the picture are left out. left and top are >= 0.
void paintShades(RgbPicture& picture, int left, int top, const ShadeColumns& block,
                 const ShadePalette& palette, ShadeMoves moves);

// The shades of `count` half-size pixels, pixel k taking the cells 2k and 2k + 1 of a left
// and a right column: of the four, the last shaded one in the order left upper, left lower,
// right upper, right lower wins.
void halveShades(std::uint8_t* halved, const std::uint8_t* left, const std::uint8_t* right,
                 int count, ShadeMoves moves);

} // namespace terravik
