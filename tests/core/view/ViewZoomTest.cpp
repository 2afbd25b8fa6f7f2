#include "core/view/ViewZoom.h"

#include "core/view/ViewNavigation.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

TEST(ViewZoom, EveryPixelOfACellFindsThatCellAtEveryStep) {
    for (int percent : ZoomSteps)
        for (int cell = 0; cell < 200; ++cell) {
            int from = cellEdgePx(cell, 29, percent);
            int to = cellEdgePx(cell + 1, 29, percent);
            ASSERT_GT(to, from) << percent;
            EXPECT_EQ(cellAtPx(from, 29, percent), cell) << percent << "% cell " << cell;
            EXPECT_EQ(cellAtPx(to - 1, 29, percent), cell) << percent << "% cell " << cell;
        }
    EXPECT_EQ(cellAtPx(-1, 29, 200), -1);
}

TEST(ViewZoom, CellsAreWholePixelsAndHalfCellsAlternate) {
    EXPECT_EQ(cellEdgePx(1, 29, 100), 29);
    EXPECT_EQ(cellEdgePx(1, 29, 200), 58);
    EXPECT_EQ(cellEdgePx(1, 29, 300), 87);
    // 14.5 pixels a cell: 14, then 15, and every two cells exactly 29.
    EXPECT_EQ(cellEdgePx(1, 29, 50), 14);
    EXPECT_EQ(cellEdgePx(2, 29, 50), 29);
    EXPECT_EQ(cellEdgePx(3, 29, 50), 43);
    EXPECT_EQ(cellsInSpan(551, 29, 100), 19);
    EXPECT_EQ(cellsInSpan(550, 29, 100), 18);
    EXPECT_EQ(cellsInSpan(43, 29, 50), 3);
    EXPECT_EQ(cellsInSpan(42, 29, 50), 2);
    EXPECT_EQ(cellsInSpan(10, 29, 300), 1); // never no view at all
}

TEST(ViewZoom, StepsGoInAndOutAndStopAtTheEnds) {
    EXPECT_EQ(zoomedIn(50), 100);
    EXPECT_EQ(zoomedIn(100), 200);
    EXPECT_EQ(zoomedIn(200), 300);
    EXPECT_EQ(zoomedIn(300), 300);
    EXPECT_EQ(zoomedOut(300), 200);
    EXPECT_EQ(zoomedOut(100), 50);
    EXPECT_EQ(zoomedOut(50), 50);
    EXPECT_FALSE(isZoomStep(150));
}

TEST(ViewZoom, AWheelNotchIsAStepAndPartsOfOneAddUp) {
    struct Turn {
        int percent, angle, turnedBefore, percentAfter, turnedAfter;
    };
    const Turn turns[] = {
        {100, 120, 0, 200, 0}, {100, -120, 0, 50, 0},    {100, 60, 0, 100, 60},
        {100, 60, 60, 200, 0}, {50, 360, 0, 300, 0},     {100, -200, 0, 50, -80},
        {300, 120, 0, 300, 0}, {100, 30, -60, 100, -30},
    };
    for (const Turn& t : turns) {
        int turned = t.turnedBefore;
        EXPECT_EQ(zoomAfterWheel(t.percent, t.angle, turned), t.percentAfter) << t.angle;
        EXPECT_EQ(turned, t.turnedAfter) << t.angle;
    }
}

struct LayoutCase {
    DisplayMode mode;
    WindowGrowth growth;
    int zoom;
    int viewCols;
    int viewRows;
    PixelRect verticalBar;
    PixelRect horizontalBar;
    int minimapLeft;
    int panelLeft;
};

