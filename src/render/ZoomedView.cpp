#include "render/ZoomedView.h"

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

// A channel's weighted sum, a tile's square of shares in all, back to a channel: rounded once.
QRgb fromSums(int red, int green, int blue, int whole) {
    const int half = whole / 2;
    return qRgb((red + half) / whole, (green + half) / whole, (blue + half) / whole);
}

// Every cell of a band of native cells resampled by area to `cell` screen pixels: the rows
// first into channel sums, then the columns, with one rounding at the end.
void resampleBand(const QImage& native, int tile, const CellShares& shares,
                  std::vector<std::uint16_t>& sums, QImage& target, QPoint origin, int width,
                  int height) {
    Clip clip = clipTo(target, origin, width, height);
    if (clip.empty())
        return;
    const int cell = int(shares.size());
    const int whole = tile * tile;
    // The native columns the clip's cells draw from.
    const int firstSource = (clip.left - origin.x()) / cell * tile;
    const int lastSource =
        std::min(native.width(), ((clip.right - 1 - origin.x()) / cell + 1) * tile);
    sums.resize(std::size_t(3 * native.width()));
    for (int y = clip.top; y < clip.bottom; ++y) {
        const int oy = y - origin.y();
        const int rowBase = oy / cell * tile;
        for (int x = firstSource; x < lastSource; ++x) {
            int red = 0, green = 0, blue = 0;
            for (const Share& share : shares[std::size_t(oy % cell)]) {
                QRgb pixel = lineOf(native, rowBase + share.source)[x];
                red += share.weight * qRed(pixel);
                green += share.weight * qGreen(pixel);
                blue += share.weight * qBlue(pixel);
            }
            sums[std::size_t(3 * x)] = std::uint16_t(red);
            sums[std::size_t(3 * x + 1)] = std::uint16_t(green);
            sums[std::size_t(3 * x + 2)] = std::uint16_t(blue);
        }
        QRgb* out = lineOf(target, y);
        for (int x = clip.left; x < clip.right; ++x) {
            const int ox = x - origin.x();
            const int columnBase = ox / cell * tile;
            int red = 0, green = 0, blue = 0;
            for (const Share& share : shares[std::size_t(ox % cell)]) {
                const std::uint16_t* sum = &sums[std::size_t(3 * (columnBase + share.source))];
                red += share.weight * sum[0];
                green += share.weight * sum[1];
                blue += share.weight * sum[2];
            }
            out[x] = fromSums(red, green, blue, whole);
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

} // namespace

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
    const bool whole = cell % view.CellPx == 0;
    const CellShares shares = whole ? CellShares{} : sharesFor(view.CellPx, cell);
    const int columns = view.ViewCols + 1;
    const int rows = view.ViewRows + 1;
    QSize native(view.CellPx * columns, view.CellPx);
    if (m_native.width() < native.width() || m_native.height() < native.height())
        m_native = QImage(native.expandedTo(m_native.size()), QImage::Format_RGB32);
    const int width = view.deviceEdge(columns);
    for (int row = 0; row < rows; ++row) {
        composeViewCells(session, lists, x0, y0 + row, columns, 1, m_native, QPoint(0, 0));
        QPoint bandOrigin = origin + QPoint(0, view.deviceEdge(row));
        if (whole)
            scaleUp(m_native, cell / view.CellPx, target, bandOrigin, width, cell);
        else
            resampleBand(m_native, view.CellPx, shares, m_columns, target, bandOrigin, width, cell);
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
    const QImage& tile = list.image(image);
    Clip clip = clipTo(target, QPoint(left, top), cell, cell);
    // Through raw rows: a tile at 300 % is 7,569 pixels, and every QImage accessor is a call.
    const uchar* tileBits = tile.constBits();
    const qsizetype tileStride = tile.bytesPerLine();
    const int tileWidth = tile.width();
    const int tileHeight = tile.height();
    uchar* targetBits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    auto line = [&](int y) { return reinterpret_cast<QRgb*>(targetBits + y * targetStride); };
    if (cell % view.CellPx != 0) {
        // As the redraw resamples the cell: what the tile leaves transparent, the screen shows.
        const CellShares shares = sharesFor(view.CellPx, cell);
        const int whole = view.CellPx * view.CellPx;
        for (int y = clip.top; y < clip.bottom; ++y) {
            QRgb* out = line(y);
            for (int x = clip.left; x < clip.right; ++x) {
                const QRgb under = out[x];
                int red = 0, green = 0, blue = 0;
                for (const Share& down : shares[std::size_t(y - top)])
                    for (const Share& across : shares[std::size_t(x - left)]) {
                        QRgb pixel = under;
                        if (across.source < tileWidth && down.source < tileHeight) {
                            QRgb own = reinterpret_cast<const QRgb*>(
                                tileBits + down.source * tileStride)[across.source];
                            if (qAlpha(own) != 0)
                                pixel = own;
                        }
                        const int weight = down.weight * across.weight;
                        red += weight * qRed(pixel);
                        green += weight * qGreen(pixel);
                        blue += weight * qBlue(pixel);
                    }
                out[x] = fromSums(red, green, blue, whole);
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
