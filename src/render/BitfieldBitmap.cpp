#include "render/BitfieldBitmap.h"

#include "core/common/InterfaceText.h"
#include "core/common/LittleEndian.h"

#include <array>
#include <bit>
#include <cstdint>

namespace terravik {

namespace {

constexpr std::uint32_t BitFields = 3;
constexpr std::uint32_t AlphaBitFields = 6;
constexpr std::size_t InfoStart = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
// The version 2 header holds the three colour masks itself, the version 3 one the alpha too.
constexpr std::uint32_t ColourMasksHeaderSize = 52;
constexpr std::uint32_t AlphaMaskHeaderSize = 56;

struct ChannelMasks {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    std::uint32_t alpha = 0;
};

// Where the masks stand: after a 40-byte header, or inside a longer one; none are read for
// a picture without mask compression, whose 16 bits are 5-5-5.
Result<ChannelMasks> readChannelMasks(const Bytes& bytes, const BmpHeader& header,
                                      const std::filesystem::path& path) {
    if (header.compression != BitFields && header.compression != AlphaBitFields)
        return ChannelMasks{0x7C00, 0x03E0, 0x001F, 0};
    bool inside = header.infoSize >= ColourMasksHeaderSize;
    std::size_t start = InfoStart + (inside ? InfoHeaderSize : header.infoSize);
    std::size_t count =
        (inside ? header.infoSize >= AlphaMaskHeaderSize : header.compression == AlphaBitFields)
            ? 4
            : 3;
    if (bytes.size() < start + 4 * count)
        return notABitmap(path, INTERFACE_TEXT("core", "маски цветов обрезаны"));
    std::array<std::uint32_t, 4> masks{};
    for (std::size_t i = 0; i < count; ++i)
        masks[i] = loadU32(bytes.data() + start + 4 * i);
    return ChannelMasks{masks[0], masks[1], masks[2], masks[3]};
}

// One channel's value of a pixel, scaled to 0..255; a channel without bits is 0.
int scaledChannel(std::uint32_t pixel, std::uint32_t mask) {
    if (mask == 0)
        return 0;
    int shift = std::countr_zero(mask);
    std::uint64_t most = mask >> shift;
    std::uint64_t value = (pixel & mask) >> shift;
    return int((value * 255 + most / 2) / most);
}

} // namespace

bool hasChannelMasks(const BmpHeader& header) {
    return !header.runLength() &&
           (header.bitsPerPixel == 16 || (header.bitsPerPixel == 32 && header.compression != 0));
}

Result<QImage> decodeBitfieldBitmap(const Bytes& bytes, const BmpHeader& header,
                                    const std::filesystem::path& path) {
    auto masks = readChannelMasks(bytes, header, path);
    if (!masks)
        return masks.error();
    QImage image(header.width, header.height,
                 masks->alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return notABitmap(path, INTERFACE_TEXT("core", "рисунок не читается"));
    // The header's check has made sure that every row lies within the file.
    std::size_t pixelBytes = std::size_t(header.bitsPerPixel / 8);
    std::size_t rowBytes = (std::size_t(header.width) * pixelBytes + 3) / 4 * 4;
    for (int y = 0; y < header.height; ++y) {
        std::size_t stored = std::size_t(header.topDown ? y : header.height - 1 - y);
        const std::uint8_t* at = bytes.data() + header.dataOffset + stored * rowBytes;
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < header.width; ++x, at += pixelBytes) {
            std::uint32_t pixel = pixelBytes == 2 ? loadU16(at) : loadU32(at);
            int alpha = masks->alpha ? scaledChannel(pixel, masks->alpha) : 255;
            row[x] = qRgba(scaledChannel(pixel, masks->red), scaledChannel(pixel, masks->green),
                           scaledChannel(pixel, masks->blue), alpha);
        }
    }
    return image;
}

} // namespace terravik
