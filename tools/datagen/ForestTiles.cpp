/*
 * Builds a forest tile in layers: mottled floor, grass fringe along the bordered sides, then a
 * stand of trees. Trees are painted row by row from the top, and each one darkens the ground under
 * it before its own pixels go down, so later rows overlap earlier ones. All helpers draw from the
 * caller's Rng, so adding or moving a single draw changes everything painted after it.
 */
#include "SheetGeometry.h"
#include "TerrainArt.h"

#include <cmath>

namespace terravik::datagen {

namespace {

// The floor under the trees: darker and browner than the grass, so a forest's own edges
// never read as the grass of a fringe.
constexpr QRgb Floor = qRgb(62, 82, 42);
constexpr QRgb Leaves = qRgb(40, 104, 38);
constexpr QRgb LeavesLit = qRgb(86, 146, 50);
constexpr QRgb LeavesShade = qRgb(22, 66, 26);
constexpr QRgb Needles = qRgb(28, 86, 44);
constexpr QRgb NeedlesShade = qRgb(16, 54, 30);

// Darkens what is already there instead of painting a fixed colour, so overlapping shadows add up;
// the outermost ring of pixels is left alone.
void shadowBlot(QImage& tile, double cx, double cy, double r) {
    for (int y = int(cy - r); y <= int(cy + r) + 1; ++y)
        for (int x = int(cx - r); x <= int(cx + r) + 1; ++x)
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) < r && x >= 1 && y >= 1 &&
                x < TileSize - 1 && y < TileSize - 1)
                tile.setPixel(x, y, shade(tile.pixel(x, y), -18));
}

void broadleaf(QImage& tile, double cx, double cy, double r, Rng& rng) {
    shadowBlot(tile, cx + 1.2, cy + 1.8, r);
    for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
        for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (std::hypot(dx, dy) >= r)
                continue;
            // With r = 4, a pixel at dx = dy = -1.5 gives 0.75 and is lit, while the one at +1.5
            // gives -0.75 and is shaded.
            double light = -(dx + dy) / r; // lit from the top left
            QRgb colour = light > 0.55 ? LeavesLit : light < -0.6 ? LeavesShade : Leaves;
            plotInside(tile, x, y, 1, shade(colour, rng.between(-7, 7)));
        }
}

void conifer(QImage& tile, double cx, double cy, Rng& rng) {
    const double top = cy - 6, bottom = cy + 3, halfWidth = 3.6;
    shadowBlot(tile, cx + 1.5, cy + 3, 2.2);
    for (int y = int(top); y <= int(bottom); ++y) {
        // The cone widens linearly: the top row has a half width of about 0.2, the lowest about
        // 3.8.
        double w = halfWidth * (y + 0.5 - top) / (bottom - top);
        for (int x = int(cx - w - 1); x <= int(cx + w + 1); ++x) {
            double dx = x + 0.5 - cx;
            if (std::abs(dx) > w)
                continue;
            plotInside(tile, x, y, 1, shade(dx < 0 ? Needles : NeedlesShade, rng.between(-6, 6)));
        }
    }
    plotInside(tile, int(cx), int(bottom) + 1, 1, qRgb(92, 62, 36));
}

} // namespace

QImage drawForestTile(unsigned border, int variant, Rng& rng) {
    QImage tile = blankTile(Floor);
    speckle(tile, Floor, 6, rng);
    for (int i = 0; i < 30; ++i)
        plot(tile, rng.below(TileSize), rng.below(TileSize), shade(Floor, -16));
    grassBorder(tile, border, rng);

    // a jittered 3 × 3 stand, rows drawn from the back; trees keep clear of border edges
    BorderLine clearance(rng, 0.0);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            double cx = 5.2 + column * 9.3 + rng.between(-1.4, 1.4) + (row % 2) * 1.5;
            double cy = 5.5 + row * 8.8 + rng.between(-1.2, 1.2);
            if (clearance.depth(border & EdgeSides, 0, int(cx), int(cy)) < FringeWidth + 3.5)
                continue;
            // The sum is even just where row and column are both even, so variant 1 gets conifers
            // at the four corners of the stand and broadleaves between them.
            if (variant == 1 && (row + column + row * column) % 2 == 0)
                conifer(tile, cx, cy + 1, rng);
            else
                broadleaf(tile, cx, cy, rng.between(3.3, 4.3), rng);
        }
    return tile;
}

} // namespace terravik::datagen
