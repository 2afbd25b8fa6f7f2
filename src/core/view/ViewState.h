#pragma once

#include "core/view/ViewZoom.h"

#include <cmath>
#include <cstdint>

namespace terravik {

// Chosen once at start-up from the screen width; the window starts at its design size in both.
enum class DisplayMode { Mode640x480, Mode800x600 };

constexpr DisplayMode chooseDisplayMode(int screenWidth) {
    return screenWidth > 640 ? DisplayMode::Mode800x600 : DisplayMode::Mode640x480;
}

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

// How much larger than its design size (812 × 559) the main window is; negative when smaller.
struct WindowGrowth {
    int width = 0;
    int height = 0;
    bool operator==(const WindowGrowth&) const = default;
};

// A size in window pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// The window pixels whose middle lies before device pixel `devicePx`; the device pixel nearest
// to a window pixel's corner.
inline int windowPxBefore(int devicePx, double scale) {
    return int(std::ceil(devicePx / scale - 0.5 - 1e-9));
}
inline int devicePxOf(int windowPx, double scale) {
    return int(std::lround(windowPx * scale));
}

// Where the view and its neighbours sit on the main window in one display mode. What the view
// state takes of it is spelled as the view state spells it.
struct ViewLayout {
    int ViewCols = 0; // cells across the view minus one
    int ViewRows = 0; // cells down the view minus one
    int CellPx = 29;  // the tile's own size; the screen's cell is CellPx at ZoomPercent
    int ZoomPercent = NativeZoom;
    int ViewLeft = 0;
    int ViewTop = 0;
    double DeviceScale = 1.0; // device pixels to a window pixel
    PixelRect minimap;
    int panelLeft = 0;
    int panelTop = 0;
    PixelRect exportButton;  // SpeedButton7, over the minimap's top edge
    PixelRect horizontalBar; // SB1
    PixelRect verticalBar;   // SB2

    int screenCell() const { return screenCellPx(CellPx, ZoomPercent, DeviceScale); }
    // The view's size in window pixels: those whose middle lies on it.
    int viewWidthPx() const {
        int left = devicePxOf(ViewLeft, DeviceScale);
        return windowPxBefore(left + (ViewCols + 1) * screenCell(), DeviceScale) - ViewLeft;
    }
    int viewHeightPx() const {
        int top = devicePxOf(ViewTop, DeviceScale);
        return windowPxBefore(top + (ViewRows + 1) * screenCell(), DeviceScale) - ViewTop;
    }
};

// The side panel's design size; in a window too short for it, it scrolls.
inline constexpr PixelSize PanelSize{201, 273};
// What of the panel shows however short the window: the read-outs and the brush's picture.
inline constexpr int PanelTopPart = 88;
// The panel's width while it scrolls: its controls, which end at 193, and a bar beside them.
inline constexpr int PanelScrolledWidth = 193 + 16;

// The layout of the design-sized window at 100 %.
ViewLayout layoutFor(DisplayMode mode);
// The layout of a window grown by `growth` at a zoom, drawn `deviceScale` device pixels to a
// window pixel: the controls on the right keep their distance from the window's right edge,
// the view shows the whole cells that fit into the rest, at least one, and its scroll bars hug
// it by the same rule as at the design size.
ViewLayout layoutFor(DisplayMode mode, WindowGrowth growth, int zoomPercent,
                     double deviceScale = 1.0);

// The smallest surface (the window's client area under its menu bar) that holds a mode's
// layout as it is designed: across, to the minimap's right edge; down, to the bottom of the
// view's horizontal bar. The 640 × 480 mode's is 635 × 411, inside a 640 × 480 screen.
PixelSize layoutExtent(DisplayMode mode);
// The growth a surface gives the layout, against the surface of the design-sized window: past
// the design size the view takes what the surface adds; between the design size and the
// layout's extent nothing moves; below the extent the view gives up what is missing.
WindowGrowth growthFor(DisplayMode mode, PixelSize surface, PixelSize designSurface);
// The smallest surface at which every control can still be reached: a view of one cell at the
// largest zoom step beside the minimap and the panel, and of the panel its top part; the rest
// of the panel scrolls.
PixelSize minimumSurface(DisplayMode mode, double deviceScale);

// Which layers and occupants of the map the view draws; hiding one changes only the drawing.
// A hidden city shows as plain land.
struct ViewLayers {
    bool rivers = true;
    bool roads = true;
    bool armies = true;
    bool cities = true;
    bool operator==(const ViewLayers&) const = default;
};

// The shared view state: which block of the map the view shows and the current cell.
struct ViewState {
    DisplayMode Mode = DisplayMode::Mode800x600;
    std::int32_t ViewX = 1;
    std::int32_t ViewY = 1;
    std::int32_t ViewCols = 18;
    std::int32_t ViewRows = 15;
    std::int32_t CellPx = 29; // the tile's own size
    int ZoomPercent = NativeZoom;
    std::int32_t ViewLeft = 10;
    std::int32_t ViewTop = 16;
    double DeviceScale = 1.0; // the screen's device pixels to a window pixel
    bool GridOn = true;
    ViewLayers Layers;
    std::int32_t CellX = 1;
    std::int32_t CellY = 1;
    std::int32_t ViewCellX = 0;
    std::int32_t ViewCellY = 0;
    std::int16_t PrevMouseX = 0;
    std::int16_t PrevMouseY = 0;

    void applyLayout(const ViewLayout& layout);
    ViewLayout layout() const { return layoutFor(Mode); }

    // The view is drawn in device pixels: a cell is screenCell() of them, the view's corner is
    // at (deviceLeft(), deviceTop()) of the window's device pixels.
    int screenCell() const { return screenCellPx(CellPx, ZoomPercent, DeviceScale); }
    int deviceLeft() const { return devicePxOf(ViewLeft, DeviceScale); }
    int deviceTop() const { return devicePxOf(ViewTop, DeviceScale); }
    // The device pixel of the edge before view column or row `index`, from the view's corner.
    int deviceEdge(int index) const { return index * screenCell(); }
    // The same edge in window pixels, from the view's corner: the window pixels before it.
    int cellEdge(int index) const { return windowPxBefore(deviceEdge(index), DeviceScale); }
    // The view's size in window pixels: those whose middle lies on it.
    int viewWidthPx() const {
        return windowPxBefore(deviceLeft() + deviceEdge(ViewCols + 1), DeviceScale) - ViewLeft;
    }
    int viewHeightPx() const {
        return windowPxBefore(deviceTop() + deviceEdge(ViewRows + 1), DeviceScale) - ViewTop;
    }
    // The view column and row under a main-window pixel, told by the device pixel at its middle.
    int columnAt(int x) const {
        return cellAtDevicePx(int(std::floor((x + 0.5) * DeviceScale)) - deviceLeft(),
                              screenCell());
    }
    int rowAt(int y) const {
        return cellAtDevicePx(int(std::floor((y + 0.5) * DeviceScale)) - deviceTop(), screenCell());
    }
    // True for a main-window pixel inside the drawn view.
    bool inViewArea(int x, int y) const {
        int column = columnAt(x);
        int row = rowAt(y);
        return column >= 0 && column <= ViewCols && row >= 0 && row <= ViewRows;
    }
};

} // namespace terravik
