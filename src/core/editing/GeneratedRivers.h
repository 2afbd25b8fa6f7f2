#pragma once

#include "core/common/RandomSource.h"
#include "core/map/MapGrid.h"

#include <vector>

namespace terravik {

// The generator's heights over the map, column by column: value (x − 1) · height + (y − 1).
struct Heights {
    int width = 0;
    int height = 0;
    const std::vector<double>* values = nullptr;
    double at(int x, int y) const { return (*values)[std::size_t((x - 1) * height + (y - 1))]; }
};

// Rivers from the cells above `sourceLevel` down to the sea. Each runs cell to cell across the
// cells' edges and reaches the sea head-on, between dry land, or runs into another river away
// from the coast; a course that gets to neither is dropped. No river touches another, or
// itself, at a corner only, so every one renders as a single stream.
void paintRivers(TMapGrid& grid, const Heights& heights, double sourceLevel, RandomSource& random);

} // namespace terravik
