#pragma once

#include "core/map/CellCodes.h"
#include "core/map/MapGrid.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace terravik {

// The terrain and river tables ask of a neighbour only which class its ground code is in (or
// whether it is valid at all) and whether it carries a river. Those answers, packed into a
// small key, let each pass tabulate its rules once per key instead of testing per cell.
inline constexpr int GroundClassCount = 7; // five classes, other valid codes, invalid codes
inline constexpr int GroundKeyCount = GroundClassCount * 2;
inline constexpr int RoadKeyCount = 2;

constexpr std::array<std::uint8_t, 256> groundClassOfCode() {
    const std::array<CodeSet, 5> classes = {codes::WaterClass, codes::DesertClass,
                                            codes::ForestClass, codes::ArcticClass,
                                            codes::MountainClass};
    std::array<std::uint8_t, 256> result{};
    for (int code = 0; code < 256; ++code) {
        std::uint8_t index = codes::ValidCodes.contains(code) ? 5 : 6;
        for (std::size_t c = 0; c < classes.size(); ++c)
            if (classes[c].contains(code))
                index = static_cast<std::uint8_t>(c);
        result[std::size_t(code)] = index;
    }
    return result;
}

inline constexpr std::array<std::uint8_t, 256> GroundClassOfCode = groundClassOfCode();

constexpr std::uint8_t groundKey(std::uint8_t b, std::uint8_t o) {
    return static_cast<std::uint8_t>(GroundClassOfCode[b] * 2 + (o != 0 ? 1 : 0));
}
constexpr std::uint8_t roadKey(std::uint8_t d) {
    return d != 0 ? 1 : 0;
}

namespace detail {

// Bit 0 of each byte set where that byte of `bytes` is not zero.
constexpr std::uint64_t nonZeroBytes(std::uint64_t bytes) {
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7Fu;
    return (((bytes & Low7) + Low7) | bytes) >> 7 & 0x0101010101010101u;
}

inline std::uint64_t load8(const std::uint8_t* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

} // namespace detail

// What the scans read of the map, as scanInPlace's `readKeys`: the keys of `count` cells of a
// column from layer index `index` on.
struct GroundKeyReader {
    const TMapGrid& grid;
    // Eight cells go through one word: the class lookups cannot be done side by side, the
    // river test can. GCC would gather the lookups into vectors byte by byte, several times
    // slower than plain loads.
#if defined(__GNUC__) && !defined(__clang__)
    __attribute__((optimize("no-tree-vectorize")))
#endif
    void
    operator()(std::size_t index, int count, std::uint8_t* out) const {
        const std::uint8_t* base = grid.Base.data() + index;
        const std::uint8_t* overlay = grid.Overlay.data() + index;
        int i = 0;
        for (; i + 8 <= count; i += 8) {
            std::uint64_t classes = 0;
            for (int j = 7; j >= 0; --j)
                classes = classes << 8 | GroundClassOfCode[base[i + j]];
            const std::uint64_t keys =
                classes << 1 | detail::nonZeroBytes(detail::load8(overlay + i));
            std::memcpy(out + i, &keys, sizeof keys);
        }
        for (; i < count; ++i)
            out[i] = groundKey(base[i], overlay[i]);
    }
};

struct RoadKeyReader {
    const TMapGrid& grid;
    void operator()(std::size_t index, int count, std::uint8_t* out) const {
        const std::uint8_t* road = grid.Road.data() + index;
        for (int i = 0; i < count; ++i)
            out[i] = roadKey(road[i]);
    }
};

// The key of a cell once SetCell has stored `tile` there, routed the way SetCell routes it:
// the road mark leaves ground and river alone, a river code sets the river, anything else
// replaces the ground code by its low byte.
constexpr std::uint8_t groundKeyAfterSetCell(std::uint8_t key, std::uint16_t tile) {
    if (tile == codes::RoadBrush)
        return key;
    if (codes::isRiverCode(tile))
        return static_cast<std::uint8_t>(key | 1);
    return static_cast<std::uint8_t>(GroundClassOfCode[tile & 0xFF] * 2 | (key & 1));
}

// A ground code and river code that stand for every neighbour with this key.
struct GroundSample {
    std::uint8_t b = 0;
    std::uint8_t o = 0;
};

constexpr std::array<GroundSample, GroundKeyCount> groundSamples() {
    std::array<GroundSample, GroundKeyCount> samples{};
    for (int c = 0; c < GroundClassCount; ++c) {
        int code = 0;
        while (GroundClassOfCode[std::size_t(code)] != c)
            ++code;
        samples[std::size_t(c * 2)] = {std::uint8_t(code), 0};
        samples[std::size_t(c * 2 + 1)] = {std::uint8_t(code), codes::River};
    }
    return samples;
}

inline constexpr std::array<GroundSample, GroundKeyCount> GroundSamples = groundSamples();

} // namespace terravik
