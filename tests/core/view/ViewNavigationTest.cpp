#include "core/view/ViewNavigation.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

// The 800 × 600 mode: 19 × 16 cells, ViewCols = 18, ViewRows = 15.
ViewState wideView() {
    ViewState view;
    view.applyLayout(layoutFor(DisplayMode::Mode800x600));
    return view;
}

struct ClampCase {
    MapExtent map;
    ViewOrigin wanted;
    ViewOrigin expected;
};

TEST(ClampOrigin, KeepsTheViewInsideSmallExactAndLargeMaps) {
    const ClampCase cases[] = {
        // Smaller than the view: the lower bound wins on both axes.
        {{10, 10}, {5, 5}, {1, 1}},
        {{10, 10}, {-3, 0}, {1, 1}},
        // Exactly the view's size, and one cell larger than ViewCols.
        {{18, 15}, {2, 2}, {1, 1}},
        {{19, 16}, {2, 2}, {1, 1}},
        {{20, 17}, {2, 2}, {2, 2}},
        {{20, 17}, {3, 3}, {2, 2}},
        // Large maps: inside stays, beyond the edges stops at the last origin.
        {{100, 100}, {40, 60}, {40, 60}},
        {{100, 100}, {83, 86}, {82, 85}},
        {{100, 100}, {0, -7}, {1, 1}},
        {{402, 340}, {1000, 1000}, {384, 325}},
    };
    ViewState view = wideView();
    for (const ClampCase& c : cases)
        EXPECT_EQ(clampOrigin(c.wanted, view, c.map), c.expected)
            << c.map.width << "x" << c.map.height << " asked " << c.wanted.x << "," << c.wanted.y;
}

TEST(ClampOrigin, TheScrollRangeEndsAtTheLastOrigin) {
    EXPECT_EQ(lastOrigin(10, 18), 1);
    EXPECT_EQ(lastOrigin(18, 18), 1);
    EXPECT_EQ(lastOrigin(19, 18), 1);
    EXPECT_EQ(lastOrigin(20, 18), 2);
    EXPECT_EQ(lastOrigin(100, 18), 82);
}

TEST(MinimapTarget, PutsTheClickedCellInTheViewsMiddle) {
    ViewState view = wideView();
    EXPECT_EQ(minimapTarget(view, false, 60, 40), (ViewOrigin{51, 33}));
    // A 250-wide map is shown at half scale: pixel p stands for cell 2p.
    EXPECT_EQ(minimapTarget(view, true, 60, 40), (ViewOrigin{111, 73}));
    MapExtent map{250, 250};
    EXPECT_EQ(clampOrigin(minimapTarget(view, true, 60, 40), view, map), (ViewOrigin{111, 73}));
    EXPECT_EQ(clampOrigin(minimapTarget(view, false, 0, 0), view, map), (ViewOrigin{1, 1}));
    // Past the picture of a small map: the last origin.
    EXPECT_EQ(clampOrigin(minimapTarget(view, false, 199, 199), view, {100, 100}),
              (ViewOrigin{82, 85}));
}

TEST(BigMapOrigin, ClicksNearTheEdgesStopAtTheEdges) {
    ViewState view = wideView(); // ViewCols div 2 = 9, ViewRows div 2 = 7
    MapExtent map{100, 80};
    EXPECT_EQ(bigMapOrigin(view, 9, 7, map), (ViewOrigin{1, 1}));
    EXPECT_EQ(bigMapOrigin(view, 10, 8, map), (ViewOrigin{1, 1}));
    EXPECT_EQ(bigMapOrigin(view, 11, 9, map), (ViewOrigin{2, 2}));
    EXPECT_EQ(bigMapOrigin(view, 0, 0, map), (ViewOrigin{1, 1}));
    EXPECT_EQ(bigMapOrigin(view, 91, 72, map), (ViewOrigin{82, 65}));
    EXPECT_EQ(bigMapOrigin(view, 99, 79, map), (ViewOrigin{82, 65}));
    EXPECT_EQ(bigMapOrigin(view, 50, 40, {12, 12}), (ViewOrigin{1, 1}));
}

