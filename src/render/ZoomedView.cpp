#include "render/ZoomedView.h"

#include "render/PixelMeans.h"
#include "render/ViewComposer.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace terravik {

namespace {

constexpr QRgb GridColour = qRgb(0, 0, 0);

QRgb* lineOf(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.bits() + y * image.bytesPerLine());
}

const QRgb* lineOf(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constBits() + y * image.bytesPerLine());
}

// The part of a width × height block at `origin` that lies inside the target.
struct Clip {
    int left, top, right, bottom; // target pixels, right and bottom exclusive
    bool empty() const { return left >= right || top >= bottom; }
};

Clip clipTo(const QImage& target, QPoint origin, int width, int height) {
    return {std::max(0, origin.x()), std::max(0, origin.y()),
            std::min(target.width(), origin.x() + width),
            std::min(target.height(), origin.y() + height)};
}

// Every native pixel becomes a factor × factor square: a row is widened once, then copied.
void scaleUp(const QImage& native, int factor, QImage& target, QPoint origin, int width,
             int height) {
    Clip clip = clipTo(target, origin, width, height);
    if (clip.empty())
        return;
    for (int y = clip.top; y < clip.bottom; ++y) {
        QRgb* out = lineOf(target, y);
        int sourceRow = (y - origin.y()) / factor;
        if (y > clip.top && sourceRow == (y - 1 - origin.y()) / factor) {
            std::memcpy(out + clip.left, lineOf(target, y - 1) + clip.left,
                        std::size_t(clip.right - clip.left) * sizeof(QRgb));
            continue;
        }
        const QRgb* in = lineOf(native, sourceRow);
        // Whole squares from the first source pixel that starts inside the clip, the cut
        // squares at both ends pixel by pixel.
        int x = clip.left;
        for (; x < clip.right && (x - origin.x()) % factor != 0; ++x)
            out[x] = in[(x - origin.x()) / factor];
        for (int source = (x - origin.x()) / factor; x + factor <= clip.right; ++source)
            for (int copy = 0; copy < factor; ++copy)
                out[x++] = in[source];
        for (; x < clip.right; ++x)
            out[x] = in[(x - origin.x()) / factor];
    }
}

// True when a cell is half a tile with its last pixel row and column left out: 14 for 29, the
// view at 50 % on an unscaled screen. Such a cell is the mean of 2 × 2 tile pixels each, fast.
constexpr bool halvesTheTile(int tile, int cell) {
    return 2 * cell + 1 == tile;
}

// Every cell of a band of native cells at half a tile less a pixel: each screen pixel is the
// mean of the 2 × 2 tile pixels it covers, the tile's last row and column left out.
void halveCells(const QImage& native, int tile, int cell, QImage& target, QPoint origin, int width,
                int height) {
    Clip clip = clipTo(target, origin, width, height);
    if (clip.empty())
        return;
    const int firstCell = (clip.left - origin.x()) / cell;
    const int lastCell = (clip.right - 1 - origin.x()) / cell;
    for (int y = clip.top; y < clip.bottom; ++y) {
        const int oy = y - origin.y();
        const int sourceRow = oy / cell * tile + 2 * (oy % cell);
        const QRgb* upper = lineOf(native, sourceRow);
        const QRgb* lower = lineOf(native, sourceRow + 1);
        QRgb* out = lineOf(target, y);
        for (int c = firstCell; c <= lastCell; ++c) {
            const int cellLeft = origin.x() + c * cell;
            const int from = std::max(0, clip.left - cellLeft);
            const int to = std::min(cell, clip.right - cellLeft);
            const int source = c * tile + 2 * from;
            int o =
                from + halveFour(upper + source, lower + source, out + cellLeft + from, to - from);
            for (; o < to; ++o) {
                const int at = c * tile + 2 * o;
                out[cellLeft + o] = average(upper[at], upper[at + 1], lower[at], lower[at + 1]);
            }
        }
    }
}

// The tile pixels each screen pixel of a cell takes, and how much of each: screen pixel o of a
// cell `cell` pixels wide covers tile pixels [o · tile / cell, (o + 1) · tile / cell). The
// shares of one screen pixel add up to `tile`; a cell never takes a pixel of its neighbour's.
struct Share {
    int source;
    int weight;
};
using CellShares = std::vector<std::vector<Share>>;

