#pragma once

#include "core/map/CellRect.h"
#include "core/map/MapGrid.h"
#include "core/view/ViewState.h"

#include <optional>

namespace terravik {

// The brush list's entry that paints what the view shows uppermost on a cell: its road, else
// its river, else its ground's terrain (the city's brush on a city's cell); layers the view
// hides are passed over. None for ground of no terrain.
std::optional<int> pickedBrushEntry(const TMapGrid& map, MapCell cell, const ViewLayers& layers);

} // namespace terravik
