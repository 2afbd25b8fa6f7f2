#pragma once

#include "core/scenario/ScenarioState.h"
#include "core/view/ViewNavigation.h"
#include "core/view/ViewState.h"

namespace terravik {

// The view origin that brings cell (x, y) to the middle of the view, kept inside the map.
// Near the right or bottom edge the origin stops one cell short of the largest that fits.
ViewOrigin centredViewOrigin(const ViewState& view, const ScenarioState& scn, int x, int y);

} // namespace terravik
