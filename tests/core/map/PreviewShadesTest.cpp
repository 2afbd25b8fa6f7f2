#include "core/map/PreviewShades.h"

#include <array>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace terravik {
namespace {

// The wide moves where this processor has them: each case below runs both ways, and the wide
// one must end as the portable one does.
std::vector<ShadeMoves> movesToTry() {
    if (processorHasWideShadeMoves())
        return {ShadeMoves::Portable, ShadeMoves::Wide};
    return {ShadeMoves::Portable};
}

std::string nameOf(ShadeMoves moves) {
    return moves == ShadeMoves::Wide ? "wide" : "portable";
}

const ShadePalette Palette = {rgb(1, 0, 0), rgb(2, 0, 0), rgb(3, 0, 0), rgb(4, 0, 0),
                              rgb(5, 0, 0), rgb(6, 0, 0), rgb(7, 0, 0), rgb(8, 0, 0)};

std::vector<std::uint8_t> randomShades(std::mt19937& random, std::size_t count) {
    std::vector<std::uint8_t> shades(count);
    for (std::uint8_t& shade : shades)
        shade = std::uint8_t(random() % (KeepShade + 1u));
    return shades;
}

// What storing does for one index: keep the cell's byte, or put a code of a shade there.
struct Effect {
    bool keeps = true;
    std::uint8_t put = 0;
    std::uint8_t shade = KeepShade;
};

// The entry as the store looks it up: keep mask in the low byte, the put code in the next, the
// shade in the third.
std::uint32_t entryOf(const Effect& effect) {
    return effect.keeps ? std::uint32_t(KeepShade) << 16 | 0xFF
                        : std::uint32_t(effect.shade) << 16 | std::uint32_t(effect.put) << 8;
}

// Entries spelled out: index 0 keeps its cell, index 1 puts 0x2A of shade 3, index 2 puts
// 0x07 of shade 0; index 3, past the three the store uses, keeps its cell as every entry left
// at keeping does.
TEST(PreviewShades, ColumnStorePutsTheEntrysCodeAndShadeAndKeepsTheRest) {
    StoreEffects effects;
    effects.fill(0x000800FF);
    effects[1] = 0x00032A00;
    effects[2] = 0x00000700;
    for (ShadeMoves moves : movesToTry()) {
        SCOPED_TRACE(nameOf(moves));
        std::vector<std::uint8_t> cells = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
        std::vector<std::uint8_t> shades(6, 99);
        const std::vector<std::uint8_t> indices = {0, 1, 2, 3, 1, 0};
        const ColumnStore store(effects, 3, moves);
        EXPECT_TRUE(store.store(cells.data(), shades.data(), indices.data(), 5));
        EXPECT_EQ(cells, (std::vector<std::uint8_t>{0x11, 0x2A, 0x07, 0x44, 0x2A, 0x66}));
        EXPECT_EQ(shades, (std::vector<std::uint8_t>{8, 3, 0, 8, 3, 99}));
        EXPECT_FALSE(store.store(cells.data(), shades.data(), indices.data(), 1));
    }
}

// Columns of every length around the 32 cells a wide move takes and the 8 below which a
// column goes cell by cell, with indices in the groups the block uses, past them, and
// without a code.
TEST(PreviewShades, ColumnStoreStoresEachCellsEffectAndItsShade) {
    std::mt19937 random(3);
    for (ShadeMoves moves : movesToTry())
        for (int indexCount : {1, 16, 17, 112, 255})
            for (int count : {0, 1, 7, 8, 16, 31, 32, 33, 64, 95, 340}) {
                SCOPED_TRACE(nameOf(moves) + ", " + std::to_string(indexCount) + " indices, " +
                             std::to_string(count) + " cells");
                std::array<Effect, 256> effectOf{};
                StoreEffects effects;
                for (int i = 0; i < 256; ++i) {
                    if (i < indexCount && random() % 4 != 0)
                        effectOf[std::size_t(i)] = {false, std::uint8_t(random() % 256),
                                                    std::uint8_t(random() % KeepShade)};
                    effects[std::size_t(i)] = entryOf(effectOf[std::size_t(i)]);
                }
                std::vector<std::uint8_t> indices(std::size_t(count) + 1);
                for (std::uint8_t& index : indices)
                    index = std::uint8_t(random() % 8 == 0 ? random() % 256
                                                           : random() % unsigned(indexCount));
                std::vector<std::uint8_t> cells(indices.size()), shades(indices.size(), 99);
                for (std::uint8_t& cell : cells)
                    cell = std::uint8_t(random());
                std::vector<std::uint8_t> expectedCells = cells, expectedShades = shades;
                bool expectedStored = false;
                for (int r = 0; r < count; ++r) {
                    const std::size_t index = indices[std::size_t(r)];
                    // Indices past the store's count keep their cells, whatever their entry.
                    const Effect effect = int(index) < indexCount ? effectOf[index] : Effect{};
                    if (!effect.keeps) {
                        expectedCells[std::size_t(r)] = effect.put;
                        expectedStored = true;
                    }
                    expectedShades[std::size_t(r)] = effect.shade;
                }
                std::vector<std::uint8_t> cellsWithoutShades = cells;

                const ColumnStore store(effects, indexCount, moves);
                EXPECT_EQ(store.store(cells.data(), shades.data(), indices.data(), count),
                          expectedStored);
                EXPECT_EQ(cells, expectedCells);
                EXPECT_EQ(shades, expectedShades);
                store.store(cellsWithoutShades.data(), nullptr, indices.data(), count);
                EXPECT_EQ(cellsWithoutShades, expectedCells);
            }
}

// Blocks narrower and wider than a tile of 16, inside the picture, touching its right and
// bottom edges and reaching past them.
TEST(PreviewShades, PaintShadesPaintsEachShadedCellsPixel) {
    struct Case {
        int left, top, columns, rows;
    };
    const Case cases[] = {{0, 0, 1, 1},     {3, 5, 15, 16}, {0, 0, 16, 16}, {7, 2, 17, 33},
                          {9, 20, 31, 20},  {4, 4, 16, 40}, {0, 0, 50, 40}, {34, 24, 16, 16},
                          {30, 21, 40, 30}, {49, 39, 3, 3}, {50, 0, 5, 5}};
    std::mt19937 random(4);
    for (ShadeMoves moves : movesToTry())
        for (const Case& c : cases) {
            SCOPED_TRACE(nameOf(moves) + ", " + std::to_string(c.columns) + " x " +
                         std::to_string(c.rows) + " at (" + std::to_string(c.left) + ", " +
                         std::to_string(c.top) + ")");
            const std::size_t stride = std::size_t(c.rows) + 3;
            const std::vector<std::uint8_t> shades =
                randomShades(random, stride * std::size_t(c.columns));
            RgbPicture picture(50, 40);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixel(x, y, rgb(0, std::uint8_t(x), std::uint8_t(y)));
            RgbPicture expected = picture;
            for (int col = 0; col < c.columns; ++col)
                for (int row = 0; row < c.rows; ++row) {
                    const std::uint8_t shade = shades[std::size_t(col) * stride + std::size_t(row)];
                    if (shade < KeepShade)
                        expected.setPixel(c.left + col, c.top + row, Palette[shade]);
                }
            paintShades(picture, c.left, c.top, {shades.data(), stride, c.columns, c.rows}, Palette,
                        moves);
            EXPECT_EQ(picture, expected);
        }
}

TEST(PreviewShades, HalveShadesTakesTheLastShadedOfFourCells) {
    std::mt19937 random(6);
    for (ShadeMoves moves : movesToTry())
        for (int count : {0, 1, 15, 16, 17, 40}) {
            SCOPED_TRACE(nameOf(moves) + ", " + std::to_string(count) + " pixels");
            const std::vector<std::uint8_t> left = randomShades(random, 2 * std::size_t(count));
            const std::vector<std::uint8_t> right = randomShades(random, 2 * std::size_t(count));
            std::vector<std::uint8_t> halved(std::size_t(count) + 1, 99);
            std::vector<std::uint8_t> expected = halved;
            for (std::size_t k = 0; k < std::size_t(count); ++k)
                for (std::uint8_t shade :
                     {left[2 * k], left[2 * k + 1], right[2 * k], right[2 * k + 1]})
                    if (shade < KeepShade || expected[k] == 99)
                        expected[k] = shade;
            halveShades(halved.data(), left.data(), right.data(), count, moves);
            EXPECT_EQ(halved, expected);
        }
}

} // namespace
} // namespace terravik
