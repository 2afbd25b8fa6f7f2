/*
 * Moves a scenario onto a map of another size, shifted by an offset, together with its cities and
 * armies. ResizeDocument makes every check and lists the records that fall outside before its
 * first write, so a refusal changes nothing; then layers, cities and armies shift alike and the
 * new size is stored. ResizeMap wraps this for a session: it keeps the old size, renders the
 * blocks around the cells whose surroundings are unchanged, and lets the view and the current cell
 * follow the shift.
 */
#include "core/operations/ResizeMap.h"

#include "core/common/InterfaceText.h"
#include "core/editing/MapPasses.h"
#include "core/view/ViewNavigation.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace terravik {

namespace {

// Where the old map's cells land on the new one: a block of new cells, bounds inclusive,
// empty when no old cell lands there.
RenderArea keptBlock(PreviewSize before, const MapResize& resize) {
    // Old column c lands on c + offsetX, cut to the new map. A width of 100 put on 120 with offset
    // 10 gives columns 11..110; put on 50 with offset -30 it gives 1..50, the old columns 31..80.
    // The sums are plain int, so the offset must have passed checkOffset.
    return {std::max(1, 1 + resize.offsetX), std::min(resize.width, before.width + resize.offsetX),
            std::max(1, 1 + resize.offsetY),
            std::min(resize.height, before.height + resize.offsetY)};
}

// In 64 bits: the offset may be any whole number a field or an option held.
bool onNewMap(const MapResize& resize, int oldX, int oldY) {
    const std::int64_t x = std::int64_t(oldX) + resize.offsetX;
    const std::int64_t y = std::int64_t(oldY) + resize.offsetY;
    return x >= 1 && y >= 1 && x <= resize.width && y <= resize.height;
}

bool onMapOf(PreviewSize size, int x, int y) {
    return x >= 1 && y >= 1 && x <= size.width && y <= size.height;
}

// Yields text such as: kind 12 "Name" (5, 7), where 12 is the record's own number and not its
// position in the table.
std::string recordText(const std::string& kind, const RecordOutside& record) {
    return std::string(kind) + " " + std::to_string(record.number) + " \"" + record.name + "\" (" +
           std::to_string(record.x) + ", " + std::to_string(record.y) + ")";
}

RecordOutside cityRecord(const TCityTable& cities, int position) {
    const TCityRec& city = cities.at(position);
    return {position, city.Id, city.name(), city.X, city.Y};
}

RecordOutside armyRecord(const TArmyTable& armies, int position) {
    const TArmyRec& army = armies.at(position);
    return {position, army.Id(), army.Name(), army.X(), army.Y()};
}

// Bounds the new size by the grid, so that every later index and offset range is built from a size
// the layers can hold.
Status checkSize(const MapResize& resize) {
    if (resize.width < 1 || resize.width > GridColumns)
        return Error(INTERFACE_TEXT("core", "ширина карты ") + std::to_string(resize.width) +
                     INTERFACE_TEXT("core", " вне пределов 1..") + std::to_string(GridColumns));
    if (resize.height < 1 || resize.height > GridRows)
        return Error(INTERFACE_TEXT("core", "высота карты ") + std::to_string(resize.height) +
                     INTERFACE_TEXT("core", " вне пределов 1..") + std::to_string(GridRows));
    return {};
}

// At least one old cell must land on the new map: the old map's last column at the new one's
// first at one end, its first column at the new one's last at the other.
Status checkOffset(PreviewSize before, const MapResize& resize) {
    // For an old span of 100 and a new one of 60, offsets -99..59 pass: at -99 old column 100
    // lands on column 1, at 59 old column 1 lands on column 60. The offset is compared without
    // being added to, so no value can overflow.
    auto within = [](int offset, int oldSpan, int newSpan) {
        return offset >= 1 - oldSpan && offset <= newSpan - 1;
    };
    // Prints the same bounds that the test above uses; the two must change together.
    auto range = [](int oldSpan, int newSpan) {
        return std::to_string(1 - oldSpan) + ".." + std::to_string(newSpan - 1);
    };
    if (within(resize.offsetX, before.width, resize.width) &&
        within(resize.offsetY, before.height, resize.height))
        return {};
    return Error(
        INTERFACE_TEXT("core", "сдвиг (") + std::to_string(resize.offsetX) + ", " +
        std::to_string(resize.offsetY) +
        INTERFACE_TEXT(
            "core",
            ") уводит всю прежнюю карту за края новой: сдвиг по X должен быть в пределах ") +
        range(before.width, resize.width) + INTERFACE_TEXT("core", ", по Y — ") +
        range(before.height, resize.height));
}

// A record off the map it stands on now has no place the resize could move it to.
Status checkTables(const ScenarioDocument& document) {
    const ScenarioState& scn = document.Scn;
    const PreviewSize size = scn.mapSize();
    auto sizeText = [](int width, int height) {
        return std::to_string(width) + " × " + std::to_string(height);
    };
    // The scenario and the grid each hold a size. The move takes the old size from the scenario,
    // so a disagreement would copy the wrong cells.
    if (document.Map.X != scn.MapW || document.Map.Y != scn.MapH)
        return Error(INTERFACE_TEXT("core", "размер карты в описании (") +
                     sizeText(scn.MapW, scn.MapH) +
                     INTERFACE_TEXT("core", ") не совпадает с размером самой карты (") +
                     sizeText(document.Map.X, document.Map.Y) + ")");
    // Cell (1, 1) is on the map only when both sides are at least 1, and the room test gives the
    // upper bound.
    if (!onMapOf(size, 1, 1) || !TMapGrid::inRoom(scn.MapW, scn.MapH))
        return Error(INTERFACE_TEXT("core", "размер карты ") + sizeText(scn.MapW, scn.MapH) +
                     INTERFACE_TEXT("core", " вне пределов 1 × 1..") +
                     sizeText(GridColumns, GridRows));
    const std::string mend = INTERFACE_TEXT(
        "core", " стоит вне карты; исправьте это (\"Проверить сценарий…\"), прежде чем "
                "менять размер");
    // Table positions run from 1 to Count inclusive. The first record found off the map ends the
    // check and is named in the message.
    for (int p = 1; p <= document.Cities.Count; ++p)
        if (const TCityRec& city = document.Cities.at(p); !onMapOf(size, city.X, city.Y))
            return Error(cityText(cityRecord(document.Cities, p)) + mend);
    for (int p = 1; p <= document.Armies.Count; ++p)
        if (const TArmyRec& army = document.Armies.at(p); !onMapOf(size, army.X(), army.Y()))
            return Error(armyText(armyRecord(document.Armies, p)) + mend);
    return {};
}

// Each layer's kept block, column by column; a column's kept rows lie in one run.
void moveLayers(TMapGrid& map, PreviewSize before, const MapResize& resize) {
    const RenderArea kept = keptBlock(before, resize);
    // A negative count would wrap round to a huge size, so the kept block must not be empty;
    // checkOffset has made sure of that before ResizeDocument comes here.
    const std::size_t rows = std::size_t(kept.lastRow - kept.firstRow + 1);
    // One scratch layer serves all three in turn. Old and new places overlap under a small offset,
    // so shifting in place could overwrite cells not yet copied.
    auto moved = std::make_unique<TMapGrid::Layer>();
    auto move = [&](TMapGrid::Layer& layer, std::uint8_t blank) {
        moved->fill(blank);
        // The kept block counts in new cells, so the source subtracts the offset: with offsetX 10,
        // new column 11 takes old column 1.
        for (int x = kept.firstColumn; x <= kept.lastColumn; ++x)
            std::memcpy(moved->data() + TMapGrid::cellIndex(x, kept.firstRow),
                        layer.data() +
                            TMapGrid::cellIndex(x - resize.offsetX, kept.firstRow - resize.offsetY),
                        rows);
        layer = *moved;
    };
    // Only the ground takes the chosen fill; new cells start without a river or road.
    move(map.Base, resize.fill);
    move(map.Overlay, 0);
    move(map.Road, 0);
    map.X = resize.width;
    map.Y = resize.height;
}

void moveCities(TCityTable& cities, const MapResize& resize) {
    std::vector<TCityRec> kept;
    kept.reserve(std::size_t(cities.Count));
    for (int p = 1; p <= cities.Count; ++p) {
        TCityRec city = cities.at(p);
        // The test adds the offset itself, so it must see the old cell; after the shift below the
        // offset would count twice.
        if (!onNewMap(resize, city.X, city.Y))
            continue;
        city.X += resize.offsetX;
        city.Y += resize.offsetY;
        kept.push_back(city);
    }
    // Survivors go back in table order with their ids, but positions close up: when the second of
    // three cities is dropped, the third is handed over as the second.
    cities.assign(kept);
}

// Works as moveCities does. Both use the test that recordsOutside uses, so the records dropped are
// the very ones reported.
void moveArmies(TArmyTable& armies, const MapResize& resize) {
    std::vector<TArmyRec> kept;
    kept.reserve(std::size_t(armies.Count));
    for (int p = 1; p <= armies.Count; ++p) {
        TArmyRec army = armies.at(p);
        if (!onNewMap(resize, army.X(), army.Y()))
            continue;
        army.setX(army.X() + resize.offsetX);
        army.setY(army.Y() + resize.offsetY);
        kept.push_back(army);
    }
    armies.assign(kept);
}

std::string outsideRefusal(const RecordsOutside& outside) {
    return INTERFACE_TEXT("core", "вне новой карты окажутся городов: ") +
           std::to_string(outside.cities.size()) + INTERFACE_TEXT("core", ", войск: ") +
           std::to_string(outside.armies.size()) +
           INTERFACE_TEXT("core", "; размер не изменён, пока не разрешено их удалить");
}

} // namespace

