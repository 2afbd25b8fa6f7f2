/*
 * Writes maps to a temporary folder, reads them back, and holds both the bytes on disk and the
 * grid in memory to the map format. That format is a 12-byte header of three 32-bit numbers
 * (width, height and their product), then three layers of one byte per cell. Round trips read into
 * a second, fresh grid, so nothing left over from writing can pass for something read. The tests
 * of smaller and of bad files do the opposite: they read into a grid that already holds a map, to
 * see what the read keeps, clears or leaves alone.
 */
#include "core/map/MapFile.h"

#include "core/common/LittleEndian.h"
#include "core/map/CellCodes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>

namespace terravik {
namespace {

class MapFileTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::unique_ptr<TMapGrid> grid = std::make_unique<TMapGrid>();

    // The third number is the product of the other two even for an impossible size: header(-1, 5)
    // stores -5. A refusal of such a header is therefore about the size, not about numbers that
    // disagree.
    std::string header(std::int32_t w, std::int32_t h) {
        std::string bytes(12, '\0');
        auto* p = reinterpret_cast<std::uint8_t*>(bytes.data());
        storeI32(p, w);
        storeI32(p + 4, h);
        storeI32(p + 8, w * h);
        return bytes;
    }
};

TEST_F(MapFileTest, RoundTripsAllThreeLayers) {
    grid->NewMap(100, 100, 1, {100, 100});
    for (int x = 1; x <= 100; ++x)
        for (int y = 1; y <= 100; ++y) {
            grid->SetCell(x, y, (x * 7 + y) % 175);
            // 110 + x % 49 runs over the river codes 110 to 158, which SetCell puts in the
            // overlay. The cell keeps its ground from the line above: (1, 4) ends with ground 11
            // and river 111.
            if ((x + y) % 5 == 0)
                grid->SetCell(x, y, 110 + (x % 49));
            if ((x * y) % 3 == 0)
                grid->Road[TMapGrid::cellIndex(x, y)] = std::uint8_t(x + y);
        }
    ASSERT_TRUE(WriteMap(*grid, folder.file("a.map"), {100, 100}).ok());
    EXPECT_EQ(std::filesystem::file_size(folder.file("a.map")), 12u + 3u * 10000u);

    auto read = std::make_unique<TMapGrid>();
    ASSERT_TRUE(ReadMap(*read, folder.file("a.map"), {100, 100}).ok());
    EXPECT_EQ(read->X, 100);
    for (int x = 1; x <= 100; ++x)
        for (int y = 1; y <= 100; ++y) {
            ASSERT_EQ(read->GetBase(x, y), grid->GetBase(x, y));
            ASSERT_EQ(read->GetOverlay(x, y), grid->GetOverlay(x, y));
            ASSERT_EQ(read->GetRoad(x, y), grid->GetRoad(x, y));
        }
    EXPECT_EQ(read->FullPreview, grid->FullPreview);
}

// A map as high as the room is written and read as whole layers rather than column by column.
TEST_F(MapFileTest, AMapAsHighAsTheRoomRoundTripsToo) {
    grid->NewMap(3, GridRows, 0, {3, GridRows});
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= GridRows; ++y) {
            grid->SetCell(x, y, std::uint16_t((x * 31 + y) % 100));
            // The cast wraps past 255, so row 256 stores 0 and row 340 stores 84.
            grid->Road[TMapGrid::cellIndex(x, y)] = std::uint8_t(y);
        }
    ASSERT_TRUE(WriteMap(*grid, folder.file("high.map"), {3, GridRows}).ok());
    std::string bytes = folder.read("high.map");
    ASSERT_EQ(bytes.size(), 12u + 3u * 3u * GridRows);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), encodeMap(*grid, {3, GridRows}));
    auto read = std::make_unique<TMapGrid>();
    ASSERT_TRUE(ReadMap(*read, folder.file("high.map"), {3, GridRows}).ok());
    // Compares the whole room, not just the three columns of the map: NewMap filled the rest with
    // 0, and the grid read into must hold the same there.
    EXPECT_EQ(read->Base, grid->Base);
    EXPECT_EQ(read->Road, grid->Road);
}

