#include "render/ZoomedView.h"

#include "render/PixelMeans.h"
#include "render/ViewComposer.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace terravik {

namespace {

constexpr QRgb GridColour = qRgb(0, 0, 0);
constexpr int HalfZoom = 50;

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

// Half size, smoothly: every pixel is the mean of the 2 × 2 native pixels it covers.
void scaleHalf(const QImage& native, QImage& target, QPoint origin, int width, int height) {
    Clip clip = clipTo(target, origin, width, height);
    if (clip.empty())
        return;
    for (int y = clip.top; y < clip.bottom; ++y) {
        const QRgb* upper = lineOf(native, 2 * (y - origin.y()));
        const QRgb* lower = lineOf(native, 2 * (y - origin.y()) + 1);
        const int from = 2 * (clip.left - origin.x());
        QRgb* out = lineOf(target, y);
        int x = clip.left +
                halveFour(upper + from, lower + from, out + clip.left, clip.right - clip.left);
        for (; x < clip.right; ++x) {
            int at = 2 * (x - origin.x());
            out[x] = average(upper[at], upper[at + 1], lower[at], lower[at + 1]);
        }
    }
}

// Lines on the first pixel column and row of every cell, as at 100 %, at the zoomed edges.
void drawZoomedGrid(const ViewState& view, QImage& target, QPoint origin) {
    Clip clip = clipTo(target, origin, view.viewWidthPx(), view.viewHeightPx());
    if (clip.empty())
        return;
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    auto line = [&](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
    // The columns once: an edge costs a division, and a maximised view has some 110,000
    // vertical grid pixels.
    std::vector<int> columns;
    for (int i = 0; i <= view.ViewCols; ++i) {
        int x = origin.x() + view.cellEdge(i);
        if (x >= clip.left && x < clip.right)
            columns.push_back(x);
    }
    for (int y = clip.top; y < clip.bottom; ++y) {
        QRgb* pixels = line(y);
        for (int x : columns)
            pixels[x] = GridColour;
    }
    for (int j = 0; j <= view.ViewRows; ++j) {
        int y = origin.y() + view.cellEdge(j);
        if (y >= clip.top && y < clip.bottom)
            std::fill(line(y) + clip.left, line(y) + clip.right, GridColour);
    }
}

} // namespace

void ZoomedViewComposer::compose(const Session& session, const ImageLists& lists, int x0, int y0,
                                 QImage& target, QPoint origin) {
    const ViewState& view = session.View;
    if (view.ZoomPercent == NativeZoom) {
        composeView(session, lists, x0, y0, target, origin);
        return;
    }
    // A band of cell rows at a time, small enough to stay in the cache between being composed
    // and being scaled: a whole view at 50 % is 26 MB of native pixels. Two rows at 50 % make
    // a band of whole pixels (29 of them).
    const bool half = view.ZoomPercent == HalfZoom;
    const int bandRows = half ? 2 : 1;
    const int columns = view.ViewCols + 1;
    const int rows = view.ViewRows + 1;
    QSize native(view.CellPx * columns, view.CellPx * bandRows);
    if (m_native.width() < native.width() || m_native.height() < native.height())
        m_native = QImage(native.expandedTo(m_native.size()), QImage::Format_RGB32);
    const int width = view.viewWidthPx();
    for (int row = 0; row < rows; row += bandRows) {
        const int band = std::min(bandRows, rows - row);
        composeViewCells(session, lists, x0, y0 + row, columns, band, m_native, QPoint(0, 0));
        QPoint bandOrigin = origin + QPoint(0, view.cellEdge(row));
        const int height = view.cellEdge(row + band) - view.cellEdge(row);
        if (half)
            scaleHalf(m_native, target, bandOrigin, width, height);
        else
            scaleUp(m_native, view.ZoomPercent / NativeZoom, target, bandOrigin, width, height);
    }
    if (view.GridOn)
        drawZoomedGrid(view, target, origin);
}

void drawZoomedTile(const ViewState& view, const ImageList& list, int image, int column, int row,
                    QImage& target, QPoint origin) {
    if (!list.has(image))
        return;
    if (view.ZoomPercent == NativeZoom) {
        list.draw(target, image, origin.x() + view.cellEdge(column),
                  origin.y() + view.cellEdge(row));
        return;
    }
    const QImage& tile = list.image(image);
    const int left = origin.x() + view.cellEdge(column);
    const int top = origin.y() + view.cellEdge(row);
    Clip clip = clipTo(target, QPoint(left, top), view.cellEdge(column + 1) - view.cellEdge(column),
                       view.cellEdge(row + 1) - view.cellEdge(row));
    // Where the tile's own pixel (0, 0) falls in the zoomed view, in native pixels.
    const int nativeLeft = view.CellPx * column;
    const int nativeTop = view.CellPx * row;
    // Through raw rows: a tile at 300 % is 7,569 pixels, and every QImage accessor is a call.
    const uchar* tileBits = tile.constBits();
    const qsizetype tileStride = tile.bytesPerLine();
    const int tileWidth = tile.width();
    const int tileHeight = tile.height();
    auto tilePixel = [&](int nx, int ny, QRgb under) {
        int tx = nx - nativeLeft;
        int ty = ny - nativeTop;
        if (tx < 0 || ty < 0 || tx >= tileWidth || ty >= tileHeight)
            return under;
        QRgb pixel = reinterpret_cast<const QRgb*>(tileBits + ty * tileStride)[tx];
        return qAlpha(pixel) == 0 ? under : pixel;
    };
    uchar* targetBits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    auto line = [&](int y) { return reinterpret_cast<QRgb*>(targetBits + y * targetStride); };
    if (view.ZoomPercent == HalfZoom) {
        for (int y = clip.top; y < clip.bottom; ++y) {
            QRgb* out = line(y);
            const int vy = y - origin.y();
            for (int x = clip.left; x < clip.right; ++x) {
                const int vx = x - origin.x();
                // As the redraw averages: what the tile leaves transparent, the square shows.
                QRgb under = out[x];
                out[x] = average(
                    tilePixel(2 * vx, 2 * vy, under), tilePixel(2 * vx + 1, 2 * vy, under),
                    tilePixel(2 * vx, 2 * vy + 1, under), tilePixel(2 * vx + 1, 2 * vy + 1, under));
            }
        }
        return;
    }
    // Whole steps: every tile pixel a square of factor × factor, the cell's corner on a square.
    const int factor = view.ZoomPercent / NativeZoom;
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
