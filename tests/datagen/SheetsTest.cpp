/*
 * Compares the generated sheets with the layout and colours the tests expect, then compares a
 * second run of the generator with the first. The sheet tests share the one GeneratedData instance
 * and only read from it. The grid and flag tests work in raw sheet coordinates, so a shifted
 * layout shows there, while the colour tests judge single tiles cut out by GeneratedData::tile.
 * The last test writes the data again into a scratch folder and compares bytes.
 */
#include "GeneratedData.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <utility>

namespace terravik::datagen::tests {
namespace {

struct SheetCase {
    const char* name;
    int rows, columns;
};
// Rows times columns gives the number of tiles: 9 × 20 = 180, 2 × 10 = 20 and 8 × 20 = 160. The
// white test below writes out the same counts and widths itself, so a sheet that grows must be
// changed in both places.
constexpr SheetCase TileSheets[] = {
    {"terrain.bmp", 9, 20}, {"units.bmp", 2, 10}, {"Roads.bmp", 8, 20}};

// Both ends count, which makes 49 codes.
bool isRiverCode(int code) {
    return code >= 110 && code <= 158;
}

// Every tile sits exactly on its square: the gap colour frames it on all four sides, and
// each of its own edge lines holds picture.
TEST(TileSheets, PutEveryTileOnTheGrid) {
    const GeneratedData& data = GeneratedData::instance();
    for (const SheetCase& c : TileSheets) {
        SCOPED_TRACE(c.name);
        QImage sheet = data.sheet(c.name);
        // Slots start at 6 and repeat every 35 pixels: 29 of tile, 6 of gap. With 20 columns the
        // last tile covers 671 to 699 and its right frame is 700, inside the demanded width of
        // 706. A smaller sheet must stop the test here, before the loops read pixels outside it.
        ASSERT_GE(sheet.width(), 6 + 35 * c.columns);
        ASSERT_GE(sheet.height(), 6 + 35 * c.rows);
        // The corner lies in the margin before the first slot, so the sheet itself tells its gap
        // colour.
        const QRgb gap = sheet.pixel(0, 0);
        for (int row = 0; row < c.rows; ++row)
            for (int column = 0; column < c.columns; ++column) {
                const int x0 = 6 + 35 * column, y0 = 6 + 35 * row;
                int framed = 0, ownEdges[4] = {};
                for (int i = 0; i < 29; ++i) {
                    // These four lines look one pixel outside the tile, left, right, above and
                    // below; the corners of the frame are not looked at. A complete frame counts 4
                    // × 29 = 116.
                    framed += sheet.pixel(x0 - 1, y0 + i) == gap;
                    framed += sheet.pixel(x0 + 29, y0 + i) == gap;
                    framed += sheet.pixel(x0 + i, y0 - 1) == gap;
                    framed += sheet.pixel(x0 + i, y0 + 29) == gap;
                    // Left, right, top and bottom lines of the tile itself, where one pixel of
                    // picture is enough. A tile drawn one pixel too far right leaves its left line
                    // all gap and fails here, even where the frame count might be hard to read.
                    ownEdges[0] += sheet.pixel(x0, y0 + i) != gap;
                    ownEdges[1] += sheet.pixel(x0 + 28, y0 + i) != gap;
                    ownEdges[2] += sheet.pixel(x0 + i, y0) != gap;
                    ownEdges[3] += sheet.pixel(x0 + i, y0 + 28) != gap;
                }
                EXPECT_EQ(framed, 4 * 29) << "slot row " << row << " column " << column;
                for (int edge : ownEdges)
                    EXPECT_GT(edge, 0) << "slot row " << row << " column " << column;
            }
    }
}

// White is the transparent colour: masked tiles need it around the picture, opaque
// terrain must not contain it (the editor would not punch holes, but the art would lie).
TEST(TileSheets, KeepWhiteForTransparentTilesOnly) {
    const GeneratedData& data = GeneratedData::instance();
    const QImage terrain = data.sheet("terrain.bmp");
    for (int code = 0; code < 180; ++code) {
        int white = countPixels(GeneratedData::tile(terrain, 20, code), White);
        if (isRiverCode(code)) {
            // Of 841 pixels at least 281 must be white, since 841 / 3 rounds down to 280, and at
            // least one must not be.
            EXPECT_GT(white, 29 * 29 / 3) << "river tile " << code;
            EXPECT_LT(white, 29 * 29) << "river tile " << code << " is empty";
        } else {
            EXPECT_EQ(white, 0) << "terrain tile " << code;
        }
    }
    const std::pair<const char*, int> masked[] = {{"units.bmp", 20}, {"Roads.bmp", 160}};
    for (auto [name, count] : masked) {
        const QImage sheet = data.sheet(name);
        const int columns = count == 20 ? 10 : 20;
        for (int number = 0; number < count; ++number) {
            QImage tile = GeneratedData::tile(sheet, columns, number);
            int white = countPixels(tile, White);
            // More than 105 white pixels leave room around the picture, and fewer than 831 mean at
            // least 11 painted ones.
            EXPECT_GT(white, 29 * 29 / 8) << name << " tile " << number;
            EXPECT_LT(white, 29 * 29 - 10) << name << " tile " << number << " is nearly empty";
        }
    }
}

struct Mean {
    int r, g, b;
};
// Averages each channel on its own, rounding down. The tile needs at least one pixel, because the
// pixel count is the divisor.
Mean meanColour(const QImage& tile) {
    long r = 0, g = 0, b = 0, n = tile.width() * tile.height();
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            QRgb p = tile.pixel(x, y);
            r += qRed(p), g += qGreen(p), b += qBlue(p);
        }
    return {int(r / n), int(g / n), int(b / n)};
}

// The plain tiles carry the hue of their class, the one the minimap shows for them.
TEST(TileSheets, PaintEachTerrainInItsClassColour) {
    const QImage terrain = GeneratedData::instance().sheet("terrain.bmp");
    auto mean = [&](int code) { return meanColour(GeneratedData::tile(terrain, 20, code)); };
    Mean water = mean(0), land = mean(1), desert = mean(46), forest = mean(68), arctic = mean(85),
         mountains = mean(104);
    // The margins compare channels with each other, so shades may vary while the hue holds. A mean
    // of (40, 90, 150) passes as water: 150 is above 40 + 80 and above 90 + 40.
    EXPECT_GT(water.b, water.r + 80);
    EXPECT_GT(water.b, water.g + 40);
    EXPECT_GT(land.g, land.r + 30);
    EXPECT_GT(land.g, land.b + 30);
    EXPECT_GT(desert.r, desert.b + 60);
    EXPECT_GT(desert.g, desert.b + 40);
    EXPECT_GT(forest.g, forest.r);
    // Forest and land are both green, so the sum of the channels tells them apart: forest must be
    // the darker.
    EXPECT_LT(forest.r + forest.g + forest.b, land.r + land.g + land.b);
    EXPECT_GT(std::min({arctic.r, arctic.g, arctic.b}), 200);
    EXPECT_LT(std::abs(mountains.r - mountains.b), 40);
    EXPECT_LT(std::abs(mountains.r - mountains.g), 40);
    // the city stands out from the grass it is built on
    QImage city = GeneratedData::tile(terrain, 20, 103),
           grass = GeneratedData::tile(terrain, 20, 1);
    // Only the red channel is compared, and a pixel counts when it differs by more than 40. Over
    // 200 of the 841 must do so.
    int differing = 0;
    for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 29; ++x)
            differing += std::abs(qRed(city.pixel(x, y)) - qRed(grass.pixel(x, y))) > 40;
    EXPECT_GT(differing, 200);
}

