#include "core/dialogs/DialogPlacement.h"

#include <algorithm>
#include <array>

namespace terravik {

namespace {

// A span of screen pixels: from `start`, `length` long.
bool inside(int start, int length, int screenLength) {
    return start >= 0 && start + length <= screenLength;
}

bool overlaps(int start, int length, int otherStart, int otherLength) {
    return start < otherStart + otherLength && otherStart < start + length;
}

} // namespace

PixelPoint placeNearCurrentCell(ViewState& view, PixelSize dialog, PixelSize screen,
                                PixelPoint viewOrigin) {
    view.ViewCellX = view.CellX - view.ViewX;
    view.ViewCellY = view.CellY - view.ViewY;
    // The cells as the screen shows them, at the view's zoom.
    const int cellPx = view.cellEdge(1);
    const int below = viewOrigin.y + view.cellEdge(view.ViewCellY + 2) + view.ViewCellY + 2;
    const int right = viewOrigin.x + view.cellEdge(view.ViewCellX + 1) + 1;
    // The cell itself on the screen.
    const int cellLeft = viewOrigin.x + view.ViewLeft + view.cellEdge(view.ViewCellX);
    const int cellTop = viewOrigin.y + view.ViewTop + view.cellEdge(view.ViewCellY);

    // The first places tried are the long-standing ones: below and right of the cell, or moved
    // above it or to its left. Those do not see where the view starts in the window, so near
    // an edge they can cover the cell or cross the screen's edge; then the dialog goes flush
    // beside the cell, and on a screen too small even for that it is kept on the screen.
    const int lowest = std::max(0, screen.height - dialog.height);
    const int rightmost = std::max(0, screen.width - dialog.width);
    const std::array<int, 5> tops = {below, below - dialog.height - cellPx + 1,
                                     cellTop - dialog.height, cellTop + cellPx,
                                     std::clamp(below, 0, lowest)};
    const std::array<int, 5> lefts = {right, right - dialog.width - cellPx + 1,
                                      cellLeft - dialog.width, cellLeft + cellPx,
                                      std::clamp(right, 0, rightmost)};
    for (int top : tops) {
        if (!inside(top, dialog.height, screen.height))
            continue;
        for (int left : lefts) {
            if (!inside(left, dialog.width, screen.width))
                continue;
            const bool coversCell = overlaps(top, dialog.height, cellTop, cellPx) &&
                                    overlaps(left, dialog.width, cellLeft, cellPx);
            if (!coversCell)
                return {left, top};
        }
    }
    return {std::clamp(right, 0, rightmost), std::clamp(below, 0, lowest)};
}

} // namespace terravik
