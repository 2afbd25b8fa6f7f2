/*
 * Paints the grass, city, desert and arctic tiles and supplies the grass fringe that borders other
 * ground. A BorderLine fixes its random wobble when built, its depth method then measures each
 * pixel against that line, and grassBorder copies pixels from a separately painted grass tile
 * wherever the line lets them through. The desert and arctic painters lay ground first, details
 * next and the fringe last, so the fringe covers details that run into it. They all draw from the
 * caller's Rng, so an extra draw shifts every later one.
 */
#include "SheetGeometry.h"
#include "TerrainArt.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace terravik::datagen {

// The amplitudes are drawn once, so every depth query on one object sees the same line. Draws are
// taken even for a strength of zero, which keeps the Rng in step.
BorderLine::BorderLine(Rng& rng, double strength) {
    for (double& a : m_amplitude)
        a = rng.between(-strength, strength);
}

// Returns a signed distance to the nearest requested fringe: negative inside it, positive beyond
// it, and 1e9 when no bit of sides is set. Taking the minimum makes the fringes of several sides
// and corners merge into one shape.
double BorderLine::depth(unsigned sides, double width, int x, int y, bool tapered) const {
    const double px = x + 0.5;
    const double py = y + 0.5;
    const double size = TileSize;
    double best = 1e9;
    auto edge = [&](unsigned side, int slot, double distance, double along) {
        double fromEnd = std::min(along, size - along);
        // Tapering narrows the fringe within 2.85 pixels of a side's ends. For width 3, the first
        // pixel (along 0.5) gets 3 * 0.65 / 3 = 0.65, which before wobble still covers the
        // outermost row at distance 0.5.
        double reach = tapered ? width * std::clamp((fromEnd + 0.15) / 3.0, 0.0, 1.0) : width;
        if (sides & side)
            best = std::min(best, distance - reach -
                                      edgeWobble(along, m_amplitude[std::size_t(slot * 2)],
                                                 m_amplitude[std::size_t(slot * 2 + 1)]));
    };
    edge(North, 0, py, px);
    edge(East, 1, size - px, py);
    edge(South, 2, size - py, px);
    edge(West, 3, px, py);
    // Corners are quarter discs of radius width around the tile's corner point; neither the wobble
    // nor the taper applies to them.
    auto corner = [&](unsigned side, double cx, double cy) {
        if (sides & side)
            best = std::min(best, std::hypot(px - cx, py - cy) - width);
    };
    corner(NorthEast, size, 0);
    corner(SouthEast, size, size);
    corner(SouthWest, 0, size);
    corner(NorthWest, 0, 0);
    return best;
}

// Variant 1 adds bushes and flowers after the common part; any other value gives plain grass.
void paintGrass(QImage& tile, int variant, Rng& rng) {
    speckle(tile, GrassColour, 7, rng);
    for (int i = 0; i < 26; ++i)
        plot(tile, rng.below(TileSize), rng.below(TileSize), shade(GrassColour, -24));
    for (int i = 0; i < 14; ++i) {
        int x = rng.below(TileSize), y = rng.below(TileSize);
        plot(tile, x, y, shade(GrassColour, 26));
        plot(tile, x, y + 1, shade(GrassColour, -20));
    }
    if (variant == 1) {
        // a few bushes and flowers, so a diversified meadow does not repeat
        for (int i = 0; i < 3; ++i) {
            int x = rng.between(3, 24), y = rng.between(3, 24);
            const QRgb bush = qRgb(48, 112, 40);
            for (int dx = 0; dx < 3; ++dx)
                for (int dy = 0; dy < 2; ++dy)
                    plot(tile, x + dx, y + dy, shade(bush, rng.between(-6, 6)));
            plot(tile, x + 1, y - 1, shade(bush, 24));
            plot(tile, x + 1, y + 2, shade(GrassColour, -40));
        }
        for (int i = 0; i < 6; ++i)
            plot(tile, rng.between(DetailMargin, TileSize - 1 - DetailMargin),
                 rng.between(DetailMargin, TileSize - 1 - DetailMargin), qRgb(228, 206, 70));
    }
}

