#pragma once

#include "core/map/CellRect.h"

#include <vector>

namespace terravik {

// The cells of a straight line from `from` to `to`, both included, each one step from the one
// before it on either axis or both (Bresenham's): the same cells whichever end it starts from.
std::vector<MapCell> lineCells(MapCell from, MapCell to);

// The cells along the edge of a box, each once, clockwise from its top-left corner.
std::vector<MapCell> outlineCells(const CellRect& box);

} // namespace terravik
