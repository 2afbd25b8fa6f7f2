/*
 * Turns the run-length stream of a BMP into an 8-bit indexed picture. decodeRunLengthBitmap reads
 * the colour table, clears the picture to index 0, then lets RunLengthReader walk the stream two
 * bytes at a time, writing runs and literal stretches and moving its position on end-of-line and
 * jump codes. Bounds are checked before pixels are written, and the first fault ends the walk with
 * a text that the caller turns into an error, dropping the half-drawn picture.
 */
#include "render/RunLengthBitmap.h"

#include "core/common/InterfaceText.h"

#include <cstdint>

namespace terravik {

namespace {

// The escape codes that follow a zero count.
constexpr std::uint8_t EndOfLine = 0;
constexpr std::uint8_t EndOfBitmap = 1;
constexpr std::uint8_t Jump = 2;

constexpr QRgb Black = 0xFF000000u;

// The colour table, always 256 entries: an index past the file's table shows black, as it
// does in the uncompressed pictures.
Result<QList<QRgb>> readPalette(const Bytes& bytes, const BmpHeader& header,
                                const std::filesystem::path& path) {
    // 16 entries for 4 bits per pixel, 256 for 8. A count of 0 stands for the full table, and a
    // larger count is cut to it.
    std::size_t most = std::size_t(1) << header.bitsPerPixel;
    std::size_t entries = header.coloursUsed == 0 || header.coloursUsed > most
                              ? most
                              : std::size_t(header.coloursUsed);
    std::size_t start = header.paletteOffset();
    // Testing start first keeps the unsigned subtraction from wrapping, and dividing the bytes
    // left by 4 avoids a product that could overflow.
    if (start > bytes.size() || (bytes.size() - start) / 4 < entries)
        return notABitmap(path, INTERFACE_TEXT("core", "таблица цветов обрезана"));
    QList<QRgb> palette(256, Black);
    for (std::size_t i = 0; i < entries; ++i) {
        // Entries are four bytes: blue, green, red and one that is not used.
        const std::uint8_t* bgr = bytes.data() + start + 4 * i;
        palette[qsizetype(i)] = qRgb(bgr[2], bgr[1], bgr[0]);
    }
    return palette;
}

// Walks the stream, keeping the position within the picture. Rows count from the bottom, as
// the file stores them.
class RunLengthReader {
public:
    RunLengthReader(const Bytes& bytes, const BmpHeader& header, QImage& image)
        : m_bytes(bytes), m_at(header.dataOffset), m_fourBits(header.bitsPerPixel == 4),
          m_width(header.width), m_height(header.height), m_image(image) {}

    // An empty text when the stream reached its end-of-picture code; otherwise what is wrong.
    std::string read() {
        while (true) {
            if (!has(2))
                return MARKED_TEXT("core", "файл кончается раньше конца сжатого рисунка");
            int count = m_bytes[m_at];
            std::uint8_t value = m_bytes[m_at + 1];
            m_at += 2;
            if (count > 0) {
                if (!fits(count))
                    return MARKED_TEXT("core", "серия выходит за край рисунка");
                // A 4-bit run alternates the two halves of its byte: count 5 with value 0x12
                // writes 1, 2, 1, 2, 1.
                for (int i = 0; i < count; ++i)
                    put(m_fourBits ? nibble(value, i) : value);
            } else if (value == EndOfLine) {
                // Going past the top row is no fault in itself, since an end-of-picture code may
                // follow; fits() refuses pixels there.
                m_x = 0;
                ++m_y;
            } else if (value == EndOfBitmap) {
                return {};
            } else if (value == Jump) {
                if (!has(2))
                    return MARKED_TEXT("core", "файл кончается раньше конца сжатого рисунка");
                m_x += m_bytes[m_at];
                m_y += m_bytes[m_at + 1];
                m_at += 2;
                // Resting just past the last column is allowed, as after a full row: at column 4
                // of 10, a jump of 6 passes and one of 7 is refused. Above the top row only column
                // 0 is accepted.
                if (m_x > m_width || m_y > m_height || (m_y == m_height && m_x > 0))
                    return MARKED_TEXT("core", "переход за край рисунка");
            } else if (std::string wrong = readAbsolute(value); !wrong.empty()) {
                return wrong;
            }
        }
    }

private:
    // `count` pixels as they stand, padded to a whole number of 16-bit words.
    std::string readAbsolute(int count) {
        // Five 4-bit pixels take 3 bytes and one of padding; five 8-bit pixels take 5 and one. The
        // padding must be present too, and is stepped over after the pixels.
        std::size_t length = m_fourBits ? std::size_t(count + 1) / 2 : std::size_t(count);
        if (!has(length + length % 2))
            return MARKED_TEXT("core", "файл кончается раньше конца сжатого рисунка");
        if (!fits(count))
            return MARKED_TEXT("core", "серия выходит за край рисунка");
        for (int i = 0; i < count; ++i) {
            std::uint8_t packed = m_bytes[m_at + std::size_t(m_fourBits ? i / 2 : i)];
            put(m_fourBits ? nibble(packed, i) : packed);
        }
        m_at += length + length % 2;
        return {};
    }

    bool has(std::size_t count) const { return m_bytes.size() - m_at >= count; }
    bool fits(int count) const { return m_y < m_height && m_x + std::int64_t(count) <= m_width; }
    // The high half is the left pixel of the pair.
    static std::uint8_t nibble(std::uint8_t packed, int i) {
        return i % 2 == 0 ? packed >> 4 : packed & 0x0F;
    }
    void put(std::uint8_t index) {
        m_image.scanLine(int(m_height - 1 - m_y))[m_x] = index;
        ++m_x;
    }

    const Bytes& m_bytes;
    std::size_t m_at;
    bool m_fourBits;
    std::int64_t m_width;
    std::int64_t m_height;
    QImage& m_image;
    std::int64_t m_x = 0;
    std::int64_t m_y = 0;
};

} // namespace

Result<QImage> decodeRunLengthBitmap(const Bytes& bytes, const BmpHeader& header,
                                     const std::filesystem::path& path) {
    auto palette = readPalette(bytes, header, path);
    if (!palette)
        return palette.error();
    QImage image(header.width, header.height, QImage::Format_Indexed8);
    if (image.isNull())
        return notABitmap(path, INTERFACE_TEXT("core", "рисунок не читается"));
    // A new QImage's pixels are uninitialised, and the stream may skip some, so this must come
    // before the reader runs.
    image.fill(0);
    image.setColorTable(*palette);
    RunLengthReader reader(bytes, header, image);
    if (std::string wrong = reader.read(); !wrong.empty())
        return notABitmap(path, interfaceText("core", wrong.c_str()));
    return image;
}

} // namespace terravik
