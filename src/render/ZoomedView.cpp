#include "render/ZoomedView.h"

#include "render/ViewComposer.h"

#include <algorithm>
#include <cstring>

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
        for (int x = clip.left; x < clip.right; ++x)
            out[x] = in[(x - origin.x()) / factor];
    }
}

QRgb average(QRgb a, QRgb b, QRgb c, QRgb d) {
    // Two channels at a time: red and blue, then green, each sum fits its own lane.
    quint32 redBlue = (a & 0xff00ff) + (b & 0xff00ff) + (c & 0xff00ff) + (d & 0xff00ff);
    quint32 green = (a & 0x00ff00) + (b & 0x00ff00) + (c & 0x00ff00) + (d & 0x00ff00);
    return 0xff000000u | (((redBlue + 0x020002) >> 2) & 0xff00ff) |
           (((green + 0x000200) >> 2) & 0x00ff00);
}

// Half size, smoothly: every pixel is the mean of the 2 × 2 native pixels it covers.
void scaleHalf(const QImage& native, QImage& target, QPoint origin, int width, int height) {
    Clip clip = clipTo(target, origin, width, height);
    if (clip.empty())
        return;
    for (int y = clip.top; y < clip.bottom; ++y) {
        const QRgb* upper = lineOf(native, 2 * (y - origin.y()));
        const QRgb* lower = lineOf(native, 2 * (y - origin.y()) + 1);
        QRgb* out = lineOf(target, y);
        for (int x = clip.left; x < clip.right; ++x) {
            int from = 2 * (x - origin.x());
            out[x] = average(upper[from], upper[from + 1], lower[from], lower[from + 1]);
        }
    }
}

// Lines on the first pixel column and row of every cell, as at 100 %, at the zoomed edges.
void drawZoomedGrid(const ViewState& view, QImage& target, QPoint origin) {
    Clip clip = clipTo(target, origin, view.viewWidthPx(), view.viewHeightPx());
    if (clip.empty())
        return;
    for (int i = 0; i <= view.ViewCols; ++i) {
        int x = origin.x() + view.cellEdge(i);
        if (x >= clip.left && x < clip.right)
            for (int y = clip.top; y < clip.bottom; ++y)
                lineOf(target, y)[x] = GridColour;
    }
    for (int j = 0; j <= view.ViewRows; ++j) {
        int y = origin.y() + view.cellEdge(j);
        if (y >= clip.top && y < clip.bottom)
            std::fill(lineOf(target, y) + clip.left, lineOf(target, y) + clip.right, GridColour);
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
    QSize native(view.CellPx * (view.ViewCols + 1), view.CellPx * (view.ViewRows + 1));
    if (m_native.width() < native.width() || m_native.height() < native.height())
        m_native = QImage(native.expandedTo(m_native.size()), QImage::Format_RGB32);
    composeViewCells(session, lists, x0, y0, m_native, QPoint(0, 0));
    if (view.ZoomPercent == HalfZoom)
        scaleHalf(m_native, target, origin, view.viewWidthPx(), view.viewHeightPx());
    else
        scaleUp(m_native, view.ZoomPercent / NativeZoom, target, origin, view.viewWidthPx(),
                view.viewHeightPx());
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
    auto tilePixel = [&](int nx, int ny, QRgb under) {
        int tx = nx - nativeLeft;
        int ty = ny - nativeTop;
        if (tx < 0 || ty < 0 || tx >= tile.width() || ty >= tile.height())
            return under;
        QRgb pixel = lineOf(tile, ty)[tx];
        return qAlpha(pixel) == 0 ? under : pixel;
    };
    for (int y = clip.top; y < clip.bottom; ++y) {
        QRgb* out = lineOf(target, y);
        for (int x = clip.left; x < clip.right; ++x) {
            int vx = x - origin.x();
            int vy = y - origin.y();
            if (view.ZoomPercent == HalfZoom) {
                // As the redraw averages: what the tile leaves transparent, the square shows.
                QRgb under = out[x];
                out[x] = average(
                    tilePixel(2 * vx, 2 * vy, under), tilePixel(2 * vx + 1, 2 * vy, under),
                    tilePixel(2 * vx, 2 * vy + 1, under), tilePixel(2 * vx + 1, 2 * vy + 1, under));
            } else {
                int factor = view.ZoomPercent / NativeZoom;
                out[x] = tilePixel(vx / factor, vy / factor, out[x]) | 0xff000000u;
            }
        }
    }
}

} // namespace terravik
