#include "render/ImageList.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TERRAVIK_HAS_WIDE_DRAW 1
#endif

namespace terravik {

namespace {

QImage fitted(const QImage& picture, int width, int height) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (image.width() != width || image.height() != height)
        image = image.copy(0, 0, width, height);
    return image;
}

} // namespace

void ImageList::addOpaque(const QImage& picture) {
    QImage image = fitted(picture, m_width, m_height);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    add(image);
}

void ImageList::addMasked(const QImage& picture, QRgb transparent) {
    QImage image = fitted(picture, m_width, m_height);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] =
                (line[x] & 0xFFFFFFu) == (transparent & 0xFFFFFFu) ? 0u : line[x] | 0xFF000000u;
    }
    add(image);
}

void ImageList::add(const QImage& image) {
    std::vector<Span> spans;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            if (line[x] >> 24 == 0) {
                ++x;
                continue;
            }
            int from = x;
            while (x < image.width() && line[x] >> 24 != 0)
                ++x;
            spans.push_back({y, from, x});
        }
    }
    std::vector<QRgb> pixels(std::size_t(m_width) * std::size_t(m_height));
    for (int y = 0; y < m_height; ++y)
        std::memcpy(pixels.data() + std::size_t(y) * std::size_t(m_width), image.constScanLine(y),
                    std::size_t(m_width) * sizeof(QRgb));
    Rows rows{m_height, 0, true};
    for (const Span& span : spans) {
        rows.first = std::min(rows.first, span.row);
        rows.last = std::max(rows.last, span.row + 1);
    }
    for (int y = 0; y < m_height && rows.opaque; ++y)
        for (int x = 0; x < m_width; ++x)
            rows.opaque = rows.opaque && (pixels[std::size_t(y * m_width + x)] >> 24) != 0;
    m_rows.push_back(rows);
    m_pixels.push_back(std::move(pixels));
    spans.shrink_to_fit();
    m_spans.push_back(std::move(spans));
}

namespace {

// A run of a tile is a few dozen pixels: a call to memcpy would cost more than the copy, and a
// view copies some fifty thousand runs. Whole 16-byte moves, the last one overlapping.
inline void copyRun(QRgb* out, const QRgb* in, int count) {
    if (count < 4) {
        for (int i = 0; i < count; ++i)
            out[i] = in[i];
        return;
    }
    int i = 0;
    for (; i + 4 <= count; i += 4)
        __builtin_memcpy(out + i, in + i, 16);
    __builtin_memcpy(out + count - 4, in + count - 4, 16);
}

// Four pixels, moved as one.
using Quad = std::uint32_t __attribute__((vector_size(16)));

inline Quad loadQuad(const QRgb* from) {
    Quad quad;
    __builtin_memcpy(&quad, from, sizeof quad);
    return quad;
}
inline void storeQuad(QRgb* to, Quad quad) {
    __builtin_memcpy(to, &quad, sizeof quad);
}

#if defined(TERRAVIK_HAS_WIDE_DRAW)
// drawWhole with eight pixels a move, for processors with AVX2: half the moves of a tile's
// row. The build targets plain x86-64, so this one function is compiled for AVX2 and only
// called once the processor has said it has it.
template <int Width>
__attribute__((target("avx2"))) void drawRowsWide(const QRgb* source, int rowCount, bool opaque,
                                                  uchar* bits, qsizetype stride) {
    static_assert(Width >= 8);
    constexpr int Octs = (Width + 7) / 8;
    for (int row = 0; row < rowCount; ++row, source += Width, bits += stride) {
        auto* out = reinterpret_cast<QRgb*>(bits);
        __m256i drawn[Octs];
        for (int o = 0; o < Octs; ++o) {
            const int at = o + 1 < Octs ? 8 * o : Width - 8;
            drawn[o] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + at));
        }
        if (!opaque)
            for (int o = 0; o < Octs; ++o) {
                const int at = o + 1 < Octs ? 8 * o : Width - 8;
                const __m256i under =
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + at));
                const __m256i seeThrough = _mm256_cmpeq_epi32(drawn[o], _mm256_setzero_si256());
                drawn[o] = _mm256_or_si256(drawn[o], _mm256_and_si256(under, seeThrough));
            }
        for (int o = 0; o < Octs; ++o) {
            const int at = o + 1 < Octs ? 8 * o : Width - 8;
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + at), drawn[o]);
        }
    }
}
#endif

} // namespace

