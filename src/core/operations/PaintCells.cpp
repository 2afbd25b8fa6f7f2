/*
 * Turns presses, drags and pointer moves over the view into painted cells, requests for a dialog
 * and texts about the cell pointed at. Window pixels become view columns and rows, and adding
 * ViewX and ViewY gives the map cell. Presses and drags both paint through drawiconxy, which
 * changes the map and draws the tile at once. An accepted press sets PaintPending; the release
 * renders the view and clears it, so a whole stroke is rendered once.
 */
#include "core/operations/PaintCells.h"

#include "core/common/InterfaceText.h"
#include "core/editing/OffMapCell.h"
#include "core/map/CellCodes.h"
#include "core/operations/RenderMap.h"
#include "core/text/WholeNumber.h"

namespace terravik {

namespace {

// The room test keeps the index inside the layers. The base is not touched, so the ground stays.
void clearRiverAndRoad(TMapGrid& map, int x, int y) {
    if (!TMapGrid::inRoom(x, y))
        return;
    map.Overlay[TMapGrid::cellIndex(x, y)] = 0;
    map.Road[TMapGrid::cellIndex(x, y)] = 0;
}

// The entry is used as an index without a check, so it must lie within BrushCodes.
std::uint16_t codeOf(const Brush& brush) {
    return BrushCodes[std::size_t(brush.entry)];
}

// The size counts only for ground brushes and only when one side exceeds 1: 3 by 1 takes the block
// path, 1 by 1 or 0 by 0 paints the single current cell, and 3 by 0 paints nothing.
void paintWithBrush(Session& session, PaintFeedback& feedback, const Brush& brush, int sx, int sy) {
    ViewState& view = session.View;
    if ((sx > 1 || sy > 1) && brush.entry <= LastGroundBrushEntry) {
        // A block keeps the rivers and roads under it and is clipped to the view.
        for (int i = 0; i < sx; ++i)
            for (int j = 0; j < sy; ++j)
                if (view.ViewCellX + i <= view.ViewCols && view.ViewCellY + j <= view.ViewRows)
                    drawiconxy(session, feedback, view.ViewCellX + i, view.ViewCellY + j,
                               codeOf(brush));
        return;
    }
    // Ground and river brushes wipe the old river and road first; a road keeps the river it is
    // laid over.
    if (brush.entry != RoadBrushEntry)
        clearRiverAndRoad(session.Map, view.CellX, view.CellY);
    drawiconxy(session, feedback, view.ViewCellX, view.ViewCellY, codeOf(brush));
}

std::string cellContents(const Session& session, int x, int y) {
    if (!onMap(session.Map, x, y))
        return INTERFACE_TEXT("core", "за краем карты");
    const TMapGrid& map = session.Map;
    const std::string_view ground = codes::groundName(map.GetBase(x, y));
    // A code without a class has an empty name, which is replaced by fixed words so that the text
    // is never blank.
    std::string contents = ground.empty() ? std::string() : interfaceText("core", ground.data());
    if (contents.empty())
        contents = INTERFACE_TEXT("core", "код без класса");
    if (map.GetOverlay(x, y) != 0)
        contents += INTERFACE_TEXT("core", ", река");
    if (map.GetRoad(x, y) != 0)
        contents += INTERFACE_TEXT("core", ", дорога");
    return contents;
}

} // namespace

// View cells count from 0 at the top-left corner: with ViewX at 5, column 2 is map column 7. The
// code selects the branch: roads and rivers need dry ground and leave the minimap alone, while
// ground codes also set a minimap pixel.
void drawiconxy(Session& session, PaintFeedback& feedback, int rx, int ry, std::uint16_t code) {
    TMapGrid& map = session.Map;
    int x = session.View.ViewX + rx;
    int y = session.View.ViewY + ry;
    // A view larger than the map shows cells past its edge; they are not part of the map, and a
    // save would lose whatever was painted there.
    if (!onMap(map, x, y))
        return;
    std::uint8_t ground = map.GetBase(x, y);
    if (code == codes::RoadBrush) {
        if (codes::NotWater.contains(ground)) {
            map.SetCell(x, y, code);
            feedback.drawTile(rx, ry, PaintFeedback::Sheet::Roads, codes::RoadMark);
        }
        return;
    }
    if (codes::isRiverCode(code)) {
        if (codes::NotWater.contains(ground)) {
            map.SetCell(x, y, code);
            feedback.drawTile(rx, ry, PaintFeedback::Sheet::Terrain, code);
        }
        return;
    }
    if (ground == codes::City)
        return; // a city's cell is never painted over
    feedback.drawTile(rx, ry, PaintFeedback::Sheet::Terrain, code);
    map.SetCell(x, y, code);
    // The colour is read after SetCell, so it is the new ground's. At half scale two cells share a
    // pixel each way: columns 10 and 11 both give 4, while at full scale column 10 gives 9.
    if (map.HalfScale)
        feedback.setMinimapPixel(x / 2 - 1, y / 2 - 1, map.CellColour(x, y));
    else
        feedback.setMinimapPixel(x - 1, y - 1, map.CellColour(x, y));
}

PressResult pressOnView(Session& session, PaintFeedback& feedback, const Brush& brush, int x, int y,
                        bool leftHeld) {
    ViewState& view = session.View;
    if (!view.inViewArea(x, y) || !leftHeld || !session.MapInputOn)
        return {};
    // Past the map's edge there is nothing to paint, and no city or army to place.
    if (!onMap(session.Map, view.ViewX + view.columnAt(x), view.ViewY + view.rowAt(y)))
        return {};
    // Nothing has changed up to here, so an ignored press leaves no trace. From here on the mark
    // stays set even when a dialog or a size error follows, and the release will render the view.
    session.PaintPending = true;
    view.CellX = view.ViewX + view.columnAt(x);
    view.CellY = view.ViewY + view.rowAt(y);
    view.ViewCellX = view.CellX - view.ViewX;
    view.ViewCellY = view.CellY - view.ViewY;
    if (brush.armyMode)
        return {PressAction::OpenArmyDialog, std::nullopt};

    std::uint8_t ground = session.Map.GetBase(view.CellX, view.CellY);
    if (ground == codes::City || brush.entry == CityBrushEntry) {
        // False only for city ground with no city in the table. Such a cell must lose its city
        // code before painting, because drawiconxy refuses city ground.
        if (session.Cities.CityAt(view.CellX, view.CellY) != 0 || ground != codes::City)
            return {PressAction::OpenCityDialog, std::nullopt};
        // A city code without a city behind it: the cell becomes water, then is painted.
        session.Map.SetCell(view.CellX, view.CellY, codes::Water);
    }
    // Both fields are read for every brush, even one that ignores the size. An error returns
    // before any brush is applied and before Modified is set.
    auto sx = parseWholeNumber(brush.xSize);
    if (!sx)
        return {PressAction::Painted, sx.error()};
    auto sy = parseWholeNumber(brush.ySize);
    if (!sy)
        return {PressAction::Painted, sy.error()};
    paintWithBrush(session, feedback, brush, *sx, *sy);
    session.Scn.Modified = true;
    return {PressAction::Painted, std::nullopt};
}

bool dragPaints(const Brush& brush, bool leftHeld) {
    return leftHeld && !brush.armyMode && brush.entry != CityBrushEntry;
}

// Uses its own column and row and leaves the current cell alone. It does not set PaintPending
// either: the release renders the stroke because the press that began it set the mark.
void paintAlongDrag(Session& session, PaintFeedback& feedback, const Brush& brush, int x, int y,
                    bool leftHeld) {
    if (!dragPaints(brush, leftHeld))
        return;
    const ViewState& view = session.View;
    int column = view.columnAt(x);
    int row = view.rowAt(y);
    if (!onMap(session.Map, view.ViewX + column, view.ViewY + row))
        return;
    if (brush.entry != RoadBrushEntry)
        clearRiverAndRoad(session.Map, view.ViewX + column, view.ViewY + row);
    drawiconxy(session, feedback, column, row, codeOf(brush));
    session.Scn.Modified = true;
}

PointedCell pointAt(Session& session, int x, int y) {
    ViewState& view = session.View;
    view.CellX = view.ViewX + view.columnAt(x);
    view.CellY = view.ViewY + view.rowAt(y);
    PointedCell pointed;
    std::uint8_t ground = session.Map.GetBase(view.CellX, view.CellY);
    if (ground == codes::City) {
        int column = view.CellX - view.ViewX;
        int row = view.CellY - view.ViewY;
        // The label starts at the city's cell but is kept out of the first column and row and
        // within the last column: a city in column 0 gets its label at column 1.
        if (column >= view.ViewCols)
            column = view.ViewCols - 1;
        if (row == 0)
            row = 1;
        if (column == 0)
            column = 1;
        pointed.cityLabelShown = true;
        pointed.labelX = view.cellEdge(column);
        pointed.labelY = view.cellEdge(row);
        // Both lookups give 0 for no match, and the table is read by position, not by id. If
        // either fails the label is still shown, with an empty name.
        if (std::int32_t city = session.Cities.CityAt(view.CellX, view.CellY); city != 0) {
            if (int position = session.Cities.IndexOfId(city); position != 0)
                pointed.cityName = session.Cities.at(position).name();
        }
    }
    pointed.contents = cellContents(session, view.CellX, view.CellY);
    pointed.xText = " X : " + std::to_string(view.CellX);
    pointed.yText = " Y : " + std::to_string(view.CellY);
    pointed.codeText = "  " + std::to_string(ground);
    return pointed;
}

void renderView(Session& session) {
    RenderMap(session, viewPasses(session.View));
}

bool releaseOnView(Session& session) {
    if (!session.PaintPending)
        return false;
    // Rendered before the mark is cleared; a second release then finds no mark and returns false.
    renderView(session);
    session.PaintPending = false;
    return true;
}

} // namespace terravik
