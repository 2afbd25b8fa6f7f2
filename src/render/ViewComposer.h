#pragma once

#include "core/session/Session.h"
#include "render/ImageLists.h"
#include "render/ViewOccupants.h"

#include <QImage>
#include <QPoint>

namespace terravik {

// A cell past the map's edge, where a view larger than the map reaches, is dark and hatched
// across: a hatch pixel where (the pixel's column + row, counted from the map's corner at the
// tiles' size) is a multiple of the step.
inline constexpr QRgb OffMapColour = qRgb(72, 72, 80);
inline constexpr QRgb OffMapHatchColour = qRgb(120, 120, 132);
inline constexpr int OffMapHatchStep = 7;

// Draws the whole view with map cell (x0, y0) in its top-left corner into `target` at
// `origin`: per cell the terrain, the river, the road, the army with its owner's flag and
// the city owner's flag, then the grid lines.
void composeView(const Session& session, const ImageLists& lists, int x0, int y0, QImage& target,
                 QPoint origin);

// A block of `columns` × `rows` cells from map cell (x0, y0), drawn as the view draws them at
// the tiles' own size, without the grid lines: what a zoomed view is scaled from.
void composeViewCells(const Session& session, const ImageLists& lists, int x0, int y0, int columns,
                      int rows, QImage& target, QPoint origin);

// A block of `columns` × `rows` cells with map cell (x0, y0) in its top-left corner.
struct CellBlock {
    int x0 = 1;
    int y0 = 1;
    int columns = 0;
    int rows = 0;
};

// The block drawn as composeView draws its view, with the view's cell size and grid: a view
// of any size can be composed a band of cells at a time into a picture that stays in the
// cache, the bands together giving the picture composeView gives.
void composeBlock(const Session& session, const ImageLists& lists, const CellBlock& block,
                  QImage& target, QPoint origin);

// What a cell shows: its three codes and the occupants standing on it.
struct CellLook {
    std::uint8_t base = 0;
    std::uint8_t river = 0;
    std::uint8_t road = 0;
    CellOccupants occupants;
};

// One cell's square as the view draws it, the layers hidden there left out, with its corner at
// `corner` of the picture: the ground, the river, the road, the army and its owner's flag, and
// the city owner's flag.
void drawCellLook(const ImageLists& lists, const CellLook& look, const ViewLayers& layers,
                  int cellPx, const DrawTarget& target, QPoint corner);

// The cell drawn alone, as the view draws it, without grid lines.
void composeCell(const Session& session, const ImageLists& lists, int x, int y, QImage& target,
                 QPoint corner);

} // namespace terravik
