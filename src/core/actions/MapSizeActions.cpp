/*
 * Runs the resize inside one history step, which outlives the building of the result.
 */
#include "core/actions/MapSizeActions.h"

namespace terravik {

Result<RecordsOutside> resizeMap(EditActions& actions, const MapResize& resize) {
    StepScope step(actions.history(), StepKind::ResizeMap);
    return ResizeMap(actions.session(), resize);
}

} // namespace terravik
