#include "core/dialogs/DialogPlacement.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

// A rectangle on the screen; right and bottom lie just past it.
struct ScreenRect {
    int left, top, right, bottom;
    bool meets(const ScreenRect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// A cell's dialog, at 100 %, in the 800 × 600 mode's view.
struct PlacementCase {
    const char* name;
    int viewX, viewY, cellX, cellY;
    PixelSize dialog, screen;
    PixelPoint viewOrigin; // the main window's client area on the screen
    PixelPoint expected;
};

// Each case with the place the dialog takes. Where the room below or to the right runs out it
// goes above or to the left, and where that would cover the cell or cross the screen's edge,
// flush beside the cell; the cell's view position is worked out on the way.
const PlacementCase Cases[] = {
    {"room on both sides", 2, 3, 4, 6, {200, 150}, {1280, 1024}, {}, {88, 150}},
    {"bottom edge", 2, 3, 4, 6, {200, 150}, {1280, 299}, {}, {88, 132}},
    {"exactly fits the bottom", 2, 3, 4, 6, {200, 150}, {1280, 300}, {}, {88, 150}},
    {"right edge", 2, 3, 10, 6, {200, 150}, {461, 1024}, {}, {34, 150}},
    {"exactly fits the right", 2, 3, 10, 6, {200, 150}, {462, 1024}, {}, {262, 150}},
    {"both edges", 2, 3, 10, 6, {200, 150}, {400, 200}, {}, {34, 50}},
    {"the view's last cell", 1, 1, 18, 16, {250, 210}, {1280, 1024}, {}, {523, 510}},
    {"the last cell on a 640 × 480 screen", 1, 1, 18, 16, {250, 210}, {640, 480}, {}, {245, 241}},
    // The edge test uses the place on the screen, counted from the main window's place.
    {"a window away from the screen's corner",
     1,
     1,
     18,
     16,
     {250, 210},
     {1280, 1024},
     {200, 400},
     {445, 672}},
};

PixelPoint placed(const PlacementCase& c, ViewState& view) {
    view.ViewX = c.viewX;
    view.ViewY = c.viewY;
    view.CellX = c.cellX;
    view.CellY = c.cellY;
    return placeNearCurrentCell(view, c.dialog, c.screen, c.viewOrigin);
}

TEST(DialogPlacement, EachCaseTakesItsPlaceAndNotesTheCellsViewPosition) {
    for (const PlacementCase& c : Cases) {
        SCOPED_TRACE(c.name);
        ViewState view;
        EXPECT_EQ(placed(c, view), c.expected);
        EXPECT_EQ(view.ViewCellX, c.cellX - c.viewX);
        EXPECT_EQ(view.ViewCellY, c.cellY - c.viewY);
    }
}

// Wherever the window and the cell are, the dialog lies on the screen and leaves the cell it is
// about in sight: each of these screens has room beside the cell for it.
TEST(DialogPlacement, TheDialogIsOnTheScreenAndLeavesTheCellInSight) {
    for (const PlacementCase& c : Cases) {
        SCOPED_TRACE(c.name);
        ViewState view;
        PixelPoint place = placed(c, view);
        ScreenRect dialog{place.x, place.y, place.x + c.dialog.width, place.y + c.dialog.height};
        const int cellLeft = c.viewOrigin.x + view.ViewLeft + (c.cellX - c.viewX) * 29;
        const int cellTop = c.viewOrigin.y + view.ViewTop + (c.cellY - c.viewY) * 29;
        ScreenRect cell{cellLeft, cellTop, cellLeft + 29, cellTop + 29};
        EXPECT_GE(dialog.left, 0);
        EXPECT_GE(dialog.top, 0);
        EXPECT_LE(dialog.right, c.screen.width);
        EXPECT_LE(dialog.bottom, c.screen.height);
        EXPECT_FALSE(dialog.meets(cell));
    }
}

} // namespace
} // namespace terravik