// Corner bits in edges are masked off, so a tile that touches grass only at a corner gets no
// fringe and uses no draws.
void grassBorder(QImage& tile, unsigned edges, Rng& rng, double width) {
    if ((edges & EdgeSides) == 0)
        return;
    QImage grass = blankTile(GrassColour);
    paintGrass(grass, 0, rng);
    // a thin fringe wobbles less, so that it still reaches the edge all along
    BorderLine line(rng, std::min(1.0, width / 3.0));
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x) {
            double d = line.depth(edges & EdgeSides, width, x, y, true);
            // a dithered seam instead of a ruler-straight cut, kept off the outer ring
            bool inner = x > 0 && y > 0 && x < TileSize - 1 && y < TileSize - 1;
            // The seam is at most 2 pixels deep. With width 3, a pixel at d = 0.5 turns to grass
            // when the draw exceeds 0.25, and the chance fades to nothing at d = 2. Pixels on the
            // outer ring follow the line alone.
            double ragged = std::min(2.0, width);
            if (d < 0 || (inner && d < ragged && rng.unit() > d / ragged))
                tile.setPixel(x, y, grass.pixel(x, y));
        }
}

QImage drawLandTile(int variant, Rng& rng) {
    QImage tile = blankTile(GrassColour);
    paintGrass(tile, variant, rng);
    return tile;
}

// The painting order is the depth order: yard and walls first, then houses and keep, then the
// towers over the wall corners, and the gate last so that it cuts through the south wall.
QImage drawCityTile(Rng& rng) {
    QImage tile = blankTile(GrassColour);
    paintGrass(tile, 0, rng);
    const QColor stone(152, 146, 134), stoneDark(92, 86, 78), outline(52, 46, 40);
    const QColor roof(176, 52, 40), roofDark(128, 34, 28), wall(214, 194, 150);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing, false);
    // courtyard and curtain wall
    p.fillRect(5, 7, 19, 18, QColor(178, 166, 140));
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.fillRect(5, 7, 19, 2, stone);
    p.fillRect(5, 23, 19, 2, stone);
    p.fillRect(5, 7, 2, 18, stone);
    p.fillRect(22, 7, 2, 18, stone);
    // With a one-pixel pen, drawRect covers one pixel more than its width and height, so this
    // frame spans x 4 to 24 and y 6 to 25, just outside the walls.
    p.drawRect(4, 6, 20, 19);
    // houses
    auto house = [&](int x, int y, int w, int h) {
        p.fillRect(x, y, w, h, wall);
        p.setPen(outline);
        p.drawRect(x, y, w - 1, h - 1);
        QPolygon gable;
        // The roof overhangs the wall by a pixel on each side and rises three: the house at (8,
        // 13), 5 wide, gets the points (7, 13), (10, 10) and (13, 13).
        gable << QPoint(x - 1, y) << QPoint(x + w / 2, y - 3) << QPoint(x + w, y);
        p.setBrush(roof);
        p.drawPolygon(gable);
        // Without this reset, the drawRect calls for the next house, the keep and the towers would
        // fill their insides with the roof colour.
        p.setBrush(Qt::NoBrush);
    };
    house(8, 13, 5, 4);
    house(16, 19, 5, 3);
    house(9, 20, 4, 3);
    // keep with a banner
    p.fillRect(15, 10, 5, 7, stone);
    p.setPen(outline);
    p.drawRect(15, 10, 4, 6);
    p.fillRect(16, 12, 1, 2, outline);
    p.fillRect(18, 12, 1, 2, outline);
    p.drawLine(17, 10, 17, 5);
    p.fillRect(18, 5, 3, 2, QColor(40, 70, 180));
    // corner towers with red caps
    for (QPoint corner : {QPoint(3, 5), QPoint(21, 5), QPoint(3, 22), QPoint(21, 22)}) {
        p.fillRect(corner.x(), corner.y(), 5, 5, stoneDark);
        p.setPen(outline);
        p.drawRect(corner.x(), corner.y(), 4, 4);
        p.fillRect(corner.x() + 1, corner.y() + 1, 3, 2, roof);
        p.fillRect(corner.x() + 1, corner.y() + 3, 3, 1, roofDark);
    }
    // battlements and the gate
    for (int x = 9; x < 21; x += 2) {
        p.fillRect(x, 6, 1, 1, stoneDark);
        p.fillRect(x, 24, 1, 1, stoneDark);
    }
    p.fillRect(12, 22, 5, 4, QColor(70, 48, 30));
    p.fillRect(13, 21, 3, 1, QColor(70, 48, 30));
    // Ends painting before the image is handed back, so the return cannot copy or move a QImage
    // that still has an active painter.
    p.end();
    return tile;
}

