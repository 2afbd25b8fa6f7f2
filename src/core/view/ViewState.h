#pragma once

#include <cstdint>

namespace terravik {

// Chosen once at start-up from the screen width; the window keeps its design size in both.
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

// Where the view and its neighbours sit on the main window in one display mode.
struct ViewLayout {
    int viewCols = 0; // cells across the view minus one
    int viewRows = 0; // cells down the view minus one
    int cellPx = 29;
    int viewLeft = 0;
    int viewTop = 0;
    PixelRect minimap;
    int panelLeft = 0;
    int panelTop = 0;
    PixelRect horizontalBar; // SB1
    PixelRect verticalBar;   // SB2

    int viewWidthPx() const { return cellPx * (viewCols + 1); }
    int viewHeightPx() const { return cellPx * (viewRows + 1); }
};

ViewLayout layoutFor(DisplayMode mode);

// The shared view state: which block of the map the view shows and the current cell.
struct ViewState {
    DisplayMode Mode = DisplayMode::Mode800x600;
    std::int32_t ViewX = 1;
    std::int32_t ViewY = 1;
    std::int32_t ViewCols = 18;
    std::int32_t ViewRows = 15;
    std::int32_t CellPx = 29;
    std::int32_t ViewLeft = 10;
    std::int32_t ViewTop = 16;
    bool GridOn = true;
    std::int32_t CellX = 1;
    std::int32_t CellY = 1;
    std::int32_t ViewCellX = 0;
    std::int32_t ViewCellY = 0;
    std::int16_t PrevMouseX = 0;
    std::int16_t PrevMouseY = 0;

    void applyLayout(const ViewLayout& layout);
    ViewLayout layout() const { return layoutFor(Mode); }
    // True for a main-window pixel inside the drawn view.
    bool inViewArea(int x, int y) const {
        return x >= ViewLeft && x < ViewLeft + CellPx * (ViewCols + 1) && y >= ViewTop &&
               y < ViewTop + CellPx * (ViewRows + 1);
    }
};

} // namespace terravik
