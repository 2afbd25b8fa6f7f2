#pragma once

#include "core/view/ViewZoom.h"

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

// Where the view and its neighbours sit on the main window in one display mode. What the view
// state takes of it is spelled as the view state spells it.
struct ViewLayout {
    int ViewCols = 0; // cells across the view minus one
    int ViewRows = 0; // cells down the view minus one
    int CellPx = 29;  // the tile's own size; the screen's cell is CellPx at ZoomPercent
    int ZoomPercent = NativeZoom;
    int ViewLeft = 0;
    int ViewTop = 0;
    PixelRect minimap;
    int panelLeft = 0;
    int panelTop = 0;
    // How far the controls kept at the window's right edge (the minimap, the side panel and
    // the import button) have moved from their design places.
    int rightShift = 0;
    PixelRect horizontalBar; // SB1
    PixelRect verticalBar;   // SB2

    int viewWidthPx() const { return cellEdgePx(ViewCols + 1, CellPx, ZoomPercent); }
    int viewHeightPx() const { return cellEdgePx(ViewRows + 1, CellPx, ZoomPercent); }
};

// The layout of the design-sized window at 100 %.
ViewLayout layoutFor(DisplayMode mode);
// The layout of a window grown by `growth` at a zoom: the controls on the right keep their
// distance from the window's right edge, the view shows the whole cells that fit into the
// rest, at least one, and its scroll bars hug it by the same rule as at the design size.
ViewLayout layoutFor(DisplayMode mode, WindowGrowth growth, int zoomPercent);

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
    // The pixel of the edge before view column or row `index`, from the view's corner.
    int cellEdge(int index) const { return cellEdgePx(index, CellPx, ZoomPercent); }
    int viewWidthPx() const { return cellEdge(ViewCols + 1); }
    int viewHeightPx() const { return cellEdge(ViewRows + 1); }
    // The view column and row under a main-window pixel.
    int columnAt(int x) const { return cellAtPx(x - ViewLeft, CellPx, ZoomPercent); }
    int rowAt(int y) const { return cellAtPx(y - ViewTop, CellPx, ZoomPercent); }
    // True for a main-window pixel inside the drawn view.
    bool inViewArea(int x, int y) const {
        return x >= ViewLeft && x < ViewLeft + viewWidthPx() && y >= ViewTop &&
               y < ViewTop + viewHeightPx();
    }
};

} // namespace terravik