QImage drawDesertTile(unsigned border, int variant, Rng& rng) {
    const QRgb sand = qRgb(222, 196, 112);
    QImage tile = blankTile(sand);
    speckle(tile, sand, 6, rng);
    // wind ripples: a lit crest over a shaded trough
    int ridges = variant == 0 ? 4 : 3;
    for (int i = 0; i < ridges; ++i) {
        // Ripples share 24 rows evenly: four start from 3, 9, 15 and 21, three from 3, 11 and 19,
        // each moved down by up to 3.
        double y0 = 3 + i * (24.0 / ridges) + rng.between(0.0, 3.0);
        double phase = rng.between(0.0, 6.28), amp = rng.between(1.0, 2.6);
        int from = rng.between(0, 8), to = rng.between(20, 28);
        for (int x = from; x <= to; ++x) {
            int y = int(std::lround(y0 + amp * std::sin(x * 0.28 + phase)));
            plot(tile, x, y, shade(sand, 22));
            plot(tile, x, y + 1, shade(sand, -30));
        }
    }
    if (variant == 1) {
        for (int i = 0; i < 5; ++i) {
            int x = rng.between(2, 26), y = rng.between(2, 26);
            plot(tile, x, y, qRgb(150, 128, 96));
            plot(tile, x + 1, y, qRgb(176, 154, 118));
            plot(tile, x, y + 1, qRgb(120, 100, 72));
        }
    }
    if (variant == 2) {
        const QRgb cactus = qRgb(58, 128, 58), dark = qRgb(34, 88, 38);
        int x = rng.between(10, 17), y = rng.between(8, 12);
        // The trunk is two pixels wide, lit on the left and dark on the right. The arms stand
        // three pixels off it at different heights, and the two short rows below join each arm's
        // foot to the trunk.
        for (int dy = 0; dy < 11; ++dy) {
            plot(tile, x, y + dy, cactus);
            plot(tile, x + 1, y + dy, dark);
        }
        for (int dy = 0; dy < 4; ++dy) {
            plot(tile, x - 3, y + 2 + dy, cactus);
            plot(tile, x + 4, y + 1 + dy, dark);
        }
        for (int dx = -3; dx <= 0; ++dx)
            plot(tile, x + dx, y + 6, cactus);
        for (int dx = 1; dx <= 4; ++dx)
            plot(tile, x + dx, y + 5, dark);
        for (int dx = -1; dx <= 3; ++dx)
            plot(tile, x + dx, y + 11, shade(sand, -45));
    }
    // Comes after the ripples, stones and cactus, so grass overlays whatever reaches the edge.
    grassBorder(tile, border, rng, ThinFringeWidth);
    return tile;
}

// Follows the desert's order of ground, details, fringe. Variant 1 adds drifts, variant 2 cracks,
// and any other value keeps just the short shadow strokes.
QImage drawArcticTile(unsigned border, int variant, Rng& rng) {
    const QRgb snow = qRgb(234, 240, 250);
    const QRgb shadow = qRgb(198, 212, 236);
    QImage tile = blankTile(snow);
    speckle(tile, snow, 4, rng);
    for (int i = 0; i < 7; ++i) {
        int x = rng.between(0, 24), y = rng.between(1, 27), len = rng.between(2, 5);
        for (int k = 0; k < len; ++k)
            plot(tile, x + k, y, shadow);
    }
    if (variant == 1) {
        // drifts: bright crest, blue lee side
        for (int i = 0; i < 3; ++i) {
            double y0 = 6 + i * 8 + rng.between(0.0, 2.0), phase = rng.between(0.0, 6.28);
            for (int x = 2; x < 27; ++x) {
                int y = int(std::lround(y0 + 2 * std::sin(x * 0.25 + phase)));
                plot(tile, x, y, qRgb(246, 248, 250));
                plot(tile, x, y + 1, shadow);
                plot(tile, x, y + 2, shade(shadow, 14));
            }
        }
    }
    if (variant == 2) {
        // ice cracks
        for (int i = 0; i < 3; ++i) {
            int x = rng.between(3, 25), y = rng.between(3, 25);
            for (int k = 0; k < 10; ++k) {
                // The walk is not bounded: starting at y = 25, its tenth pixel can be at 34, which
                // is why it plots through plotInside.
                plotInside(tile, x, y, 1, qRgb(156, 178, 212));
                x += rng.between(-1, 1);
                // Gives -1 or 1 but never 0, so a crack moves to a new row at every step and
                // cannot stall on one pixel.
                y += rng.between(0, 1) * 2 - 1;
            }
        }
    }
    grassBorder(tile, border, rng, ThinFringeWidth);
    return tile;
}

} // namespace terravik::datagen
