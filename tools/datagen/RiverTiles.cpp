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

// Distance from a pixel to the meandering middle line of the arm towards `edge`, and the
// half width of the river there; no arm reaches pixels beyond the centre line of the tile.
struct ArmSample {
    double distance = 1e9;
    double halfWidth = HalfWidth;
};

ArmSample sampleArm(unsigned edge, bool widening, double meander, double px, double py) {
    double along = 0, across = 0; // along: 0 at the centre, 1 at the edge
    switch (edge) {
    case North:
        along = (Centre - py) / Centre, across = px - Centre;
        break;
    case South:
        along = (py - Centre) / Centre, across = px - Centre;
        break;
    case East:
        along = (px - Centre) / Centre, across = py - Centre;
        break;
    default:
        along = (Centre - px) / Centre, across = py - Centre;
        break;
    }
    if (along < 0 || along > 1.05)
        return {};
    double middle = meander * std::sin(std::numbers::pi * std::min(along, 1.0));
    double half = widening ? HalfWidth + 4.2 * along * along : HalfWidth;
    return {std::abs(across - middle), half};
}

void paintRiverPixel(QImage& tile, int x, int y, double inside, Rng& rng) {
    if (inside > 1.0)
        tile.setPixel(x, y, shade(RiverWater, rng.between(-6, 6) + (rng.below(9) == 0 ? 30 : 0)));
    else if (inside > 0)
        tile.setPixel(x, y, shade(RiverWater, -10));
    else if (inside > -1.0)
        tile.setPixel(x, y, RiverBank);
}

} // namespace

QImage drawRiverTile(const RiverPiece& piece, Rng& rng) {
    QImage tile = blankTile(TransparentWhite);
    std::array<double, 4> meander{};
    for (double& m : meander)
        m = rng.between(-1.8, 1.8);
    // a lake: a blob with a ragged shore, bigger for the later pond variants
    double lakeRadius = piece.lake ? 5.0 + (piece.variant % 6) : HalfWidth + 0.6;
    double lobe1 = rng.between(0.0, 6.28), lobe2 = rng.between(0.0, 6.28);
    const std::array<unsigned, 4> edges = {North, East, South, West};
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double angle = std::atan2(py - Centre, px - Centre);
            double radius = lakeRadius;
            if (piece.lake)
                radius += 1.1 * std::sin(3 * angle + lobe1) + 0.7 * std::sin(5 * angle + lobe2);
            double inside = radius - std::hypot(px - Centre, py - Centre);
            for (std::size_t i = 0; i < edges.size(); ++i) {
                unsigned edge = edges[i];
                if (((piece.joins | piece.mouth) & edge) == 0)
                    continue;
                ArmSample arm = sampleArm(edge, piece.mouth == edge, meander[i], px, py);
                inside = std::max(inside, arm.halfWidth - arm.distance);
            }
            paintRiverPixel(tile, x, y, inside, rng);
        }
    return tile;
}

} // namespace terravik::datagen
