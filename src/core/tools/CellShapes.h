#pragma once

#include "core/map/CellRect.h"

#include <vector>

namespace terravik {

// The cells of a straight line from `from` to `to`, both included, each one step from the one
// before it on either axis or both (Bresenham's): the same cells whichever end it starts from.
// `sideBySide` puts a cell into every corner step, so that each cell touches the next along a
// side, as a river or a road must to join.
std::vector<MapCell> lineCells(MapCell from, MapCell to, bool sideBySide = false);

// The cells along the edge of a box, each once, clockwise from its top-left corner.
std::vector<MapCell> outlineCells(const CellRect& box);

} // namespace terravik
