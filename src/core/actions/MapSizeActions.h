#pragma once

#include "core/actions/EditActions.h"
#include "core/operations/ResizeMap.h"

namespace terravik {

// "Размер карты…" and the command-line tool's resize: the map at a new size with its cities
// and armies moved, the edges rendered (ResizeMap), as one step. A refusal changes nothing and
// leaves no step.
Result<RecordsOutside> resizeMap(EditActions& actions, const MapResize& resize);

} // namespace terravik
