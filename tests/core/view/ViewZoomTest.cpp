#include "core/view/ViewZoom.h"

#include "core/view/ViewNavigation.h"
#include "support/FirstStartLayout.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

constexpr double Scales[] = {1.0, 1.25, 1.5, 2.0};

// Every window pixel of the view finds a cell, the cells in order, each one found: at every
// step and on screens scaled by the desktop.
TEST(ViewZoom, EveryPixelOfTheViewFindsItsCellAtEveryStepAndScale) {
    for (double scale : Scales)
        for (int percent : ZoomSteps) {
            ViewState view;
            view.applyLayout(layoutFor(DisplayMode::Mode800x600, {}, percent, scale));
            SCOPED_TRACE(::testing::Message() << percent << "% at " << scale);
            EXPECT_EQ(view.columnAt(view.ViewLeft - 1), -1);
            EXPECT_FALSE(view.inViewArea(view.ViewLeft - 1, view.ViewTop));
            int expected = 0;
            for (int x = view.ViewLeft; x < view.ViewLeft + view.viewWidthPx(); ++x) {
                int column = view.columnAt(x);
                ASSERT_TRUE(column == expected || column == expected + 1) << x;
                expected = column;
                EXPECT_TRUE(view.inViewArea(x, view.ViewTop));
            }
            EXPECT_EQ(expected, view.ViewCols);
            EXPECT_FALSE(view.inViewArea(view.ViewLeft + view.viewWidthPx(), view.ViewTop));
            EXPECT_EQ(view.rowAt(view.ViewTop + view.viewHeightPx() - 1), view.ViewRows);
        }
}

// A cell is a whole number of device pixels, the same for every cell of the view: the tile's
// size at the zoom and scale, rounded down.
TEST(ViewZoom, CellsAreWholeDevicePixelsAlikeAtEveryScale) {
    struct Case {
        int percent;
        double scale;
        int cell;
    };
    const Case cases[] = {{100, 1, 29},    {200, 1, 58},   {300, 1, 87},     {50, 1, 14},
                          {100, 1.25, 36}, {100, 1.5, 43}, {50, 1.5, 21},    {200, 1.5, 87},
                          {100, 2, 58},    {50, 2, 29},    {300, 1.25, 108}, {200, 1.25, 72}};
    for (const Case& c : cases)
        EXPECT_EQ(screenCellPx(29, c.percent, c.scale), c.cell) << c.percent << "% " << c.scale;
    EXPECT_EQ(cellsInSpan(551, 29, 1), 19);
    EXPECT_EQ(cellsInSpan(550, 29, 1), 18);
    // The design view keeps its 19 × 16 cells on scaled screens.
    for (double scale : Scales) {
        int cell = screenCellPx(29, 100, scale);
        EXPECT_EQ(cellsInSpan(551, cell, scale), 19) << scale;
        EXPECT_EQ(cellsInSpan(464, cell, scale), 16) << scale;
    }
    EXPECT_EQ(cellsInSpan(10, 87, 1), 1); // never no view at all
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
        // One pixel short of another cell, and the cell itself.
        {Mode800x600, {28, 28},    100, 18, 15,  {563, 17, 16, 481},  {10, 482, 551, 16},  618,  612},
        {Mode800x600, {29, 29},    100, 19, 16,  {592, 17, 16, 510},  {10, 511, 580, 16},  619,  613},
        // Zoomed at the design size: 551 × 464 pixels hold 9 × 8 cells of 58, 6 × 5 of 87 and
        // 39 × 33 of 14.
        {Mode800x600, {0, 0},      200, 8,  7,   {534, 17, 16, 481},  {10, 482, 522, 16},  590,  584},
        {Mode800x600, {0, 0},      300, 5,  4,   {534, 17, 16, 452},  {10, 453, 522, 16},  590,  584},
        {Mode800x600, {0, 0},      50,  38, 32,  {558, 17, 16, 479},  {10, 480, 546, 16},  590,  584},
        // A maximised 1920 × 1080 window, and one smaller than the design size.
        {Mode800x600, {1108, 521}, 100, 56, 32,  {1665, 17, 16, 974}, {10, 975, 1653, 16}, 1698, 1692},
        {Mode800x600, {1108, 521}, 50,  117, 69, {1664, 17, 16, 997}, {10, 998, 1652, 16}, 1698, 1692},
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
    // The design size at 100 %: exactly the first start's layout of both modes.
    for (const test::FirstStartLayout& design : test::FirstStartLayouts)
        for (const ViewLayout& layout : {layoutFor(design.mode), layoutFor(design.mode, {}, 100)}) {
            SCOPED_TRACE(design.name);
            EXPECT_EQ(layout.ViewCols, design.viewCols);
            EXPECT_EQ(layout.ViewRows, design.viewRows);
            EXPECT_EQ(layout.verticalBar, design.verticalBar);
            EXPECT_EQ(layout.horizontalBar, design.horizontalBar);
            EXPECT_EQ(layout.minimap, design.minimap);
            EXPECT_EQ(layout.panelLeft, design.panelLeft);
            EXPECT_EQ(layout.panelTop, design.panelTop);
            EXPECT_EQ(layout.exportButton, design.exportButton);
        }
    EXPECT_EQ(layoutFor(DisplayMode::Mode800x600, {0, 0}, 150).ZoomPercent, 100);
    // On a screen scaled by 1.5 the design view keeps its 19 × 16 cells, of 43 device pixels:
    // 545 × 459 window pixels, which its bars hug.
    ViewLayout scaled = layoutFor(DisplayMode::Mode800x600, {0, 0}, 100, 1.5);
    EXPECT_EQ(scaled.ViewCols, 18);
    EXPECT_EQ(scaled.ViewRows, 15);
    EXPECT_EQ(scaled.verticalBar, (PixelRect{557, 17, 16, 476}));
    EXPECT_EQ(scaled.horizontalBar, (PixelRect{10, 477, 545, 16}));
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
    EXPECT_EQ(origin, (ViewOrigin{402 - 117, 340 - 69}));
    // Zooming out near the top-left corner never gives an origin below 1.
    EXPECT_EQ(originKeepingCell(viewAt({}, 300, 3, 3), viewAt({}, 50, 0, 0), 10 + 92, 16 + 92, map),
              (ViewOrigin{1, 1}));
}

