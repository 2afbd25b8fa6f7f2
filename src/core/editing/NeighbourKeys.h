#pragma once

#include "core/map/CellCodes.h"

#include <array>
#include <cstdint>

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
