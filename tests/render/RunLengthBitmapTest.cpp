/*
 * Checks the decoding of run-length bitmaps built byte by byte in memory. Good streams are
 * compared with an uncompressed bitmap of the same indices and palette, so the expected colours
 * come through the same decoder by way of plain rows. Broken streams must be refused by both the
 * import decoder and the tile sheet decoder, with the file's name and the reason in the message. A
 * last case covers indices that the colour table does not hold.
 */
#include "render/ImportPixels.h"
#include "render/PictureBytes.h"
#include "render/PictureFile.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace terravik {
namespace {

using test::bitmapBytes;
using test::plainBitmap;

// An odd width makes a 4-bit row end on half a byte and leaves padding in the plain rows: 7 pixels
// take 8 bytes at 8 bits and 4 bytes at 4 bits.
constexpr int Width = 7;
constexpr int Height = 3;
// Values of the header's compression field; each goes with one depth, and the mixed pairs are
// among the refused cases below.
constexpr std::uint32_t Rle8 = 1;
constexpr std::uint32_t Rle4 = 2;

// Red differs for each index, so a wrong index changes the colour. Index 0 is pure green, not
// black, which tells a skipped pixel from one left black.
std::vector<QRgb> sixteenColours() {
    std::vector<QRgb> palette;
    for (int i = 0; i < 16; ++i)
        palette.push_back(qRgb(i * 16, 255 - i * 8, (i * 37) % 256));
    return palette;
}

struct RunLengthCase {
    const char* name;
    int bitsPerPixel;
    Bytes stream;                       // the bottom row first, as the file stores it
    std::vector<std::uint8_t> expected; // the colour indices, the top row first
};

// Every kind of code: encoded and absolute runs (odd ones padded), jumps within a row and
// across rows, early ends of line and of the picture; skipped pixels take index 0.
const std::vector<RunLengthCase> RunLengthCases = {
    {"rle8 runs, absolute, jump in a row",
     8,
     {4, 1, 0, 3, 2, 3, 1, 0, 0, 0, 2, 3, 0, 2, 3, 0, 2, 2, 0, 0, 3, 1, 0, 1},
     {1, 1, 1, 0, 0, 0, 0, /**/ 3, 3, 0, 0, 0, 2, 2, /**/ 1, 1, 1, 1, 2, 3, 1}},
    {"rle8 jump across rows", 8, {2, 1, 0, 2, 2, 1, 3, 2, 0, 1}, {0,      0, 0, 0, 0, 0, 0,
                                                                  /**/ 0, 0, 0, 0, 2, 2, 2,
                                                                  /**/ 1, 1, 0, 0, 0, 0, 0}},
    {"rle8 early end of picture", 8, {7, 2, 0, 1}, {0, 0, 0, 0,      0, 0, 0, /**/ 0, 0, 0, 0,
                                                    0, 0, 0, /**/ 2, 2, 2, 2, 2,      2, 2}},
    {"rle4 runs and absolute runs",
     4,
     {4, 0x12, 0, 3, 0x34, 0x50, 0, 0, 0, 5, 0xAB, 0xCD, 0xE0, 0, 2, 0xFF, 0, 0, 7, 0x06, 0, 1},
     {0, 6, 0, 6, 0, 6, 0, /**/ 10, 11, 12, 13, 14, 15, 15, /**/ 1, 2, 1, 2, 3, 4, 5}},
};

// In the first case 4, 1 gives four pixels of index 1, then 0, 3 copies 2, 3, 1 and skips a
// padding byte, and 0, 0 ends the bottom row. In the next row 0, 2, 3, 0 moves three pixels right
// between two runs, leaving index 0 behind. In the 4-bit case 4, 0x12 alternates the two halves of
// the byte: 1, 2, 1, 2.
TEST(RunLengthBitmap, DecodesToTheSamePictureAsItsUncompressedTwin) {
    for (const RunLengthCase& c : RunLengthCases) {
        std::uint32_t compression = c.bitsPerPixel == 8 ? Rle8 : Rle4;
        Bytes packed =
            bitmapBytes(Width, Height, c.bitsPerPixel, compression, sixteenColours(), c.stream);
        Bytes plain = plainBitmap(Width, Height, c.bitsPerPixel, sixteenColours(), c.expected);

        auto fromRuns = decodeImportPicture(packed, "packed.bmp");
        auto fromRows = decodeImportPicture(plain, "plain.bmp");

        ASSERT_TRUE(fromRuns.ok()) << c.name << ": " << fromRuns.message();
        ASSERT_TRUE(fromRows.ok()) << c.name << ": " << fromRows.message();
        // Compares colour values rather than images, so the two results may differ in their QImage
        // format.
        EXPECT_EQ(picturePixels(*fromRuns, "").pixels, picturePixels(*fromRows, "").pixels)
            << c.name;
        // The same file gives the same picture every time.
        EXPECT_EQ(*decodeImportPicture(packed, "packed.bmp"), *fromRuns) << c.name;
        // The tile sheets are read by the same decoder.
        EXPECT_TRUE(decodeBitmap(packed, "packed.bmp").ok()) << c.name;
    }
}

// The streams are judged against rows of 7 pixels and a height of 3. A run of 8 crosses the edge,
// a jump of 8 right or 4 up leaves the picture, and three ends of line put the next run above the
// top row. Even a stream that lacks just the padding byte of an odd absolute run, or the closing
// 0, 1, counts as cut short.
TEST(RunLengthBitmap, RefusesABrokenStreamAndSaysWhatIsWrong) {
    struct Broken {
        const char* name;
        int bitsPerPixel;
        std::uint32_t compression;
        // Negative for rows stored top-down, which is refused together with run-length
        // compression.
        int height;
        Bytes stream;
        // A part of the message that must appear, so that a refusal for another reason fails the
        // case.
        const char* says;
    };
    const char* edge = "серия выходит за край рисунка";
    const char* jump = "переход за край рисунка";
    const char* ends = "файл кончается раньше конца сжатого рисунка";
    const std::vector<Broken> cases = {
        {"encoded run past the edge", 8, Rle8, Height, {8, 1, 0, 1}, edge},
        {"absolute run past the edge", 8, Rle8, Height, {4, 1, 0, 4, 1, 2, 3, 4, 0, 1}, edge},
        {"run after the last row", 8, Rle8, Height, {0, 0, 0, 0, 0, 0, 1, 1, 0, 1}, edge},
        {"rle4 run past the edge", 4, Rle4, Height, {8, 0x11, 0, 1}, edge},
        {"jump past the right edge", 8, Rle8, Height, {0, 2, 8, 0, 0, 1}, jump},
        {"jump past the top", 8, Rle8, Height, {0, 2, 0, 4, 0, 1}, jump},
        {"largest jump", 8, Rle8, Height, {0, 2, 255, 255, 0, 1}, jump},
        {"no end-of-picture code", 8, Rle8, Height, {7, 1, 0, 0}, ends},
        {"cut inside an escape", 8, Rle8, Height, {7, 1, 0}, ends},
        {"cut inside an absolute run", 8, Rle8, Height, {0, 5, 1, 2}, ends},
        {"cut before the padding", 8, Rle8, Height, {0, 3, 1, 2, 3}, ends},
        {"cut inside a jump", 8, Rle8, Height, {0, 2, 1}, ends},
        {"empty stream", 8, Rle8, Height, {}, "файл короче, чем требует заголовок"},
        {"stored top-down", 8, Rle8, -Height, {7, 1, 0, 1}, "записан сверху вниз"},
        {"rle8 at four bits", 4, Rle8, Height, {7, 1, 0, 1}, "сжатие RLE8 при глубине цвета 4"},
        {"rle4 at eight bits", 8, Rle4, Height, {7, 1, 0, 1}, "сжатие RLE4 при глубине цвета 8"},
    };
    for (const Broken& c : cases) {
        Bytes bytes =
            bitmapBytes(Width, c.height, c.bitsPerPixel, c.compression, sixteenColours(), c.stream);
        for (auto decoded :
             {decodeImportPicture(bytes, "rle.bmp"), decodeBitmap(bytes, "rle.bmp")}) {
            ASSERT_FALSE(decoded.ok()) << c.name;
            EXPECT_NE(decoded.message().find("rle.bmp"), std::string::npos) << decoded.message();
            EXPECT_NE(decoded.message().find(c.says), std::string::npos)
                << c.name << ": " << decoded.message();
        }
    }
}

TEST(RunLengthBitmap, AnIndexPastTheColourTableShowsBlack) {
    std::vector<QRgb> twoColours = {qRgb(255, 0, 0), qRgb(0, 255, 0)};
    // Three pixels of index 1, then four of index 9, while the table ends at index 1. The checks
    // at 3 and 6 are the first and last pixels of the second run.
    Bytes bytes = bitmapBytes(Width, 1, 8, Rle8, twoColours, {3, 1, 4, 9, 0, 1});
    auto decoded = decodeImportPicture(bytes, "short-table.bmp");
    ASSERT_TRUE(decoded.ok()) << decoded.message();
    EXPECT_EQ(decoded->pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(decoded->pixel(3, 0), qRgb(0, 0, 0));
    EXPECT_EQ(decoded->pixel(6, 0), qRgb(0, 0, 0));
}

} // namespace
} // namespace terravik
