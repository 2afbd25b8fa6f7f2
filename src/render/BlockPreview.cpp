/*
 * Draws a block of map cells, either blended half and half over the view's picture or as a picture
 * of its own. BlockPreview::compose finds the cells in view, draws them at tile size into
 * m_native, has startPicture cut the target area and size m_picture, then blends row by row; a
 * device scale other than 1 goes through composeScaled instead. The images and the widened row are
 * kept between calls to save allocations, and m_native and m_zoomed only grow, so they may be
 * larger than the part in use. When nothing is in view the picture is empty and m_topLeft keeps
 * its former value.
 */
#include "render/BlockPreview.h"

#include "core/map/MapGrid.h"
#include "render/PixelMeans.h"
#include "render/ViewComposer.h"

#include <algorithm>

namespace terravik {

namespace {

constexpr int HalfZoom = 50;
constexpr int LargestPictureSide = 2048;

// A row of the block at a whole step: every source pixel copied Factor times, the first of
// them `phase` pixels into its square.
template <int Factor> void widenRow(const QRgb* source, int phase, QRgb* out, int width) {
    // The first source pixel may be partly cut off on the left: with Factor 3 and phase 2 it is
    // written once, and the next pixel starts a full group of three.
    int i = 0;
    for (; i < width && phase != 0; ++i, phase = (phase + 1) % Factor)
        out[i] = *source;
    // Only a cut-off first pixel has been used up by now; with phase 0 the source must stay where
    // it is.
    if (i > 0)
        ++source;
    for (; i + Factor <= width; ++source)
        for (int copy = 0; copy < Factor; ++copy)
            out[i++] = *source;
    // The last pixel's square may be cut off on the right. The source is read only if there is
    // room left, so a row that ends on a whole square does not read past its pixels.
    for (; i < width; ++i)
        out[i] = *source;
}

// The occupants of the block's cells in a box, as the view finds a map's: the first army of a
// cell with its type and owner, the first city's owner.
std::vector<CellOccupants> occupantsIn(const MapBlock& block, int firstColumn, int firstRow,
                                       int columns, int rows) {
    // Stored column by column, cell (i, j) of the box at i * rows + j; composeBlockCells reads it
    // with the same formula.
    std::vector<CellOccupants> cells(std::size_t(columns) * std::size_t(rows));
    auto cell = [&](int x, int y) -> CellOccupants* {
        int i = x - firstColumn, j = y - firstRow;
        if (i < 0 || j < 0 || i >= columns || j >= rows)
            return nullptr;
        return &cells[std::size_t(i) * std::size_t(rows) + std::size_t(j)];
    };
    // The hasArmy test keeps the first army listed for a cell; later ones on the same cell change
    // nothing. Cities below follow the same rule.
    for (const TArmyRec& army : block.armies)
        if (CellOccupants* on = cell(army.X(), army.Y()); on && !on->hasArmy) {
            on->hasArmy = true;
            on->armyType = army.UnitType();
            on->armyOwner = army.Owner();
        }
    for (const TCityRec& city : block.cities)
        if (CellOccupants* on = cell(city.X, city.Y); on && !on->hasCityFlag) {
            on->hasCityFlag = true;
            on->cityOwner = city.Owner;
        }
    return cells;
}

} // namespace

// Columns and rows count from 1 within the block, and the whole box must lie inside it, since the
// cell arrays are indexed without a check. The target needs room for columns * cellPx by rows *
// cellPx pixels.
void composeBlockCells(const MapBlock& block, const ImageLists& lists, const ViewLayers& layers,
                       int firstColumn, int firstRow, int columns, int rows, QImage& target) {
    const int cellPx = lists.il1.width();
    const std::vector<CellOccupants> occupants =
        occupantsIn(block, firstColumn, firstRow, columns, rows);
    const DrawTarget pixels(target);
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            const std::size_t at = block.indexOf(firstColumn + i, firstRow + j);
            const CellLook look{block.base[at], block.overlay[at], block.road[at],
                                occupants[std::size_t(i) * std::size_t(rows) + std::size_t(j)]};
            drawCellLook(lists, look, layers, cellPx, pixels, QPoint(i * cellPx, j * cellPx));
        }
}

