#include "core/editing/MapGenerator.h"

#include "core/editing/Diversify.h"
#include "core/editing/GeneratedRivers.h"
#include "core/editing/MapPasses.h"
#include "core/editing/RenderArea.h"
#include "core/map/CellCodes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace terravik {

namespace {

// A field of values in 0..1 over the map, smooth at the scale of `cell` cells.
class NoiseField {
public:
    NoiseField(int width, int height, double cell, RandomSource& random)
        : m_cell(cell), m_columns(int(width / cell) + 2), m_rows(int(height / cell) + 2) {
        for (int i = 0; i < m_columns * m_rows; ++i)
            m_lattice.push_back(random.below(10001) / 10000.0);
    }
    double at(int x, int y) const {
        double fx = x / m_cell, fy = y / m_cell;
        int ix = int(fx), iy = int(fy);
        double tx = smooth(fx - ix), ty = smooth(fy - iy);
        double top = lerp(node(ix, iy), node(ix + 1, iy), tx);
        double bottom = lerp(node(ix, iy + 1), node(ix + 1, iy + 1), tx);
        return lerp(top, bottom, ty);
    }

private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    static double lerp(double a, double b, double t) { return a + (b - a) * t; }
    double node(int ix, int iy) const {
        return m_lattice[std::size_t(std::min(iy, m_rows - 1) * m_columns +
                                     std::min(ix, m_columns - 1))];
    }
    double m_cell;
    int m_columns, m_rows;
    std::vector<double> m_lattice;
};

// Several octaves, so coasts are ragged at every scale.
std::vector<double> fractal(int width, int height, double largest, RandomSource& random) {
    std::vector<double> values(std::size_t(width * height), 0.0);
    double weight = 1.0, total = 0.0;
    for (double cell = largest; cell >= 2.0; cell /= 2.0, weight *= 0.5) {
        NoiseField field(width, height, cell, random);
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                values[std::size_t(x * height + y)] += weight * field.at(x, y);
        total += weight;
    }
    for (double& v : values)
        v /= total;
    return values;
}

// The value below which `share` of the values lie.
double quantile(std::vector<double> values, double share) {
    auto nth = values.begin() + std::ptrdiff_t(double(values.size() - 1) * share);
    std::nth_element(values.begin(), nth, values.end());
    return *nth;
}

struct Terrain {
    int width, height;
    std::vector<double> elevation;
    double seaLevel, peakLevel;
    // How much each cell belongs to the block that must be open land: 1 inside it, falling
    // to 0 a few cells away; empty when there is no such block.
    std::vector<double> openLand;
    double at(int x, int y) const { return elevation[std::size_t((x - 1) * height + (y - 1))]; }
    double openLandAt(std::size_t i) const { return openLand.empty() ? 0.0 : openLand[i]; }
};

// 1 inside `block`, easing to 0 at `margin` cells from it, so the coast around it stays ragged.
std::vector<double> openLandWeights(int width, int height, RenderArea block) {
    constexpr double Margin = 6.0;
    std::vector<double> weights(std::size_t(width * height), 0.0);
    for (int x = 1; x <= width; ++x)
        for (int y = 1; y <= height; ++y) {
            int dx = std::max({block.firstColumn - x, x - block.lastColumn, 0});
            int dy = std::max({block.firstRow - y, y - block.lastRow, 0});
            double t = std::min(1.0, std::hypot(dx, dy) / Margin);
            weights[std::size_t((x - 1) * height + (y - 1))] = 1.0 - t * t * (3 - 2 * t);
        }
    return weights;
}

// Lifts the block's cells into the range of plain land, below the peaks, keeping their
// relief; the cells around it are lifted part of the way.
void raiseOpenLand(Terrain& land) {
    const double low = land.seaLevel + 0.1 * (land.peakLevel - land.seaLevel);
    const double high = land.peakLevel - 0.1 * (land.peakLevel - land.seaLevel);
    for (int x = 2; x < land.width; ++x)
        for (int y = 2; y < land.height; ++y) {
            std::size_t i = std::size_t((x - 1) * land.height + (y - 1));
            double& e = land.elevation[i];
            e += land.openLand[i] * (std::clamp(e, low, high) - e);
        }
}

void paintGround(TMapGrid& grid, const Terrain& land, RandomSource& random) {
    const int w = land.width, h = land.height;
    std::vector<double> dryness = fractal(w, h, std::max(8.0, w / 6.0), random);
    std::vector<double> chill = fractal(w, h, 8.0, random);
    const double desertLevel = quantile(dryness, 0.82), forestLevel = quantile(dryness, 0.35);
    for (int x = 1; x <= w; ++x)
        for (int y = 1; y <= h; ++y) {
            double e = land.at(x, y);
            if (e < land.seaLevel)
                continue;
            std::size_t i = std::size_t((x - 1) * h + (y - 1));
            // cold towards the top and bottom rows of the map
            double pole = std::abs((y - 0.5) / h - 0.5) * 2;
            std::uint8_t code = codes::Land;
            if (pole + 0.25 * (chill[i] - 0.5) - 0.6 * land.openLandAt(i) > 0.9)
                code = codes::Arctic;
            else if (e > land.peakLevel)
                code = codes::Mountains;
            else if (dryness[i] > desertLevel)
                code = codes::Desert;
            else if (dryness[i] < forestLevel)
                code = codes::Forest;
            grid.SetCell(x, y, code);
        }
}

} // namespace

void GenerateMap(TMapGrid& grid, PreviewSize size, RandomSource& random, RenderArea openLand) {
    const int w = size.width, h = size.height;
    grid.NewMap(w, h, codes::Water, size);
    Terrain land{w, h, fractal(w, h, std::max(8.0, std::min(w, h) / 3.0), random), 0, 0, {}};
    // lower towards the map's border, so the land keeps off the edge
    for (int x = 1; x <= w; ++x)
        for (int y = 1; y <= h; ++y) {
            double ex = std::min(x, w + 1 - x) / (0.03 * w + 3);
            double ey = std::min(y, h + 1 - y) / (0.03 * h + 3);
            double fall = std::min({1.0, ex, ey});
            bool border = x == 1 || y == 1 || x == w || y == h; // the sea rings every map
            land.elevation[std::size_t((x - 1) * h + (y - 1))] *= border ? 0.0 : 0.55 + 0.45 * fall;
        }
    land.seaLevel = quantile(land.elevation, 0.5);
    land.peakLevel = quantile(land.elevation, 0.93);
    if (!openLand.empty()) {
        land.openLand = openLandWeights(w, h, openLand);
        raiseOpenLand(land);
    }
    paintGround(grid, land, random);
    paintRivers(grid, Heights{w, h, &land.elevation},
                land.seaLevel + 0.6 * (land.peakLevel - land.seaLevel), random);
}

void FinishMap(TMapGrid& grid, PreviewSize size, const TileRuleTable& rules, RandomSource& random) {
    RenderPasses(grid, rules, random, wholeMapPasses(grid));
    Diversify(grid, size, random, [](int) {});
}

} // namespace terravik
