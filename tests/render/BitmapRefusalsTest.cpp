/*
 * Feeds malformed BMP bytes to the two picture readers and compares the whole refusal text, file
 * name included. A case is a small bitmap made in memory, some with header fields overwritten
 * afterwards, paired with the ending its message must have. One loop runs the table through
 * decodeBitmap, and through decodeImportPicture too where the first byte is still B.
 */
#include "render/PictureBytes.h"
#include "render/PictureFile.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace terravik {
namespace {

using test::bitmapBytes;
using test::put16;
using test::put32;

// The value goes in low byte first, as BMP stores its numbers: 16385 is 0x4001 and becomes 01 40
// 00 00. The bytes arrive by value, so the caller's picture keeps its header; at + 3 must lie
// inside them.
Bytes bitmapWithWord(Bytes bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = std::uint8_t(value >> (8 * i));
    return bytes;
}

// A 4 × 2 picture of 24 bits, its header patched below.
Bytes plainRgbBitmap() {
    return bitmapBytes(4, 2, 24, 0, {}, Bytes(2 * 12, 0x40));
}

// The BMP refusals docs/bad-inputs.md lists, word for word, through both readers: the import's
// and the tile sheets'. The import reads a file without "BM" as a picture of another kind.
TEST(BitmapRefusals, SayWhatTheBadInputsPageSays) {
    // The info header follows the 14-byte file header; its width is at + 4, its height at + 8 and
    // its count of colours at + 32.
    constexpr std::size_t InfoAt = 14;
    struct Case {
        const char* input;
        Bytes bytes;
        const char* says;
    };
    Bytes unknownHeader = {'B', 'M'};
    put32(unknownHeader, 14 + 20);
    put32(unknownHeader, 0);
    put32(unknownHeader, 14 + 20);
    put32(unknownHeader, 20); // neither the 12-byte core header nor one of 40 bytes or more
    for (int i = 0; i < 8; ++i)
        put16(unknownHeader, 1);
    const std::vector<QRgb> twoColours = {qRgb(255, 0, 0), qRgb(0, 0, 255)};
    // 4096 × 1025 is 4198400 pixels, just over 4096 × 1024 = 4194304, with both sides below 16384,
    // so only the area can be refused there. The last case claims 200 colours where two are
    // stored.
    const Case cases[] = {
        {"no BM", bitmapWithWord(plainRgbBitmap(), 0, 0x4E4D5089), "нет заголовка BMP"},
        {"fewer bytes than a header", Bytes{'B', 'M', 0, 0}, "нет заголовка BMP"},
        {"a 20-byte header", unknownHeader, "неизвестный заголовок"},
        {"a side beyond 16384", bitmapWithWord(plainRgbBitmap(), InfoAt + 4, 16385),
         "недопустимый размер 16385 × 2"},
        {"more than 4 M pixels",
         bitmapWithWord(bitmapWithWord(plainRgbBitmap(), InfoAt + 4, 4096), InfoAt + 8, 1025),
         "недопустимый размер 4096 × 1025"},
        {"no width", bitmapWithWord(plainRgbBitmap(), InfoAt + 4, 0), "недопустимый размер 0 × 2"},
        {"a depth of 7", bitmapBytes(4, 2, 7, 0, {}, Bytes(16, 0)), "недопустимая глубина цвета 7"},
        {"JPEG inside", bitmapBytes(4, 2, 24, 4, {}, Bytes(24, 0)), "неизвестное сжатие 4"},
        {"PNG inside", bitmapBytes(4, 2, 24, 5, {}, Bytes(24, 0)), "неизвестное сжатие 5"},
        {"a run-length colour table past the end",
         bitmapWithWord(bitmapBytes(4, 2, 8, 1, twoColours, {0, 1}), InfoAt + 32, 200),
         "таблица цветов обрезана"},
    };
    for (const Case& c : cases) {
        std::vector<Result<QImage>> readings = {decodeBitmap(c.bytes, "bad.bmp")};
        if (c.bytes[0] == 'B')
            readings.push_back(decodeImportPicture(c.bytes, "bad.bmp"));
        for (const Result<QImage>& decoded : readings) {
            ASSERT_FALSE(decoded.ok()) << c.input;
            EXPECT_EQ(decoded.message(),
                      std::string("Файл \"bad.bmp\" не является рисунком BMP: ") + c.says)
                << c.input;
        }
    }
}

} // namespace
} // namespace terravik