void BlockPreview::compose(const MapBlock& block, MapCell corner, const ViewState& view,
                           const ImageLists& lists, const QImage& under, QPoint origin) {
    // The block's cells in view, as view columns and rows.
    const int firstColumn = std::max(corner.x, view.ViewX) - view.ViewX;
    // Both ends are inclusive, so view column ViewCols itself still counts, one past the ViewCols
    // columns from 0; rows work the same way.
    const int lastColumn =
        std::min(corner.x + block.width - 1, view.ViewX + view.ViewCols) - view.ViewX;
    const int firstRow = std::max(corner.y, view.ViewY) - view.ViewY;
    const int lastRow =
        std::min(corner.y + block.height - 1, view.ViewY + view.ViewRows) - view.ViewY;
    if (lastColumn < firstColumn || lastRow < firstRow) {
        m_picture = QImage();
        return;
    }
    const int columns = lastColumn - firstColumn + 1;
    const int rows = lastRow - firstRow + 1;
    const int cellPx = view.CellPx;
    const QSize native(columns * cellPx, rows * cellPx);
    if (m_native.width() < native.width() || m_native.height() < native.height())
        m_native = QImage(native.expandedTo(m_native.size()), QImage::Format_RGB32);
    // From view cells to the block's own, which count from 1: with the corner at x = 10 and ViewX
    // = 12, the first column in view is 0 and the block's column is 12 + 0 - 10 + 1 = 3.
    composeBlockCells(block, lists, view.Layers, view.ViewX + firstColumn - corner.x + 1,
                      view.ViewY + firstRow - corner.y + 1, columns, rows, m_native);

    // The picture covers the cells' squares on the view, cut to the target.
    const QRect squares(
        QPoint(origin.x() + view.deviceEdge(firstColumn), origin.y() + view.deviceEdge(firstRow)),
        QPoint(origin.x() + view.deviceEdge(lastColumn + 1) - 1,
               origin.y() + view.deviceEdge(lastRow + 1) - 1));
    // The squares' far corner has 1 taken off because QRect's corners are inclusive.
    const QRect area = startPicture(squares, under, view.DeviceScale);
    if (area.isEmpty())
        return;
    if (view.DeviceScale != 1.0) {
        composeScaled(columns, rows, squares, area, view, under);
        return;
    }
    // A view pixel's place in the view's own tiles, less the tiles left of the block's first
    // cell in view: its pixel in the native block.
    const int nativeLeft = firstColumn * cellPx;
    const int nativeTop = firstRow * cellPx;
    const int percent = view.ZoomPercent;
    const uchar* nativeBits = m_native.constBits();
    const qsizetype nativeStride = m_native.bytesPerLine();
    // Clamped to the height drawn in this call, not to m_native's, which may hold rows left from a
    // larger block.
    auto nativeLine = [&](int y) {
        return reinterpret_cast<const QRgb*>(nativeBits +
                                             std::clamp(y, 0, native.height() - 1) * nativeStride);
    };
    // Starts at null in each call, since m_widened may still hold a row of an earlier picture.
    const QRgb* widenedFrom = nullptr;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(under.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(m_picture.scanLine(y - area.top()));
        const int vy = y - origin.y();
        const int width = area.width();
        const int vx0 = area.left() - origin.x();
        const QRgb* below = in + area.left();
        if (percent == HalfZoom) {
            // A cell at half size is the mean of 2 × 2 tile pixels each, the tile's last row
            // and column left out, as the view draws it.
            const int cell = view.screenCell();
            const int row = vy / cell - firstRow;
            // With 29-pixel tiles, 14-pixel cells and firstRow 0, vy = 17 is row 1, offset 3, so
            // ny = 29 + 6 = 35 and rows 35 and 36 are averaged. The limit of height - 2 keeps ny +
            // 1 inside.
            const int ny = std::min(row * cellPx + 2 * (vy % cell), native.height() - 2);
            const QRgb* upper = nativeLine(ny);
            const QRgb* lower = nativeLine(ny + 1);
            for (int i = 0; i < width; ++i) {
                const int vx = vx0 + i;
                const int nx = std::clamp((vx / cell - firstColumn) * cellPx + 2 * (vx % cell), 0,
                                          native.width() - 2);
                out[i] = meanOfTwo(below[i],
                                   average(upper[nx], upper[nx + 1], lower[nx], lower[nx + 1]));
            }
            continue;
        }
        // Whole steps: each native pixel covers `factor` view pixels of a row.
        const int factor = percent / NativeZoom;
        const QRgb* source = nativeLine(vy / factor - nativeTop);
        // At factor 3 with vx0 = 100 and nativeLeft = 29, nx is 33 - 29 = 4 and the phase 100 % 3
        // = 1, so native pixel 4 fills two view pixels before pixel 5 begins.
        int nx = vx0 / factor - nativeLeft;
        if (factor == 1) {
            // meanOfFour returns the index it stopped at, and the loop blends the pixels that
            // remain.
            int i = meanOfFour(below, source + nx, out, width);
            for (; i < width; ++i)
                out[i] = meanOfTwo(below[i], source[nx + i]);
            continue;
        }
        // The widened row serves the Factor rows of the view its pixels cover.
        if (source != widenedFrom) {
            m_widened.resize(std::size_t(width));
            if (factor == 2)
                widenRow<2>(source + nx, vx0 % 2, m_widened.data(), width);
            else
                widenRow<3>(source + nx, vx0 % 3, m_widened.data(), width);
            widenedFrom = source;
        }
        int i = meanOfFour(below, m_widened.data(), out, width);
        for (; i < width; ++i)
            out[i] = meanOfTwo(below[i], m_widened[std::size_t(i)]);
    }
}

