#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace terravik {

// The zoom steps of the view, in percent of the tile's own size.
inline constexpr std::array<int, 4> ZoomSteps = {50, 100, 200, 300};
inline constexpr int NativeZoom = 100;

constexpr bool isZoomStep(int percent) {
    for (int step : ZoomSteps)
        if (step == percent)
            return true;
    return false;
}

// The next step in or out; the last step stays where it is.
int zoomedIn(int percent);
int zoomedOut(int percent);

// The view is drawn in the screen's own pixels (device pixels), `scale` of them to a window
// pixel (1.25, 1.5, 2 on screens scaled by the desktop). A cell is a whole number of device
// pixels, the tile's size at the zoom and scale rounded down, so that every cell and every grid
// line of a view is alike: 29 at 100 %, 14 at 50 %, 43 at 100 % on a screen scaled by 1.5.
inline int screenCellPx(int cellPx, int percent, double scale) {
    // The small allowance keeps 29 · 150 % · 2 at 87 where the product comes out a hair short.
    int pixels = int(std::floor(double(cellPx) * percent * scale / 100.0 + 1e-6));
    return pixels < 1 ? 1 : pixels;
}

// The step a turn of the wheel (in eighths of a degree) takes `percent` to: a step a notch of
// 15 degrees, away from the user in. A touch pad sends parts of a notch: `turned` keeps what
// is still short of one.
int zoomAfterWheel(int percent, int angleDelta, int& turned);

// The import dialog's picture is zoomed in window pixels by the same steps: the pixel, counted
// from the picture's corner, where the edge before picture pixel `index` lies.
constexpr int cellEdgePx(int index, int cellPx, int percent) {
    return int(std::int64_t(index) * cellPx * percent / 100);
}

// The picture pixel (from 0) under a window pixel counted from the picture's corner; -1 left of
// or above it.
constexpr int cellAtPx(int offset, int cellPx, int percent) {
    if (offset < 0)
        return -1;
    return int((std::int64_t(offset + 1) * 100 - 1) / (std::int64_t(cellPx) * percent));
}

// The cell (from 0) under a device pixel counted from the view's corner; -1 left of or above it.
constexpr int cellAtDevicePx(int offset, int screenCell) {
    return offset < 0 ? -1 : offset / screenCell;
}

// How many whole cells fit into a span of window pixels; never fewer than one.
inline int cellsInSpan(int spanPx, int screenCell, double scale) {
    int cells = int(std::floor(spanPx * scale + 1e-6)) / screenCell;
    return cells < 1 ? 1 : cells;
}

} // namespace terravik
