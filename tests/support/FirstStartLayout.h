#pragma once

#include "core/view/ViewState.h"

#include <array>

namespace terravik::test {

// Where the first start puts the view and its neighbours in each display mode, in the design
// window of 812 × 559: the one table the layout's tests take it from.
struct FirstStartLayout {
    const char* name;
    int screenWidth; // a screen that chooses the mode
    DisplayMode mode;
    const char* modeItem; // the menu item checked for the mode
    int viewCols, viewRows;
    PixelRect minimap;
    int panelLeft, panelTop;
    PixelRect verticalBar;   // SB2
    PixelRect horizontalBar; // SB1
    PixelRect exportButton;  // SpeedButton7
};

inline constexpr std::array<FirstStartLayout, 2> FirstStartLayouts = {{
    {"800 × 600",
     1024,
     DisplayMode::Mode800x600,
     "Video800",
     18,
     15,
     {590, 16, 200, 200},
     584,
     232,
     {563, 17, 16, 481},
     {10, 482, 551, 16},
     {624, 0, 105, 25}},
    {"640 × 480",
     640,
     DisplayMode::Mode640x480,
     "Video640",
     13,
     12,
     {435, 16, 200, 200},
     424,
     232,
     {410, 17, 16, 394},
     {2, 395, 406, 16},
     {469, 0, 105, 25}},
}};

inline const FirstStartLayout& firstStartLayout(DisplayMode mode) {
    return FirstStartLayouts[mode == DisplayMode::Mode800x600 ? 0 : 1];
}

} // namespace terravik::test