CellShares sharesFor(int tile, int cell) {
    CellShares shares(static_cast<std::size_t>(cell));
    for (int o = 0; o < cell; ++o) {
        const int from = o * tile;
        const int to = from + tile;
        for (int source = from / cell; source * cell < to; ++source) {
            int weight = std::min(to, (source + 1) * cell) - std::max(from, source * cell);
            if (weight > 0)
                shares[std::size_t(o)].push_back({source, weight});
        }
    }
    return shares;
}

// A pixel's channels as four 16-bit numbers (blue, green, red and a spare), so that the rows'
// weighted sums of a band are plain multiplies and adds over long runs of numbers: a column of
// shares in all, 29 · 255, still fits 16 bits.
constexpr int Channels = 4;

// The sums of a tile's square of shares (`whole` of them) back to a pixel, each channel
// rounded once: the division by a multiply, exact for every such sum.
QRgb pixelOf(const std::uint32_t* sums, int whole) {
    const std::uint64_t inverse =
        ((std::uint64_t(1) << 32) + unsigned(whole) - 1) / unsigned(whole);
    const std::uint64_t half = std::uint64_t(whole / 2);
    auto channel = [&](int at) { return int((sums[at] + half) * inverse >> 32); };
    return qRgb(channel(2), channel(1), channel(0));
}

void addShare(std::uint32_t* sums, QRgb pixel, int weight) {
    sums[0] += std::uint32_t(weight * qBlue(pixel));
    sums[1] += std::uint32_t(weight * qGreen(pixel));
    sums[2] += std::uint32_t(weight * qRed(pixel));
}

// The shares of a row's sums that one screen pixel takes, added up channel by channel. Two
// shares at a time where SSE2 is at hand: each pair of channel sums and weights one multiply
// and add of 16-bit numbers into 32.
void sumAcross(const std::uint16_t* column, const std::vector<Share>& shares,
               std::uint32_t* total) {
#if defined(__SSE2__)
    __m128i sums = _mm_setzero_si128();
    std::size_t k = 0;
    auto channelsOf = [&](std::size_t at) {
        return _mm_loadl_epi64(
            reinterpret_cast<const __m128i*>(column + std::size_t(shares[at].source) * Channels));
    };
    for (; k + 1 < shares.size(); k += 2) {
        __m128i pair = _mm_unpacklo_epi16(channelsOf(k), channelsOf(k + 1));
        __m128i weights = _mm_set1_epi32(shares[k].weight | shares[k + 1].weight << 16);
        sums = _mm_add_epi32(sums, _mm_madd_epi16(pair, weights));
    }
    if (k < shares.size()) {
        __m128i single = _mm_unpacklo_epi16(channelsOf(k), _mm_setzero_si128());
        sums = _mm_add_epi32(sums, _mm_madd_epi16(single, _mm_set1_epi32(shares[k].weight)));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(total), sums);
#else
    for (int c = 0; c < Channels; ++c)
        total[c] = 0;
    for (const Share& share : shares) {
        const std::uint16_t* channels = column + std::size_t(share.source) * Channels;
        for (int c = 0; c < Channels; ++c)
            total[c] += std::uint32_t(share.weight) * channels[c];
    }
#endif
}

// Every cell of a band of native cells resampled by area to `cell` screen pixels: the rows
// first into sums, then the columns, with one rounding at the end.
void resampleBand(const QImage& native, int tile, const CellShares& shares,
                  std::vector<std::uint16_t>& sums, std::vector<std::uint16_t>& band,
                  QImage& target, QPoint origin, int width, int height) {
    Clip clip = clipTo(target, origin, width, height);
    if (clip.empty())
        return;
    const int cell = int(shares.size());
    const int whole = tile * tile;
    // The native columns the clip's cells draw from, as channels once.
    const int firstCell = (clip.left - origin.x()) / cell;
    const int lastCell = (clip.right - 1 - origin.x()) / cell;
    const std::size_t from = std::size_t(firstCell * tile) * Channels;
    const std::size_t to = std::size_t(std::min(native.width(), (lastCell + 1) * tile)) * Channels;
    const std::size_t stride = std::size_t(native.width()) * Channels;
    band.resize(stride * std::size_t(tile));
    for (int row = 0; row < tile; ++row) {
        const QRgb* in = lineOf(native, row);
        std::uint16_t* out = band.data() + std::size_t(row) * stride;
        for (std::size_t at = from; at < to; at += Channels) {
            QRgb pixel = in[at / Channels];
            out[at] = std::uint16_t(qBlue(pixel));
            out[at + 1] = std::uint16_t(qGreen(pixel));
            out[at + 2] = std::uint16_t(qRed(pixel));
            out[at + 3] = 0;
        }
    }
    sums.resize(stride);
    for (int y = clip.top; y < clip.bottom; ++y) {
        const int oy = y - origin.y();
        std::uint16_t* rowSums = sums.data();
        std::fill(rowSums + from, rowSums + to, std::uint16_t(0));
        for (const Share& share : shares[std::size_t(oy % cell)]) {
            const std::uint16_t* in =
                band.data() + std::size_t(oy / cell * tile + share.source) * stride;
            const std::uint16_t weight = std::uint16_t(share.weight);
            for (std::size_t at = from; at < to; ++at)
                rowSums[at] = std::uint16_t(rowSums[at] + weight * in[at]);
        }
        QRgb* out = lineOf(target, y);
        for (int c = firstCell; c <= lastCell; ++c) {
            const int cellLeft = origin.x() + c * cell;
            const std::uint16_t* column = rowSums + std::size_t(c * tile) * Channels;
            for (int o = std::max(0, clip.left - cellLeft); o < cell && cellLeft + o < clip.right;
                 ++o) {
                std::uint32_t total[Channels];
                sumAcross(column, shares[std::size_t(o)], total);
                out[cellLeft + o] = pixelOf(total, whole);
            }
        }
    }
}

