#include "core/dialogs/DialogPlacement.h"

namespace terravik {

PixelPoint placeNearCurrentCell(ViewState& view, PixelSize dialog, PixelSize screen,
                                PixelPoint viewOrigin) {
    view.ViewCellX = view.CellX - view.ViewX;
    view.ViewCellY = view.CellY - view.ViewY;
    // The cells as the screen shows them, at the view's zoom.
    int cellPx = view.cellEdge(1);
    int top = viewOrigin.y + view.cellEdge(view.ViewCellY + 2) + view.ViewCellY + 2;
    int left = viewOrigin.x + view.cellEdge(view.ViewCellX + 1) + 1;
    if (screen.height < top + dialog.height)
        top = top - dialog.height - cellPx + 1;
    if (screen.width < left + dialog.width)
        left = left - dialog.width - cellPx + 1;
    return {left, top};
}

} // namespace terravik
