#pragma once

#include "core/actions/EditActions.h"
#include "core/common/Result.h"
#include "core/map/CellRect.h"
#include "core/operations/PaintCells.h"
#include "core/tools/MapBlock.h"

#include <cstdint>

namespace terravik {

// The edits of the tools and of a selected block, each one step that renders what it left of
// plain codes before it ends. A refusal changes nothing and leaves no step.

// "Заливка": the region of the pressed cell's terrain painted with the brush.
Status fillRegion(EditActions& actions, MapCell start, const Brush& brush);
// "Прямоугольник": the brush stamped along the box's edge, or every cell of it when filled.
Status paintRectangle(EditActions& actions, const CellRect& box, const Brush& brush, bool filled);
// "Линия": the brush stamped along a line; the line tool's drag and a Shift+click's line from
// the last painted cell.
Status paintLine(EditActions& actions, MapCell from, MapCell to, const Brush& brush);

// "Вставить": the block with its top-left cell on `corner`; only the seams are rendered, the
// block keeps its tiles.
Status pasteBlock(EditActions& actions, const MapBlock& block, MapCell corner);
// "Вырезать" and "Удалить": the cells of `area` cleared to `ground`, without their cities and
// armies (ClearBlock); the same edit under the two steps' names.
void cutBlock(EditActions& actions, const CellRect& area, std::uint8_t ground);
void clearBlock(EditActions& actions, const CellRect& area, std::uint8_t ground);
// A selection dragged: its cells, cities and armies moved to `corner` (MoveBlock).
Status moveBlock(EditActions& actions, const CellRect& from, MapCell corner, std::uint8_t ground);

} // namespace terravik