std::string cityText(const RecordOutside& city) {
    return recordText(INTERFACE_TEXT("core", "город"), city);
}

std::string armyText(const RecordOutside& army) {
    return recordText(INTERFACE_TEXT("core", "войско"), army);
}

// The order counts: the offset range is worked out from the new size and the old one, so both must
// have been found valid first.
Status checkMapResize(const ScenarioDocument& document, const MapResize& resize) {
    if (Status size = checkSize(resize); !size)
        return size;
    if (Status tables = checkTables(document); !tables)
        return tables;
    return checkOffset(document.Scn.mapSize(), resize);
}

// Only reads the document, so it can be asked before a resize is decided on. The records carry
// their old cells and positions.
RecordsOutside recordsOutside(const ScenarioDocument& document, const MapResize& resize) {
    RecordsOutside outside;
    for (int p = 1; p <= document.Cities.Count; ++p)
        if (const TCityRec& city = document.Cities.at(p); !onNewMap(resize, city.X, city.Y))
            outside.cities.push_back(cityRecord(document.Cities, p));
    for (int p = 1; p <= document.Armies.Count; ++p)
        if (const TArmyRec& army = document.Armies.at(p); !onNewMap(resize, army.X(), army.Y()))
            outside.armies.push_back(armyRecord(document.Armies, p));
    return outside;
}

