#pragma once

#include "core/common/Result.h"
#include "core/map/CellRect.h"
#include "core/session/Session.h"
#include "core/tools/MapBlock.h"

#include <cstdint>

namespace terravik {

// The edits of a selected block of cells: paste, clear (delete and cut) and move. Each either
// changes the document as a whole or, refused, changes nothing and says why.

// The block placed with its top-left cell on `corner`: its three layers over the map's, its
// cities and armies added under new numbers with their names and values. A city of the map
// keeps its cell; a city of the block cannot go where one stands. Refused when the block
// reaches past the map, or the cities would pass 400, the armies 500 (or their numbers 3000), or
// a cell 30 armies. A name another city bears gets a number after it (" 2", " 3", …).
Status PasteBlock(Session& session, const MapBlock& block, MapCell corner);

// The cities and armies of `area` removed and its cells left as `ground` (plain water, or the
// brush's terrain) without rivers or roads.
void ClearBlock(Session& session, const CellRect& area, std::uint8_t ground);

// The cells of `from` with the cities and armies on them (keeping their numbers) moved so that
// the block's top-left cell comes to `corner`; what they leave behind is cleared as ClearBlock
// clears it. A city that stays keeps its cell. Refused when the block would reach past the map,
// a moved city would land on a city that stays, or a cell would hold more than 30 armies.
Status MoveBlock(Session& session, const CellRect& from, MapCell corner, std::uint8_t ground);

// The cells of `area` that a move to `corner` leaves behind, as up to four boxes.
std::vector<CellRect> cellsLeftBehind(const CellRect& area, MapCell corner);

} // namespace terravik
