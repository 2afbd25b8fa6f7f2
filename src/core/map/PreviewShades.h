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

// Portable moves work on every processor; wide ones turn tiles of 16 × 16 cells into rows of
// pixels with AVX2, and are taken only where the processor has it.
enum class ShadeMoves { Portable, Wide };
bool processorHasWideShadeMoves();
// Wide where the processor has them, portable otherwise.
ShadeMoves fastestShadeMoves();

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