TEST(FlagSheet, HoldsElevenDifferentFlags) {
    const QImage flags = GeneratedData::instance().sheet("flags.bmp");
    ASSERT_GE(flags.width(), 9 * 11);
    ASSERT_GE(flags.height(), 7);
    // Each pair is compared once, 55 in all. Flags lie side by side without a gap, 9 wide and 7
    // high, and 63 / 4 rounds down to 15, so 16 pixels must differ.
    for (int i = 0; i < 11; ++i)
        for (int j = i + 1; j < 11; ++j) {
            int differing = 0;
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 9; ++x)
                    differing += flags.pixel(9 * i + x, y) != flags.pixel(9 * j + x, y);
            EXPECT_GT(differing, 9 * 7 / 4) << "flags " << i << " and " << j;
        }
}

// The shipped data must not change from one build to the next.
TEST(DataFolder, IsTheSameOnEveryRun) {
    const GeneratedData& data = GeneratedData::instance();
    test::TempFolder scratch;
    const std::filesystem::path again = scratch.path();
    GeneratedData::writeInto(again);
    for (const char* name :
         {"terrain.bmp", "units.bmp", "flags.bmp", "Roads.bmp", "Icons.how", "Army.nm",
          "mapkraft.ini", "Scenario/islands.scn", "Scenario/islands.map", "Scenario/islands.cts",
          "Scenario/islands.uts", "Scenario/continent.map"}) {
        std::ifstream in(again / name, std::ios::binary);
        std::string second((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that could not be opened reads as an empty string, so a missing file is reported
        // here.
        EXPECT_FALSE(second.empty()) << name;
        EXPECT_EQ(second, data.bytes(name)) << name;
    }
}

} // namespace
} // namespace terravik::datagen::tests
