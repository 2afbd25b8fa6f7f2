#pragma once

#include "core/common/FileIo.h"
#include "core/common/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace terravik {

// What a BMP file's headers say, checked before any pixel is decoded.
struct BmpHeader {
    std::uint32_t dataOffset = 0; // where the pixel data starts
    std::uint32_t infoSize = 0;   // the size of the info header after the 14-byte file header
    int width = 0;
    int height = 0;
    bool topDown = false; // rows stored from the top; a negative height in the file
    int bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0; // 0: as many as the depth allows

    bool runLength() const { return compression == RunLength8 || compression == RunLength4; }
    // Where the colour table starts.
    std::size_t paletteOffset() const { return 14 + std::size_t(infoSize); }

    static constexpr std::uint32_t RunLength8 = 1;
    static constexpr std::uint32_t RunLength4 = 2;
};

inline constexpr int MaxBitmapSide = 16384;
// Far above the largest tile sheet, and small enough that decoding the largest bitmap stays
// within the program's memory budget of 64 MB.
inline constexpr std::int64_t MaxBitmapPixels = 4LL * 1024 * 1024;

// The headers of a BMP file: the magic, a known header, a sane size, a known depth and
// compression, and for plain rows the pixel data within the file.
Result<BmpHeader> readBmpHeader(const Bytes& bytes, const std::filesystem::path& path);

// "Файл "…" не является рисунком BMP: <what>".
Error notABitmap(const std::filesystem::path& path, const std::string& what);

} // namespace terravik