class DragStep : public ::testing::Test {
protected:
    ViewState view = wideView();
    MapExtent map{100, 100};

    ViewOrigin stepFrom(ViewOrigin origin, int fromX, int fromY, int toX, int toY) {
        view.ViewX = origin.x;
        view.ViewY = origin.y;
        view.PrevMouseX = std::int16_t(fromX);
        view.PrevMouseY = std::int16_t(fromY);
        return dragStepOrigin(view, toX, toY, map);
    }
};

TEST_F(DragStep, MovesOneCellAgainstThePointerHoweverFarItWent) {
    EXPECT_EQ(stepFrom({40, 40}, 100, 100, 101, 101), (ViewOrigin{39, 39}));
    EXPECT_EQ(stepFrom({40, 40}, 100, 100, 500, 400), (ViewOrigin{39, 39}));
    EXPECT_EQ(stepFrom({40, 40}, 100, 100, 20, 30), (ViewOrigin{41, 41}));
    EXPECT_EQ(stepFrom({40, 40}, 100, 100, 100, 20), (ViewOrigin{40, 41}));
}

TEST_F(DragStep, StopsAtBothEndsOfTheRange) {
    EXPECT_EQ(stepFrom({1, 1}, 100, 100, 200, 200), (ViewOrigin{1, 1}));
    EXPECT_EQ(stepFrom({2, 2}, 100, 100, 200, 200), (ViewOrigin{1, 1}));
    EXPECT_EQ(stepFrom({82, 85}, 100, 100, 50, 50), (ViewOrigin{82, 85}));
    EXPECT_EQ(stepFrom({81, 84}, 100, 100, 50, 50), (ViewOrigin{82, 85}));
    map = {10, 10}; // smaller than the view: never moves sideways
    EXPECT_EQ(stepFrom({1, 1}, 100, 100, 50, 50), (ViewOrigin{1, 1}));
}

TEST_F(DragStep, QualifiesOnlyWithTheRightButtonStrictlyInsideTheView) {
    EXPECT_TRUE(dragQualifies(view, 11, 17, true));
    EXPECT_FALSE(dragQualifies(view, 11, 17, false));
    EXPECT_FALSE(dragQualifies(view, 10, 17, true)); // on the view's left edge
    EXPECT_FALSE(dragQualifies(view, 11, 16, true)); // on its top edge
    EXPECT_TRUE(dragQualifies(view, 10 + 551 - 1, 16 + 464 - 1, true));
    EXPECT_FALSE(dragQualifies(view, 10 + 551, 100, true));
}

// The middle button drags the map with the hand: the cells it passed, to the nearest, at any
// zoom and screen scale, stopping at the map's edges.
TEST(GrabDrag, TheMapFollowsTheHandByTheNearestWholeCells) {
    const MapExtent map{100, 100};
    ViewState view;
    EXPECT_EQ(grabDragOrigin(view, {40, 40}, 0, 0, map), (ViewOrigin{40, 40}));
    EXPECT_EQ(grabDragOrigin(view, {40, 40}, 14, -14, map), (ViewOrigin{40, 40}));
    EXPECT_EQ(grabDragOrigin(view, {40, 40}, 15, -15, map), (ViewOrigin{39, 41}));
    EXPECT_EQ(grabDragOrigin(view, {40, 40}, 3 * 29, 2 * 29 + 20, map), (ViewOrigin{37, 37}));
    EXPECT_EQ(grabDragOrigin(view, {40, 40}, 5000, -5000, map), (ViewOrigin{1, 85}));
    // 58-pixel cells at 200 %, and 43 device pixels (28⅔ window pixels) on a screen of 1.5.
    view.applyLayout(layoutFor(DisplayMode::Mode800x600, {}, 200));
    EXPECT_EQ(grabDragOrigin(view, {40, 40}, 3 * 58, 0, map), (ViewOrigin{37, 40}));
    view.applyLayout(layoutFor(DisplayMode::Mode800x600, {}, 100, 1.5));
    EXPECT_EQ(grabDragOrigin(view, {40, 40}, 86, 0, map), (ViewOrigin{37, 40}));
}

} // namespace
} // namespace terravik
