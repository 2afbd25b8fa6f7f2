#pragma once

#include "core/common/Result.h"
#include "core/map/CellRect.h"
#include "core/operations/PaintCells.h"
#include "core/session/Session.h"

#include <cstdint>
#include <span>

namespace terravik {

// What the fill, the rectangles and the lines paint with: the code of the brush list's entry
// and, for a ground brush, the block a press paints; rivers and roads go one cell at a time.
struct StampBrush {
    std::uint16_t code = 1;
    int width = 1;
    int height = 1;
};

// The brush as the tools take it. A size field without digits is the error a press shows;
// the city's brush places cities one by one, in their dialog, and the tools refuse it.
Result<StampBrush> stampBrushOf(const Brush& brush);

// Rivers and roads join their neighbours side by side only: their lines take no corner steps.
bool joinsSideBySide(const StampBrush& brush);

// The scenario's cells, within the room the layers have.
CellRect mapCells(const Session& session);

// One cell painted by a tool, as painting treats a cell: a river or a road only on ground that
// is not water, a ground code anywhere but on a city's cell. Water also takes the cell's river
// and road away, as nothing of them is drawn in the sea. False when the cell stayed as it was.
bool paintToolCell(TMapGrid& map, MapCell cell, std::uint16_t code);

// The fill: the region of `start`'s terrain (floodRegion) painted with the code. Gives the box
// of the cells it changed, empty when none; the scenario is marked modified when it is not.
CellRect FillRegion(Session& session, MapCell start, std::uint16_t code);

// The brush's block stamped with its top-left corner on each cell, cut to the map. Gives the
// box of the cells it changed, marked as FillRegion marks them.
CellRect PaintStamps(Session& session, std::span<const MapCell> cells, const StampBrush& brush);

// The rendering passes, terrain, rivers and roads, over the cells of a box and those beside
// it, within the map: what a tool leaves of plain codes gets its coasts and joins.
void RenderAround(Session& session, const CellRect& changed);
// The passes over the ring of cells along a block's edge, inside and outside it: a placed
// block keeps the tiles it came with, and only its seams are drawn anew.
void RenderSeams(Session& session, const CellRect& block);

} // namespace terravik
