#pragma once

#include "core/editing/RenderArea.h"
#include "core/editing/RuleMasks.h"
#include "core/map/MapGrid.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace terravik {

// The scan shared by the rendering passes: columns outer, rows inner, in place. The keys of
// the area and its one-cell border are read once into a buffer; after each write the cell's
// key is read again, so later cells see the new code exactly as a scan over the map would.
// Cells outside the room can take no write and are skipped; their keys still border the room.
// `keyAt(x, y)` reads a cell's key, `write(x, y, tile)` stores a winning rule's tile.
template <int RuleCount, int KeyCount, class KeyAt, class Write>
void scanInPlace(const RenderArea& area, const RuleMasks<RuleCount, KeyCount>& masks, KeyAt keyAt,
                 Write write) {
    const int firstColumn = std::max(area.firstColumn, 1);
    const int lastColumn = std::min(area.lastColumn, GridColumns);
    const int firstRow = std::max(area.firstRow, 1);
    const int lastRow = std::min(area.lastRow, GridRows);
    if (lastColumn < firstColumn || lastRow < firstRow)
        return;

    // Column-major like the layers, with a border cell on every side.
    const int stride = lastRow - firstRow + 3;
    const int columns = lastColumn - firstColumn + 3;
    std::vector<std::uint8_t> keys(std::size_t(stride) * std::size_t(columns));
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < stride; ++j)
            keys[std::size_t(i * stride + j)] = keyAt(firstColumn - 1 + i, firstRow - 1 + j);

    std::array<std::ptrdiff_t, 9> offsets{};
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            offsets[std::size_t((dx + 1) * 3 + (dy + 1))] = std::ptrdiff_t(dx) * stride + dy;

    using Mask = typename RuleMasks<RuleCount, KeyCount>::Mask;
    for (int x = firstColumn; x <= lastColumn; ++x) {
        std::uint8_t* cell = keys.data() + std::size_t((x - firstColumn + 1) * stride + 1);
        for (int y = firstRow; y <= lastRow; ++y, ++cell) {
            Mask fitting = masks.fits[0][cell[offsets[0]]];
            for (std::size_t position = 1; position < 9; ++position) {
                const Mask& more = masks.fits[position][cell[offsets[position]]];
                for (std::size_t w = 0; w < fitting.size(); ++w)
                    fitting[w] &= more[w];
            }
            int rule = RuleMasks<RuleCount, KeyCount>::firstRule(fitting);
            if (rule < 0)
                continue;
            write(x, y, masks.tiles[std::size_t(rule)]);
            *cell = keyAt(x, y);
        }
    }
}

} // namespace terravik
