#include "render/PictureBytes.h"
#include "render/PictureFile.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace terravik {
namespace {

using test::bitmapWithInfo;
using test::infoHeader;

// The stored rows of pixels of 16 or 32 bits, each row padded to 4 bytes.
Bytes packedRows(int bitsPerPixel, const std::vector<std::vector<std::uint32_t>>& rows) {
    Bytes b;
    for (const auto& row : rows) {
        for (std::uint32_t pixel : row)
            bitsPerPixel == 16 ? test::put16(b, pixel) : test::put32(b, pixel);
        while (b.size() % 4 != 0)
            b.push_back(0);
    }
    return b;
}

std::vector<QRgb> rowOf(const QImage& image, int y) {
    std::vector<QRgb> row;
    for (int x = 0; x < image.width(); ++x)
        row.push_back(image.pixel(x, y));
    return row;
}

// A channel of fewer bits than eight is widened as image editors widen it, v · 255 / max
// rounded: a full 5-bit channel is white and a 3 is 25 (shifting the bits gives 248 and 24),
// so a colour picked in the picture's editor is found in the map.
TEST(BitfieldBitmap, ScalesEveryChannelToEightBits) {
    struct Case {
        const char* name;
        int bitsPerPixel;
        std::uint32_t compression;
        std::vector<std::uint32_t> masks;
        std::uint32_t headerSize;
        std::vector<std::uint32_t> pixels;
        std::vector<QRgb> expected;
    };
    const std::vector<Case> cases = {
        {"5-5-5",
         16,
         0,
         {},
         40,
         {0x7FFF, 3u << 10 | 3u << 5 | 3u, 16u << 10, 0},
         {qRgb(255, 255, 255), qRgb(25, 25, 25), qRgb(132, 0, 0), qRgb(0, 0, 0)}},
        {"5-6-5 masks",
         16,
         3,
         {0xF800, 0x07E0, 0x001F},
         40,
         {0xFFFF, 3u << 11 | 11u << 5 | 3u, 32u << 5, 1u << 5},
         {qRgb(255, 255, 255), qRgb(25, 45, 25), qRgb(0, 130, 0), qRgb(0, 4, 0)}},
        {"5-6-5 masks in a version 4 header",
         16,
         3,
         {0xF800, 0x07E0, 0x001F, 0},
         108,
         {31u << 11, 3u << 11 | 63u << 5},
         {qRgb(255, 0, 0), qRgb(25, 255, 0)}},
        {"10-10-10 masks in 32 bits",
         32,
         3,
         {0x3FF00000, 0x000FFC00, 0x000003FF},
         40,
         {0x3FFu << 20, 0x200u << 10 | 3u},
         {qRgb(255, 0, 0), qRgb(0, 128, 1)}},
        {"4-4-4-4 with alpha, shown over black",
         16,
         6,
         {0x0F00, 0x00F0, 0x000F, 0xF000},
         40,
         {0xFF80, 0x0FFF},
         {qRgb(255, 136, 0), qRgb(0, 0, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int width = int(c.pixels.size());
        Bytes bytes = bitmapWithInfo(
            infoHeader(width, 1, c.bitsPerPixel, c.compression, c.masks, c.headerSize),
            packedRows(c.bitsPerPixel, {c.pixels}));
        auto imported = decodeImportPicture(bytes, "masks.bmp");
        ASSERT_TRUE(imported.ok()) << imported.message();
        EXPECT_EQ(rowOf(*imported, 0), c.expected);
        // The tile sheets are read by the same decoder.
        if (c.masks.size() < 4 || c.masks[3] == 0) {
            auto sheet = decodeBitmap(bytes, "masks.bmp");
            ASSERT_TRUE(sheet.ok()) << sheet.message();
            EXPECT_EQ(rowOf(*sheet, 0), c.expected);
        }
    }
}

TEST(BitfieldBitmap, ReadsTheRowsInTheOrderTheHeaderGives) {
    const std::uint32_t red = 31u << 10, blue = 31;
    Bytes rows = packedRows(16, {{red}, {blue}});
    auto bottomUp = decodeImportPicture(bitmapWithInfo(infoHeader(1, 2, 16, 0, {}), rows), "a.bmp");
    auto topDown = decodeImportPicture(bitmapWithInfo(infoHeader(1, -2, 16, 0, {}), rows), "b.bmp");
    ASSERT_TRUE(bottomUp.ok() && topDown.ok());
    EXPECT_EQ(bottomUp->pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(bottomUp->pixel(0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(topDown->pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(topDown->pixel(0, 1), qRgb(0, 0, 255));
}

// Masks that the file ends before: the pixels overlap where they should stand.
TEST(BitfieldBitmap, RefusesMasksCutOffAndNamesTheFile) {
    Bytes bytes = bitmapWithInfo(infoHeader(1, 1, 16, 3, {}), packedRows(16, {{0x7FFF}}));
    auto decoded = decodeImportPicture(bytes, "short.bmp");
    ASSERT_FALSE(decoded.ok());
    EXPECT_NE(decoded.message().find("short.bmp"), std::string::npos) << decoded.message();
    EXPECT_NE(decoded.message().find("маски цветов обрезаны"), std::string::npos);
}

} // namespace
} // namespace terravik
