#pragma once

#include "core/editing/RenderArea.h"
#include "core/editing/RuleMasks.h"
#include "core/map/MapGrid.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace terravik {

// The scan shared by the rendering passes: columns outer, rows inner, in place. The keys of
// the area and its one-cell border are read once into a buffer; a written cell takes the key
// its new tile gives, so later cells see the new code exactly as a scan over the map would.
// Only cells on the map are rendered: what the brush put beyond the edge of a map smaller
// than the view stays as painted, and bordering the map it still reads as off the map.
// Every cell off the map has `offMapKey`; `keyOnMap(index)` reads the key of the map cell at
// that layer index, and `write(x, y, tile)` stores a winning rule's tile.
template <int RuleCount, int KeyCount, class KeyOnMap, class Write>
void scanInPlace(const RenderArea& area, const TMapGrid& grid,
                 const RuleMasks<RuleCount, KeyCount>& masks, std::uint8_t offMapKey,
                 KeyOnMap keyOnMap, Write write) {
    const int mapColumns = std::min(grid.X, GridColumns);
    const int mapRows = std::min(grid.Y, GridRows);
    const int firstColumn = std::max(area.firstColumn, 1);
    const int lastColumn = std::min(area.lastColumn, mapColumns);
    const int firstRow = std::max(area.firstRow, 1);
    const int lastRow = std::min(area.lastRow, mapRows);
    if (lastColumn < firstColumn || lastRow < firstRow)
        return;

    // Column-major like the layers, with a border cell on every side.
    const int stride = lastRow - firstRow + 3;
    const int columns = lastColumn - firstColumn + 3;
    std::vector<std::uint8_t> keys(std::size_t(stride) * std::size_t(columns), offMapKey);
    const int rowFrom = std::max(firstRow - 1, 1);
    const int rowTo = std::min(lastRow + 1, mapRows);
    for (int i = 0; i < columns; ++i) {
        const int x = firstColumn - 1 + i;
        if (x < 1 || x > mapColumns)
            continue;
        std::uint8_t* out = keys.data() + std::size_t(i * stride + rowFrom - (firstRow - 1));
        std::size_t index = TMapGrid::cellIndex(x, rowFrom);
        for (int y = rowFrom; y <= rowTo; ++y)
            *out++ = keyOnMap(index++);
    }

    using Masks = RuleMasks<RuleCount, KeyCount>;
    using Mask = typename Masks::Mask;
    auto fitsAt = [&](std::size_t position, std::uint8_t key) -> const Mask& {
        return masks.fits[position][key];
    };
    for (int x = firstColumn; x <= lastColumn; ++x) {
        // Pattern positions count column-major: 0..2 the left column, 3..5 this one, 6..8 the
        // right one, each from the row above to the row below.
        std::uint8_t* left = keys.data() + std::size_t((x - firstColumn) * stride + 1);
        std::uint8_t* centre = left + stride;
        const std::uint8_t* right = centre + stride;
        // The cell above is the one the previous step may have just rewritten; its key is
        // carried in a register so that the other eight loads need not wait for the store.
        std::uint8_t above = centre[-1];
        for (int y = firstRow; y <= lastRow; ++y, ++left, ++centre, ++right) {
            Mask fitting = fitsAt(0, left[-1]);
            auto narrow = [&](const Mask& more) {
                for (std::size_t w = 0; w < fitting.size(); ++w)
                    fitting[w] &= more[w];
            };
            narrow(fitsAt(1, left[0]));
            narrow(fitsAt(2, left[1]));
            narrow(fitsAt(4, centre[0]));
            narrow(fitsAt(5, centre[1]));
            narrow(fitsAt(6, right[-1]));
            narrow(fitsAt(7, right[0]));
            narrow(fitsAt(8, right[1]));
            narrow(fitsAt(3, above));
            int rule = Masks::firstRule(fitting);
            if (rule >= 0) {
                write(x, y, masks.tiles[std::size_t(rule)]);
                *centre = masks.keyAfter[std::size_t(rule)][*centre];
            }
            above = *centre;
        }
    }
}

} // namespace terravik