Result<RecordsOutside> ResizeDocument(ScenarioDocument& document, const MapResize& resize) {
    if (Status possible = checkMapResize(document, resize); !possible)
        return possible.error();
    ScenarioState& scn = document.Scn;
    // The same size without a shift succeeds with an empty list and leaves Modified as it was.
    if (resize.width == scn.MapW && resize.height == scn.MapH && resize.offsetX == 0 &&
        resize.offsetY == 0)
        return RecordsOutside{};
    // Listed before anything moves, while the tables still hold the old cells and the records to
    // be dropped.
    RecordsOutside outside = recordsOutside(document, resize);
    if (!outside.empty() && !resize.dropOutside)
        return Error(outsideRefusal(outside));
    // The old size is still needed here, so MapW and MapH are overwritten only after the move.
    moveLayers(document.Map, scn.mapSize(), resize);
    moveCities(document.Cities, resize);
    moveArmies(document.Armies, resize);
    scn.MapW = resize.width;
    scn.MapH = resize.height;
    scn.MapWRead = scn.MapHRead = true;
    scn.Modified = true;
    // Needs both the moved layers and the new size stored above.
    document.Map.RebuildPreviews(scn.mapSize());
    return outside;
}

// Gives the blocks to render again. The cells left out are old ones whose neighbours are
// unchanged, so they keep the tiles they had.
std::vector<RenderArea> resizedEdges(PreviewSize before, const MapResize& resize) {
    const RenderArea whole{1, resize.width, 1, resize.height};
    const RenderArea kept = keptBlock(before, resize);
    if (kept.empty())
        return {whole};
    // An edge stays where it was, with the sea beyond it as before, only where the old map's
    // edge is the new map's on that side.
    RenderArea inner = kept;
    // Each comparison counts as 0 or 1, so a side that moved gives up one line of kept cells,
    // whose neighbours beyond it are new or gone. With 100 columns put on 120 at offset 10, the
    // kept 11..110 shrink to 12..109.
    inner.firstColumn += resize.offsetX != 0;
    inner.lastColumn -= before.width + resize.offsetX != resize.width;
    inner.firstRow += resize.offsetY != 0;
    inner.lastRow -= before.height + resize.offsetY != resize.height;
    // A kept strip one or two cells wide can vanish when both its sides move; then everything is
    // rendered.
    if (inner.empty())
        return {whole};
    // Left, above, below, right: the order one scan of the map would visit them in, as the
    // blocks above and below the inner cells never see each other's cells.
    const RenderArea blocks[] = {
        {1, inner.firstColumn - 1, 1, resize.height},
        {inner.firstColumn, inner.lastColumn, 1, inner.firstRow - 1},
        {inner.firstColumn, inner.lastColumn, inner.lastRow + 1, resize.height},
        {inner.lastColumn + 1, resize.width, 1, resize.height},
    };
    std::vector<RenderArea> edges;
    // Sides that stayed give empty blocks, which are skipped. With 100 columns grown to 120 at
    // offset 0 and the rows unchanged, the inner columns are 1..99 and only the right block,
    // 100..120, remains.
    for (const RenderArea& block : blocks)
        if (!block.empty())
            edges.push_back(block);
    return edges;
}

