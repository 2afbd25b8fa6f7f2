/*
 * Paints the road sheet, one tile for each index, by measuring how deep every pixel lies inside a
 * central hub or an arm towards one of the tile's exits. The exits come from roadJoins, and pixels
 * outside the road and its verge stay transparent.
 */
#include "DataWriters.h"
#include "SheetGeometry.h"
#include "TileArt.h"
#include "TileCatalogue.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace terravik::datagen {

namespace {

constexpr QRgb Dirt = qRgb(156, 120, 78);
constexpr QRgb Verge = qRgb(100, 76, 48);
constexpr double HalfWidth = 2.2;
constexpr double Centre = TileSize / 2.0;

// where each side's arm ends: edge midpoints, then the corners
struct Exit {
    unsigned side;
    double x, y;
};
// The end points lie on the tile's outline, so an arm runs right up to the edge or corner it is
// named for.
constexpr std::array<Exit, 8> Exits = {{{North, Centre, 0},
                                        {East, TileSize, Centre},
                                        {South, Centre, TileSize},
                                        {West, 0, Centre},
                                        {NorthEast, TileSize, 0},
                                        {SouthEast, TileSize, TileSize},
                                        {SouthWest, 0, TileSize},
                                        {NorthWest, 0, 0}}};

double distanceToSegment(double px, double py, double x1, double y1, double x2, double y2) {
    double vx = x2 - x1, vy = y2 - y1;
    // Clamping keeps the nearest point between the two ends. The segment must have some length, or
    // this divides by zero; every exit differs from the centre.
    double t = std::clamp(((px - x1) * vx + (py - y1) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
    return std::hypot(px - (x1 + t * vx), py - (y1 + t * vy));
}

QImage drawRoadTile(int tile) {
    // Seeding from the index makes each tile independent of the others, so changing one does not
    // alter the rest of the sheet.
    Rng rng(std::uint64_t(tile) * 104729 + 5);
    unsigned joins = roadJoins(tile);
    QImage image = blankTile(TransparentWhite);
    // the plain mark (and every tile no rule chooses) is a patch of dirt; a road with exits
    // has a junction just as wide as the road
    double hub = joins == 0 ? 4.2 : HalfWidth + 0.3;
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double inside = hub - std::hypot(px - Centre, py - Centre);
            for (const Exit& exit : Exits)
                if (joins & exit.side)
                    inside = std::max(inside, HalfWidth - distanceToSegment(px, py, Centre, Centre,
                                                                            exit.x, exit.y));
            // On a straight arm, an offset of 1.5 from the axis gives 0.7 and is dirt, 2.5 gives
            // -0.3 and is verge, and 3.5 gives -1.3 and stays transparent.
            if (inside > 0)
                image.setPixel(x, y,
                               shade(Dirt, rng.between(-10, 10) - (rng.below(8) == 0 ? 26 : 0)));
            else if (inside > -1.0)
                image.setPixel(x, y, Verge);
        }
    return image;
}

} // namespace

Status writeRoadSheet(const std::filesystem::path& folder) {
    QImage sheet = blankSheet(RoadSheetRows, RoadSheetColumns);
    for (int tile = 0; tile < RoadSheetRows * RoadSheetColumns; ++tile)
        placeTile(sheet, RoadSheetColumns, tile, drawRoadTile(tile));
    return saveBitmap(sheet, folder / "Roads.bmp");
}

} // namespace terravik::datagen
