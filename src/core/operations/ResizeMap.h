#pragma once

#include "core/common/Result.h"
#include "core/editing/RenderArea.h"
#include "core/map/CellCodes.h"
#include "core/scenario/ScenarioDocument.h"
#include "core/session/Session.h"

#include <cstdint>
#include <string>
#include <vector>

namespace terravik {

// A new size for the open scenario's map, where the old map goes on it, and the ground of the
// cells it did not have.
struct MapResize {
    int width = 0;  // 1..402
    int height = 0; // 1..340
    // The old cell (x, y) lands on (x + offsetX, y + offsetY); a negative offset crops from the
    // left or the top.
    int offsetX = 0;
    int offsetY = 0;
    std::uint8_t fill = codes::Water;
    // Cities and armies that fall off the new map are removed. Without it they stop the resize:
    // nothing is dropped that the caller did not ask to drop.
    bool dropOutside = false;
};

// A city or an army as it stands before the resize.
struct RecordOutside {
    int position = 0; // in its table, from 1
    std::int32_t number = 0;
    std::string name;
    int x = 0;
    int y = 0;
};

// The cities and the armies a resize leaves off the map, each in table order.
struct RecordsOutside {
    std::vector<RecordOutside> cities;
    std::vector<RecordOutside> armies;

    bool empty() const { return cities.empty() && armies.empty(); }
};

// `город 3 "Брусничное" (45, 2)`, and the same for an army.
std::string cityText(const RecordOutside& city);
std::string armyText(const RecordOutside& army);

// Why the resize cannot be made, or nothing when it can: a size beyond 1..402 × 1..340, an
// offset that leaves no old cell on the new map, or tables no resize can move (a city or army
// off the map it is on now, a descriptor whose size is not the map's).
Status checkMapResize(const ScenarioDocument& document, const MapResize& resize);

// The cities and armies the resize would leave off the new map: the question before a resize
// names them.
RecordsOutside recordsOutside(const ScenarioDocument& document, const MapResize& resize);

// The map moved by the offset and cut or padded to the new size, the new cells of the fill's
// ground without rivers or roads (and so is the room beyond the map, as a new map has it); the
// cities and armies moved with their cells and those off the new map removed; the descriptor's
// size and the previews following; the scenario is marked modified. The same size without an
// offset changes nothing. Refused, with nothing changed, where checkMapResize refuses,
// and when records would fall outside without dropOutside. Gives the records it removed.
Result<RecordsOutside> ResizeDocument(ScenarioDocument& document, const MapResize& resize);

// The cells whose tiles a resize from a map of `before` leaves out of date, in the order of one
// scan (columns outer, rows inner): the new cells, and the old cells along every edge that
// moved, which saw the sea beyond the map or cells now cut away. Blocks that do not touch.
std::vector<RenderArea> resizedEdges(PreviewSize before, const MapResize& resize);

// "Размер карты…": ResizeDocument, then the three rendering passes over resizedEdges, the
// river tiles as their rules give them, with no variants drawn, so that a resize comes out the
// same every time. The view goes on showing the cells it showed, and the current cell stays
// the same cell, as far as the new map allows.
Result<RecordsOutside> ResizeMap(Session& session, const MapResize& resize);

} // namespace terravik
