#pragma once

// Pictures made byte by byte, for the cases no image writer produces: run-length bitmaps,
// 4-bit rows, GIF frames, headers that lie.

#include "core/common/FileIo.h"

#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>
#include <zlib.h>

namespace terravik::test {

inline void put16(Bytes& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
inline void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// A BMP with a 40-byte header and a colour table; `pixels` is the stored data as it stands.
inline Bytes bitmapBytes(int width, int height, int bitsPerPixel, std::uint32_t compression,
                         const std::vector<QRgb>& palette, const Bytes& pixels) {
    Bytes b = {'B', 'M'};
    std::uint32_t offset = 14 + 40 + std::uint32_t(palette.size()) * 4;
    put32(b, offset + std::uint32_t(pixels.size()));
    put32(b, 0);
    put32(b, offset);
    put32(b, 40);
    put32(b, std::uint32_t(width));
    put32(b, std::uint32_t(height));
    put16(b, 1);
    put16(b, std::uint32_t(bitsPerPixel));
    put32(b, compression);
    put32(b, std::uint32_t(pixels.size()));
    put32(b, 2835);
    put32(b, 2835);
    put32(b, std::uint32_t(palette.size()));
    put32(b, 0);
    for (QRgb colour : palette) {
        b.push_back(std::uint8_t(qBlue(colour)));
        b.push_back(std::uint8_t(qGreen(colour)));
        b.push_back(std::uint8_t(qRed(colour)));
        b.push_back(0);
    }
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

// A BMP of the given info header and stored pixels, without a colour table.
inline Bytes bitmapWithInfo(const Bytes& info, const Bytes& pixels) {
    Bytes b = {'B', 'M'};
    put32(b, std::uint32_t(14 + info.size() + pixels.size()));
    put32(b, 0);
    put32(b, std::uint32_t(14 + info.size()));
    b.insert(b.end(), info.begin(), info.end());
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

// An info header of `size` bytes (40, or 108 for version 4) with its channel masks at byte 40,
// which is where both kinds keep them; a negative height stores the rows top-down.
inline Bytes infoHeader(int width, int height, int bitsPerPixel, std::uint32_t compression,
                        const std::vector<std::uint32_t>& masks, std::uint32_t size = 40) {
    Bytes b;
    for (std::uint32_t v : {size, std::uint32_t(width), std::uint32_t(height)})
        put32(b, v);
    put16(b, 1);
    put16(b, std::uint32_t(bitsPerPixel));
    put32(b, compression);
    for (int i = 0; i < 5; ++i)
        put32(b, 0);
    for (std::uint32_t mask : masks)
        put32(b, mask);
    if (b.size() < size)
        b.resize(size, 0);
    return b;
}

// Plain rows of colour indices (4 or 8 bits), bottom row first, each padded to 4 bytes.
inline Bytes plainBitmap(int width, int height, int bitsPerPixel, const std::vector<QRgb>& palette,
                         const std::vector<std::uint8_t>& topDownIndices) {
    Bytes rows;
    std::size_t rowBytes = std::size_t((width * bitsPerPixel + 31) / 32 * 4);
    for (int y = height - 1; y >= 0; --y) {
        Bytes row(rowBytes, 0);
        for (int x = 0; x < width; ++x) {
            std::uint8_t index = topDownIndices[std::size_t(y * width + x)];
            if (bitsPerPixel == 8)
                row[std::size_t(x)] = index;
            else
                row[std::size_t(x / 2)] |= std::uint8_t(x % 2 == 0 ? index << 4 : index);
        }
        rows.insert(rows.end(), row.begin(), row.end());
    }
    return bitmapBytes(width, height, bitsPerPixel, 0, palette, rows);
}

// The bytes an image writer of Qt's produces for the picture.
inline Bytes savedAs(const QImage& image, const char* format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return Bytes(data.begin(), data.end());
}

// A PNG whose header claims another size, with the header's checksum made right again.
inline Bytes pngClaiming(Bytes png, std::uint32_t width, std::uint32_t height) {
    auto store = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            png[at + std::size_t(i)] = std::uint8_t(v >> (24 - 8 * i));
    };
    store(16, width);
    store(20, height);
    store(29, std::uint32_t(crc32(0, png.data() + 12, 17))); // over "IHDR" and its 13 bytes
    return png;
}

// A PNG with one byte of its header chunk changed, the chunk's checksum made right again.
inline Bytes pngWithHeaderByte(Bytes png, std::size_t at, std::uint8_t value) {
    png[at] = value;
    return pngClaiming(png,
                       std::uint32_t(png[16]) << 24 | std::uint32_t(png[17]) << 16 |
                           std::uint32_t(png[18]) << 8 | png[19],
                       std::uint32_t(png[20]) << 24 | std::uint32_t(png[21]) << 16 |
                           std::uint32_t(png[22]) << 8 | png[23]);
}

struct GifFrame {
    int left, top, width, height;
    std::vector<std::uint8_t> indices;
    int transparent = -1; // the index shown as transparent, if any
};

// A GIF with a 256-colour table; the LZW codes stay 9 bits wide by clearing the table often.
inline Bytes gifBytes(int width, int height, const std::vector<QRgb>& palette,
                      const std::vector<GifFrame>& frames) {
    Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
    put16(b, std::uint32_t(width));
    put16(b, std::uint32_t(height));
    b.insert(b.end(), {0xF7, 0, 0});
    for (std::size_t i = 0; i < 256; ++i) {
        QRgb c = i < palette.size() ? palette[i] : 0;
        b.insert(b.end(), {std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c))});
    }
    for (const GifFrame& f : frames) {
        b.insert(b.end(), {0x21, 0xF9, 4, std::uint8_t(f.transparent >= 0 ? 1 : 0), 10, 0,
                           std::uint8_t(f.transparent >= 0 ? f.transparent : 0), 0});
        b.push_back(0x2C);
        for (int v : {f.left, f.top, f.width, f.height})
            put16(b, std::uint32_t(v));
        b.push_back(0);
        b.push_back(8);
        Bytes codes;
        std::uint32_t bits = 0;
        int held = 0;
        auto code = [&](int c) {
            bits |= std::uint32_t(c) << held;
            for (held += 9; held >= 8; held -= 8, bits >>= 8)
                codes.push_back(std::uint8_t(bits));
        };
        code(256);
        for (std::size_t i = 0; i < f.indices.size(); ++i) {
            if (i > 0 && i % 250 == 0)
                code(256);
            code(f.indices[i]);
        }
        code(257);
        if (held > 0)
            codes.push_back(std::uint8_t(bits));
        for (std::size_t i = 0; i < codes.size(); i += 255) {
            std::size_t length = std::min<std::size_t>(255, codes.size() - i);
            b.push_back(std::uint8_t(length));
            b.insert(b.end(), codes.begin() + std::ptrdiff_t(i),
                     codes.begin() + std::ptrdiff_t(i + length));
        }
        b.push_back(0);
    }
    b.push_back(0x3B);
    return b;
}

inline Bytes cut(const Bytes& bytes, std::size_t count) {
    return Bytes(bytes.begin(), bytes.end() - std::ptrdiff_t(count));
}

} // namespace terravik::test
