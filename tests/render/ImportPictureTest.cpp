/*
 * Checks the decoder behind the map import: which picture formats it takes, what pixels it gives
 * back and how it words its refusals. Two small drawn pictures are saved in a format in memory,
 * left whole, cut or altered byte by byte, and passed to decodeImportPicture. Layouts and
 * animations that need exact bytes are put together by hand with helpers. One test goes on through
 * picturePixels and ImportMap to compare finished maps, and the last reads from a real file.
 */
#include "core/map/CellCodes.h"
#include "core/operations/ImportMap.h"
#include "render/ImportPixels.h"
#include "render/PictureBytes.h"
#include "render/PictureFile.h"
#include "support/RenderFixtures.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace terravik {
namespace {

using test::cut;
using test::savedAs;

// Blue in the four left columns, grey at the top right and below it a green that changes with the
// column, from 164 to 171. That makes ten colours, few enough for a palette to hold them exactly,
// and no symmetry, so a flipped or shifted picture does not compare equal.
QImage colourPicture() {
    QImage image(12, 9, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           x < 4   ? qRgb(0, 0, 255)
                           : y < 3 ? qRgb(128, 128, 128)
                                   : qRgb(0, 160 + x, 0));
    return image;
}

// A width of 13 is no multiple of 8, so at one bit a pixel each row ends in a partly used byte
// that the reader has to cut off correctly.
QImage blackAndWhite() {
    QImage image(13, 5, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + y) % 3 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return image;
}

// Goes through the import's own conversion to colour values, so a one-bit or palette image
// compares equal to a 32-bit one that shows the same pixels.
std::vector<ColourValue> pixelsOf(const QImage& image) {
    return picturePixels(image, "").pixels;
}

// The name and the reason are searched for separately, so the wording between them is free. A
// failed ASSERT leaves only this helper and the calling test carries on; it also keeps message()
// from being asked of a successful result.
void expectRefused(const Bytes& bytes, const std::string& name, const std::string& says) {
    auto decoded = decodeImportPicture(bytes, name);
    ASSERT_FALSE(decoded.ok()) << name;
    EXPECT_NE(decoded.message().find(name), std::string::npos) << decoded.message();
    EXPECT_NE(decoded.message().find(says), std::string::npos) << decoded.message();
}

// ImportMap reports to a window as it works; these empty answers let it run in a test without one.
struct NoWindow final : ImportWindow {
    void toggleMinimapFrame() override {}
    void resetScrollBars() override {}
};

// Every lossless format the readers take gives back the pixels it was written with.
TEST(ImportPicture, ReadsEveryLosslessFormatToItsPixels) {
    struct Written {
        const char* format;
        QImage picture;
    };
    // The picture has only black and white, so going down to one bit a pixel loses nothing and the
    // result can still be compared exactly.
    QImage mono = blackAndWhite().convertToFormat(QImage::Format_Mono);
    for (const Written& w :
         {Written{"bmp", colourPicture()}, Written{"png", colourPicture()},
          Written{"ppm", colourPicture()}, Written{"xpm", colourPicture()},
          Written{"ico", colourPicture()}, Written{"pgm", blackAndWhite()}, Written{"pbm", mono},
          Written{"bmp", mono},
          Written{"bmp", colourPicture().convertToFormat(QImage::Format_Indexed8)},
          Written{"png", colourPicture().convertToFormat(QImage::Format_Indexed8)}}) {
        Bytes bytes = savedAs(w.picture, w.format);
        // Stops here if nothing was written, so that a format Qt cannot save is not mistaken for a
        // decoder's failure.
        ASSERT_FALSE(bytes.empty()) << w.format;
        auto decoded = decodeImportPicture(bytes, std::string("picture.") + w.format);
        ASSERT_TRUE(decoded.ok()) << w.format << ": " << decoded.message();
        EXPECT_EQ(pixelsOf(*decoded), pixelsOf(w.picture)) << w.format;
    }
}

TEST(ImportPicture, ReadsAPhotographAtItsSize) {
    auto decoded = decodeImportPicture(savedAs(colourPicture(), "jpeg"), "photo.jpg");
    ASSERT_TRUE(decoded.ok()) << decoded.message();
    // JPEG changes colours slightly, so only the size can be compared exactly.
    EXPECT_EQ(decoded->size(), QSize(12, 9));
}

// A 2 × 1 bitmap of a red and a blue pixel in the layouts no image writer of Qt's makes.
TEST(ImportPicture, ReadsEveryBitmapLayout) {
    using test::bitmapWithInfo;
    using test::infoHeader;
    using test::put16;
    using test::put32;
    Bytes core; // the 12-byte header: size, width, height, planes, depth
    put32(core, 12);
    for (std::uint32_t v : {2u, 1u, 1u, 24u})
        put16(core, v);
    struct Layout {
        const char* name;
        Bytes bytes;
    };
    // Bitmaps store blue first and low bytes first. Red is 0, 0, 255 in 24 bits, and two pixels of
    // three bytes need two more to fill the row to 8. In 5-5-5 red is 31 << 10 = 0x7C00, stored as
    // 00 7C; in 5-6-5 it is 0xF800, stored as 00 F8.
    const std::vector<Layout> layouts = {
        {"OS/2 core header, 24 bits", bitmapWithInfo(core, {0, 0, 255, 255, 0, 0, 0, 0})},
        {"16 bits, 5-5-5", bitmapWithInfo(infoHeader(2, 1, 16, 0, {}), {0x00, 0x7C, 0x1F, 0x00})},
        {"16 bits, 5-6-5 masks", bitmapWithInfo(infoHeader(2, 1, 16, 3, {0xF800, 0x07E0, 0x001F}),
                                                {0x00, 0xF8, 0x1F, 0x00})},
        {"32 bits", bitmapWithInfo(infoHeader(2, 1, 32, 0, {}), {0, 0, 255, 0, 255, 0, 0, 0})},
        {"32 bits, masks", bitmapWithInfo(infoHeader(2, 1, 32, 3, {0xFF0000, 0xFF00, 0xFF}),
                                          {0, 0, 255, 0, 255, 0, 0, 0})},
    };
    for (const Layout& l : layouts) {
        auto decoded = decodeImportPicture(l.bytes, "layout.bmp");
        ASSERT_TRUE(decoded.ok()) << l.name << ": " << decoded.message();
        ASSERT_EQ(decoded->size(), QSize(2, 1)) << l.name;
        EXPECT_EQ(decoded->pixel(0, 0), qRgb(255, 0, 0)) << l.name;
        EXPECT_EQ(decoded->pixel(1, 0), qRgb(0, 0, 255)) << l.name;
    }
}

TEST(ImportPicture, ABitmapStoredTopDownReadsRightWayUp) {
    Bytes bytes = savedAs(colourPicture(), "bmp");
    // A negative height marks rows stored from the top. The field is at 14 + 8 = 22, and -9 is
    // written as F7 FF FF FF. The rows themselves stay as they were saved, bottom first, so the
    // picture must come out upside down compared with the original.
    std::int32_t height = -9;
    for (int i = 0; i < 4; ++i)
        bytes[22 + std::size_t(i)] = std::uint8_t(std::uint32_t(height) >> (8 * i));
    auto decoded = decodeImportPicture(bytes, "top-down.bmp");
    ASSERT_TRUE(decoded.ok()) << decoded.message();
    EXPECT_EQ(pixelsOf(*decoded), pixelsOf(colourPicture().mirrored(false, true)));
}

TEST(ImportPicture, APngAndABitmapOfTheSamePixelsGiveTheSameMap) {
    // The colours 0x010101 and 0x020202 occur nowhere in the picture, so their two places in the
    // list match no pixel.
    const ImportColours colours{colourValue(0, 0, 255), colourValue(128, 128, 128), 0x010101,
                                0x020202, colourValue(0, 165, 0)};
    std::unique_ptr<TMapGrid> maps[2];
    const char* formats[2] = {"png", "bmp"};
    for (int i = 0; i < 2; ++i) {
        auto session = std::make_unique<Session>();
        session->TileRules = testing::neverFittingRules();
        auto decoded = decodeImportPicture(savedAs(colourPicture(), formats[i]), "map");
        ASSERT_TRUE(decoded.ok()) << decoded.message();
        NoWindow window;
        ASSERT_TRUE(ImportMap(*session, colours, picturePixels(*decoded, "map"), window).ok());
        // The session ends with this turn of the loop, so its map is copied out for the comparison
        // below.
        maps[i] = std::make_unique<TMapGrid>(session->Map);
    }
    EXPECT_EQ(maps[0]->Base, maps[1]->Base);
    EXPECT_EQ(maps[0]->Overlay, maps[1]->Overlay);
    // Two maps left empty would be equal as well, so one cell from the blue part and one from the
    // grey part are checked by value.
    EXPECT_EQ(maps[0]->GetBase(1, 1), codes::Water);
    EXPECT_EQ(maps[0]->GetBase(6, 1), 105);
}

// Whatever a cut file lost, it is refused rather than imported half-decoded.
TEST(ImportPicture, RefusesEveryCutFileAndNamesIt) {
    QImage mono = blackAndWhite().convertToFormat(QImage::Format_Mono);
    struct Written {
        const char* format;
        QImage picture;
        bool endsInPixels; // a binary format whose last byte is still picture data
    };
    std::vector<Written> written = {
        {"png", colourPicture(), true}, {"jpeg", colourPicture(), true},
        {"bmp", colourPicture(), true}, {"ppm", colourPicture(), true},
        {"pgm", blackAndWhite(), true}, {"pbm", mono, true},
        {"ico", colourPicture(), true}, {"xpm", colourPicture(), false},
    };
    for (const Written& w : written) {
        Bytes bytes = savedAs(w.picture, w.format);
        // The numbers are bytes taken off the end: a few, half the file, and all but the first 16.
        std::vector<std::size_t> cuts = {8, bytes.size() / 2, bytes.size() - 16};
        // XPM is text that ends in punctuation, so losing its last byte need not lose a pixel.
        if (w.endsInPixels)
            cuts.push_back(1);
        for (std::size_t count : cuts) {
            auto decoded = decodeImportPicture(cut(bytes, count), "cut-picture");
            ASSERT_FALSE(decoded.ok()) << w.format << " less " << count;
            EXPECT_NE(decoded.message().find("cut-picture"), std::string::npos);
        }
    }
}

// The faults of the broken files in the PNG test suite, made on a sound file.
TEST(ImportPicture, RefusesADamagedPngBeforeItsReaderSeesIt) {
    const Bytes png = savedAs(colourPicture(), "png");
    // A PNG starts with 8 bytes of signature, 4 of chunk length, 4 of chunk type and 4 each of
    // width and height, which puts the depth at 24 and the colour type at 25. The header's
    // checksum starts at 29.
    constexpr std::size_t Depth = 24, ColourType = 25;
    // Changes one byte in a copy and leaves the checksums as they are, so the sound file can be
    // used again for the next case.
    auto changed = [&](std::size_t at, std::uint8_t value) {
        Bytes bytes = png;
        bytes[at] = value;
        return bytes;
    };
    auto idat = std::search(png.begin(), png.end(), std::begin("IDAT"), std::end("IDAT") - 1);
    ASSERT_NE(idat, png.end());
    // The name found is a chunk's type, and the chunk starts 4 bytes earlier with its length. That
    // length is stored high byte first; its two low bytes are enough for the few hundred bytes of
    // a 12 × 9 picture.
    std::size_t idatStart = std::size_t(idat - png.begin()) - 4;
    std::size_t idatLength = std::size_t(png[idatStart + 2]) << 8 | png[idatStart + 3];
    Bytes withoutPixels = png;
    // A whole chunk is its data and 12 bytes more: length, type and checksum, 4 each. Taking out
    // exactly that much leaves the chunks around it intact.
    withoutPixels.erase(withoutPixels.begin() + std::ptrdiff_t(idatStart),
                        withoutPixels.begin() + std::ptrdiff_t(idatStart + 12 + idatLength));
    Bytes carriageReturn = png;
    // Position 7 is the line feed that ends the signature. A return before it is what a copy in
    // text mode leaves behind, and the signature was designed to show it.
    carriageReturn.insert(carriageReturn.begin() + 7, '\r');
    struct Damaged {
        const char* name;
        Bytes bytes;
    };
    const std::vector<Damaged> cases = {
        {"signature byte changed", changed(1, 'Q')},
        {"carriage return added", carriageReturn},
        {"header checksum", changed(29, png[29] ^ 1)},
        {"colour type 1", test::pngWithHeaderByte(png, ColourType, 1)},
        {"colour type 9", test::pngWithHeaderByte(png, ColourType, 9)},
        {"depth 0", test::pngWithHeaderByte(png, Depth, 0)},
        {"depth 3", test::pngWithHeaderByte(png, Depth, 3)},
        {"depth 99", test::pngWithHeaderByte(png, Depth, 99)},
        {"no pixel data", withoutPixels},
        {"pixel data checksum",
         changed(idatStart + 8 + idatLength, png[idatStart + 8 + idatLength] ^ 1)},
    };
    for (const Damaged& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = decodeImportPicture(c.bytes, "damaged.png");
        ASSERT_FALSE(decoded.ok());
        EXPECT_NE(decoded.message().find("damaged.png"), std::string::npos) << decoded.message();
    }
    // Depth 8 is what the file already has, so the picture must still decode; the refusals above
    // are then due to the values put in and not to the helper.
    EXPECT_TRUE(decodeImportPicture(test::pngWithHeaderByte(png, Depth, 8), "sound.png").ok());
}

TEST(ImportPicture, RefusesAHeaderLargerThanTheMapBeforeDecoding) {
    Bytes png = savedAs(colourPicture(), "png");
    // Only the claimed size is altered and the pixels remain those of a 12 × 9 picture. A refusal
    // that quotes the claimed size therefore comes from the header, before 100000 × 100000 pixels
    // are given memory.
    expectRefused(test::pngClaiming(png, 100000, 100000), "huge.png", "100000 × 100000");
    expectRefused(test::pngClaiming(png, 403, 340), "wide.png", "403 × 340 не помещается");
    // Only two rows high, so it is the width that does not fit.
    Bytes gif = test::gifBytes(403, 2, {qRgb(1, 2, 3)}, {{0, 0, 403, 2, {}, -1}});
    expectRefused(gif, "wide.gif", "403 × 2 не помещается");
    Bytes bmp = savedAs(QImage(403, 2, QImage::Format_RGB32), "bmp");
    expectRefused(bmp, "wide.bmp", "403 × 2 не помещается");
}

TEST(ImportPicture, RefusesWhatIsNoPicture) {
    std::string text = "not a picture at all";
    expectRefused(Bytes(text.begin(), text.end()), "notes.txt", "формат не распознан");
    expectRefused(Bytes(), "empty.png", "формат не распознан");
    Bytes png = savedAs(colourPicture(), "png");
    png[60] ^= 0xFF; // inside the compressed pixels
    expectRefused(png, "damaged.png", "повреждён");
    // XBM's reader fills a cut file with zeros, so the import does not take it.
    expectRefused(savedAs(blackAndWhite().convertToFormat(QImage::Format_Mono), "xbm"),
                  "picture.xbm", "формат не распознан");
}

TEST(ImportPicture, AnAnimationImportsItsFirstFrame) {
    std::vector<std::uint8_t> first;
    // Pixel (x, y) has colour (y · 30 + x) % 3, and the loop below works it out the same way. The
    // second frame covers a square in the middle with colour 3, which the first never uses, so a
    // single pixel of it showing through would fail the test.
    for (int i = 0; i < 30 * 20; ++i)
        first.push_back(std::uint8_t(i % 3));
    std::vector<QRgb> palette = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(9, 9, 9)};
    Bytes gif = test::gifBytes(
        30, 20, palette,
        {{0, 0, 30, 20, first, -1}, {5, 5, 10, 10, std::vector<std::uint8_t>(100, 3), -1}});
    auto decoded = decodeImportPicture(gif, "animated.gif");
    ASSERT_TRUE(decoded.ok()) << decoded.message();
    ASSERT_EQ(decoded->size(), QSize(30, 20));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(decoded->pixel(x, y), palette[std::size_t((y * 30 + x) % 3)])
                << x << "," << y;
    // A cut inside the first frame is refused; the second frame is not read at all.
    std::size_t firstFrameEnd = 13 + 768 + 8 + 10;
    // The sum is 799, so 819 bytes are kept and the data stops within the first frame. Taking only
    // 10 bytes off the end reaches no further than the second frame, and the file is still
    // accepted.
    expectRefused(cut(gif, gif.size() - firstFrameEnd - 20), "cut.gif", "обрезан");
    EXPECT_TRUE(decodeImportPicture(cut(gif, 10), "second-cut.gif").ok());
}