// Lines on the first pixel column and row of every cell, as at 100 %, at the zoomed edges.
void drawZoomedGrid(const ViewState& view, QImage& target, QPoint origin) {
    Clip clip = clipTo(target, origin, view.deviceEdge(view.ViewCols + 1),
                       view.deviceEdge(view.ViewRows + 1));
    if (clip.empty())
        return;
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    auto line = [&](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
    // The columns once: an edge costs a division, and a maximised view has some 110,000
    // vertical grid pixels.
    std::vector<int> columns;
    for (int i = 0; i <= view.ViewCols; ++i) {
        int x = origin.x() + view.deviceEdge(i);
        if (x >= clip.left && x < clip.right)
            columns.push_back(x);
    }
    for (int y = clip.top; y < clip.bottom; ++y) {
        QRgb* pixels = line(y);
        for (int x : columns)
            pixels[x] = GridColour;
    }
    for (int j = 0; j <= view.ViewRows; ++j) {
        int y = origin.y() + view.deviceEdge(j);
        if (y >= clip.top && y < clip.bottom)
            std::fill(line(y) + clip.left, line(y) + clip.right, GridColour);
    }
}

// How a band of native cells becomes cells of the view's size: whole squares, halves or by area.
struct CellScaling {
    bool whole = false;
    bool halves = false;
    CellShares shares;
};

CellScaling scalingFor(const ViewState& view) {
    const int cell = view.screenCell();
    CellScaling scaling;
    scaling.whole = cell % view.CellPx == 0;
    scaling.halves = halvesTheTile(view.CellPx, cell);
    if (!scaling.whole && !scaling.halves)
        scaling.shares = sharesFor(view.CellPx, cell);
    return scaling;
}

void scaleBand(const ViewState& view, const CellScaling& scaling, const QImage& native,
               std::vector<std::uint16_t>& sums, std::vector<std::uint16_t>& lanes, QImage& target,
               QPoint origin, int width) {
    const int cell = view.screenCell();
    if (scaling.whole)
        scaleUp(native, cell / view.CellPx, target, origin, width, cell);
    else if (scaling.halves)
        halveCells(native, view.CellPx, cell, target, origin, width, cell);
    else
        resampleBand(native, view.CellPx, scaling.shares, sums, lanes, target, origin, width, cell);
}

} // namespace

void ZoomedViewComposer::drawCells(const ViewState& view, const QImage& native, int columns,
                                   int rows, QImage& target, QPoint origin) {
    const CellScaling scaling = scalingFor(view);
    const int width = view.deviceEdge(columns);
    for (int row = 0; row < rows; ++row) {
        const QImage band(native.constBits() + qsizetype(row) * view.CellPx * native.bytesPerLine(),
                          native.width(), view.CellPx, native.bytesPerLine(), native.format());
        scaleBand(view, scaling, band, m_sums, m_lanes, target,
                  origin + QPoint(0, view.deviceEdge(row)), width);
    }
}

