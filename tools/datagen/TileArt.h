#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>

namespace terravik::datagen {

// The generator's only source of chance: seeded per tile, so every run draws the same sheets.
class Rng {
public:
    explicit Rng(std::uint64_t seed)
        : m_state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint32_t next();
    // 0..n-1; 0 when n is 0
    int below(int n) { return n <= 0 ? 0 : int(next() % std::uint32_t(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    // uniform in [0, 1)
    double unit() { return (next() >> 8) * (1.0 / 16777216.0); }
    double between(double low, double high) { return low + (high - low) * unit(); }

private:
    std::uint64_t m_state;
};

// `colour` made lighter (positive) or darker (negative) by `amount` on every channel,
// never reaching pure white so masked tiles stay opaque where they are drawn.
QRgb shade(QRgb colour, int amount);
QRgb mix(QRgb from, QRgb to, double t);

// Every pixel of the tile in `base`, each shaded by a random amount within ±spread.
void speckle(QImage& tile, QRgb base, int spread, Rng& rng);

// One pixel, ignoring positions outside the tile.
void plot(QImage& tile, int x, int y, QRgb colour);
// One pixel, ignoring positions within `margin` pixels of the tile's edges.
void plotInside(QImage& tile, int x, int y, int margin, QRgb colour);

// A smooth offset along a tile edge that is zero over the last pixels at both ends, so
// neighbouring tiles meet at the same point whatever wobble each of them drew.
double edgeWobble(double along, double amplitude1, double amplitude2);

} // namespace terravik::datagen
