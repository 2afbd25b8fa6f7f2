/*
 * Holds the grid to its rules: which layer a code goes to, which colour a cell gets, when the
 * small picture is halved, and what happens at the edges of the map and of the room. Two kinds of
 * test work by comparison: rebuilt previews against the plain referencePreviews(), and SetCells()
 * against SetCell() called cell by cell on a copy of the same grid. Cells count from 1, and the
 * room stays 402 by 340 whatever the map's size, so a cell can be in the room yet off the map.
 * Writes straight into Base leave the pictures stale until RebuildPreviews() runs.
 */
#include "core/map/MapGrid.h"

#include "core/map/CellCodes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

namespace terravik {
namespace {

constexpr Rgb Blue = rgb(0, 0, 255);
constexpr Rgb Red = rgb(255, 0, 0);

std::unique_ptr<TMapGrid> newGrid(int width, int height, std::uint8_t fill) {
    auto grid = std::make_unique<TMapGrid>();
    grid->NewMap(width, height, fill, {width, height});
    return grid;
}

TEST(CellCodes, ClassesAndTheirNegations) {
    struct Case {
        int code;
        bool water, notWater, mountain;
    };
    // NotWater is not the plain opposite of WaterClass: 175 and 255 have no class, so both sets
    // refuse them.
    for (Case c :
         {Case{0, true, false, false}, Case{67, true, false, false}, Case{1, false, true, false},
          Case{103, false, true, false}, Case{170, false, true, true},
          Case{175, false, false, false}, Case{255, false, false, false}}) {
        EXPECT_EQ(codes::WaterClass.contains(c.code), c.water) << c.code;
        EXPECT_EQ(codes::NotWater.contains(c.code), c.notWater) << c.code;
        EXPECT_EQ(codes::MountainClass.contains(c.code), c.mountain) << c.code;
    }
}

TEST(MapGrid, SetCellRoutesTheCodeToItsLayer) {
    auto grid = newGrid(10, 10, 1);
    RgbPicture small = grid->SmallPreview;
    // The brush code chooses the layer and is not what gets stored: the road layer receives 1.
    grid->SetCell(3, 4, codes::RoadBrush);
    grid->SetCell(3, 4, 110);
    EXPECT_EQ(grid->GetRoad(3, 4), 1);
    EXPECT_EQ(grid->GetOverlay(3, 4), 110);
    EXPECT_EQ(grid->GetBase(3, 4), 1);
    EXPECT_EQ(grid->SmallPreview, small);
    grid->SetCell(3, 4, 0);
    EXPECT_EQ(grid->GetBase(3, 4), 0);
    EXPECT_EQ(grid->SmallPreview.pixel(3, 4), Blue);
    EXPECT_EQ(grid->FullPreview.pixel(3, 4), Blue);
}

TEST(MapGrid, CellColourFollowsTheClasses) {
    auto grid = newGrid(5, 5, 1);
    struct Case {
        std::uint8_t code;
        Rgb colour;
    };
    for (Case c : {Case{103, Red}, Case{1, rgb(0, 160, 0)}, Case{110, rgb(0, 0, 0)},
                   Case{50, rgb(255, 255, 0)}, Case{70, rgb(0, 128, 0)},
                   Case{90, rgb(255, 255, 255)}, Case{160, rgb(128, 128, 128)}}) {
        // SetCell would send 110 to the overlay, so this case stores 0 here and then overwrites
        // the ground directly.
        grid->SetCell(1, 1, c.code == 110 ? 0 : c.code);
        if (c.code == 110)
            grid->Base[TMapGrid::cellIndex(1, 1)] = 110; // a river code found in the ground layer
        EXPECT_EQ(grid->CellColour(1, 1), c.colour) << int(c.code);
    }
}

TEST(MapGrid, HalfScaleStartsAtTwoHundredAndTwoColumns) {
    EXPECT_FALSE(newGrid(201, 340, 0)->HalfScale);
    auto wide = newGrid(202, 10, 0);
    EXPECT_TRUE(wide->HalfScale);
    EXPECT_EQ(wide->SmallPreview.width(), 101);
    EXPECT_EQ(wide->SmallPreview.height(), 5);
    EXPECT_EQ(wide->FullPreview.width(), 202);
}

TEST(MapGrid, HalfScaleShowsANeighbouringCityOnlyWhereTheSampledCellHasNoClass) {
    auto grid = newGrid(250, 10, 0);
    // On a halved picture, pixel (0, 0) stands for cells (1, 1) to (2, 2) and takes its colour
    // from (1, 1). The city at (2, 1) stays hidden while (1, 1) is water and shows once (1, 1)
    // holds 175.
    grid->Base[TMapGrid::cellIndex(2, 1)] = codes::City;
    grid->RebuildPreviews({250, 10});
    EXPECT_EQ(grid->SmallPreview.pixel(0, 0), Blue);
    grid->Base[TMapGrid::cellIndex(1, 1)] = 175;
    grid->RebuildPreviews({250, 10});
    EXPECT_EQ(grid->SmallPreview.pixel(0, 0), Red);
}

// The previews as the rules put them, pixel by pixel, for holding the fast rebuild to.
void referencePreviews(const TMapGrid& grid, PreviewSize size, RgbPicture& full,
                       RgbPicture& small) {
    int columns = std::min(grid.X, GridColumns), rows = std::min(grid.Y, GridRows);
    full = RgbPicture(size.width, size.height);
    for (int x = 1; x <= columns; ++x)
        for (int y = 1; y <= rows; ++y)
            full.setPixel(x, y, grid.CellColour(x, y));
    // The limit is worked out from X rather than read from grid.HalfScale, so the reference does
    // not lean on the grid's own flag.
    if (grid.X <= 201) {
        small = full;
        return;
    }
    small = RgbPicture(size.width / 2, size.height / 2);
    // Odd cells are sampled, and the integer division maps cells 1, 3, 5 to pixels 0, 1, 2.
    for (int y = 1; y <= rows; y += 2)
        for (int x = 1; x <= columns; x += 2) {
            Rgb colour = grid.CellColour(x, y);
            bool city = false;
            // Neighbours are read without regard to the map's size. On a map of 202 × 3, row 3
            // looks at row 4, which is off the map but in the room, so a city code there counts
            // too.
            for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
                city = city || grid.GetBase(x + dx, y + dy) == codes::City;
            if (colour == rgb(0, 0, 0) && city)
                colour = rgb(255, 0, 0);
            small.setPixel(x / 2, y / 2, colour);
        }
}

TEST(MapGrid, RebuiltPreviewsMatchTheRulesPixelForPixel) {
    auto grid = std::make_unique<TMapGrid>();
    std::uint32_t seed = 17;
    // Fills the whole room, not just the part a case uses as its map, so a rebuild that strayed
    // past the map's edge would draw something visible. The fixed seed gives the same codes on
    // each run.
    for (std::uint8_t& code : grid->Base) {
        // The product wraps at 32 bits, which unsigned arithmetic allows. The code comes from the
        // top byte because the low bits of such a sequence repeat after a few steps.
        seed = seed * 1664525u + 1013904223u;
        code = std::uint8_t(seed >> 24);
    }
    struct Case {
        int x, y;
        PreviewSize previews;
    };
    for (Case c : {Case{402, 340, {402, 340}}, Case{120, 96, {120, 96}}, Case{201, 17, {201, 17}},
                   Case{202, 3, {202, 3}}, Case{40, 30, {30, 45}}, Case{250, 10, {300, 5}},
                   // pictures without pixels
                   Case{1, 5, {0, 5}}, Case{5, 1, {5, 0}}, Case{300, 4, {0, 4}}}) {
        // The size is set directly because NewMap would refill the ground and wipe out the random
        // codes.
        grid->X = c.x;
        grid->Y = c.y;
        grid->FullPreview = RgbPicture(3, 3, rgb(1, 2, 3)); // the old pictures leave no trace
        grid->RebuildPreviews(c.previews);
        RgbPicture full, small;
        referencePreviews(*grid, c.previews, full, small);
        EXPECT_EQ(grid->FullPreview, full) << c.x << " × " << c.y;
        EXPECT_EQ(grid->SmallPreview, small) << c.x << " × " << c.y;
    }
}

// A block drawn at random stored through SetCells and through SetCell cell after cell, on
// a map of mixed colours so that every write shows: both must end alike.
struct SetCellsCase {
    int width, height;
    PreviewSize previews;
    // Both ends are inclusive. They may pass the map's width and height but stay within the room.
    int firstColumn, lastColumn, firstRow, lastRow;
};

void expectSetCellsAsSetCell(std::mt19937& random, const SetCellsCase& c) {
    auto below = [&](int n) { return int(random() % unsigned(n)); };
    // 257 and 300 do not fit in a byte; a store that cut them down would write 1 and 44 instead.
    const std::vector<std::uint16_t> pool = {0,   1,   2,   12,  66,  77,  103, 110,
                                             113, 158, 170, 175, 255, 257, 300};
    auto one = newGrid(c.width, c.height, std::uint8_t(below(4)));
    one->RebuildPreviews(c.previews);
    for (int x = 1; x <= c.width; ++x)
        for (int y = 1; y <= c.height; y += 1 + below(4))
            one->SetCell(x, y, pool[std::size_t(below(int(pool.size())))]);
    // Copied after the scattered writes and before the block is stored, so both grids start alike,
    // pictures included.
    auto block = std::make_unique<TMapGrid>(*one);

    std::vector<std::uint16_t> codes(1 + std::size_t(below(8)));
    for (std::uint16_t& code : codes)
        code = pool[std::size_t(below(int(pool.size())))];
    // One index per cell, running down a column before going on to the next. The same loop writes
    // to the first grid, so both ways of storing work from the same draws.
    std::vector<std::uint8_t> indices;
    for (int x = c.firstColumn; x <= c.lastColumn; ++x)
        for (int y = c.firstRow; y <= c.lastRow; ++y) {
            std::uint8_t index =
                below(4) == 0 ? CodeBlock::NoCode : std::uint8_t(below(int(codes.size())));
            indices.push_back(index);
            if (index != CodeBlock::NoCode)
                one->SetCell(x, y, codes[index]);
        }
    block->SetCells({c.firstColumn, c.lastColumn, c.firstRow, c.lastRow, indices.data(), codes});
    ASSERT_EQ(block->Base, one->Base);
    ASSERT_EQ(block->Overlay, one->Overlay);
    ASSERT_EQ(block->Road, one->Road);
    ASSERT_EQ(block->FullPreview, one->FullPreview);
    ASSERT_EQ(block->SmallPreview, one->SmallPreview);
}

// Blocks of every shape and parity, with and without the half-size minimap, previews larger
// and smaller than the map, codes of every layer and cells left alone.
TEST(MapGrid, SetCellsStoresAsSetCellOneCellAfterAnother) {
    std::mt19937 random(5);
    auto below = [&](int n) { return int(random() % unsigned(n)); };
    for (int trial = 0; trial < 300; ++trial) {
        SetCellsCase c;
        // Two trials in three take a width from 190 to 219, around the 202 columns where the small
        // picture becomes half-size; the others take any width in the room.
        c.width = trial % 3 == 0 ? 1 + below(GridColumns) : 190 + below(30);
        c.height = 1 + below(trial % 2 == 0 ? GridRows : 12);
        c.previews = {c.width + below(5) - 2, c.height + below(5) - 2};
        c.firstColumn = 1 + below(c.width);
        c.firstRow = 1 + below(c.height);
        c.lastColumn = std::min(GridColumns, c.firstColumn + below(trial % 4 == 0 ? 3 : 60));
        c.lastRow = std::min(GridRows, c.firstRow + below(trial % 5 == 0 ? 3 : 60));
        SCOPED_TRACE("trial " + std::to_string(trial));
        // An ASSERT inside the helper returns from the helper alone. This wrapper ends the test at
        // the first failing trial, whose number the trace prints.
        ASSERT_NO_FATAL_FAILURE(expectSetCellsAsSetCell(random, c));
    }
}

// The whole map as the rendering passes store it, and blocks whose tiles of 16 cells and
// strips of 32 columns end at the pictures' edges or past them.
TEST(MapGrid, SetCellsStoresWholeMapsAndBlocksAtThePicturesEdgesAsSetCell) {
    std::mt19937 random(8);
    // Neither side of the whole room divides evenly: 402 columns are 12 strips of 32 and 18 over,
    // 340 rows are 21 tiles of 16 and 4 over. The block from (33, 16) is exactly 32 by 32.
    const SetCellsCase cases[] = {
        {402, 340, {402, 340}, 1, 402, 1, 340}, {402, 340, {399, 337}, 1, 402, 1, 340},
        {402, 340, {405, 343}, 1, 402, 1, 340}, {402, 340, {402, 340}, 31, 402, 17, 340},
        {300, 200, {300, 200}, 33, 64, 16, 47}, {300, 200, {290, 190}, 250, 299, 150, 199},
        {201, 200, {201, 200}, 1, 201, 1, 200}, {201, 200, {203, 198}, 170, 201, 169, 200},
        {220, 40, {220, 40}, 2, 220, 2, 17},    {220, 40, {221, 41}, 1, 220, 24, 40},
    };
    for (const SetCellsCase& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.width) + " x " + std::to_string(c.height) +
                     ", block from (" + std::to_string(c.firstColumn) + ", " +
                     std::to_string(c.firstRow) + ")");
        ASSERT_NO_FATAL_FAILURE(expectSetCellsAsSetCell(random, c));
    }
}