void ZoomedViewComposer::compose(const Session& session, const ImageLists& lists, int x0, int y0,
                                 QImage& target, QPoint origin) {
    const ViewState& view = session.View;
    const int cell = view.screenCell();
    if (cell == view.CellPx) {
        composeView(session, lists, x0, y0, target, origin);
        return;
    }
    // A row of cells at a time, small enough to stay in the cache between being composed and
    // being scaled: a whole view at 50 % is 26 MB of native pixels.
    const CellScaling scaling = scalingFor(view);
    const int columns = view.ViewCols + 1;
    const int rows = view.ViewRows + 1;
    QSize native(view.CellPx * columns, view.CellPx);
    if (m_native.width() < native.width() || m_native.height() < native.height())
        m_native = QImage(native.expandedTo(m_native.size()), QImage::Format_RGB32);
    const int width = view.deviceEdge(columns);
    for (int row = 0; row < rows; ++row) {
        composeViewCells(session, lists, x0, y0 + row, columns, 1, m_native, QPoint(0, 0));
        scaleBand(view, scaling, m_native, m_sums, m_lanes, target,
                  origin + QPoint(0, view.deviceEdge(row)), width);
    }
    if (view.GridOn)
        drawZoomedGrid(view, target, origin);
}

void drawZoomedTile(const ViewState& view, const ImageList& list, int image, int column, int row,
                    QImage& target, QPoint origin) {
    if (!list.has(image))
        return;
    const int cell = view.screenCell();
    const int left = origin.x() + view.deviceEdge(column);
    const int top = origin.y() + view.deviceEdge(row);
    if (cell == view.CellPx) {
        list.draw(target, image, left, top);
        return;
    }
    Clip clip = clipTo(target, QPoint(left, top), cell, cell);
    // Through raw rows: a tile at 300 % is 7,569 pixels, and every QImage accessor is a call.
    const auto* tileBits = reinterpret_cast<const uchar*>(list.pixels(image));
    const int tileWidth = list.width();
    const int tileHeight = list.height();
    const qsizetype tileStride = qsizetype(tileWidth) * qsizetype(sizeof(QRgb));
    uchar* targetBits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    auto line = [&](int y) { return reinterpret_cast<QRgb*>(targetBits + y * targetStride); };
    auto tilePixel = [&](int tx, int ty, QRgb under) {
        if (tx >= tileWidth || ty >= tileHeight)
            return under;
        QRgb pixel = reinterpret_cast<const QRgb*>(tileBits + ty * tileStride)[tx];
        return qAlpha(pixel) == 0 ? under : pixel;
    };
    if (halvesTheTile(view.CellPx, cell)) {
        for (int y = clip.top; y < clip.bottom; ++y) {
            QRgb* out = line(y);
            const int ty = 2 * (y - top);
            for (int x = clip.left; x < clip.right; ++x) {
                const int tx = 2 * (x - left);
                // As the redraw averages: what the tile leaves transparent, the square shows.
                QRgb under = out[x];
                out[x] = average(tilePixel(tx, ty, under), tilePixel(tx + 1, ty, under),
                                 tilePixel(tx, ty + 1, under), tilePixel(tx + 1, ty + 1, under));
            }
        }
        return;
    }
    if (cell % view.CellPx != 0) {
        // As the redraw resamples the cell: what the tile leaves transparent, the screen shows.
        const CellShares shares = sharesFor(view.CellPx, cell);
        const int whole = view.CellPx * view.CellPx;
        for (int y = clip.top; y < clip.bottom; ++y) {
            QRgb* out = line(y);
            for (int x = clip.left; x < clip.right; ++x) {
                const QRgb under = out[x];
                std::uint32_t total[Channels] = {0, 0, 0, 0};
                for (const Share& down : shares[std::size_t(y - top)])
                    for (const Share& across : shares[std::size_t(x - left)])
                        addShare(total, tilePixel(across.source, down.source, under),
                                 down.weight * across.weight);
                out[x] = pixelOf(total, whole);
            }
        }
        return;
    }
    // Whole steps: every tile pixel a square of factor × factor, the cell's corner on a square.
    const int factor = cell / view.CellPx;
    for (int y = clip.top; y < clip.bottom; ++y) {
        const int ty = (y - top) / factor;
        if (ty >= tileHeight)
            continue;
        const auto* in = reinterpret_cast<const QRgb*>(tileBits + ty * tileStride);
        QRgb* out = line(y);
        for (int tx = (clip.left - left) / factor; tx < tileWidth; ++tx) {
            const int from = std::max(clip.left, left + tx * factor);
            const int to = std::min(clip.right, left + (tx + 1) * factor);
            if (from >= clip.right)
                break;
            if (qAlpha(in[tx]) != 0)
                std::fill(out + from, out + to, in[tx] | 0xff000000u);
        }
    }
}

} // namespace terravik
