/*
 * Supplies the random numbers, colour arithmetic and bounded pixel writes that tiles are drawn
 * with. Draws advance the Rng that is passed by reference, so their number and order decide the
 * picture: one more draw changes what follows from the same source.
 */
#include "TileArt.h"

#include "SheetGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace terravik::datagen {

std::uint32_t Rng::next() {
    // splitmix64
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return std::uint32_t((z ^ (z >> 31)) >> 32);
}

// The ceiling is 250, so 248 raised by 5 gives 250, not 253.
QRgb shade(QRgb colour, int amount) {
    auto channel = [amount](int value) { return std::clamp(value + amount, 0, 250); };
    return qRgb(channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)));
}

// A t outside 0..1 gives one of the end colours. Channels round to the nearest value: 10 to 20 at
// 0.25 gives 13.
QRgb mix(QRgb from, QRgb to, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto channel = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)),
                channel(qBlue(from), qBlue(to)));
}

void speckle(QImage& tile, QRgb base, int spread, Rng& rng) {
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixel(x, y, shade(base, rng.between(-spread, spread)));
}

void plot(QImage& tile, int x, int y, QRgb colour) {
    if (x >= 0 && y >= 0 && x < tile.width() && y < tile.height())
        tile.setPixel(x, y, colour);
}

void plotInside(QImage& tile, int x, int y, int margin, QRgb colour) {
    if (x >= margin && y >= margin && x < tile.width() - margin && y < tile.height() - margin)
        tile.setPixel(x, y, colour);
}

double edgeWobble(double along, double amplitude1, double amplitude2) {
    double s = std::clamp(along / double(TileSize), 0.0, 1.0);
    // flat for the last pixels at either end, so the line meets the neighbour's exactly
    double fromEnd = std::min(along, TileSize - along);
    // Zero up to 3.5 pixels from either end and full from 7.5 pixels on; at 5.5 the wobble has
    // half its height.
    double envelope = std::clamp((fromEnd - 3.5) / 4.0, 0.0, 1.0);
    return envelope * (amplitude1 * std::sin(std::numbers::pi * s) +
                       amplitude2 * std::sin(2 * std::numbers::pi * s));
}

} // namespace terravik::datagen
