#pragma once

#include <array>
#include <cstdint>

namespace terravik {

// The zoom steps of the view, in percent of the tile's own size. At 50 % a cell is 14.5
// pixels: the cells' edges fall on whole pixels by rounding down, so cells alternate between
// 14 and 15 pixels and a whole view still lines up with the picture it is scaled from.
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

// The step a turn of the wheel (in eighths of a degree) takes `percent` to: a step a notch of
// 15 degrees, away from the user in. A touch pad sends parts of a notch: `turned` keeps what
// is still short of one.
int zoomAfterWheel(int percent, int angleDelta, int& turned);

// The pixel, counted from the view's corner, where the edge before cell `index` lies.
constexpr int cellEdgePx(int index, int cellPx, int percent) {
    return int(std::int64_t(index) * cellPx * percent / 100);
}

// The cell (from 0) under a pixel counted from the view's corner; -1 left of or above it.
constexpr int cellAtPx(int offset, int cellPx, int percent) {
    if (offset < 0)
        return -1;
    return int((std::int64_t(offset + 1) * 100 - 1) / (std::int64_t(cellPx) * percent));
}

// How many whole cells fit into a span of pixels; never fewer than one.
constexpr int cellsInSpan(int spanPx, int cellPx, int percent) {
    int cells = cellAtPx(spanPx, cellPx, percent);
    return cells < 1 ? 1 : cells;
}

} // namespace terravik
