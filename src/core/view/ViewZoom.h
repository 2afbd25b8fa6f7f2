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
