#pragma once

#include "core/view/ViewState.h"

#include <optional>
#include <vector>

namespace terravik {

// What the window's own frame adds around its client area, in pixels.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const FrameMargins&) const = default;
};

// The main window as the last run left it: the client area of its normal (not maximised)
// state, whether it was maximised, and the view's zoom.
struct RememberedWindow {
    std::optional<PixelRect> place;
    bool maximised = false;
    int zoomPercent = NativeZoom;
    bool operator==(const RememberedWindow&) const = default;
};

// True when the window's top rows, where its menu bar is, lie on a screen's available area
// far enough to be grabbed: a place left on a screen that is gone, or pushed past an edge, is
// not one to start at.
bool reachableOn(const PixelRect& client, const PixelRect& area);

// Where the window's client area starts. The remembered place when it is reachable on one of
// the screens; otherwise `designSize` centred on the primary screen (the first area). Either
// is then made to fit, frame and all, inside the available area of its screen: smaller if it
// must be, moved in from the edges it crosses; and never smaller than `minimum`, the least at
// which every control can be reached, however small a remembered size.
PixelRect startingPlace(const std::optional<PixelRect>& remembered, PixelRect designSize,
                        const std::vector<PixelRect>& availableAreas, FrameMargins frame,
                        PixelSize minimum = {});

// Where a small window that follows the pointer at (x, y) goes: its corner `gap` below and
// right of the pointer, on the pointer's other side where it would cross the area's right or
// bottom edge, and in any case inside the area. A window larger than the area is cut to it.
PixelRect besidePointer(int x, int y, int width, int height, const PixelRect& area, int gap);

} // namespace terravik
