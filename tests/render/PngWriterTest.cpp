#include "render/PngWriter.h"

#include <QByteArray>
#include <QImage>
#include <gtest/gtest.h>
#include <random>

namespace terravik {
namespace {

// Tiles repeated along the rows with some noise: at its full size large enough that its rows
// are compressed in two groups, which must join into one stream.
QImage samplePicture(int width = 700, int height = 520) {
    QImage picture(width, height, QImage::Format_RGB32);
    std::mt19937 noise(5);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = noise() % 7 == 0 ? qRgb(int(noise() % 256), 0, int(noise() % 256))
                                       : qRgb((x % 29) * 8, (y % 29) * 8, 90);
    }
    return picture;
}

struct Encoded {
    Status status;
    QByteArray bytes;
};

Encoded encode(const QImage& picture, int level) {
    Encoded out;
    out.status = writePng(picture, level, [&](const std::uint8_t* bytes, std::size_t size) {
        out.bytes.append(reinterpret_cast<const char*>(bytes), qsizetype(size));
        return Status();
    });
    return out;
}

TEST(PngWriter, DecodesToThePicturePixelByPixelAtEveryLevel) {
    const QImage picture = samplePicture();
    for (int level : {0, 1, 6, 9}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Encoded png = encode(picture, level);
        ASSERT_TRUE(png.status.ok()) << png.status.message();
        QImage decoded = QImage::fromData(png.bytes, "PNG");
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), picture);
    }
    // Rows are converted four pixels at a time over the pixels they come from: every width
    // of a last, shorter run, and a row of one pixel, whose file row is as long as the pixel.
    for (QSize size : {QSize(1, 1), QSize(1, 9), QSize(2, 5), QSize(3, 4), QSize(5, 3), QSize(6, 2),
                       QSize(7, 8)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " × " + std::to_string(size.height()));
        const QImage small = samplePicture(size.width(), size.height());
        EXPECT_EQ(
            QImage::fromData(encode(small, 1).bytes, "PNG").convertToFormat(QImage::Format_RGB32),
            small);
    }
}

TEST(PngWriter, HandsBackTheFirstFailureAndStops) {
    const QImage picture = samplePicture();
    int calls = 0;
    Status status = writePng(picture, 1, [&](const std::uint8_t*, std::size_t) {
        return ++calls == 3 ? Status(Error("диск полон")) : Status();
    });
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.message(), "диск полон");
    EXPECT_EQ(calls, 3);

    EXPECT_FALSE(
        writePng(QImage(0, 5, QImage::Format_RGB32), 1, [](const std::uint8_t*, std::size_t) {
            return Status();
        }).ok());
}

} // namespace
} // namespace terravik
