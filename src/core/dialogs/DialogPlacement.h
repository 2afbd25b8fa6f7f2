#pragma once

#include "core/view/ViewState.h"

namespace terravik {

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// Where a cell's dialog goes on the screen: just below and right of the current cell, moved
// above it or to its left where it would cross the screen's bottom or right edge, and always
// on the screen without covering the cell where the screen has room for that. Recomputes
// the cell's view position on the way, as every dialog that needs it does. The cell counts
// from `viewOrigin`, the screen place of the main window's client area, so that the dialog
// stays beside the cell wherever the window lies.
PixelPoint placeNearCurrentCell(ViewState& view, PixelSize dialog, PixelSize screen,
                                PixelPoint viewOrigin = {});

} // namespace terravik
