/*
 * Steps the zoom through ZoomSteps, whose ascending order both searches rely on; a percent between
 * steps moves to its neighbour, 120 in to 200 or out to 100.
 */
#include "core/view/ViewZoom.h"

namespace terravik {

namespace {

constexpr int WheelNotch = 120;

} // namespace

int zoomedIn(int percent) {
    for (int step : ZoomSteps)
        if (step > percent)
            return step;
    return ZoomSteps.back();
}

int zoomedOut(int percent) {
    for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step)
        if (*step < percent)
            return *step;
    return ZoomSteps.front();
}

// With 90 kept and 60 more, 150 makes one step and leaves 30. At the last step whole notches are
// still used up.
int zoomAfterWheel(int percent, int angleDelta, int& turned) {
    turned += angleDelta;
    for (; turned >= WheelNotch; turned -= WheelNotch)
        percent = zoomedIn(percent);
    for (; turned <= -WheelNotch; turned += WheelNotch)
        percent = zoomedOut(percent);
    return percent;
}

} // namespace terravik