TEST(ViewLayout, TheViewTakesWhatTheWindowGrowsByAtEveryZoom) {
    using enum DisplayMode;
    // clang-format off
    const LayoutCase cases[] = {
        // The design size at 100 %: exactly the first start's layout of both modes.
        {Mode800x600, {0, 0},      100, 18, 15,  {563, 17, 16, 481},  {10, 482, 551, 16},  590,  584},
        {Mode640x480, {0, 0},      100, 13, 12,  {410, 17, 16, 394},  {2, 395, 406, 16},   435,  424},
        // One pixel short of another cell, and the cell itself.
        {Mode800x600, {28, 28},    100, 18, 15,  {563, 17, 16, 481},  {10, 482, 551, 16},  618,  612},
        {Mode800x600, {29, 29},    100, 19, 16,  {592, 17, 16, 510},  {10, 511, 580, 16},  619,  613},
        // Zoomed at the design size: 551 × 464 pixels hold 9 × 8 cells of 58, 6 × 5 of 87 and
        // 38 × 32 of 14.5 (551 is 38 halves exactly).
        {Mode800x600, {0, 0},      200, 8,  7,   {534, 17, 16, 481},  {10, 482, 522, 16},  590,  584},
        {Mode800x600, {0, 0},      300, 5,  4,   {534, 17, 16, 452},  {10, 453, 522, 16},  590,  584},
        {Mode800x600, {0, 0},      50,  37, 31,  {563, 17, 16, 481},  {10, 482, 551, 16},  590,  584},
        // A maximised 1920 × 1080 window, and one smaller than the design size.
        {Mode800x600, {1108, 521}, 100, 56, 32,  {1665, 17, 16, 974}, {10, 975, 1653, 16}, 1698, 1692},
        {Mode800x600, {1108, 521}, 50,  113, 66, {1665, 17, 16, 988}, {10, 989, 1653, 16}, 1698, 1692},
        {Mode640x480, {-188, -87}, 100, 6,  9,   {207, 17, 16, 307},  {2, 308, 203, 16},   247,  236},
    };
    // clang-format on
    for (const LayoutCase& c : cases) {
        ViewLayout layout = layoutFor(c.mode, c.growth, c.zoom);
        SCOPED_TRACE(::testing::Message()
                     << c.growth.width << "x" << c.growth.height << " at " << c.zoom << "%");
        EXPECT_EQ(layout.ViewCols, c.viewCols);
        EXPECT_EQ(layout.ViewRows, c.viewRows);
        EXPECT_EQ(layout.verticalBar, c.verticalBar);
        EXPECT_EQ(layout.horizontalBar, c.horizontalBar);
        EXPECT_EQ(layout.minimap.left, c.minimapLeft);
        EXPECT_EQ(layout.minimap.top, 16);
        EXPECT_EQ(layout.panelLeft, c.panelLeft);
        EXPECT_EQ(layout.panelTop, 232);
    }
    EXPECT_EQ(layoutFor(DisplayMode::Mode800x600, {0, 0}, 150).ZoomPercent, 100);
}

ViewState viewAt(WindowGrowth growth, int zoom, int x, int y) {
    ViewState view;
    view.applyLayout(layoutFor(DisplayMode::Mode800x600, growth, zoom));
    view.ViewX = x;
    view.ViewY = y;
    return view;
}

TEST(OriginKeepingCell, AZoomStepKeepsThePointedCellUnderThePointer) {
    const MapExtent map{402, 340};
    // At 100 % the pixel (10 + 5·29 + 3, 16 + 7·29 + 3) is view cell (5, 7): map cell (105, 57).
    ViewState before = viewAt({}, 100, 100, 50);
    const int x = 10 + 5 * 29 + 3, y = 16 + 7 * 29 + 3;
    ViewState after = viewAt({}, 200, 0, 0);
    ViewOrigin origin = originKeepingCell(before, after, x, y, map);
    after.ViewX = origin.x;
    after.ViewY = origin.y;
    EXPECT_EQ(after.ViewX + after.columnAt(x), 105);
    EXPECT_EQ(after.ViewY + after.rowAt(y), 57);
    // And back out to 50 %, and in to 300 %.
    for (int zoom : {50, 300}) {
        ViewState next = viewAt({}, zoom, 0, 0);
        ViewOrigin kept = originKeepingCell(after, next, x, y, map);
        EXPECT_EQ(kept.x + next.columnAt(x), 105) << zoom;
        EXPECT_EQ(kept.y + next.rowAt(y), 57) << zoom;
    }
}

TEST(OriginKeepingCell, TheMapsEdgesWinOverTheKeptCell) {
    const MapExtent map{402, 340};
    // Zooming out at the map's far corner: the larger view cannot pass the last column.
    ViewState before = viewAt({1108, 521}, 100, 402 - 56, 340 - 32);
    ViewState after = viewAt({1108, 521}, 50, 0, 0);
    ViewOrigin origin = originKeepingCell(before, after, 20, 20, map);
    EXPECT_EQ(origin, (ViewOrigin{402 - 113, 340 - 66}));
    // Zooming out near the top-left corner never gives an origin below 1.
    EXPECT_EQ(originKeepingCell(viewAt({}, 300, 3, 3), viewAt({}, 50, 0, 0), 10 + 92, 16 + 92, map),
              (ViewOrigin{1, 1}));
}

} // namespace
} // namespace terravik
