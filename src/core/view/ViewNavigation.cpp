/*
 * Works out which map cell belongs in the view's top-left corner after a drag, a click on a small
 * map or a change of zoom. Each function returns a new origin and leaves the view state as it was,
 * so the caller has to store the result. Both axes go through the same helpers, and most results
 * end in clampOrigin.
 */
#include "core/view/ViewNavigation.h"

#include <algorithm>
#include <cmath>

namespace terravik {

namespace {

// The view spans are cells minus one: a map of 100 with a span of 18 has its last origin at 82,
// showing cells 82 to 100.
std::int32_t clampAxis(std::int32_t wanted, std::int32_t mapSpan, std::int32_t viewSpan) {
    return std::max(std::min(wanted, mapSpan - viewSpan), 1);
}

// The origin moves against the pointer, so the map moves with it. With 100 and 18 the last step up
// is from 81 to 82.
std::int32_t stepAxis(int pointer, int previous, std::int32_t origin, std::int32_t mapSpan,
                      std::int32_t viewSpan) {
    if (pointer > previous && origin >= 2)
        return origin - 1;
    if (pointer < previous && origin <= mapSpan - viewSpan - 1)
        return origin + 1;
    return origin;
}

// With origin 10, column 6 before and column 3 after, the cell is 16 and the new origin 13.
std::int32_t keepAxis(std::int32_t originBefore, int columnBefore, int spanBefore, int columnAfter,
                      int spanAfter) {
    std::int32_t cell = originBefore + std::clamp(columnBefore, 0, spanBefore);
    return cell - std::clamp(columnAfter, 0, spanAfter);
}

// The whole cells nearest to a stretch of window pixels.
std::int32_t nearestCells(int pixels, const ViewState& view) {
    // Halves round away from zero, so both directions behave alike: with 29-pixel cells at scale
    // 1, 14 pixels give 0 cells and 15 give 1.
    return std::int32_t(std::lround(pixels * view.DeviceScale / view.screenCell()));
}

} // namespace

ViewOrigin clampOrigin(ViewOrigin wanted, const ViewState& view, MapExtent map) {
    return {clampAxis(wanted.x, map.width, view.ViewCols),
            clampAxis(wanted.y, map.height, view.ViewRows)};
}

bool dragQualifies(const ViewState& view, int x, int y, bool rightButtonHeld) {
    return rightButtonHeld && view.inViewArea(x, y) && x > view.ViewLeft && y > view.ViewTop;
}

// Reads the previous pointer place but does not update it.
ViewOrigin dragStepOrigin(const ViewState& view, int x, int y, MapExtent map) {
    return {stepAxis(x, view.PrevMouseX, view.ViewX, map.width, view.ViewCols),
            stepAxis(y, view.PrevMouseY, view.ViewY, map.height, view.ViewRows)};
}

// Counts from the drag's start, not the current origin, so rounding does not add up over the
// moves.
ViewOrigin grabDragOrigin(const ViewState& view, ViewOrigin start, int dx, int dy, MapExtent map) {
    return clampOrigin({start.x - nearestCells(dx, view), start.y - nearestCells(dy, view)}, view,
                       map);
}

// At half scale a pixel stands for two cells: px 50 with ViewCols 18 gives 100 - 9 = 91. Near the
// map's edge the result can fall below 1.
ViewOrigin minimapTarget(const ViewState& view, bool halfScale, int px, int py) {
    int scale = halfScale ? 2 : 1;
    return {scale * px - view.ViewCols / 2, scale * py - view.ViewRows / 2};
}

ViewOrigin bigMapOrigin(const ViewState& view, int px, int py, MapExtent map) {
    return clampOrigin({px - view.ViewCols / 2, py - view.ViewRows / 2}, view, map);
}

ViewOrigin originKeepingCell(const ViewState& before, const ViewState& after, int x, int y,
                             MapExtent map) {
    ViewOrigin wanted{
        keepAxis(before.ViewX, before.columnAt(x), before.ViewCols, after.columnAt(x),
                 after.ViewCols),
        keepAxis(before.ViewY, before.rowAt(y), before.ViewRows, after.rowAt(y), after.ViewRows)};
    return clampOrigin(wanted, after, map);
}

} // namespace terravik
