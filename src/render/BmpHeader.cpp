/*
 * Reads a BMP file's headers into a BmpHeader and turns down what the decoders could not handle,
 * each refusal being an Error built by notABitmap. The checks build on one another: enough bytes
 * for the fields, then the size, the depth, the compression, and last the extent of the pixel
 * data, whose arithmetic relies on the size limits before it. Run-length pictures leave by a
 * branch of their own.
 */
#include "render/BmpHeader.h"

#include "core/common/InterfaceText.h"
#include "core/common/LittleEndian.h"

namespace terravik {

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;

bool plainRows(std::uint32_t compression) {
    // Uncompressed, with colour masks (3) or with alpha masks (6).
    return compression == 0 || compression == 3 || compression == 6;
}

bool knownDepth(int bitsPerPixel) {
    switch (bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        return true;
    default:
        return false;
    }
}

} // namespace

Error notABitmap(const std::filesystem::path& path, const std::string& what) {
    return Error(describeFile(path) + INTERFACE_TEXT("core", " не является рисунком BMP: ") + what);
}

Result<BmpHeader> readBmpHeader(const Bytes& bytes, const std::filesystem::path& path) {
    // These 26 bytes cover every field read for the 12-byte header; the longer header has its
    // length checked again before its fields are read.
    if (bytes.size() < FileHeaderSize + CoreHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        return notABitmap(path, INTERFACE_TEXT("core", "нет заголовка BMP"));
    const std::uint8_t* info = bytes.data() + FileHeaderSize;
    BmpHeader header;
    header.dataOffset = loadU32(bytes.data() + 10);
    header.infoSize = loadU32(info);
    std::int64_t width = 0;
    std::int64_t height = 0;
    // This header has no compression field, so compression and coloursUsed keep their default 0.
    if (header.infoSize == CoreHeaderSize) {
        width = loadU16(info + 4);
        height = loadU16(info + 6);
        header.bitsPerPixel = loadU16(info + 10);
    } else if (header.infoSize >= InfoHeaderSize &&
               bytes.size() >= FileHeaderSize + InfoHeaderSize) {
        width = loadI32(info + 4);
        height = loadI32(info + 8);
        header.bitsPerPixel = loadU16(info + 14);
        header.compression = loadU32(info + 16);
        header.coloursUsed = loadU32(info + 32);
    } else {
        return notABitmap(path, INTERFACE_TEXT("core", "неизвестный заголовок"));
    }
    header.topDown = height < 0;
    // Negated in 64 bits, where even the lowest 32-bit value has a positive counterpart.
    if (height < 0)
        height = -height;
    // Both limits apply: 16384 × 256 is exactly MaxBitmapPixels and passes, 16384 × 257 does not.
    if (width <= 0 || height <= 0 || width > MaxBitmapSide || height > MaxBitmapSide ||
        width * height > MaxBitmapPixels)
        return notABitmap(path, INTERFACE_TEXT("core", "недопустимый размер ") +
                                    std::to_string(width) + " × " + std::to_string(height));
    header.width = int(width);
    header.height = int(height);
    if (!knownDepth(header.bitsPerPixel))
        return notABitmap(path, INTERFACE_TEXT("core", "недопустимая глубина цвета ") +
                                    std::to_string(header.bitsPerPixel));
    if (header.runLength()) {
        int depth = header.compression == BmpHeader::RunLength8 ? 8 : 4;
        if (header.bitsPerPixel != depth)
            return notABitmap(path, INTERFACE_TEXT("core", "сжатие RLE") + std::to_string(depth) +
                                        INTERFACE_TEXT("core", " при глубине цвета ") +
                                        std::to_string(header.bitsPerPixel));
        // A run-length picture is always stored bottom-up; a top-down one is malformed.
        if (header.topDown)
            return notABitmap(path, INTERFACE_TEXT("core", "сжатый рисунок записан сверху вниз"));
        // The length of run-length data is not known until it is decoded, so only its start is
        // checked here.
        if (header.dataOffset >= bytes.size())
            return notABitmap(path, INTERFACE_TEXT("core", "файл короче, чем требует заголовок"));
        return header;
    }
    if (!plainRows(header.compression))
        return notABitmap(path, INTERFACE_TEXT("core", "неизвестное сжатие ") +
                                    std::to_string(header.compression));
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, 16 bytes.
    std::int64_t rowBytes = ((width * header.bitsPerPixel + 31) / 32) * 4;
    // The sum is made in 64 bits, so a huge dataOffset cannot wrap round and pass.
    if (std::int64_t(header.dataOffset) + rowBytes * height > std::int64_t(bytes.size()))
        return notABitmap(path, INTERFACE_TEXT("core", "файл короче, чем требует заголовок"));
    return header;
}

} // namespace terravik
