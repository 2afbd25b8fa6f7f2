/*
 * Turns the chosen brush into a code and a block size, writes that code into map cells by fill or
 * by stamps, and redraws tiles around a box of cells. Both ways of painting ask changesCell which
 * cells a code may alter, so a fill and a stamp agree on them. Painting gives back the box of
 * changed cells and renders nothing itself; RenderAround is a separate call that takes such a box.
 * RenderSeams serves blocks whose inner tiles have to stay.
 */
#include "core/operations/ToolPainting.h"

#include "core/common/InterfaceText.h"
#include "core/map/CellCodes.h"
#include "core/operations/RenderMap.h"
#include "core/text/WholeNumber.h"
#include "core/tools/FloodFill.h"

namespace terravik {

Result<StampBrush> stampBrushOf(const Brush& brush) {
    // This range check has to come before the entry is used as an index into BrushCodes below.
    if (brush.entry < 0 || brush.entry >= BrushEntryCount)
        return Error(INTERFACE_TEXT("core", "кисть не выбрана"));
    if (brush.entry == CityBrushEntry)
        return Error(
            INTERFACE_TEXT("core", "кистью «Город» ставят города по одному, щелчком в клетку"));
    StampBrush stamp{BrushCodes[std::size_t(brush.entry)], 1, 1};
    // Entries past the ground brushes keep the 1 by 1 block and leave before the size fields are
    // parsed, so unreadable text there does not stop a river or a road.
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

bool joinsSideBySide(const StampBrush& brush) {
    return brush.code == codes::RoadBrush || codes::isRiverCode(brush.code);
}

// The layers are GridColumns by GridRows, so a map size beyond them is cut here, before FillRegion
// or PaintStamps turns a cell into a layer index.
CellRect mapCells(const Session& session) {
    return wholeMap(session.Scn.MapW, session.Scn.MapH)
        .intersected(wholeMap(GridColumns, GridRows));
}

namespace {

bool isOverlayCode(std::uint16_t code) {
    return code == codes::RoadBrush || codes::isRiverCode(code);
}

// Whether painting the cell at layer index `at` with the code changes it.
bool changesCell(const TMapGrid& map, std::size_t at, std::uint16_t code) {
    const std::uint8_t ground = map.Base[at];
    if (isOverlayCode(code)) {
        if (!codes::NotWater.contains(ground))
            return false;
        // Rivers and roads lie in separate layers, so each is compared with its own: a road
        // painted over a river still counts as a change.
        return code == codes::RoadBrush ? map.Road[at] != codes::RoadMark : map.Overlay[at] != code;
    }
    if (ground == codes::City)
        return false;
    // Water over water is a change only while a river or road mark is left in the cell. For other
    // ground codes those marks do not matter.
    return ground != code || (code == codes::Water && (map.Overlay[at] != 0 || map.Road[at] != 0));
}

} // namespace

bool paintToolCell(TMapGrid& map, MapCell cell, std::uint16_t code) {
    // The cell is not checked against the map here; callers must pass one inside it, as
    // PaintStamps does by cutting the stamp first.
    const std::size_t at = TMapGrid::cellIndex(cell.x, cell.y);
    if (!changesCell(map, at, code))
        return false;
    if (code == codes::Water) {
        map.Overlay[at] = 0;
        map.Road[at] = 0;
    }
    if (code == codes::RoadBrush)
        map.Road[at] = codes::RoadMark;
    else if (codes::isRiverCode(code))
        map.Overlay[at] = std::uint8_t(code);
    else
        map.SetBase(cell.x, cell.y, std::uint8_t(code));
    return true;
}

// The region's cells are stored as one block, a column at a time: the largest map takes a
// fill in a few milliseconds.
CellRect FillRegion(Session& session, MapCell start, std::uint16_t code) {
    const CellRect map = mapCells(session);
    const CellRegion region = floodRegion(session.Map, map, start);
    const CellRect& box = region.box();
    if (box.empty())
        return {};
    TMapGrid& grid = session.Map;
    const std::size_t rows = std::size_t(box.height());
    // One slot per cell of the box, column after column: in a box 4 rows high, row 2 of the second
    // column is slot 1 * 4 + 2 = 6. Slots left at NoCode are cells the fill does not change; 0
    // points at the single entry of codesOfFill.
    std::vector<std::uint8_t> indices(std::size_t(box.width()) * rows, CodeBlock::NoCode);
    CellRect painted;
    for (int x = box.left; x <= box.right; ++x) {
        const std::uint8_t* marks = region.column(x) + (box.top - map.top);
        std::uint8_t* index = indices.data() + std::size_t(x - box.left) * rows;
        int first = 0, last = -1;
        for (std::size_t row = 0; row < rows; ++row) {
            const std::size_t at = TMapGrid::cellIndex(x, box.top + int(row));
            if (marks[row] == 0 || !changesCell(grid, at, code))
                continue;
            index[row] = 0;
            // This follows the changesCell test because the answer for water depends on these two
            // layers.
            if (code == codes::Water) {
                grid.Overlay[at] = 0;
                grid.Road[at] = 0;
            }
            // `last` starts below `first`, so the first hit sets both: hits in rows 2, 3 and 6 end
            // as 2 and 6, and a column without hits adds nothing to the box.
            if (last < first)
                first = int(row);
            last = int(row);
        }
        if (last >= first)
            painted = painted.united({x, box.top + first, x, box.top + last});
    }
    const std::uint16_t codesOfFill[] = {code};
    grid.SetCells({box.left, box.right, box.top, box.bottom, indices.data(), codesOfFill});
    session.Scn.Modified |= !painted.empty();
    return painted;
}

CellRect PaintStamps(Session& session, std::span<const MapCell> cells, const StampBrush& brush) {
    const CellRect map = mapCells(session);
    CellRect painted;
    for (MapCell cell : cells) {
        // Stamps may overlap or hang over the map's edge. A cell painted by an earlier stamp
        // reports no change the second time, which leaves the box as it is.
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
    // For a block over columns 10..14 and rows 20..24 the ring spans 9..15 and 19..25: rows 19..20
    // and 24..25 in full width, then columns 9..10 and 14..15 for rows 21..23.
    const CellRect outer = block.grown(1);
    // Top and bottom rows whole, then the columns between them on either side.
    renderBox(session, {outer.left, outer.top, outer.right, block.top});
    if (block.bottom > block.top)
        renderBox(session, {outer.left, block.bottom, outer.right, outer.bottom});
    const int top = block.top + 1;
    const int bottom = block.bottom - 1;
    // In a block two rows high the top and bottom strips already cover both rows, so no side
    // columns remain.
    if (top > bottom)
        return;
    renderBox(session, {outer.left, top, block.left, bottom});
    if (block.right > block.left)
        renderBox(session, {block.right, top, outer.right, bottom});
}

} // namespace terravik
