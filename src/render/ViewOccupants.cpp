/*
 * Finds which army and city stand on map cells. occupantsOf asks the tables about one cell;
 * BlockOccupants answers for a whole rectangle by scanning each table at most twice, first to give
 * each cell its first record's id, then to resolve those ids over the full table. Records may
 * share an id, so the details shown can come from a record other than the one on the cell.
 * IdLookup carries the ids between the scans: they are added, sealed once, then looked up.
 */
#include "render/ViewOccupants.h"

#include <algorithm>

namespace terravik {

namespace {

// The ids a block needs, sorted, with what was found for each.
template <class Found> class IdLookup {
public:
    void add(std::int32_t id) { m_ids.push_back(id); }
    // Must run after the last add and before the first find: the binary search needs sorted ids,
    // and m_found is matched to them by position.
    void seal() {
        std::sort(m_ids.begin(), m_ids.end());
        m_ids.erase(std::unique(m_ids.begin(), m_ids.end()), m_ids.end());
        m_found.assign(m_ids.size(), Found{});
    }
    // Null when the id was not collected, which is how the second scans pass over records that do
    // not matter to the block.
    Found* find(std::int32_t id) {
        auto it = std::lower_bound(m_ids.begin(), m_ids.end(), id);
        return it != m_ids.end() && *it == id ? &m_found[std::size_t(it - m_ids.begin())] : nullptr;
    }
    bool empty() const { return m_ids.empty(); }

private:
    std::vector<std::int32_t> m_ids;
    std::vector<Found> m_found;
};

struct ArmyFound {
    // A flag of its own, so the first record settles the type even if that type is NoUnitType.
    bool typeSeen = false;
    std::uint8_t type = NoUnitType; // of the first army with the id
    std::uint8_t owner = 0;         // of the last
};

} // namespace

CellOccupants occupantsOf(const Session& session, int x, int y) {
    CellOccupants cell;
    if (std::int32_t army = session.Armies.ArmyAt(x, y); army != 0) {
        cell.hasArmy = true;
        cell.armyType = session.Armies.TypeOf(army);
        cell.armyOwner = session.Armies.OwnerOf(army);
    }
    if (std::int32_t city = session.Cities.CityAt(x, y); city != 0) {
        int position = session.Cities.IndexOfId(city);
        // Positions count from 1, so 0 means no record has the id, and the cell gets no flag.
        if (position != 0) {
            cell.hasCityFlag = true;
            cell.cityOwner = session.Cities.at(position).Owner;
        }
    }
    return cell;
}

BlockOccupants::BlockOccupants(const Session& session, int x0, int y0, int columns, int rows)
    : m_x0(x0), m_y0(y0), m_rows(rows), m_cells(std::size_t(columns) * std::size_t(rows)) {
    // Cells are stored column by column: with 5 rows, the cell 2 right and 3 down of the corner is
    // 2 * 5 + 3 = 13. The 64-bit differences cannot overflow, and -1 marks a place outside the
    // block.
    auto cellOf = [&](std::int64_t x, std::int64_t y) -> std::int64_t {
        std::int64_t i = x - x0, j = y - y0;
        return i >= 0 && j >= 0 && i < columns && j < rows ? i * rows + j : -1;
    };

    // The first army of each cell, then its unit type and owner by id over the whole table.
    // A first record numbered 0 reads as no army at all, later ones on the cell unseen.
    const TArmyTable& armies = session.Armies;
    std::vector<std::int32_t> armyOfCell(m_cells.size(), 0);
    // Kept apart from the ids because an id of 0 could not show that the cell is taken.
    std::vector<bool> armyTaken(m_cells.size(), false);
    IdLookup<ArmyFound> armyIds;
    for (int p = 1; p <= armies.Count; ++p) {
        const TArmyRec& army = armies.at(p);
        std::int64_t cell = cellOf(army.X(), army.Y());
        if (cell < 0 || armyTaken[std::size_t(cell)])
            continue;
        armyTaken[std::size_t(cell)] = true;
        armyOfCell[std::size_t(cell)] = army.Id();
        armyIds.add(army.Id());
    }
    armyIds.seal();
    if (!armyIds.empty())
        for (int p = 1; p <= armies.Count; ++p) {
            const TArmyRec& army = armies.at(p);
            // Records outside the block count too. If records 3 and 8 both have id 5, the type
            // comes from 3 and the owner from 8.
            if (ArmyFound* found = armyIds.find(army.Id())) {
                if (!found->typeSeen) {
                    found->typeSeen = true;
                    found->type = army.UnitType();
                }
                found->owner = army.Owner();
            }
        }

    // The first city of each cell, then the last city bearing its id.
    const TCityTable& cities = session.Cities;
    std::vector<std::int32_t> cityOfCell(m_cells.size(), 0);
    std::vector<bool> cityTaken(m_cells.size(), false);
    IdLookup<int> cityIds;
    for (int p = 1; p <= cities.Count; ++p) {
        const TCityRec& city = cities.at(p);
        std::int64_t cell = cellOf(city.X, city.Y);
        if (cell < 0 || cityTaken[std::size_t(cell)])
            continue;
        cityTaken[std::size_t(cell)] = true;
        cityOfCell[std::size_t(cell)] = city.Id;
        cityIds.add(city.Id);
    }
    cityIds.seal();
    if (!cityIds.empty())
        for (int p = 1; p <= cities.Count; ++p)
            if (int* last = cityIds.find(cities.at(p).Id))
                *last = p;

    for (std::size_t cell = 0; cell < m_cells.size(); ++cell) {
        CellOccupants& occupants = m_cells[cell];
        if (std::int32_t id = armyOfCell[cell]; id != 0) {
            // Not null: each id kept for a cell was added before sealing. The city lookup below
            // relies on the same, and its position is at least 1 because the second scan met the
            // record that supplied the id.
            const ArmyFound* found = armyIds.find(id);
            occupants.hasArmy = true;
            occupants.armyType = found->type;
            occupants.armyOwner = found->owner;
        }
        if (std::int32_t id = cityOfCell[cell]; id != 0) {
            int position = *cityIds.find(id);
            occupants.hasCityFlag = true;
            occupants.cityOwner = cities.at(position).Owner;
        }
    }
}

} // namespace terravik