TEST_F(MapFileTest, StoresColumnByColumn) {
    grid->NewMap(2, 3, 0, {2, 3});
    grid->SetCell(1, 2, 5);
    grid->SetCell(2, 1, 6);
    ASSERT_TRUE(WriteMap(*grid, folder.file("a.map"), {2, 3}).ok());
    std::string bytes = folder.read("a.map");
    EXPECT_EQ(bytes.substr(0, 12), header(2, 3));
    // Column 1 comes first as 0, 5, 0 and then column 2 as 6, 0, 0; row by row it would be 0, 6,
    // 5, 0, 0, 0. The length is given because the literal starts with a zero byte and would
    // otherwise end there.
    EXPECT_EQ(bytes.substr(12, 6), std::string("\0\5\0\6\0\0", 6));
}

TEST_F(MapFileTest, ASmallerMapKeepsTheOldGroundOutsideItAndClearsRiversAndRoads) {
    grid->NewMap(100, 100, 68, {100, 100});
    grid->SetCell(80, 80, 110);
    grid->SetCell(80, 81, codes::RoadBrush);
    folder.write("small.map", header(50, 50) + std::string(3 * 2500, '\0'));
    ASSERT_TRUE(ReadMap(*grid, folder.file("small.map"), {50, 50}).ok());
    EXPECT_EQ(grid->GetBase(50, 50), 0);
    EXPECT_EQ(grid->GetBase(51, 1), 68);
    EXPECT_EQ(grid->GetOverlay(80, 80), 0);
    EXPECT_EQ(grid->GetRoad(80, 81), 0);
}

TEST_F(MapFileTest, RefusesBadFilesAndKeepsTheMapItHad) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* says; // after "не является картой: ", as docs/bad-inputs.md words it
    };
    // The too wide and too high files carry their full layers, so the size alone can refuse them.
    // The truncated one has 12 + 299 = 311 bytes where 12 + 3 * 100 = 312 are needed.
    const Case cases[] = {
        {"short header", std::string(7, '\0'), "файл короче заголовка (7 байт из 12)"},
        {"negative width", header(-1, 5), "размер -1 × 5 вне пределов 1 × 1 … 402 × 340"},
        {"no columns", header(0, 5), "размер 0 × 5 вне пределов 1 × 1 … 402 × 340"},
        {"no rows", header(5, 0), "размер 5 × 0 вне пределов 1 × 1 … 402 × 340"},
        {"too wide", header(403, 1) + std::string(3 * 403, '\0'),
         "размер 403 × 1 вне пределов 1 × 1 … 402 × 340"},
        {"too high", header(1, 341) + std::string(3 * 341, '\0'),
         "размер 1 × 341 вне пределов 1 × 1 … 402 × 340"},
        {"truncated", header(10, 10) + std::string(299, '\0'), "файл обрезан: 311 байт вместо 312"},
    };
    for (const Case& c : cases) {
        grid->NewMap(20, 20, 85, {20, 20});
        grid->SetCell(3, 3, 110);
        RgbPicture before = grid->FullPreview;
        folder.write("bad.map", c.bytes);
        Status read = ReadMap(*grid, folder.file("bad.map"), {20, 20});
        ASSERT_FALSE(read.ok()) << c.what;
        EXPECT_EQ(read.message(),
                  "Файл \"" + folder.file("bad.map").string() + "\" не является картой: " + c.says)
            << c.what;
        EXPECT_EQ(grid->X, 20) << c.what;
        EXPECT_EQ(grid->GetBase(1, 1), 85) << c.what;
        EXPECT_EQ(grid->GetOverlay(3, 3), 110) << c.what;
        EXPECT_EQ(grid->FullPreview, before) << c.what;
    }
}

TEST_F(MapFileTest, AMissingFileNamesTheFile) {
    Status read = ReadMap(*grid, folder.file("nowhere.map"), {1, 1});
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.message().find("nowhere.map"), std::string::npos);
    EXPECT_NE(read.message().find("не найден"), std::string::npos);
}

} // namespace
} // namespace terravik
