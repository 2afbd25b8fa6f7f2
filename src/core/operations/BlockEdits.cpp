/*
 * Pastes, clears and moves rectangular blocks of the map, with the three layers of their cells and
 * the cities and armies on them. Pasting and moving run their checks first and return an error
 * before anything is written, so a refused edit leaves the session as it was. Flags and layer
 * bytes of a box run column by column, x outside and y inside, and the helpers depend on sharing
 * that order. Boxes include their right and bottom edges, and the city and army tables count from
 * 1.
 */
#include "core/operations/BlockEdits.h"

#include "core/common/InterfaceText.h"
#include "core/map/CellCodes.h"
#include "core/operations/ToolPainting.h"

#include <algorithm>
#include <map>
#include <string>

namespace terravik {

namespace {

std::string cellText(MapCell cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

// The block fits when clipping it to the map takes nothing off it.
Status fitsMap(const Session& session, const CellRect& placed) {
    if (mapCells(session).intersected(placed) == placed)
        return {};
    return Error(INTERFACE_TEXT("core", "блок ") + std::to_string(placed.width()) + " × " +
                 std::to_string(placed.height()) +
                 INTERFACE_TEXT("core", " не помещается на карту в клетке ") +
                 cellText(placed.topLeft()));
}

// Marks the cells of a box that a city stands on, from one pass over the table.
std::vector<bool> cityCells(const Session& session, const CellRect& box,
                            const CellRect& leftOut = {}) {
    // One flag a cell, column by column: in a box 4 cells high with its corner at (5, 7), cell (6,
    // 9) has index 1 * 4 + 2 = 6.
    std::vector<bool> marked(std::size_t(box.width()) * std::size_t(box.height()), false);
    for (int p = 1; p <= session.Cities.Count; ++p) {
        MapCell cell{session.Cities.at(p).X, session.Cities.at(p).Y};
        if (box.contains(cell) && !leftOut.contains(cell))
            marked[std::size_t(cell.x - box.left) * std::size_t(box.height()) +
                   std::size_t(cell.y - box.top)] = true;
    }
    return marked;
}

// Armies on each cell of a box, by cell.
std::map<std::pair<int, int>, int> armiesOnCells(const Session& session, const CellRect& box,
                                                 const CellRect& leftOut = {}) {
    // Only cells holding an army get an entry. PasteBlock and MoveBlock add the arriving armies to
    // these counts before crowdedCell judges the sums.
    std::map<std::pair<int, int>, int> counts;
    for (int p = 1; p <= session.Armies.Count; ++p) {
        MapCell cell{session.Armies.at(p).X(), session.Armies.at(p).Y()};
        if (box.contains(cell) && !leftOut.contains(cell))
            ++counts[{cell.x, cell.y}];
    }
    return counts;
}

// Exactly MaxArmiesPerCell is still accepted. The counts are sorted by x, then y, so of several
// crowded cells the leftmost, then the topmost, is named.
Status crowdedCell(const std::map<std::pair<int, int>, int>& counts) {
    for (const auto& [cell, count] : counts)
        if (count > MaxArmiesPerCell)
            return Error(INTERFACE_TEXT("core", "в клетке ") + cellText({cell.first, cell.second}) +
                         INTERFACE_TEXT("core", " было бы ") + std::to_string(count) +
                         INTERFACE_TEXT("core", " войск, больше ") +
                         std::to_string(MaxArmiesPerCell));
    return {};
}

// Pasting needs this because it adds records; MoveBlock does without, since it only relocates
// those already in the tables.
Status checkRoomForOccupants(const Session& session, const MapBlock& block) {
    const int cities = session.Cities.Count + int(block.cities.size());
    if (cities > MaxCities)
        return Error(INTERFACE_TEXT("core", "городов на карте стало бы ") + std::to_string(cities) +
                     INTERFACE_TEXT("core", ", больше ") + std::to_string(MaxCities));
    const int armies = session.Armies.Count + int(block.armies.size());
    if (armies > MaxArmies)
        return Error(INTERFACE_TEXT("core", "войск на карте стало бы ") + std::to_string(armies) +
                     INTERFACE_TEXT("core", ", больше ") + std::to_string(MaxArmies));
    // Reckons one new id above the largest in use for each pasted army, gaps below it not
    // counting: with 120 the largest and 3 armies to paste, the last would be 123.
    const int lastId = session.Armies.LargestArmyId() + int(block.armies.size());
    if (lastId > MaxArmyId)
        return Error(INTERFACE_TEXT("core", "номера войск дошли бы до ") + std::to_string(lastId) +
                     INTERFACE_TEXT("core", ", больше ") + std::to_string(MaxArmyId));
    return {};
}

// The city's name with the smallest number after it that no city bears, cut to fit.
TCityRec withFreeName(const TCityTable& table, TCityRec city) {
    auto taken = [&table](std::string_view name) {
        for (int p = 1; p <= table.Count; ++p)
            if (table.at(p).nameBytes() == name)
                return true;
        return false;
    };
    // A copy, because the loop overwrites city.Name. Each try starts from it again, so a taken
    // "Fort" becomes "Fort 2" and then "Fort 3", not "Fort 2 3".
    const std::string original(city.nameBytes());
    for (int number = 2; taken(city.nameBytes()); ++number) {
        const std::string suffix = " " + std::to_string(number);
        // The number stays whole and the name gives way: " 2" leaves CityNameLength - 2 bytes for
        // it. The min keeps the unsigned subtraction from wrapping below zero.
        const std::string name =
            original.substr(0, CityNameLength - std::min(suffix.size(), CityNameLength)) + suffix;
        // Name holds its length in byte 0 and the text from byte 1 on.
        city.Name[0] = std::uint8_t(name.size());
        std::copy(name.begin(), name.end(), city.Name.begin() + 1);
    }
    return city;
}

// The layers of one box, a cell's three bytes standing at the same index in each.
struct Layers {
    std::vector<std::uint8_t> base, overlay, road;
};

Layers layersOf(const TMapGrid& map, const CellRect& area) {
    Layers layers;
    for (int x = area.left; x <= area.right; ++x)
        for (int y = area.top; y <= area.bottom; ++y) {
            layers.base.push_back(map.GetBase(x, y));
            layers.overlay.push_back(map.GetOverlay(x, y));
            layers.road.push_back(map.GetRoad(x, y));
        }
    return layers;
}

// Writes the block's cells over the map's, but where `keep` marks a city that stays.
void writeCells(TMapGrid& map, const CellRect& placed, const Layers& layers,
                const std::vector<bool>& keep) {
    // Stepped in the loop header, so a skipped cell still uses up its index and the cells after it
    // get their own bytes.
    std::size_t at = 0;
    for (int x = placed.left; x <= placed.right; ++x)
        for (int y = placed.top; y <= placed.bottom; ++y, ++at) {
            if (keep[at])
                continue;
            const std::size_t cell = TMapGrid::cellIndex(x, y);
            map.Overlay[cell] = layers.overlay[at];
            map.Road[cell] = layers.road[at];
            map.SetBase(x, y, layers.base[at]);
        }
}

// Does no clipping, so the area has to lie on the map; ClearBlock cuts its area down before the
// call.
void clearCells(TMapGrid& map, const CellRect& area, std::uint8_t ground) {
    for (int x = area.left; x <= area.right; ++x)
        for (int y = area.top; y <= area.bottom; ++y) {
            const std::size_t cell = TMapGrid::cellIndex(x, y);
            map.Overlay[cell] = 0;
            map.Road[cell] = 0;
            map.SetBase(x, y, ground);
        }
}

} // namespace

Status PasteBlock(Session& session, const MapBlock& block, MapCell corner) {
    const CellRect placed = block.placedAt(corner);
    if (Status fits = fitsMap(session, placed); !fits)
        return fits;
    // Serves twice: to refuse a pasted city on an occupied cell, and to keep the cells of standing
    // cities from being overwritten.
    const std::vector<bool> standing = cityCells(session, placed);
    for (const TCityRec& city : block.cities)
        if (standing[block.indexOf(city.X, city.Y)]) {
            // Positions in a block count from 1, hence the - 1: with the corner at (10, 20), block
            // cell (1, 1) lands on (10, 20) and (3, 2) on (12, 21).
            MapCell cell{corner.x + city.X - 1, corner.y + city.Y - 1};
            return Error(
                INTERFACE_TEXT("core", "в клетке ") + cellText(cell) +
                INTERFACE_TEXT("core", " уже стоит город «") +
                session.Cities.at(session.Cities.IndexOfId(session.Cities.CityAt(cell.x, cell.y)))
                    .name() +
                "»");
        }
    if (Status room = checkRoomForOccupants(session, block); !room)
        return room;
    auto armies = armiesOnCells(session, placed);
    for (const TArmyRec& army : block.armies)
        ++armies[{corner.x + army.X() - 1, corner.y + army.Y() - 1}];
    if (Status crowded = crowdedCell(armies); !crowded)
        return crowded;

    // The cells go in before the cities because IsCoastal below reads the map, and a city's coast
    // has to be judged by the ground as pasted.
    writeCells(session.Map, placed, {block.base, block.overlay, block.road}, standing);
    for (TCityRec city : block.cities) {
        city.X += corner.x - 1;
        city.Y += corner.y - 1;
        city.Coastal = session.Map.IsCoastal(city.X, city.Y, session.Scn.mapSize()) ? 1 : 0;
        // Names are chosen one city at a time against the growing table, so two cities of one name
        // within the block end up with different names too.
        session.Cities.AddCityRecord(withFreeName(session.Cities, city));
    }
    for (TArmyRec army : block.armies) {
        army.setX(army.X() + corner.x - 1);
        army.setY(army.Y() + corner.y - 1);
        session.Armies.AddArmyRecord(army);
    }
    session.Scn.Modified = true;
    return {};
}

void ClearBlock(Session& session, const CellRect& area, std::uint8_t ground) {
    // Backwards, so that a removal does not shift the records still to be looked at.
    for (int p = session.Cities.Count; p >= 1; --p)
        if (area.contains({session.Cities.at(p).X, session.Cities.at(p).Y}))
            session.Cities.RemoveCity(session.Cities.at(p).Id);
    for (int p = session.Armies.Count; p >= 1; --p)
        if (area.contains({session.Armies.at(p).X(), session.Armies.at(p).Y()}))
            session.Armies.RemoveArmy(session.Armies.at(p).Id());
    clearCells(session.Map, area.intersected(mapCells(session)), ground);
    session.Scn.Modified = true;
}

// Only the destination is checked against the map; `from` is taken to lie on it.
Status MoveBlock(Session& session, const CellRect& from, MapCell corner, std::uint8_t ground) {
    const CellRect to = CellRect::sized(corner, from.width(), from.height());
    if (Status fits = fitsMap(session, to); !fits)
        return fits;
    const int dx = corner.x - from.left;
    const int dy = corner.y - from.top;
    // The cities and armies outside the block stay where they are.
    const std::vector<bool> staying = cityCells(session, to, from);
    // Cities inside `from` move together and so are no obstacle to each other: in a shift by one
    // cell, a city may take the cell its neighbour leaves.
    for (int p = 1; p <= session.Cities.Count; ++p) {
        const TCityRec& city = session.Cities.at(p);
        if (!from.contains({city.X, city.Y}))
            continue;
        MapCell cell{city.X + dx, city.Y + dy};
        if (staying[std::size_t(cell.x - to.left) * std::size_t(to.height()) +
                    std::size_t(cell.y - to.top)])
            return Error(INTERFACE_TEXT("core", "город «") + city.name() +
                         INTERFACE_TEXT("core", "» попал бы в клетку ") + cellText(cell) +
                         INTERFACE_TEXT("core", ", где уже стоит город"));
    }
    // Armies inside `from` are left out here and counted at their new cells below, so where the
    // two boxes overlap none is counted twice.
    auto armies = armiesOnCells(session, to, from);
    for (int p = 1; p <= session.Armies.Count; ++p) {
        const TArmyRec& army = session.Armies.at(p);
        if (from.contains({army.X(), army.Y()}))
            ++armies[{army.X() + dx, army.Y() + dy}];
    }
    if (Status crowded = crowdedCell(armies); !crowded)
        return crowded;

    // The cells as they are: a city's code goes along with its city.
    const Layers layers = layersOf(session.Map, from);
    // The boxes may overlap, so copying, clearing and writing must keep this order: clearing last
    // would wipe cells just moved, copying last would pick up cleared ones. The cells marked in
    // `staying` lie outside `from`, so neither the clearing nor the writing touches them.
    clearCells(session.Map, from, ground);
    writeCells(session.Map, to, layers, staying);
    // Each record is tested at its old position and shifted once, even when its new cell still
    // lies inside `from`.
    for (int p = 1; p <= session.Cities.Count; ++p) {
        TCityRec& city = session.Cities.at(p);
        if (from.contains({city.X, city.Y})) {
            city.X += dx;
            city.Y += dy;
        }
    }
    for (int p = 1; p <= session.Armies.Count; ++p) {
        TArmyRec& army = session.Armies.at(p);
        if (from.contains({army.X(), army.Y()})) {
            army.setX(army.X() + dx);
            army.setY(army.Y() + dy);
        }
    }
    session.Scn.Modified = true;
    return {};
}

// The cells of `area` that the same-sized box at `corner` does not cover, as boxes that do not
// overlap. The list is empty when the corner has not moved.
std::vector<CellRect> cellsLeftBehind(const CellRect& area, MapCell corner) {
    const CellRect to = CellRect::sized(corner, area.width(), area.height());
    const CellRect kept = area.intersected(to);
    if (kept.empty())
        return {area};
    std::vector<CellRect> left;
    auto add = [&left](const CellRect& box) {
        if (!box.empty())
            left.push_back(box);
    };
    // The strips above and below take the full width, those at the sides only the rows of `kept`,
    // so no cell comes twice. Moving (1, 1)-(4, 4) to corner (2, 3) keeps (2, 3)-(4, 4) and leaves
    // (1, 1)-(4, 2) and (1, 3)-(1, 4); the other two boxes come out with an edge before its
    // opposite and are dropped as empty.
    add({area.left, area.top, area.right, kept.top - 1});
    add({area.left, kept.bottom + 1, area.right, area.bottom});
    add({area.left, kept.top, kept.left - 1, kept.bottom});
    add({kept.right + 1, kept.top, area.right, kept.bottom});
    return left;
}

} // namespace terravik
