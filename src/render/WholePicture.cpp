#include "render/WholePicture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <zlib.h>

namespace terravik {

namespace {

std::uint32_t loadBigEndian32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// The header chunk's depth fits its colour type: grey 1..16, colour 8 or 16, palette 1..8.
bool pngHeaderSound(const std::uint8_t* data, std::uint32_t length) {
    if (length != 13)
        return false;
    int depth = data[8];
    switch (data[9]) {
    case 0:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

// The signature, a sound header chunk first, pixel data, and chunk by chunk to the end chunk,
// each within the file and with its checksum right. libpng would otherwise meet the damage
// itself and print its complaint on standard error.
bool pngChunksWhole(const Bytes& bytes) {
    constexpr std::array<std::uint8_t, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    constexpr std::size_t FrameSize = 12; // length, type and checksum around the data
    if (bytes.size() < Signature.size() ||
        !std::equal(Signature.begin(), Signature.end(), bytes.begin()))
        return false;
    std::size_t at = Signature.size();
    bool first = true;
    bool pixels = false;
    while (bytes.size() - at >= FrameSize) {
        std::uint32_t length = loadBigEndian32(bytes.data() + at);
        if (bytes.size() - at - FrameSize < length)
            return false;
        const std::uint8_t* type = bytes.data() + at + 4;
        const std::uint8_t* data = type + 4;
        if (crc32_z(0, type, std::size_t(length) + 4) != loadBigEndian32(data + length))
            return false;
        bool header = std::memcmp(type, "IHDR", 4) == 0;
        if (header != first || (header && !pngHeaderSound(data, length)))
            return false;
        if (std::memcmp(type, "IEND", 4) == 0)
            return pixels;
        pixels = pixels || std::memcmp(type, "IDAT", 4) == 0;
        first = false;
        at += FrameSize + length;
    }
    return false;
}

bool isRestartMarker(std::uint8_t marker) {
    return marker >= 0xD0 && marker <= 0xD7;
}

// From marker to marker to the end-of-image marker; the coded data after a start of scan
// runs to the next marker that is neither a stuffed 0xFF nor a restart.
bool jpegHasEnd(const Bytes& bytes) {
    constexpr std::uint8_t EndOfImage = 0xD9;
    constexpr std::uint8_t StartOfScan = 0xDA;
    std::size_t at = 2;
    while (true) {
        if (at >= bytes.size() || bytes[at] != 0xFF)
            return false;
        while (at < bytes.size() && bytes[at] == 0xFF)
            ++at;
        if (at >= bytes.size())
            return false;
        std::uint8_t marker = bytes[at++];
        if (marker == EndOfImage)
            return true;
        if (marker == 0x01 || isRestartMarker(marker))
            continue;
        if (bytes.size() - at < 2)
            return false;
        std::size_t length = std::size_t(bytes[at]) << 8 | bytes[at + 1];
        if (length < 2 || bytes.size() - at < length)
            return false;
        at += length;
        if (marker != StartOfScan)
            continue;
        while (at + 1 < bytes.size() &&
               !(bytes[at] == 0xFF && bytes[at + 1] != 0 && !isRestartMarker(bytes[at + 1])))
            ++at;
        if (at + 1 >= bytes.size())
            return false;
    }
}

// Skips a chain of data sub-blocks; false when the file ends before its terminator.
bool skipSubBlocks(const Bytes& bytes, std::size_t& at) {
    while (at < bytes.size()) {
        std::size_t length = bytes[at++];
        if (length == 0)
            return true;
        if (bytes.size() - at < length)
            return false;
        at += length;
    }
    return false;
}

std::size_t colourTableSize(std::uint8_t flags) {
    return (flags & 0x80) ? 3 * (std::size_t(2) << (flags & 7)) : 0;
}

// Through the extensions to the first image and to the end of its data.
bool gifHasFirstFrame(const Bytes& bytes) {
    constexpr std::size_t ScreenEnd = 13;
    if (bytes.size() < ScreenEnd)
        return false;
    std::size_t at = ScreenEnd + colourTableSize(bytes[10]);
    while (at < bytes.size()) {
        std::uint8_t block = bytes[at++];
        if (block == 0x21) {
            ++at; // the extension's label
            if (at >= bytes.size() || !skipSubBlocks(bytes, at))
                return false;
        } else if (block == 0x2C) {
            constexpr std::size_t DescriptorSize = 9;
            if (bytes.size() - at < DescriptorSize)
                return false;
            at += DescriptorSize + colourTableSize(bytes[at + 8]);
            ++at; // the LZW code size
            return at < bytes.size() && skipSubBlocks(bytes, at);
        } else {
            return false;
        }
    }
    return false;
}

} // namespace

bool holdsWholePicture(std::string_view format, const Bytes& bytes) {
    if (format == "png")
        return pngChunksWhole(bytes);
    if (format == "jpeg" || format == "jpg")
        return jpegHasEnd(bytes);
    if (format == "gif")
        return gifHasFirstFrame(bytes);
    return true;
}

} // namespace terravik
