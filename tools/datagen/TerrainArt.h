#pragma once

#include "TileArt.h"
#include "TileCatalogue.h"

#include <QImage>
#include <array>

namespace terravik::datagen {

inline constexpr QRgb GrassColour = qRgb(80, 148, 56);

// The irregular line along which a tile's foreign border runs: one wobble per edge, drawn
// once per tile.
class BorderLine {
  public:
    BorderLine(Rng& rng, double strength);
    // How far pixel (x, y) lies inside the tile's own terrain, counted from a border `width`
    // pixels deep along the edges and corners of `sides`: negative inside the border.
    double depth(unsigned sides, double width, int x, int y) const;

  private:
    std::array<double, 8> m_amplitude{}; // two per edge: North, East, South, West
};

// Grass as the land tile draws it.
void paintGrass(QImage& tile, int variant, Rng& rng);
// Replaces the tile near the edges of `edges` by grass, with a ragged seam.
void grassBorder(QImage& tile, unsigned edges, Rng& rng);

QImage drawWaterTile(unsigned land, int variant, Rng& rng);
QImage drawLandTile(int variant, Rng& rng);
QImage drawCityTile(Rng& rng);
QImage drawDesertTile(unsigned border, int variant, Rng& rng);
QImage drawArcticTile(unsigned border, int variant, Rng& rng);
QImage drawForestTile(unsigned border, int variant, Rng& rng);
QImage drawMountainTile(unsigned border, int variant, Rng& rng);
// On white, which the editor draws as transparent.
QImage drawRiverTile(const RiverPiece& piece, Rng& rng);

} // namespace terravik::datagen
