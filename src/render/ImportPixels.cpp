/*
 * Turns Qt images into the import's colour integers, whole or one pixel at a time, through one
 * shared conversion so that both give equal values.
 */
#include "render/ImportPixels.h"

namespace terravik {

namespace {

ColourValue colourOf(QRgb pixel) {
    return colourValue(std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)),
                       std::uint8_t(qBlue(pixel)));
}

} // namespace

PicturePixels picturePixels(const QImage& image, const std::filesystem::path& file) {
    // The cast below needs 32-bit pixels: a row of an 8-bit picture would hold palette indices
    // instead.
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    PicturePixels picture{file, rgb.width(), rgb.height(), {}};
    picture.pixels.reserve(std::size_t(rgb.width()) * std::size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            picture.pixels.push_back(colourOf(row[x]));
    }
    return picture;
}

ColourValue colourAt(const QImage& image, int x, int y) {
    return colourOf(image.pixel(x, y));
}

} // namespace terravik
