#include "SheetGeometry.h"
#include "TerrainArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace terravik::datagen {

namespace {

constexpr QRgb RiverWater = qRgb(52, 112, 206);
constexpr QRgb RiverBank = qRgb(34, 70, 146);
constexpr double Centre = TileSize / 2.0;
constexpr double HalfWidth = 2.6;
// Where a mouth meets the sea its water spans the gap the shore tile leaves open: the shore
// starts CoastWidth in from either end of the edge.
constexpr double MouthHalfWidth = Centre - CoastWidth;

// A pixel in the frame of the arm towards `edge`: along runs from 0 at the centre to 1 at
// the edge, across is the signed offset from the arm's axis.
struct ArmFrame {
    double along, across;
};

ArmFrame frameOf(unsigned edge, double px, double py) {
    switch (edge) {
    case North:
        return {(Centre - py) / Centre, px - Centre};
    case South:
        return {(py - Centre) / Centre, px - Centre};
    case East:
        return {(px - Centre) / Centre, py - Centre};
    default:
        return {(Centre - px) / Centre, py - Centre};
    }
}

// How far inside a river arm the pixel lies (negative outside). The meander fades out
// towards the edge, so every arm meets its neighbour's at the edge's middle.
double insideArm(unsigned edge, double meander, double px, double py) {
    ArmFrame f = frameOf(edge, px, py);
    if (f.along < -0.2 || f.along > 1.05)
        return -1e9;
    double fade = std::sin(std::numbers::pi * std::clamp(f.along, 0.0, 1.0));
    return HalfWidth - std::abs(f.across - meander * fade * fade);
}

double mouthHalfWidth(double along) {
    double t = std::clamp((along - 0.1) / 0.8, 0.0, 1.0);
    return HalfWidth + (MouthHalfWidth - HalfWidth) * std::pow(t, 1.5);
}

void paintRiverPixel(QImage& tile, int x, int y, double inside, Rng& rng) {
    if (inside > 1.0)
        tile.setPixel(x, y, shade(RiverWater, rng.between(-6, 6) + (rng.below(9) == 0 ? 30 : 0)));
    else if (inside > 0)
        tile.setPixel(x, y, shade(RiverWater, -10));
    else if (inside > -1.0)
        tile.setPixel(x, y, RiverBank);
}

// How far from the mouth's axis its beach reaches, `fromEdge` pixels in from the sea edge: at
// the edge as far as the shore's rim on either side, where the beach of the shore's land
// corners meets it, narrowing inland into the banks.
double deltaHalfWidth(double fromEdge, double along) {
    constexpr double AtEdge = Centre - GrassRim;
    constexpr double Depth = 6.5;
    // the row along the edge is half a pixel in
    double t = std::clamp((fromEdge - 0.5) / Depth, 0.0, 1.0);
    return std::max(mouthHalfWidth(along), AtEdge - (AtEdge - MouthHalfWidth) * t);
}

// The mouth widens into the sea; near the edge it takes the shore's own beach and foam, and
// the beach spreads to meet the shore's on either side.
void paintMouth(QImage& tile, unsigned sea, Rng& rng) {
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x) {
            ArmFrame f = frameOf(sea, x + 0.5, y + 0.5);
            if (f.along < 0 || f.along > 1.05)
                continue;
            double d = mouthHalfWidth(f.along) - std::abs(f.across);
            bool shore = f.along > 0.55;
            if (shore && d < 0) {
                if (std::abs(f.across) <= deltaHalfWidth((1 - f.along) * Centre, f.along))
                    tile.setPixel(x, y, shade(Beach, rng.between(-8, 8)));
                continue;
            }
            if (d < (shore ? 0.0 : -1.0))
                continue;
            if (!shore) {
                paintRiverPixel(tile, x, y, d, rng);
                continue;
            }
            QRgb colour = d < 1.6   ? shade(Beach, rng.between(-8, 8))
                          : d < 2.6 ? shade(Foam, rng.between(-6, 4))
                                    : mix(Shallows, RiverWater, (d - 2.6) / 4.0);
            tile.setPixel(x, y, colour);
        }
}

} // namespace

QImage drawRiverTile(const RiverPiece& piece, Rng& rng) {
    QImage tile = blankTile(TransparentWhite);
    std::array<double, 4> meander{};
    for (double& m : meander)
        m = rng.between(-1.8, 1.8);
    if (piece.variant == 1) // the second straight bends the other way
        for (double& m : meander)
            m = -m;
    // a pond for a lone cell, a small pool where a spring or a short mouth starts
    double poolRadius = piece.pond ? 5.0 + (piece.variant % 4) : HalfWidth + 0.6;
    double lobe1 = rng.between(0.0, 6.28), lobe2 = rng.between(0.0, 6.28);
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double angle = std::atan2(py - Centre, px - Centre);
            double radius = poolRadius;
            if (piece.pond)
                radius += 1.1 * std::sin(3 * angle + lobe1) + 0.7 * std::sin(5 * angle + lobe2);
            double inside = radius - std::hypot(px - Centre, py - Centre);
            for (std::size_t i = 0; i < Edges.size(); ++i)
                if (piece.joins & Edges[i])
                    inside = std::max(inside, insideArm(Edges[i], meander[i], px, py));
            paintRiverPixel(tile, x, y, inside, rng);
        }
    if (piece.mouth)
        paintMouth(tile, piece.mouth, rng);
    return tile;
}

} // namespace terravik::datagen
