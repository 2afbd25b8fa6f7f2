#include "core/operations/ToolPainting.h"

#include "core/map/CellCodes.h"
#include "core/operations/RenderMap.h"
#include "core/text/WholeNumber.h"
#include "core/tools/FloodFill.h"

namespace terravik {

Result<StampBrush> stampBrushOf(const Brush& brush) {
    if (brush.entry < 0 || brush.entry >= BrushEntryCount)
        return Error("кисть не выбрана");
    if (brush.entry == CityBrushEntry)
        return Error("кистью «Город» ставят города по одному, щелчком в клетку");
    StampBrush stamp{BrushCodes[std::size_t(brush.entry)], 1, 1};
    if (brush.entry > LastGroundBrushEntry)
        return stamp;
    auto width = parseWholeNumber(brush.xSize);
    if (!width)
        return width.error();
    auto height = parseWholeNumber(brush.ySize);
    if (!height)
        return height.error();
    // As a press: a block only beyond one cell; a size of 0 paints nothing.
    if (*width > 1 || *height > 1 || *width < 1 || *height < 1) {
        stamp.width = *width;
        stamp.height = *height;
    }
    return stamp;
}

CellRect mapCells(const Session& session) {
    return wholeMap(session.Scn.MapW, session.Scn.MapH)
        .intersected(wholeMap(GridColumns, GridRows));
}

bool paintToolCell(TMapGrid& map, MapCell cell, std::uint16_t code) {
    const std::size_t at = TMapGrid::cellIndex(cell.x, cell.y);
    const std::uint8_t ground = map.Base[at];
    if (code == codes::RoadBrush || codes::isRiverCode(code)) {
        if (!codes::NotWater.contains(ground))
            return false;
        std::uint8_t& layer = code == codes::RoadBrush ? map.Road[at] : map.Overlay[at];
        const auto value = code == codes::RoadBrush ? codes::RoadMark : std::uint8_t(code);
        if (layer == value)
            return false;
        layer = value;
        return true;
    }
    if (ground == codes::City)
        return false;
    const auto value = std::uint8_t(code);
    bool changed = ground != value;
    if (value == codes::Water) {
        changed |= map.Overlay[at] != 0 || map.Road[at] != 0;
        map.Overlay[at] = 0;
        map.Road[at] = 0;
    }
    if (ground != value)
        map.SetBase(cell.x, cell.y, value);
    return changed;
}

CellRect FillRegion(Session& session, MapCell start, std::uint16_t code) {
    const CellRegion region = floodRegion(session.Map, mapCells(session), start);
    const CellRect& box = region.box();
    CellRect painted;
    for (int x = box.left; x <= box.right; ++x)
        for (int y = box.top; y <= box.bottom; ++y)
            if (region.contains({x, y}) && paintToolCell(session.Map, {x, y}, code))
                painted = painted.united({x, y, x, y});
    session.Scn.Modified |= !painted.empty();
    return painted;
}

CellRect PaintStamps(Session& session, std::span<const MapCell> cells, const StampBrush& brush) {
    const CellRect map = mapCells(session);
    CellRect painted;
    for (MapCell cell : cells) {
        const CellRect stamp = CellRect::sized(cell, brush.width, brush.height).intersected(map);
        for (int x = stamp.left; x <= stamp.right; ++x)
            for (int y = stamp.top; y <= stamp.bottom; ++y)
                if (paintToolCell(session.Map, {x, y}, brush.code))
                    painted = painted.united({x, y, x, y});
    }
    session.Scn.Modified |= !painted.empty();
    return painted;
}

namespace {

void renderBox(Session& session, const CellRect& box) {
    const CellRect cells = box.intersected(mapCells(session));
    if (cells.empty())
        return;
    RenderArea area{cells.left, cells.right, cells.top, cells.bottom};
    RenderMap(session, {.area = area, .riverVariants = area});
}

} // namespace

void RenderAround(Session& session, const CellRect& changed) {
    if (!changed.empty())
        renderBox(session, changed.grown(1));
}

void RenderSeams(Session& session, const CellRect& block) {
    if (block.empty())
        return;
    const CellRect outer = block.grown(1);
    // Top and bottom rows whole, then the columns between them on either side.
    renderBox(session, {outer.left, outer.top, outer.right, block.top});
    if (block.bottom > block.top)
        renderBox(session, {outer.left, block.bottom, outer.right, outer.bottom});
    const int top = block.top + 1;
    const int bottom = block.bottom - 1;
    if (top > bottom)
        return;
    renderBox(session, {outer.left, top, block.left, bottom});
    if (block.right > block.left)
        renderBox(session, {block.right, top, outer.right, bottom});
}

} // namespace terravik
