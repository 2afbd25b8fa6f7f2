#include "core/view/ViewZoom.h"

namespace terravik {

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

} // namespace terravik
