#include "core/view/ViewState.h"

namespace terravik {

ViewLayout layoutFor(DisplayMode mode) {
    return layoutFor(mode, {}, NativeZoom);
}

ViewLayout layoutFor(DisplayMode mode, WindowGrowth growth, int zoomPercent) {
    ViewLayout layout;
    if (mode == DisplayMode::Mode800x600) {
        layout.viewCols = 18;
        layout.viewRows = 15;
        layout.viewLeft = 10;
        layout.minimap = {590, 16, 200, 200};
        layout.panelLeft = 584;
    } else {
        layout.viewCols = 13;
        layout.viewRows = 12;
        layout.viewLeft = 2;
        layout.minimap = {435, 16, 200, 200};
        layout.panelLeft = 584 - 160;
    }
    layout.cellPx = 29;
    layout.viewTop = 16;
    layout.panelTop = 232;
    // The design view, 100 % cells, plus what the window has grown by.
    const int spanWidth = layout.cellPx * (layout.viewCols + 1) + growth.width;
    const int spanHeight = layout.cellPx * (layout.viewRows + 1) + growth.height;
    layout.zoomPercent = isZoomStep(zoomPercent) ? zoomPercent : NativeZoom;
    layout.viewCols = cellsInSpan(spanWidth, layout.cellPx, layout.zoomPercent) - 1;
    layout.viewRows = cellsInSpan(spanHeight, layout.cellPx, layout.zoomPercent) - 1;
    layout.rightShift = growth.width;
    layout.minimap.left += growth.width;
    layout.panelLeft += growth.width;
    // The scroll bars hug the view; both keep their design thickness of 16 pixels.
    layout.verticalBar = {layout.viewWidthPx() + layout.viewLeft + 2, layout.viewTop + 1, 16,
                          layout.viewHeightPx() + 17};
    layout.horizontalBar = {layout.viewLeft, layout.viewHeightPx() + layout.viewTop + 2,
                            layout.viewWidthPx(), 16};
    return layout;
}

void ViewState::applyLayout(const ViewLayout& layout) {
    ViewCols = layout.viewCols;
    ViewRows = layout.viewRows;
    CellPx = layout.cellPx;
    ZoomPercent = layout.zoomPercent;
    ViewLeft = layout.viewLeft;
    ViewTop = layout.viewTop;
}

} // namespace terravik
