/*
 * Draws mountain tiles as scree, a grass fringe on the bordered sides, and one to three peaks
 * painted over both. The variant picks a fixed group of peaks, but a tile with a bordered side
 * uses a single lower peak instead, whatever its variant. Peaks are painted in order of their base
 * rows, so nearer ones cover those behind.
 */
#include "SheetGeometry.h"
#include "TerrainArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace terravik::datagen {

namespace {

struct Peak {
    double apexX, apexY, halfWidth, baseY;
};

constexpr QRgb Scree = qRgb(128, 120, 106);
constexpr QRgb RockLit = qRgb(178, 172, 164);
constexpr QRgb RockShade = qRgb(96, 90, 88);
constexpr QRgb SnowLit = qRgb(240, 243, 248);
constexpr QRgb SnowShade = qRgb(192, 202, 222);
constexpr QRgb RockLine = qRgb(66, 60, 56);

std::vector<Peak> peaksOf(int variant) {
    switch (variant) {
    case 1:
        return {{9, 8, 8, 24}, {19, 4, 9.5, 27}};
    case 2:
        return {{7, 9, 6.5, 22}, {21, 8, 6.5, 22}, {14, 6, 9, 27}};
    case 3:
        return {{6, 13, 5.5, 24}, {17, 3, 11, 27}};
    case 4:
        return {{8, 7, 7, 23}, {22, 8, 6.5, 23}, {15, 4, 8, 26}};
    case 5:
        return {{10, 10, 7.5, 25}, {20, 12, 6.5, 27}};
    case 6:
        return {{14.5, 2, 14, 28}};
    default:
        return {{14.5, 4, 12, 26}};
    }
}

void drawPeak(QImage& tile, const Peak& peak, Rng& rng) {
    double height = peak.baseY - peak.apexY;
    double ridge = 0;
    for (int y = int(peak.apexY); y <= int(peak.baseY); ++y) {
        double w = peak.halfWidth * (y + 0.5 - peak.apexY) / height;
        // The ridge wanders by at most 0.6 a row within 1.2 either way, and is scaled by the
        // distance below the apex so that the lit and shaded faces meet at the top.
        ridge = std::clamp(ridge + rng.between(-0.6, 0.6), -1.2, 1.2);
        // Snow covers about the top third: for a height of 22 the limit is 7.04 rows, give or take
        // one, drawn anew per row for a ragged snow line.
        bool snowy = y + 0.5 - peak.apexY < height * 0.32 + rng.between(-1.0, 1.0);
        for (int x = int(peak.apexX - w) - 1; x <= int(peak.apexX + w) + 1; ++x) {
            double dx = x + 0.5 - peak.apexX;
            if (std::abs(dx) > w)
                continue;
            bool lit = dx < ridge * (y - peak.apexY) / height;
            QRgb colour = snowy ? (lit ? SnowLit : SnowShade) : (lit ? RockLit : RockShade);
            if (std::abs(dx) > w - 1.0 || y == int(peak.baseY))
                colour = RockLine;
            plot(tile, x, y, shade(colour, rng.between(-6, 6)));
        }
    }
}

} // namespace

QImage drawMountainTile(unsigned border, int variant, Rng& rng) {
    QImage tile = blankTile(Scree);
    speckle(tile, Scree, 9, rng);
    for (int i = 0; i < 10; ++i)
        plot(tile, rng.below(TileSize), rng.below(TileSize), shade(Scree, -36));
    grassBorder(tile, border, rng);

    std::vector<Peak> peaks = peaksOf(variant);
    if (border & EdgeSides) {
        // one lower peak, pushed away from the foothills of the border
        double dx = (border & West ? 2.0 : 0.0) - (border & East ? 2.0 : 0.0);
        double dy = (border & North ? 2.0 : 0.0) - (border & South ? 2.0 : 0.0);
        // A western border moves the peak to x = 16.5 and a northern one lowers it by 2; borders
        // on opposite sides cancel out.
        peaks = {{14.5 + dx, 7 + dy, 9, 23 + dy}};
    }
    std::sort(peaks.begin(), peaks.end(),
              [](const Peak& a, const Peak& b) { return a.baseY < b.baseY; });
    for (const Peak& peak : peaks)
        drawPeak(tile, peak, rng);
    return tile;
}

} // namespace terravik::datagen
