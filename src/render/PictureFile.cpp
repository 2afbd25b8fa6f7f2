#include "render/PictureFile.h"

#include "core/common/FileIo.h"
#include "core/common/LittleEndian.h"

#include <QBuffer>
#include <QImageReader>

namespace terravik {

namespace {

constexpr int MaxPictureSide = 16384;
// Far beyond any tile sheet or picture of a map, and small enough that decoding the largest
// one, with its file and its converted copy, stays within a few tens of megabytes.
constexpr std::int64_t MaxPicturePixels = 4LL * 1024 * 1024;
// What the decoder may allocate, in megabytes: the largest picture above at four bytes a pixel.
constexpr int DecoderAllocationLimitMb = int(MaxPicturePixels * 4 / (1024 * 1024));
// The file of the largest picture: its rows at 32 bits a pixel, padded, and room for the
// headers and a palette. Nothing past that is read.
constexpr std::size_t MaxBitmapFileSize =
    std::size_t(MaxPicturePixels) * 4 + std::size_t(MaxPictureSide) * 4 + 64 * 1024;

Error notABitmap(const std::filesystem::path& path, const std::string& what) {
    return Error(describeFile(path) + " не является рисунком BMP: " + what);
}

// The checks a BMP header must pass before its pixels are decoded.
Status checkBmpHeader(const std::filesystem::path& path, const Bytes& bytes) {
    if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M')
        return notABitmap(path, "нет заголовка BMP");
    std::uint32_t dataOffset = loadU32(bytes.data() + 10);
    std::uint32_t headerSize = loadU32(bytes.data() + 14);
    std::int64_t width = 0;
    std::int64_t height = 0;
    int bitsPerPixel = 0;
    std::uint32_t compression = 0;
    if (headerSize == 12) {
        width = loadU16(bytes.data() + 18);
        height = loadU16(bytes.data() + 20);
        bitsPerPixel = loadU16(bytes.data() + 24);
    } else if (headerSize >= 40 && bytes.size() >= 14 + 40) {
        width = loadI32(bytes.data() + 18);
        height = loadI32(bytes.data() + 22);
        bitsPerPixel = loadU16(bytes.data() + 28);
        compression = loadU32(bytes.data() + 30);
    } else {
        return notABitmap(path, "неизвестный заголовок");
    }
    if (height < 0)
        height = -height;
    if (width <= 0 || height <= 0 || width > MaxPictureSide || height > MaxPictureSide ||
        width * height > MaxPicturePixels)
        return notABitmap(path, "недопустимый размер " + std::to_string(width) + " × " +
                                    std::to_string(height));
    // Only plain rows can be checked against the file's length. The decoder leaves whatever
    // a short run-length stream does not reach undefined, so compressed pictures are refused.
    bool uncompressed = compression == 0 || compression == 3 || compression == 6;
    if (!uncompressed)
        return notABitmap(path, "сжатые рисунки не поддерживаются");
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 16 &&
        bitsPerPixel != 24 && bitsPerPixel != 32)
        return notABitmap(path, "недопустимая глубина цвета " + std::to_string(bitsPerPixel));
    std::int64_t rowBytes = ((width * bitsPerPixel + 31) / 32) * 4;
    if (std::int64_t(dataOffset) + rowBytes * height > std::int64_t(bytes.size()))
        return notABitmap(path, "файл короче, чем требует заголовок");
    return {};
}

} // namespace

Result<QImage> readBitmapFile(const std::filesystem::path& path) {
    auto head = readFileHead(path, MaxBitmapFileSize);
    if (!head)
        return head.error();
    return decodeBitmap(head->bytes, path);
}

Result<QImage> decodeBitmap(const Bytes& bytes, const std::filesystem::path& path) {
    if (Status header = checkBmpHeader(path, bytes); !header)
        return header.error();
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    reader.setAllocationLimit(DecoderAllocationLimitMb);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return notABitmap(path, "рисунок не читается");
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace terravik