Result<RecordsOutside> ResizeMap(Session& session, const MapResize& resize) {
    // Taken first, because ResizeDocument overwrites the size and the edges are worked out from
    // the old one.
    const PreviewSize before = session.Scn.mapSize();
    auto dropped = ResizeDocument(session.document(), resize);
    // On a refusal the view and the tiles are left alone too.
    if (!dropped)
        return dropped;
    // A resize that changes nothing yields no blocks, so the loops below render nothing and take
    // no random numbers.
    const std::vector<RenderArea> edges = resizedEdges(before, resize);
    // Pass by pass over all the blocks, as the passes run over one area.
    for (int which = 0; which < 3; ++which)
        for (const RenderArea& edge : edges) {
            const MapPasses pass{.terrain = which == 0,
                                 .rivers = which == 1,
                                 .roads = which == 2,
                                 .area = edge,
                                 .riverVariants = {}};
            RenderPasses(session.Map, session.TileRules, session.Random, pass);
        }

    ViewState& view = session.View;
    const MapExtent map{resize.width, resize.height};
    // Shifting the origin by the offset keeps the same cells in view, as far as clampOrigin allows
    // on the new map.
    const ViewOrigin origin =
        clampOrigin({view.ViewX + resize.offsetX, view.ViewY + resize.offsetY}, view, map);
    view.ViewX = origin.x;
    view.ViewY = origin.y;
    // A current cell that was cut off goes to the nearest edge: column 5 with offset -30 gives
    // -25, which becomes 1.
    view.CellX = std::clamp(view.CellX + resize.offsetX, 1, resize.width);
    view.CellY = std::clamp(view.CellY + resize.offsetY, 1, resize.height);
    return dropped;
}

} // namespace terravik
