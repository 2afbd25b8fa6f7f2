/*
 * Table-driven checks of startingPlace and besidePointer, which are plain calculations on
 * rectangles, so no window or display is needed. The first works from a remembered place, a
 * fallback size, the available screen areas and the frame margins; the second from a pointer
 * position, a wanted size, one area and a gap. Expected rectangles from startingPlace leave out
 * the frame, so its margins show up as offsets in them.
 */
#include "core/view/WindowPlacement.h"

#include <gtest/gtest.h>

namespace terravik {

// Stays outside the unnamed namespace, because gtest finds a printer by argument-dependent lookup
// in the namespace of PixelRect.
void PrintTo(const PixelRect& rect, std::ostream* out) {
    *out << "(" << rect.left << ", " << rect.top << ") " << rect.width << " x " << rect.height;
}

namespace {

constexpr PixelRect Design{0, 0, 812, 559};
// The frame adds 16 to the width and 40 to the height, so an area of 1920 x 1040 leaves at most
// 1904 x 1000 for the content.
constexpr FrameMargins Frame{8, 32, 8, 8};

struct PlaceCase {
    const char* what;
    std::optional<PixelRect> remembered;
    std::vector<PixelRect> screens;
    PixelRect expected;
};

TEST(StartingPlace, KeepsWhatIsOnAScreenAndFitsEverythingIntoIt) {
    const std::vector<PixelRect> fullHd{{0, 0, 1920, 1040}};
    const std::vector<PixelRect> twoScreens{{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
    // Centring counts the frame: (1920 - 828) / 2 + 8 = 554 across and (1040 - 599) / 2 + 32 = 252
    // down, with the half pixel dropped. An ignored place ends in this same rectangle. One that
    // runs off the right edge keeps its size and moves to 1920 - 8 - 812 = 1100.
    const PlaceCase cases[] = {
        {"first start: the design size in the middle", std::nullopt, fullHd, {554, 252, 812, 559}},
        {"remembered and on the screen",
         PixelRect{100, 80, 1200, 900},
         fullHd,
         {100, 80, 1200, 900}},
        {"on the second screen",
         PixelRect{2000, 100, 1000, 700},
         twoScreens,
         {2000, 100, 1000, 700}},
        {"the second screen is gone: ignored",
         PixelRect{2000, 100, 1000, 700},
         fullHd,
         {554, 252, 812, 559}},
        {"menu bar above the screen: ignored",
         PixelRect{100, -40, 812, 559},
         fullHd,
         {554, 252, 812, 559}},
        {"larger than the screen: made to fit",
         PixelRect{10, 40, 2500, 1400},
         fullHd,
         {8, 32, 1904, 1000}},
        {"half off the right edge: moved in",
         PixelRect{1700, 100, 812, 559},
         fullHd,
         {1100, 100, 812, 559}},
        {"a bad size: ignored", PixelRect{100, 100, 0, 559}, fullHd, {554, 252, 812, 559}},
        // QT_SCALE_FACTOR=2 on a 1280 × 1024 screen: 640 × 512 logical pixels, less a panel.
        {"a screen smaller than the design size",
         std::nullopt,
         {{0, 0, 640, 488}},
         {8, 32, 624, 448}},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(startingPlace(c.remembered, Design, c.screens, Frame), c.expected) << c.what;
}

TEST(StartingPlace, ThePlaceWithItsFrameLiesInsideTheAvailableArea) {
    const PixelRect area{0, 24, 640, 488};
    // In turn: off the left and too large, beyond the bottom right corner, and equal to the area,
    // which leaves no room for the frame.
    for (PixelRect remembered : {PixelRect{-300, 30, 900, 700}, PixelRect{600, 500, 400, 300},
                                 PixelRect{0, 24, 640, 488}}) {
        PixelRect place = startingPlace(remembered, Design, {area}, Frame);
        EXPECT_GE(place.left - Frame.left, area.left);
        EXPECT_GE(place.top - Frame.top, area.top);
        EXPECT_LE(place.left + place.width + Frame.right, area.left + area.width);
        EXPECT_LE(place.top + place.height + Frame.bottom, area.top + area.height);
    }
}

struct BesideCase {
    const char* what;
    int x, y, width, height;
    PixelRect expected;
};

TEST(BesidePointer, FollowsThePointerAndStaysInsideTheArea) {
    const PixelRect area{0, 24, 1280, 1000};
    // With room, the rectangle starts 18 past the pointer: 100 + 18 = 118. Without it, the
    // rectangle ends 18 before the pointer: 1200 - 18 - 300 = 882 across, 900 - 18 - 400 = 482
    // down.
    const BesideCase cases[] = {
        {"room below and right", 100, 200, 300, 400, {118, 218, 300, 400}},
        {"near the right edge: on the left", 1200, 200, 300, 400, {882, 218, 300, 400}},
        {"near the bottom: above", 100, 900, 300, 400, {118, 482, 300, 400}},
        // Taller than the room above and below the pointer: pushed in from the top.
        {"tall near the top", 100, 300, 300, 826, {118, 24, 300, 826}},
        {"taller than the area: cut to it", 100, 600, 300, 1500, {118, 24, 300, 1000}},
        {"wider than the area", 600, 200, 2000, 100, {0, 218, 1280, 100}},
    };
    for (const BesideCase& c : cases)
        EXPECT_EQ(besidePointer(c.x, c.y, c.width, c.height, area, 18), c.expected) << c.what;
}

// A remembered size too small to reach every control is raised to the least one, also where
// it was kept on the screen.
TEST(StartingPlace, NeverStartsSmallerThanTheLeastSize) {
    const std::vector<PixelRect> screen{{0, 0, 1920, 1040}};
    const PixelSize least{326, 365};
    EXPECT_EQ(startingPlace(PixelRect{100, 80, 50, 40}, Design, screen, Frame, least),
              (PixelRect{100, 80, 326, 365}));
    // Width and height are raised separately: 900 is already enough and stays.
    EXPECT_EQ(startingPlace(PixelRect{100, 80, 900, 40}, Design, screen, Frame, least),
              (PixelRect{100, 80, 900, 365}));
    EXPECT_EQ(startingPlace(std::nullopt, Design, screen, Frame, least),
              (PixelRect{554, 252, 812, 559}));
}

} // namespace
} // namespace terravik
