/*
 * Works out where the main window and a small pointer-following window go, by arithmetic on
 * rectangles alone. startingPlace picks a place and the screen area it belongs to, asking
 * reachableOn about the remembered one, then fits each axis with fitAxis; besidePointer likewise
 * treats its two axes separately. A main window's rectangle is its client area, so the frame's
 * margins come in wherever an outer edge matters.
 */
#include "core/view/WindowPlacement.h"

#include <algorithm>

namespace terravik {

namespace {

// The menu bar's height and a stretch of it wide enough to catch with the pointer.
constexpr int GrabHeight = 16;
constexpr int GrabWidth = 64;

// Negative when the stretches lie apart: 0..10 against 15..25 gives 10 - 15 = -5.
int overlap(int from, int length, int areaFrom, int areaLength) {
    return std::min(from + length, areaFrom + areaLength) - std::max(from, areaFrom);
}

// One axis fitted into the area, the frame's two margins included, and no shorter than `least`.
void fitAxis(int& start, int& length, int areaStart, int areaLength, int before, int after,
             int least) {
    // `least` wins over the area, so the result can still be too long for it.
    length = std::max({1, least, std::min(length, areaLength - before - after)});
    int lowest = areaStart + before;
    int highest = areaStart + areaLength - after - length;
    // The outer max lets the near edge win when the length does not fit and `highest` falls below
    // `lowest`, a case std::clamp does not allow.
    start = std::max(lowest, std::min(start, highest));
}

// One axis of a window beside the pointer at `pointer`.
void besideOnAxis(int pointer, int& start, int& length, int areaStart, int areaLength, int gap) {
    length = std::min(length, areaLength);
    start = pointer + gap;
    if (start + length > areaStart + areaLength)
        start = pointer - gap - length;
    // The length was cut first, so the upper bound is not below the lower one, as std::clamp
    // requires.
    start = std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

bool reachableOn(const PixelRect& client, const PixelRect& area) {
    int grabHeight = std::min(GrabHeight, client.height);
    int grabWidth = std::min(GrabWidth, client.width);
    return client.top >= area.top &&
           overlap(client.top, grabHeight, area.top, area.height) >= grabHeight &&
           overlap(client.left, client.width, area.left, area.width) >= grabWidth;
}

PixelRect startingPlace(const std::optional<PixelRect>& remembered, PixelRect designSize,
                        const std::vector<PixelRect>& availableAreas, FrameMargins frame,
                        PixelSize minimum) {
    if (availableAreas.empty()) {
        PixelRect place = remembered.value_or(designSize);
        place.width = std::max(place.width, minimum.width);
        place.height = std::max(place.height, minimum.height);
        return place;
    }
    PixelRect place = designSize;
    PixelRect area = availableAreas.front();
    bool kept = false;
    if (remembered && remembered->width > 0 && remembered->height > 0)
        for (const PixelRect& candidate : availableAreas)
            if (reachableOn(*remembered, candidate)) {
                place = *remembered;
                area = candidate;
                kept = true;
                break;
            }
    if (!kept) {
        // The outer rectangle is centred, then the margin leads back to the client corner: area
        // 1000, margins 8 and 8, client 784 give (1000 - 800) / 2 + 8 = 108.
        int outerWidth = place.width + frame.left + frame.right;
        int outerHeight = place.height + frame.top + frame.bottom;
        place.left = area.left + (area.width - outerWidth) / 2 + frame.left;
        place.top = area.top + (area.height - outerHeight) / 2 + frame.top;
    }
    fitAxis(place.left, place.width, area.left, area.width, frame.left, frame.right, minimum.width);
    fitAxis(place.top, place.height, area.top, area.height, frame.top, frame.bottom,
            minimum.height);
    return place;
}

PixelRect besidePointer(int x, int y, int width, int height, const PixelRect& area, int gap) {
    PixelRect place{0, 0, width, height};
    besideOnAxis(x, place.left, place.width, area.left, area.width, gap);
    besideOnAxis(y, place.top, place.height, area.top, area.height, gap);
    return place;
}

} // namespace terravik
