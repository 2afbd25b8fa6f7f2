/*
 * Packs a picture into runs of one colour, scanning its pixels as one sequence so that a run may
 * pass from one row into the next, and fills a picture of the same size from them.
 */
#include "core/history/PackedPicture.h"

#include <algorithm>

namespace terravik {

PackedPicture::PackedPicture(const RgbPicture& picture)
    : m_width(picture.width()), m_height(picture.height()) {
    const Rgb* pixel = picture.data();
    const Rgb* end = pixel + std::size_t(m_width) * std::size_t(m_height);
    while (pixel != end) {
        const Rgb* runEnd =
            std::find_if(pixel, end, [colour = *pixel](Rgb p) { return p != colour; });
        m_runs.push_back({*pixel, std::uint32_t(runEnd - pixel)});
        pixel = runEnd;
    }
    m_runs.shrink_to_fit();
}

RgbPicture PackedPicture::unpacked() const {
    RgbPicture picture;
    picture.resizeForDrawing(m_width, m_height);
    Rgb* pixel = picture.data();
    // The counts add up to width times height, so every pixel is written; an empty picture has no
    // runs.
    for (const Run& run : m_runs)
        pixel = std::fill_n(pixel, run.count, run.colour);
    return picture;
}

std::size_t PackedPicture::bytes() const {
    return m_runs.capacity() * sizeof(Run);
}

} // namespace terravik