// Between the design size and the layout's own extent nothing moves: a window narrowed to a
// 640- or 800-pixel screen keeps every control where the layout puts it. Only below the extent
// does the view give up what is missing.
TEST(ViewLayout, OnlyAWindowSmallerThanTheLayoutsExtentShrinksTheView) {
    using enum DisplayMode;
    EXPECT_EQ(layoutExtent(Mode800x600), (PixelSize{790, 498}));
    EXPECT_EQ(layoutExtent(Mode640x480), (PixelSize{635, 411}));
    const PixelSize design{812, 516};
    struct Case {
        DisplayMode mode;
        PixelSize surface;
        WindowGrowth growth;
    };
    const Case cases[] = {
        {Mode800x600, {812, 516}, {0, 0}},     {Mode800x600, {1000, 700}, {188, 184}},
        {Mode800x600, {798, 520}, {0, 4}},     {Mode800x600, {790, 498}, {0, 0}},
        {Mode800x600, {700, 420}, {-90, -78}}, {Mode640x480, {640, 437}, {0, 0}},
        {Mode640x480, {624, 397}, {-11, -14}}, {Mode640x480, {900, 516}, {88, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(growthFor(c.mode, c.surface, design), c.growth)
            << c.surface.width << "x" << c.surface.height;
    // The 640 × 480 mode in a window of a 640-pixel screen: as designed, inside 640 pixels.
    ViewLayout narrow = layoutFor(Mode640x480, growthFor(Mode640x480, {640, 437}, design), 100);
    const test::FirstStartLayout& first = test::firstStartLayout(Mode640x480);
    EXPECT_EQ(narrow.ViewCols, first.viewCols);
    EXPECT_EQ(narrow.ViewRows, first.viewRows);
    EXPECT_EQ(narrow.minimap, first.minimap);
    EXPECT_EQ(narrow.panelLeft, first.panelLeft);
    EXPECT_EQ(narrow.exportButton, first.exportButton);
}

TEST(ViewLayout, TheLeastSurfaceHoldsACellOfTheLargestStepAndThePanelsTopPart) {
    using enum DisplayMode;
    for (DisplayMode mode : {Mode800x600, Mode640x480})
        for (double scale : {1.0, 1.5}) {
            PixelSize least = minimumSurface(mode, scale);
            ViewLayout layout = layoutFor(mode, growthFor(mode, least, {812, 516}), 300, scale);
            SCOPED_TRACE(::testing::Message() << int(mode) << " at " << scale);
            EXPECT_EQ(layout.ViewCols, 0);
            // The bar reaches under the panel no further than the design lets it (2 in 640 × 480).
            EXPECT_LE(layout.verticalBar.left + layout.verticalBar.width, layout.panelLeft + 2);
            EXPECT_EQ(layout.minimap.left + layout.minimap.width, least.width);
            EXPECT_EQ(least.height, layout.panelTop + PanelTopPart);
        }
}

} // namespace
} // namespace terravik
