#include "render/PictureFile.h"

#include "core/common/InterfaceText.h"
#include "core/editing/ImportPicture.h"
#include "render/BitfieldBitmap.h"
#include "render/BmpHeader.h"
#include "render/RunLengthBitmap.h"
#include "render/WholePicture.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <array>

namespace terravik {

namespace {

// What the bitmap decoder may allocate, in megabytes: the largest picture at four bytes a pixel.
constexpr int BitmapAllocationLimitMb = int(MaxBitmapPixels * 4 / (1024 * 1024));
// The import's pictures fit in the map; even at eight bytes a pixel that is under 2 MB.
constexpr int ImportAllocationLimitMb = 8;

// The formats of Qt's readers whose cut files are refused, by the reader or by a walk of their
// structure first; a format a further plugin brings is not taken on trust.
// XBM is left out: its reader fills a cut file with zeros, and a picture in C source is no
// map maker's format.
constexpr std::array<const char*, 9> ImportFormats = {"bmp", "png", "gif", "jpeg", "pbm",
                                                      "pgm", "ppm", "xpm", "ico"};
constexpr std::array<const char*, 11> ImportSuffixes = {"bmp", "png", "gif", "jpg", "jpeg", "pbm",
                                                        "pgm", "ppm", "xpm", "ico", "cur"};

bool isImportFormat(const QByteArray& format) {
    return !format.isEmpty() && std::any_of(ImportFormats.begin(), ImportFormats.end(),
                                            [&](const char* known) { return format == known; });
}

Error notAPicture(const std::filesystem::path& path, const QByteArray& format,
                  const std::string& what) {
    std::string name = format.isEmpty() ? "" : " " + format.toUpper().toStdString();
    return Error(describeFile(path) + INTERFACE_TEXT("core", " не является рисунком") + name +
                 ": " + what);
}

// Qt's reader on bytes held in memory, with the format told from the contents when none is
// given.
class MemoryPictureReader {
public:
    MemoryPictureReader(const Bytes& bytes, const char* format, int allocationLimitMb)
        : m_data(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                         qsizetype(bytes.size()))),
          m_buffer(&m_data) {
        m_buffer.open(QIODevice::ReadOnly);
        m_reader.setDevice(&m_buffer);
        if (format)
            m_reader.setFormat(format);
        m_reader.setAllocationLimit(allocationLimitMb);
    }
    QImageReader& reader() { return m_reader; }

private:
    QByteArray m_data;
    QBuffer m_buffer;
    QImageReader m_reader;
};

// The plain rows of a BMP whose header passed its checks.
Result<QImage> decodeBitmapRows(const Bytes& bytes, const std::filesystem::path& path) {
    MemoryPictureReader memory(bytes, "BMP", BitmapAllocationLimitMb);
    QImage image;
    if (!memory.reader().read(&image) || image.isNull())
        return notABitmap(path, INTERFACE_TEXT("core", "рисунок не читается"));
    return image;
}

// A picture of another format than BMP, for the import: known format, whole file and a size
// that fits, all before the pixels are decoded.
Result<QImage> decodeOtherPicture(const Bytes& bytes, const std::filesystem::path& path) {
    MemoryPictureReader memory(bytes, nullptr, ImportAllocationLimitMb);
    QImageReader& reader = memory.reader();
    QByteArray format = reader.format();
    if (!isImportFormat(format))
        return notAPicture(path, {}, INTERFACE_TEXT("core", "формат не распознан"));
    if (!holdsWholePicture(format.toStdString(), bytes))
        return notAPicture(path, format, INTERFACE_TEXT("core", "файл обрезан или повреждён"));
    QSize size = reader.size();
    if (!size.isValid())
        return notAPicture(path, format, INTERFACE_TEXT("core", "заголовок не читается"));
    if (Status fits = checkPictureFits(path, size.width(), size.height()); !fits)
        return fits.error();
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return notAPicture(path, format, INTERFACE_TEXT("core", "рисунок повреждён и не читается"));
    return image;
}

// What a picture shows over black, fully opaque: a pixel at alpha a keeps a of its colour.
QImage opaqueOverBlack(const QImage& image) {
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage shown = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < shown.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            row[x] |= 0xFF000000u;
    }
    shown.reinterpretAsFormat(QImage::Format_RGB32);
    return shown;
}

// A BMP whose header passed its checks: run-length pixels and channel masks here, the other
// plain rows by Qt's reader.
Result<QImage> decodeCheckedBitmap(const Bytes& bytes, const BmpHeader& header,
                                   const std::filesystem::path& path) {
    if (header.runLength())
        return decodeRunLengthBitmap(bytes, header, path);
    if (hasChannelMasks(header))
        return decodeBitfieldBitmap(bytes, header, path);
    return decodeBitmapRows(bytes, path);
}

} // namespace

namespace {

Result<QImage> decodeBitmapAsStored(const Bytes& bytes, const std::filesystem::path& path) {
    auto header = readBmpHeader(bytes, path);
    if (!header)
        return header.error();
    return decodeCheckedBitmap(bytes, *header, path);
}

} // namespace

Result<QImage> readBitmapFile(const std::filesystem::path& path) {
    // The file's bytes go before the pixels are converted, in place where the depth allows: the
    // largest sheet is then in memory at most twice, never three times.
    Result<QImage> image = [&]() -> Result<QImage> {
        auto bytes = readFileBytes(path, MaxPictureFileSize);
        if (!bytes)
            return bytes.error();
        return decodeBitmapAsStored(*bytes, path);
    }();
    if (image)
        image->convertTo(QImage::Format_RGB32);
    return image;
}

Result<QImage> decodeBitmap(const Bytes& bytes, const std::filesystem::path& path) {
    auto image = decodeBitmapAsStored(bytes, path);
    if (image)
        image->convertTo(QImage::Format_RGB32);
    return image;
}

Result<QImage> readImportPicture(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path, MaxPictureFileSize);
    if (!bytes)
        return bytes.error();
    return decodeImportPicture(*bytes, path);
}

Result<QImage> decodeImportPicture(const Bytes& bytes, const std::filesystem::path& path) {
    bool bitmap = bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
    Result<QImage> image = QImage();
    if (bitmap) {
        auto header = readBmpHeader(bytes, path);
        if (!header)
            return header.error();
        if (Status fits = checkPictureFits(path, header->width, header->height); !fits)
            return fits.error();
        image = decodeCheckedBitmap(bytes, *header, path);
    } else {
        image = decodeOtherPicture(bytes, path);
    }
    if (!image)
        return image.error();
    // A reader may decode to another size than its header gave.
    if (Status fits = checkPictureFits(path, image->width(), image->height()); !fits)
        return fits.error();
    return opaqueOverBlack(*image);
}

QString importPicturePatterns() {
    QList<QByteArray> installed = QImageReader::supportedImageFormats();
    QStringList patterns;
    for (const char* suffix : ImportSuffixes)
        if (installed.contains(QByteArray(suffix)))
            patterns << QStringLiteral("*.") + QString::fromLatin1(suffix);
    return patterns.join(' ');
}

} // namespace terravik