// Must run before any blending, as it gives m_picture the size of the area that the row loops
// write.
QRect BlockPreview::startPicture(const QRect& squares, const QImage& under, qreal ratio) {
    const QRect area = squares.intersected(under.rect());
    if (area.isEmpty()) {
        m_picture = QImage();
        return area;
    }
    if (m_picture.size() != area.size())
        m_picture = QImage(area.size(), QImage::Format_RGB32);
    m_picture.setDevicePixelRatio(ratio); // one of the same size may be from another screen
    m_topLeft = area.topLeft();
    return area;
}

void BlockPreview::composeScaled(int columns, int rows, const QRect& squares, const QRect& area,
                                 const ViewState& view, const QImage& under) {
    if (m_zoomed.width() < squares.width() || m_zoomed.height() < squares.height())
        m_zoomed = QImage(squares.size().expandedTo(m_zoomed.size()), QImage::Format_RGB32);
    // The cells are drawn from (0, 0), so row 0 of m_zoomed stands for squares.top() on the view.
    // If squares.top() is -5 and the area starts at 0, blending begins at row 5; columns shift the
    // same way.
    m_zoom.drawCells(view, m_native, columns, rows, m_zoomed, QPoint(0, 0));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* below = reinterpret_cast<const QRgb*>(under.constScanLine(y)) + area.left();
        const QRgb* block =
            reinterpret_cast<const QRgb*>(m_zoomed.constScanLine(y - squares.top())) +
            (area.left() - squares.left());
        auto* out = reinterpret_cast<QRgb*>(m_picture.scanLine(y - area.top()));
        int i = meanOfFour(below, block, out, area.width());
        for (; i < area.width(); ++i)
            out[i] = meanOfTwo(below[i], block[i]);
    }
}

// With 29-pixel tiles a side of 70 cells makes 2030 pixels and is drawn in full; 71 would make
// 2059, so each cell becomes a square of 2048 / 71 = 28 pixels.
QImage blockPicture(const MapBlock& block, const ImageLists& lists) {
    const int cellPx = lists.il1.width();
    const int longest = std::max(block.width, block.height);
    if (longest * cellPx <= LargestPictureSide) {
        QImage picture(block.width * cellPx, block.height * cellPx, QImage::Format_RGB32);
        composeBlockCells(block, lists, ViewLayers{}, 1, 1, block.width, block.height, picture);
        return picture;
    }
    // At least one pixel a cell, as the division gives 0 for a block longer than 2048 cells.
    const int square = std::max(1, LargestPictureSide / longest);
    QImage picture(block.width * square, block.height * square, QImage::Format_RGB32);
    for (int x = 1; x <= block.width; ++x)
        for (int y = 1; y <= block.height; ++y) {
            // The colour comes from the base code alone; overlays, roads, armies and cities do not
            // show at this size.
            const Rgb colour = colourOfCode(block.base[block.indexOf(x, y)]);
            for (int dy = 0; dy < square; ++dy) {
                auto* line = reinterpret_cast<QRgb*>(picture.scanLine((y - 1) * square + dy));
                std::fill_n(line + (x - 1) * square, square, QRgb(colour) | 0xff000000u);
            }
        }
    return picture;
}

} // namespace terravik
