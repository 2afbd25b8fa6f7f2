/*
 * Draws a view in the plainest way, as the expected picture for the tests. composeView has
 * composeCell paint each cell in layers, ground, river, road, army and city flag, mostly through
 * drawPicture, and then plots the grid on top. Everything is written straight into the caller's
 * target, so the order of the calls decides what covers what, and parts outside the target are
 * dropped pixel by pixel.
 */
#pragma once

// The view composed literally, cell by cell, every army and city looked up by a scan of its
// table; the composer is held to it.

#include "core/map/CellCodes.h"
#include "core/session/Session.h"
#include "render/ImageLists.h"
#include "render/ViewComposer.h"

#include <QImage>
#include <QPoint>

namespace terravik::reference {

// A picture of a list drawn pixel by pixel: those with alpha 0 are see-through.
inline void drawPicture(const ImageList& list, QImage& target, int index, int x, int y) {
    // Callers may pass an index without a picture, such as -1; nothing is drawn then.
    if (!list.has(index))
        return;
    const QImage& picture = list.image(index);
    for (int row = 0; row < picture.height(); ++row)
        for (int column = 0; column < picture.width(); ++column) {
            QRgb pixel = picture.pixel(column, row);
            if (qAlpha(pixel) != 0 && target.valid(x + column, y + row))
                target.setPixel(x + column, y + row, pixel);
        }
}

inline void composeCell(const Session& session, const ImageLists& lists, int x, int y,
                        QImage& target, QPoint corner) {
    const TMapGrid& map = session.Map;
    int px = corner.x();
    int py = corner.y();
    const int cellPx = session.View.CellPx;
    if (x < 1 || y < 1 || x > map.X || y > map.Y) {
        // The hatching depends on the pixel's place in the whole map, so its lines run on from
        // cell to cell: with cells of 29, column 28 of cell 31 counts 927 and column 0 of cell 32
        // counts 928. Testing for remainder 0 also works for the negative sums left of and above
        // the map.
        for (int row = 0; row < cellPx; ++row)
            for (int column = 0; column < cellPx; ++column)
                if (target.valid(px + column, py + row))
                    target.setPixel(px + column, py + row,
                                    (x * cellPx + column + y * cellPx + row) % OffMapHatchStep == 0
                                        ? OffMapHatchColour
                                        : OffMapColour);
        return;
    }
    std::uint8_t base = map.GetBase(x, y);
    if (lists.il1.has(base)) {
        drawPicture(lists.il1, target, base, px, py);
    } else {
        // A code without a tile gives a black square, with the loop bounds cut to the target.
        for (int row = std::max(0, py); row < std::min(target.height(), py + session.View.CellPx);
             ++row)
            for (int column = std::max(0, px);
                 column < std::min(target.width(), px + session.View.CellPx); ++column)
                target.setPixel(column, row, qRgb(0, 0, 0));
    }
    std::uint8_t river = map.GetOverlay(x, y);
    if (river != 0 && base != codes::City)
        drawPicture(lists.il1, target, river, px, py);
    std::uint8_t road = map.GetRoad(x, y);
    if (road != 0 && base != codes::City)
        drawPicture(lists.Rl, target, road, px, py);
    // The flag goes over the unit. An army's owner is the flag's index as it stands, unlike a
    // city's below.
    if (std::int32_t army = session.Armies.ArmyAt(x, y); army != 0) {
        drawPicture(lists.UnitImage, target, session.Armies.TypeOf(army), px, py);
        drawPicture(lists.fl, target, session.Armies.OwnerOf(army), px, py);
    }
    if (base == codes::City) {
        if (std::int32_t city = session.Cities.CityAt(x, y); city != 0) {
            int position = session.Cities.IndexOfId(city);
            // Positions count from 1, and 0 means no record has the id. Owner 1 has flag 0; owner
            // 0 gives -1, which draws nothing.
            if (position != 0)
                drawPicture(lists.fl, target, session.Cities.at(position).Owner - 1, px, py);
        }
    }
}

inline void composeView(const Session& session, const ImageLists& lists, int x0, int y0,
                        QImage& target, QPoint origin) {
    const ViewState& view = session.View;
    // The bounds are inclusive, as ViewCols and ViewRows are last indices. The call names its
    // namespace because argument-dependent lookup would also find terravik's composeCell, which
    // takes the same arguments.
    for (int i = 0; i <= view.ViewCols; ++i)
        for (int j = 0; j <= view.ViewRows; ++j)
            reference::composeCell(session, lists, x0 + i, y0 + j, target,
                                   origin + QPoint(i * view.CellPx, j * view.CellPx));
    if (!view.GridOn)
        return;
    int width = view.CellPx * (view.ViewCols + 1);
    int height = view.CellPx * (view.ViewRows + 1);
    auto plot = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < target.width() && y < target.height())
            target.setPixel(x, y, qRgb(0, 0, 0));
    };
    // Lines come after all cells, which would otherwise paint over them. Each lies on a cell's
    // first pixel, so none closes the right or bottom edge.
    for (int i = 0; i <= view.ViewCols; ++i)
        for (int y = 0; y < height; ++y)
            plot(origin.x() + i * view.CellPx, origin.y() + y);
    for (int j = 0; j <= view.ViewRows; ++j)
        for (int x = 0; x < width; ++x)
            plot(origin.x() + x, origin.y() + j * view.CellPx);
}

} // namespace terravik::reference
