#include "core/view/ViewState.h"

namespace terravik {

ViewLayout layoutFor(DisplayMode mode) {
    return layoutFor(mode, {}, NativeZoom);
}

ViewLayout layoutFor(DisplayMode mode, WindowGrowth growth, int zoomPercent, double deviceScale) {
    ViewLayout layout;
    if (mode == DisplayMode::Mode800x600) {
        layout.ViewCols = 18;
        layout.ViewRows = 15;
        layout.ViewLeft = 10;
        layout.minimap = {590, 16, 200, 200};
        layout.panelLeft = 584;
    } else {
        layout.ViewCols = 13;
        layout.ViewRows = 12;
        layout.ViewLeft = 2;
        layout.minimap = {435, 16, 200, 200};
        layout.panelLeft = 584 - 160;
    }
    layout.CellPx = 29;
    layout.ViewTop = 16;
    layout.panelTop = 232;
    // The design view, 100 % cells, plus what the window has grown by.
    const int spanWidth = layout.CellPx * (layout.ViewCols + 1) + growth.width;
    const int spanHeight = layout.CellPx * (layout.ViewRows + 1) + growth.height;
    layout.ZoomPercent = isZoomStep(zoomPercent) ? zoomPercent : NativeZoom;
    layout.DeviceScale = deviceScale > 0 ? deviceScale : 1.0;
    layout.ViewCols = cellsInSpan(spanWidth, layout.screenCell(), layout.DeviceScale) - 1;
    layout.ViewRows = cellsInSpan(spanHeight, layout.screenCell(), layout.DeviceScale) - 1;
    layout.rightShift = growth.width;
    layout.minimap.left += growth.width;
    layout.panelLeft += growth.width;
    // The scroll bars hug the view; both keep their design thickness of 16 pixels.
    layout.verticalBar = {layout.viewWidthPx() + layout.ViewLeft + 2, layout.ViewTop + 1, 16,
                          layout.viewHeightPx() + 17};
    layout.horizontalBar = {layout.ViewLeft, layout.viewHeightPx() + layout.ViewTop + 2,
                            layout.viewWidthPx(), 16};
    return layout;
}

void ViewState::applyLayout(const ViewLayout& layout) {
    ViewCols = layout.ViewCols;
    ViewRows = layout.ViewRows;
    CellPx = layout.CellPx;
    ZoomPercent = layout.ZoomPercent;
    ViewLeft = layout.ViewLeft;
    ViewTop = layout.ViewTop;
    DeviceScale = layout.DeviceScale;
}

} // namespace terravik
