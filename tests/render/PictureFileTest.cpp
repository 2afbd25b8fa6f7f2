/*
 * Checks that bitmaps are read from disk with the right colours or refused with the file's name in
 * the message. Bytes are saved through Qt, cut or patched in memory, then written back under the
 * name the message must contain. Pipes, devices and folders are put in the same temporary folder
 * and given to both readers by path.
 */
#include "render/PictureFile.h"

#include "core/common/LittleEndian.h"
#include "render/ImportPixels.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace terravik {
namespace {

class PictureFileTest : public ::testing::Test {
protected:
    test::TempFolder folder;

    // The file stays in the folder as saved.bmp, so a test can also read it by path; a second call
    // overwrites it.
    std::string savedBitmap(const QImage& image) {
        image.save(QString::fromStdString(folder.file("saved.bmp").string()), "BMP");
        return folder.read("saved.bmp");
    }
    Result<QImage> read(const std::string& name, const std::string& bytes) {
        folder.write(name, bytes);
        return readBitmapFile(folder.file(name));
    }
    // Stores the value low byte first, as BMP headers do: 5000 (0x1388) becomes 88 13 00 00. The
    // four bytes must already exist.
    static void patch32(std::string& bytes, std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + std::size_t(i)] = char((value >> (8 * i)) & 0xFF);
    }
};

// However little is missing, the pixels the decoder would leave undefined are not shown.
TEST_F(PictureFileTest, RefusesABitmapCutShortAndNamesIt) {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    std::string bytes = savedBitmap(image);
    // The last cut leaves 54 bytes, the 14-byte file header and the 40-byte info header, without a
    // single pixel.
    for (std::size_t cut : {std::size_t(1), std::size_t(100), bytes.size() - 54}) {
        auto result = read("island.bmp", bytes.substr(0, bytes.size() - cut));
        ASSERT_FALSE(result.ok()) << cut;
        EXPECT_NE(result.message().find("island.bmp"), std::string::npos) << result.message();
    }
    EXPECT_TRUE(read("whole.bmp", bytes).ok());
}

TEST_F(PictureFileTest, RefusesAHeaderClaimingAHugePictureBeforeDecoding) {
    std::string bytes = savedBitmap(QImage(8, 8, QImage::Format_RGB32));
    // Width sits at byte 18 and height at 22, after the 14-byte file header and the info header's
    // 4-byte size.
    patch32(bytes, 18, 5000);
    patch32(bytes, 22, 5000);
    auto result = read("huge.bmp", bytes);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.message().find("huge.bmp"), std::string::npos);
    EXPECT_NE(result.message().find("5000 × 5000"), std::string::npos) << result.message();
}

// A picture is read from a file only: a pipe, a device or a folder in its place is refused at
// once, a link to /dev/zero included, which would otherwise be read to the limit.
TEST_F(PictureFileTest, BothReadersRefuseWhatIsNoFileAtOnce) {
    ASSERT_EQ(::mkfifo(folder.file("pipe.bmp").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", folder.file("zero.bmp"));
    std::filesystem::create_directories(folder.file("folder.bmp"));
    struct Case {
        const char* name;
        const char* words;
    };
    for (Case c : {Case{"pipe.bmp", "именованный канал"}, Case{"zero.bmp", "устройство"},
                   Case{"folder.bmp", "папка"}}) {
        // A plain open of a pipe without a writer blocks, so a reader that tried it would hang
        // here.
        for (const Result<QImage>& read :
             {readBitmapFile(folder.file(c.name)), readImportPicture(folder.file(c.name))}) {
            ASSERT_FALSE(read.ok()) << c.name;
            EXPECT_NE(read.message().find(c.name), std::string::npos) << read.message();
            EXPECT_NE(read.message().find(c.words), std::string::npos) << read.message();
        }
    }
}

TEST_F(PictureFileTest, ImportPixelsPutRedInTheLowByteRowByRow) {
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(1, 2, 3));
    image.setPixel(1, 0, qRgb(255, 0, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.setPixel(1, 1, qRgb(0, 255, 0));
    savedBitmap(image);
    auto read = readBitmapFile(folder.file("saved.bmp"));
    ASSERT_TRUE(read.ok()) << read.message();

    PicturePixels pixels = picturePixels(*read, "saved.bmp");

    EXPECT_EQ(pixels.width, 2);
    EXPECT_EQ(pixels.height, 2);
    // QRgb holds red above blue, so the two swap places: qRgb(1, 2, 3) becomes 0x030201. The top
    // row comes first.
    EXPECT_EQ(pixels.pixels, (std::vector<ColourValue>{0x030201, 0x0000FF, 0xFF0000, 0x00FF00}));
    EXPECT_EQ(colourAt(*read, 0, 1), 0xFF0000);
}

} // namespace
} // namespace terravik
