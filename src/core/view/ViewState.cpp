#include "core/view/ViewState.h"

namespace terravik {

ViewLayout layoutFor(DisplayMode mode) {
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
    ViewLeft = layout.viewLeft;
    ViewTop = layout.viewTop;
}

} // namespace terravik