bool ImageList::processorHasWideMoves() {
#if defined(TERRAVIK_HAS_WIDE_DRAW)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

void ImageList::useWideMoves(bool wide) {
    m_wide = wide && processorHasWideMoves();
}

// A row of Width pixels as Width / 4 quads and a last one overlapping them. The target's row
// is read whole before any of it is written, so that the overlapping quad does not read back
// what the one before it has just stored. A picture's transparent pixels are 0 and its drawn
// ones have alpha 255: a quad of the source shows where it is drawn.
template <int Width>
void ImageList::drawWhole(const DrawTarget& target, std::size_t index, int x, int y) const {
    static_assert(Width >= 4);
    constexpr int Quads = (Width + 3) / 4;
    auto offset = [](int q) { return q + 1 < Quads ? 4 * q : Width - 4; };
    const Rows rows = m_rows[index];
    const QRgb* source = m_pixels[index].data() + rows.first * Width;
    uchar* bits = target.bits + (y + rows.first) * target.stride + x * qsizetype(sizeof(QRgb));
#if defined(TERRAVIK_HAS_WIDE_DRAW)
    if constexpr (Width >= 8)
        if (m_wide)
            return drawRowsWide<Width>(source, rows.last - rows.first, rows.opaque, bits,
                                       target.stride);
#endif
    for (int row = rows.first; row < rows.last; ++row, source += Width, bits += target.stride) {
        auto* out = reinterpret_cast<QRgb*>(bits);
        Quad drawn[Quads];
        for (int q = 0; q < Quads; ++q)
            drawn[q] = loadQuad(source + offset(q));
        if (!rows.opaque)
            for (int q = 0; q < Quads; ++q)
                drawn[q] |= loadQuad(out + offset(q)) & Quad(drawn[q] == 0);
        for (int q = 0; q < Quads; ++q)
            storeQuad(out + offset(q), drawn[q]);
    }
}

void ImageList::draw(const DrawTarget& target, int index, int x, int y) const {
    if (!has(index))
        return;
    if (x >= 0 && y >= 0 && x <= target.width - m_width && y <= target.height - m_height) {
        if (m_width == 29)
            return drawWhole<29>(target, std::size_t(index), x, y);
        if (m_width == 9)
            return drawWhole<9>(target, std::size_t(index), x, y);
    }
    int left = std::max(0, -x);
    int top = std::max(0, -y);
    // Every picture of the list has the list's size.
    int right = std::min(m_width, target.width - x);
    int bottom = std::min(m_height, target.height - y);
    if (left >= right || top >= bottom)
        return;
    // Plain copies instead of QPainter: the view draws up to five images per cell on every
    // release of the mouse.
    uchar* bits = target.bits;
    const qsizetype stride = target.stride;
    const QRgb* source = m_pixels[std::size_t(index)].data();
    const bool clipped = left > 0 || top > 0 || right < m_width || bottom < m_height;
    for (const Span& span : m_spans[std::size_t(index)]) {
        int from = span.from;
        int to = span.to;
        if (clipped) {
            if (span.row < top || span.row >= bottom)
                continue;
            from = std::max(from, left);
            to = std::min(to, right);
            if (from >= to)
                continue;
        }
        const QRgb* line = source + span.row * m_width;
        auto* out = reinterpret_cast<QRgb*>(bits + (y + span.row) * stride) + x;
        copyRun(out + from, line + from, to - from);
    }
}

QImage ImageList::image(int index) const {
    // Moving the outer vector as pictures are added keeps every inner one's pixels in place.
    const std::vector<QRgb>& pixels = m_pixels[std::size_t(index)];
    return QImage(reinterpret_cast<const uchar*>(pixels.data()), m_width, m_height,
                  qsizetype(m_width) * qsizetype(sizeof(QRgb)), QImage::Format_ARGB32);
}

void ImageList::drawStretched(QImage& target, int index, const QRect& rect) const {
    if (!has(index))
        return;
    QPainter painter(&target);
    painter.drawImage(rect, image(index));
}

} // namespace terravik