TEST(ImportPicture, TransparentPixelsTakeTheColourTheyShowOverBlack) {
    QImage image(3, 1, QImage::Format_ARGB32);
    // Over black a channel becomes value · alpha / 255: the invisible red turns black, the opaque
    // colour stays as it is, and red at alpha 128 gives 255 · 128 / 255 = 128.
    image.setPixel(0, 0, qRgba(255, 0, 0, 0));
    image.setPixel(1, 0, qRgba(200, 100, 50, 255));
    image.setPixel(2, 0, qRgba(255, 0, 0, 128));
    auto decoded = decodeImportPicture(savedAs(image, "png"), "glass.png");
    ASSERT_TRUE(decoded.ok()) << decoded.message();
    EXPECT_EQ(decoded->pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(decoded->pixel(1, 0), qRgb(200, 100, 50));
    EXPECT_EQ(decoded->pixel(2, 0), qRgb(128, 0, 0));

    // The last 1 makes colour 1 the transparent one, where the other frames here pass -1 for none.
    // The second pixel is white in the palette and must still come out black.
    Bytes gif =
        test::gifBytes(2, 1, {qRgb(0, 0, 255), qRgb(255, 255, 255)}, {{0, 0, 2, 1, {0, 1}, 1}});
    auto fromGif = decodeImportPicture(gif, "clear.gif");
    ASSERT_TRUE(fromGif.ok()) << fromGif.message();
    EXPECT_EQ(fromGif->pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(fromGif->pixel(1, 0), qRgb(0, 0, 0));
}

TEST(ImportPicture, ReadsTheFileItIsGiven) {
    test::TempFolder folder;
    Bytes png = savedAs(colourPicture(), "png");
    // The same bytes that other tests decode from memory now pass through the disk, so a
    // difference in the pixels would come from reading the file.
    folder.write("map.png", std::string(png.begin(), png.end()));
    auto read = readImportPicture(folder.file("map.png"));
    ASSERT_TRUE(read.ok()) << read.message();
    EXPECT_EQ(pixelsOf(*read), pixelsOf(colourPicture()));
    EXPECT_FALSE(readImportPicture(folder.file("missing.png")).ok());
    EXPECT_TRUE(importPicturePatterns().startsWith("*.bmp *.png *.gif *.jpg"));
}

} // namespace
} // namespace terravik
