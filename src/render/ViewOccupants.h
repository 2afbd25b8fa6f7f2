#pragma once

#include "core/session/Session.h"

#include <cstdint>
#include <vector>

namespace terravik {

// What a cell shows on top of its ground: the first army on it with its unit type and owner,
// and the owner of the first city on it. The answers are those of TArmyTable::ArmyAt, TypeOf
// and OwnerOf and of TCityTable::CityAt and IndexOfId.
struct CellOccupants {
    bool hasArmy = false;
    std::uint8_t armyType = 0;
    std::uint8_t armyOwner = 0;
    bool hasCityFlag = false;
    int cityOwner = 0; // the city's Owner; its flag is image Owner - 1
};

// The occupants of the cell looked up in the tables, for a single cell.
CellOccupants occupantsOf(const Session& session, int x, int y);

// The occupants of every cell of a block, found in one pass over each table instead of one
// per cell: a redraw asks for a whole view of cells against tables of hundreds of records.
class BlockOccupants {
public:
    BlockOccupants(const Session& session, int x0, int y0, int columns, int rows);

    const CellOccupants& at(int x, int y) const {
        return m_cells[std::size_t((x - m_x0) * m_rows + (y - m_y0))];
    }

private:
    int m_x0;
    int m_y0;
    int m_rows;
    std::vector<CellOccupants> m_cells;
};

} // namespace terravik
