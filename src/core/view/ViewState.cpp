#include "core/view/ViewState.h"

#include <algorithm>

namespace terravik {

namespace {

// The minimap and the import button over its top edge keep their places towards each other in
// both modes; in the 640 × 480 mode they and the panel move left, into a 640-pixel screen.
constexpr int ExportButtonFromMinimap = 624 - 590;
constexpr PixelSize ExportButtonSize{105, 25};
constexpr int BarThickness = 16;

} // namespace

ViewLayout layoutFor(DisplayMode mode) {
    return layoutFor(mode, {}, NativeZoom);
}

PixelSize layoutExtent(DisplayMode mode) {
    ViewLayout design = layoutFor(mode);
    int right =
        std::max({design.minimap.left + design.minimap.width, design.panelLeft + PanelSize.width,
                  design.exportButton.left + design.exportButton.width});
    return {right, design.horizontalBar.top + design.horizontalBar.height};
}

WindowGrowth growthFor(DisplayMode mode, PixelSize surface, PixelSize designSurface) {
    const PixelSize extent = layoutExtent(mode);
    auto axis = [](int size, int design, int least) {
        if (size >= design)
            return size - design;
        return std::min(0, size - least);
    };
    return {axis(surface.width, designSurface.width, extent.width),
            axis(surface.height, designSurface.height, extent.height)};
}

PixelSize minimumSurface(DisplayMode mode, double deviceScale) {
    const ViewLayout design = layoutFor(mode);
    const PixelSize extent = layoutExtent(mode);
    // One cell at the largest step, in window pixels.
    const int cell = windowPxBefore(screenCellPx(design.CellPx, ZoomSteps.back(), deviceScale),
                                    deviceScale > 0 ? deviceScale : 1.0);
    // Across, the panel with its bar may reach past the minimap.
    const int right = std::max(extent.width, design.panelLeft + PanelScrolledWidth);
    return {right - design.viewWidthPx() + cell,
            std::max(extent.height - design.viewHeightPx() + cell, design.panelTop + PanelTopPart)};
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
    layout.minimap.left += growth.width;
    layout.panelLeft += growth.width;
    layout.exportButton = {layout.minimap.left + ExportButtonFromMinimap, 0, ExportButtonSize.width,
                           ExportButtonSize.height};
    // The scroll bars hug the view; both keep their design thickness of 16 pixels.
    layout.verticalBar = {layout.viewWidthPx() + layout.ViewLeft + 2, layout.ViewTop + 1,
                          BarThickness, layout.viewHeightPx() + 17};
    layout.horizontalBar = {layout.ViewLeft, layout.viewHeightPx() + layout.ViewTop + 2,
                            layout.viewWidthPx(), BarThickness};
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
