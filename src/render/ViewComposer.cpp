/*
 * Paints map cells into a picture, from a single cell to a whole view. composeView widens the view
 * by a column and a row and passes it to composeBlock, which paints the cells through
 * composeViewCells and then lays the grid over them. Each cell goes through drawCell, which
 * hatches places off the map and otherwise hands the cell's codes and occupants to drawCellLook,
 * where the layers are painted from the ground up. Block drawing gathers the occupants once for
 * all its cells, while composeCell looks up those of its one cell.
 */
#include "render/ViewComposer.h"

#include "core/editing/OffMapCell.h"
#include "core/map/CellCodes.h"
#include "render/ViewOccupants.h"

#include <algorithm>

namespace terravik {

namespace {

constexpr QRgb GridColour = qRgb(0, 0, 0);
// A ground code without a tile shows as a black square.
constexpr QRgb MissingTileColour = qRgb(0, 0, 0);

void fillSquare(const DrawTarget& target, int left, int top, int size, QRgb colour) {
    // Clipped to the target on all four sides: a square of 16 at left -5 fills columns 0 to 10.
    for (int y = std::max(0, top); y < std::min(target.height, top + size); ++y) {
        auto* line = reinterpret_cast<QRgb*>(target.bits + y * target.stride);
        for (int x = std::max(0, left); x < std::min(target.width, left + size); ++x)
            line[x] = colour;
    }
}

// Through row pointers: a full view has some 17,600 grid pixels, and scanLine() checks for a
// detach on every call.
void drawGrid(int cellPx, int columns, int rows, QImage& target, QPoint origin) {
    const int left = std::max(0, origin.x());
    const int right = std::min(target.width(), origin.x() + cellPx * columns);
    const int top = std::max(0, origin.y());
    const int bottom = std::min(target.height(), origin.y() + cellPx * rows);
    // A positive cell size is also what the division and the loop step below rely on.
    if (left >= right || top >= bottom || cellPx <= 0)
        return;
    // bits() detaches the picture once here; the rows are then reached by plain arithmetic, the
    // stride being in bytes.
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    auto line = [&](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
    // The first vertical line at or right of the left edge.
    const int firstLine = left - origin.x() <= 0 ? 0 : (left - origin.x() + cellPx - 1) / cellPx;
    // With the origin at -10 and cells of 32, firstLine is (10 + 31) / 32 = 1, so the first line
    // falls on column 22.
    for (int y = top; y < bottom; ++y) {
        QRgb* pixels = line(y);
        for (int x = origin.x() + firstLine * cellPx; x < right; x += cellPx)
            pixels[x] = GridColour;
    }
    // Lines run along each cell's top and left sides, so the block's right and bottom edges get
    // none; a neighbouring block draws them as its own first lines.
    for (int j = 0; j < rows; ++j) {
        const int y = origin.y() + j * cellPx;
        if (y >= top && y < bottom)
            std::fill(line(y) + left, line(y) + right, GridColour);
    }
}

// A cell past the map's edge, where a view larger than the map reaches: dark, hatched across,
// so that the edge shows and nothing there looks like land or sea. The lines run on from cell
// to cell, counted from the map's corner.
void drawOffMap(int x, int y, int cellPx, const DrawTarget& target, QPoint corner) {
    for (int j = 0; j < cellPx; ++j) {
        int ty = corner.y() + j;
        if (ty < 0 || ty >= target.height)
            continue;
        auto* line = reinterpret_cast<QRgb*>(target.bits + ty * target.stride);
        for (int i = 0; i < cellPx; ++i) {
            int tx = corner.x() + i;
            if (tx < 0 || tx >= target.width)
                continue;
            // Holds for negative cells too, as a multiple of the step leaves 0 whatever its sign:
            // at 32 pixels, cell (-1, 0) has hatch pixels on its top row at i = 4, 11, 18 and 25,
            // and cell (0, 0) goes on at 0.
            bool onHatch = (x * cellPx + i + y * cellPx + j) % OffMapHatchStep == 0;
            line[tx] = onHatch ? OffMapHatchColour : OffMapColour;
        }
    }
}

void drawCell(const Session& session, const ImageLists& lists, int x, int y,
              const CellOccupants& occupants, const DrawTarget& target, QPoint corner) {
    const TMapGrid& map = session.Map;
    // Must come before the grid is read, since blocks may reach past the map.
    if (!onMap(map, x, y)) {
        drawOffMap(x, y, session.View.CellPx, target, corner);
        return;
    }
    drawCellLook(lists, {map.GetBase(x, y), map.GetOverlay(x, y), map.GetRoad(x, y), occupants},
                 session.View.Layers, session.View.CellPx, target, corner);
}

} // namespace

void drawCellLook(const ImageLists& lists, const CellLook& look, const ViewLayers& layers,
                  int cellPx, const DrawTarget& target, QPoint corner) {
    const int px = corner.x();
    const int py = corner.y();
    // Taken from the cell's own code, not the one drawn: a hidden city shows as land, yet its
    // river and road codes stay undrawn.
    const bool city = look.base == codes::City;
    const std::uint8_t base = city && !layers.cities ? codes::Land : look.base;
    if (lists.il1.has(base))
        lists.il1.draw(target, base, px, py);
    else
        fillSquare(target, px, py, cellPx, MissingTileColour);
    // Code 0 means no river, and likewise no road below. Later draws cover earlier ones, so the
    // order of these steps is the stacking order.
    if (look.river != 0 && !city && layers.rivers)
        lists.il1.draw(target, look.river, px, py);
    if (look.road != 0 && !city && layers.roads)
        lists.Rl.draw(target, look.road, px, py);
    if (look.occupants.hasArmy && layers.armies) {
        lists.UnitImage.draw(target, look.occupants.armyType, px, py);
        lists.fl.draw(target, look.occupants.armyOwner, px, py);
    }
    // City owners count one higher than the flag images, while an army's owner is used as the
    // index directly: city owner 3 and army owner 2 share image 2.
    if (city && look.occupants.hasCityFlag && layers.cities)
        lists.fl.draw(target, look.occupants.cityOwner - 1, px, py);
}

void composeCell(const Session& session, const ImageLists& lists, int x, int y, QImage& target,
                 QPoint corner) {
    drawCell(session, lists, x, y, occupantsOf(session, x, y), DrawTarget(target), corner);
}

void composeView(const Session& session, const ImageLists& lists, int x0, int y0, QImage& target,
                 QPoint origin) {
    // The extra column and row fill the strip left when the cells are shifted or do not divide the
    // picture evenly.
    composeBlock(session, lists, {x0, y0, session.View.ViewCols + 1, session.View.ViewRows + 1},
                 target, origin);
}

void composeBlock(const Session& session, const ImageLists& lists, const CellBlock& block,
                  QImage& target, QPoint origin) {
    const ViewState& view = session.View;
    composeViewCells(session, lists, block.x0, block.y0, block.columns, block.rows, target, origin);
    // After the cells, or their tiles would cover the lines.
    if (view.GridOn)
        drawGrid(view.CellPx, block.columns, block.rows, target, origin);
}

void composeViewCells(const Session& session, const ImageLists& lists, int x0, int y0, int columns,
                      int rows, QImage& target, QPoint origin) {
    const ViewState& view = session.View;
    // Built for exactly the cells looped over below, which saves searching the tables again for
    // each cell.
    const BlockOccupants occupants(session, x0, y0, columns, rows);
    const DrawTarget pixels(target);
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j)
            drawCell(session, lists, x0 + i, y0 + j, occupants.at(x0 + i, y0 + j), pixels,
                     origin + QPoint(i * view.CellPx, j * view.CellPx));
}

} // namespace terravik
