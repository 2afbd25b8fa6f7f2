#include "core/dialogs/DialogPlacement.h"

namespace terravik {

PixelPoint placeNearCurrentCell(ViewState& view, PixelSize dialog, PixelSize screen,
                                PixelPoint viewOrigin) {
    view.ViewCellX = view.CellX - view.ViewX;
    view.ViewCellY = view.CellY - view.ViewY;
    int top = viewOrigin.y + (view.ViewCellY + 2) * (view.CellPx + 1);
    int left = viewOrigin.x + (view.ViewCellX + 1) * view.CellPx + 1;
    if (screen.height < top + dialog.height)
        top = top - dialog.height - view.CellPx + 1;
    if (screen.width < left + dialog.width)
        left = left - dialog.width - view.CellPx + 1;
    return {left, top};
}

} // namespace terravik
