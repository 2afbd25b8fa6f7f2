#pragma once

#include "TileArt.h"
#include "TileCatalogue.h"

#include <QImage>
#include <array>

namespace terravik::datagen {

inline constexpr QRgb GrassColour = qRgb(80, 148, 56);
// The outermost ring of pixels meets the neighbours: details keep inside it.
inline constexpr int DetailMargin = 2;
// The shore: how deep the land reaches into a coast tile (the same on every tile, so coasts
// join), and the colours between the grass and the open water.
inline constexpr double CoastWidth = 5.5;
inline constexpr QRgb Shallows = qRgb(78, 150, 218);
inline constexpr QRgb Foam = qRgb(200, 226, 244);
inline constexpr QRgb Beach = qRgb(218, 200, 132);
// How far the grass of a shore reaches in from the tile's edge; the rest of its land is beach,
// so a coast meets a desert or the snow with no more than a strip of grass between.
inline constexpr double GrassRim = 1.0;
// How deep the grass fringe of a terrain reaches in from a side of another class; desert and
// snow keep theirs thin, since towards the sea it adds to the shore's rim.
inline constexpr double FringeWidth = 3.0;
inline constexpr double ThinFringeWidth = 1.5;

// The irregular line along which a tile's foreign border runs: one wobble per edge, drawn
// once per tile.
class BorderLine {
public:
    BorderLine(Rng& rng, double strength);
    // How far pixel (x, y) lies inside the tile's own terrain, counted from a border `width`
    // pixels deep along the edges and corners of `sides`: negative inside the border.
    // A tapered border narrows to under a pixel at the ends of its edge, so it leaves the
    // edges beside it to their own neighbours.
    double depth(unsigned sides, double width, int x, int y, bool tapered = false) const;

private:
    std::array<double, 8> m_amplitude{}; // two per edge: North, East, South, West
};

// Grass as the land tile draws it.
void paintGrass(QImage& tile, int variant, Rng& rng);
// Replaces the tile near the edges of `edges` by grass, `width` deep, with a ragged seam.
void grassBorder(QImage& tile, unsigned edges, Rng& rng, double width = FringeWidth);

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
