/*
 * Paints one water tile: speckled deep water with waves and, where `land` names sides, a shore
 * over it. Each pixel's depth from a wavy coast line picks its band, from grass through beach,
 * foam and shallows to the water already painted.
 */
#include "SheetGeometry.h"
#include "TerrainArt.h"

namespace terravik::datagen {

namespace {

constexpr QRgb DeepWater = qRgb(34, 84, 190);

void paintWaves(QImage& tile, int count, Rng& rng) {
    for (int i = 0; i < count; ++i) {
        int x = rng.between(1, 23), y = rng.between(2, 26), length = rng.between(3, 5);
        for (int k = 0; k < length; ++k) {
            bool tip = k == 0 || k == length - 1;
            plot(tile, x + k, y - (tip ? 0 : 1), shade(DeepWater, tip ? 22 : 44));
        }
        plot(tile, x + 1, y + 1, shade(DeepWater, -14));
    }
}

} // namespace

QImage drawWaterTile(unsigned land, int variant, Rng& rng) {
    QImage tile = blankTile(DeepWater);
    speckle(tile, DeepWater, 6, rng);
    paintWaves(tile, variant == 0 ? 5 : 8, rng);
    if (land == 0)
        return tile;

    QImage grass = blankTile(GrassColour);
    paintGrass(grass, 0, rng);
    BorderLine line(rng, 1.6);
    BorderLine straight(rng, 0.0);
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x) {
            // Below 0 is the land side. In the last band the weight runs from 0 at 2.6 to 1 at
            // 7.5, hence the 4.9, so the shallows have no step at either end.
            double d = line.depth(land, CoastWidth, x, y);
            // the rim: grass along the edge, ragged inside the outer ring of pixels
            double rim = straight.depth(land, GrassRim, x, y);
            bool inner = x > 0 && y > 0 && x < TileSize - 1 && y < TileSize - 1;
            // On the land side grass is certain below rim 0 and thins out towards 1: at 0.25 about
            // three inner pixels in four.
            if (d < 0 && (rim < 0 || (inner && rim < 1.0 && rng.unit() > rim)))
                tile.setPixel(x, y, grass.pixel(x, y));
            else if (d < 1.6)
                tile.setPixel(x, y, shade(Beach, rng.between(-8, 8)));
            else if (d < 2.6)
                tile.setPixel(x, y, shade(Foam, rng.between(-6, 4)));
            else if (d < 7.5)
                tile.setPixel(x, y, mix(Shallows, tile.pixel(x, y), (d - 2.6) / 4.9));
        }
    return tile;
}

} // namespace terravik::datagen
