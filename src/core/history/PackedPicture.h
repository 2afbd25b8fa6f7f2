#pragma once

#include "core/map/RgbPicture.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace terravik {

// A preview picture kept by a step as runs of one colour: a map's preview is mostly long
// stretches of a few colours, so a whole picture costs a fraction of its pixels.
class PackedPicture {
public:
    explicit PackedPicture(const RgbPicture& picture);
    RgbPicture unpacked() const;
    std::size_t bytes() const;

private:
    struct Run {
        Rgb colour;
        std::uint32_t count;
    };
    int m_width = 0;
    int m_height = 0;
    std::vector<Run> m_runs;
};

} // namespace terravik