TEST(MapGrid, NewMapFillsTheWholeRoomAndClearsRiversAndRoads) {
    auto grid = newGrid(10, 10, 68);
    // This river lies outside the 3 × 3 map made next, so its absence afterwards shows that
    // clearing is not limited to the new map.
    grid->SetCell(5, 5, 110);
    grid->NewMap(3, 3, 68, {3, 3});
    EXPECT_EQ(grid->GetBase(402, 340), 68);
    EXPECT_EQ(grid->GetOverlay(5, 5), 0);
    EXPECT_EQ(grid->X, 3);
}

TEST(MapGrid, ReadsOutsideTheRoomGiveZeroAndWritesThereAreDropped) {
    auto grid = newGrid(402, 340, 1);
    grid->SetCell(0, 5, 68);
    grid->SetCell(403, 5, 68);
    EXPECT_EQ(grid->GetBase(0, 1), 0);
    EXPECT_EQ(grid->GetBase(1, 341), 0);
    EXPECT_EQ(grid->GetRoad(-3, 2), 0);
}

TEST(MapGrid, IsCoastalLooksOnlyAtCellsOnTheMap) {
    auto grid = newGrid(10, 10, 1);
    EXPECT_FALSE(grid->IsCoastal(1, 1, {10, 10}));
    // A diagonal neighbour is enough to make a cell coastal.
    grid->SetCell(2, 2, 0);
    EXPECT_TRUE(grid->IsCoastal(1, 1, {10, 10}));
    grid->SetCell(2, 2, 1);
    grid->Base[TMapGrid::cellIndex(11, 5)] = 0; // in the room but off the map
    EXPECT_FALSE(grid->IsCoastal(10, 5, {10, 10}));
    // Water two columns away is too far to count.
    grid->SetCell(3, 1, 0);
    EXPECT_FALSE(grid->IsCoastal(1, 1, {10, 10}));
}

} // namespace
} // namespace terravik
