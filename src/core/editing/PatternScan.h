#pragma once

#include "core/editing/KeyRuns.h"
#include "core/editing/RenderArea.h"
#include "core/editing/RuleMasks.h"
#include "core/map/MapGrid.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace terravik {

// The rule every cell of a pass's area took, column-major like the layers. The area is the
// pass's own clipped to the map; a cell that fitted no rule holds NoRule.
struct RuleChoices {
    static constexpr std::uint8_t NoRule = 0xFF;

    RenderArea area; // within the map; empty when the pass's area missed it
    std::vector<std::uint8_t> rules;

    int rows() const { return area.lastRow - area.firstRow + 1; }
    // Every chosen rule with its cell, columns outer and rows inner: the order of the scan.
    template <class Visit> void forEachChosen(Visit visit) const {
        const std::uint8_t* rule = rules.data();
        for (int x = area.firstColumn; x <= area.lastColumn; ++x)
            for (int y = area.firstRow; y <= area.lastRow; ++y, ++rule)
                if (*rule != NoRule)
                    visit(x, y, *rule);
    }
};

// Bit i set where a[i] and b[i] differ, for i below 64.
inline std::uint64_t differingBytes(const std::uint8_t* a, const std::uint8_t* b) {
    std::uint64_t differing = 0;
#if defined(__SSE2__)
    for (int i = 0; i < 64; i += 16) {
        const __m128i same =
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i)),
                           _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i)));
        differing |= std::uint64_t(~unsigned(_mm_movemask_epi8(same)) & 0xFFFFu) << i;
    }
#else
    for (int i = 0; i < 64; ++i)
        differing |= std::uint64_t(a[i] != b[i]) << i;
#endif
    return differing;
}

// The scan shared by the rendering passes: columns outer, rows inner, in place. The keys of
// the area and its one-cell border are read once into a buffer; a cell on the map that takes
// a rule takes the key its new tile gives, so later cells see the new code exactly as a scan
// writing the map as it goes would. Only cells on the map are rendered: what the brush put
// beyond the edge of a map smaller than the view stays as painted, and bordering the map it
// still reads as off the map. The scan reads
// only its buffer, so the pass writes the chosen tiles afterwards, each in its own way.
// Every cell off the map has `offMapKey`; `keyOnMap(index)` reads the key of the map cell at
// that layer index.
template <int RuleCount, int KeyCount, class KeyOnMap>
RuleChoices scanInPlace(const RenderArea& area, const TMapGrid& grid,
                        const RuleMasks<RuleCount, KeyCount>& masks, std::uint8_t offMapKey,
                        KeyOnMap keyOnMap) {
    static_assert(RuleCount < RuleChoices::NoRule);
    RuleChoices choices;
    const int mapColumns = std::min(grid.X, GridColumns);
    const int mapRows = std::min(grid.Y, GridRows);
    choices.area = {std::max(area.firstColumn, 1), std::min(area.lastColumn, mapColumns),
                    std::max(area.firstRow, 1), std::min(area.lastRow, mapRows)};
    if (choices.area.empty()) {
        choices.area.lastColumn = choices.area.firstColumn - 1;
        return choices;
    }
    const int firstColumn = choices.area.firstColumn, lastColumn = choices.area.lastColumn;
    const int firstRow = choices.area.firstRow, lastRow = choices.area.lastRow;
    const int rows = choices.rows();
    choices.rules.resize(std::size_t(rows) * std::size_t(lastColumn - firstColumn + 1));

    // Column-major like the layers, with a border cell on every side.
    const int stride = rows + 2;
    const int columns = lastColumn - firstColumn + 3;
    // Past the last column, room for the 64 keys the search for changes reads at once.
    constexpr std::size_t ReadAhead = 64;
    std::vector<std::uint8_t> keys(std::size_t(stride) * std::size_t(columns) + ReadAhead,
                                   offMapKey);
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
    using Triples = typename Masks::RowTriples;
    auto narrow = [](Mask& fitting, const Mask& more) {
        for (std::size_t w = 0; w < fitting.size(); ++w)
            fitting[w] &= more[w];
    };
    auto firstRule = [](const Mask& fitting) {
        return std::uint8_t(Masks::firstRule(fitting, RuleChoices::NoRule));
    };
    // Large areas match a cell by the rows of its pattern, each row's three keys looked up at
    // once; building those tables would cost a small area more than it saves.
    const bool byRows = std::size_t(rows) * std::size_t(lastColumn - firstColumn + 1) >=
                        std::size_t(4 * Triples::Size);
    const Triples triples = byRows ? masks.rowTriples() : Triples{};
    auto matchRows = [&](int above, int level, int below) {
        Mask fitting = triples.above[std::size_t(above)];
        narrow(fitting, triples.level[std::size_t(level)]);
        narrow(fitting, triples.below[std::size_t(below)]);
        return firstRule(fitting);
    };
    // Matching by positions: per row of a column, the rules the eight neighbours other than
    // the one above allow. Then, for either way, the key each cell takes, first as if the cell
    // above kept the key it had before this column.
    std::vector<Mask> others(byRows ? 0 : std::size_t(rows));
    std::vector<std::uint8_t> after(static_cast<std::size_t>(rows) + ReadAhead);
    std::vector<std::uint64_t> fresh;
    // Runs are filled 16 bytes at a time; the last one may reach past the last column.
    choices.rules.resize(choices.rules.size() + 16);
    int changesInColumnBefore = 0;
    for (int x = firstColumn; x <= lastColumn; ++x) {
        // Pattern positions count column-major: 0..2 the left column, 3..5 this one, 6..8 the
        // right one, each from the row above to the row below. Only the cell above (3) can
        // have been rewritten by this column's scan: the left column is finished, the right
        // one and the cells from this one down are as they were.
        const std::uint8_t* left = keys.data() + std::size_t((x - firstColumn) * stride + 1);
        std::uint8_t* centre = keys.data() + std::size_t((x - firstColumn + 1) * stride + 1);
        const std::uint8_t* right = centre + stride;
        std::uint8_t* chosen = choices.rules.data() + std::size_t((x - firstColumn) * rows);
        auto rowAt = [&](int r) { return Triples::index(left[r], centre[r], right[r]); };
        // Where most cells change their key, as under a table whose early rules fit almost
        // anywhere, the guesses would nearly all be refitted: such columns go down cell by
        // cell, each cell matched once with the key the one above has just taken.
        const bool cellByCell = byRows && 4 * changesInColumnBefore > rows;
        if (cellByCell) {
            std::uint8_t above = centre[-1];
            for (int r = 0; r < rows; ++r) {
                const std::uint8_t rule = matchRows(
                    Triples::index(left[r - 1], above, right[r - 1]), rowAt(r), rowAt(r + 1));
                chosen[r] = rule;
                above = masks.keyAfter[rule][centre[r]];
                after[std::size_t(r)] = above;
            }
        } else if (byRows) {
            // Inside a patch of one terrain a cell's nine keys are those of the cell above
            // it, and so are its rule and new key: only the cells where a key changes are
            // matched, and each fills the run down to the next one.
            markKeyChanges(left, centre, right, rows, fresh);
            markFreshCells(fresh, rows);
            for (int r = 0; r < rows;) {
                const std::uint8_t rule = matchRows(rowAt(r - 1), rowAt(r), rowAt(r + 1));
                const int next = nextMarked(fresh, r + 1);
                fillRun(chosen + r, next - r, rule);
                fillRun(after.data() + r, next - r, masks.keyAfter[rule][centre[r]]);
                r = next;
            }
        } else {
            for (int r = 0; r < rows; ++r) {
                Mask fitting = masks.fits[0][left[r - 1]];
                narrow(fitting, masks.fits[1][left[r]]);
                narrow(fitting, masks.fits[2][left[r + 1]]);
                narrow(fitting, masks.fits[4][centre[r]]);
                narrow(fitting, masks.fits[5][centre[r + 1]]);
                narrow(fitting, masks.fits[6][right[r - 1]]);
                narrow(fitting, masks.fits[7][right[r]]);
                narrow(fitting, masks.fits[8][right[r + 1]]);
                others[std::size_t(r)] = fitting;
                narrow(fitting, masks.fits[3][centre[r - 1]]);
                const std::uint8_t rule = firstRule(fitting);
                chosen[r] = rule;
                after[std::size_t(r)] = masks.keyAfter[rule][centre[r]];
            }
        }
        if (!cellByCell) {
            // A guess holds unless the cell above has just changed its key, which few cells
            // do. The changed keys are found 64 rows at a time; a refit cell whose key then
            // differs from its guess adds the cell below it, one not refitted drops it.
            auto refit = [&](int r) {
                const std::uint8_t above = after[std::size_t(r - 1)];
                std::uint8_t rule;
                if (byRows) {
                    rule = matchRows(Triples::index(left[r - 1], above, right[r - 1]), rowAt(r),
                                     rowAt(r + 1));
                } else {
                    Mask fitting = others[std::size_t(r)];
                    narrow(fitting, masks.fits[3][above]);
                    rule = firstRule(fitting);
                }
                chosen[r] = rule;
                after[std::size_t(r)] = masks.keyAfter[rule][centre[r]];
            };
            // Bit i of the word at `from`: row from + i has a new key.
            auto changedRows = [&](int from) {
                const int count = std::min(64, rows - 1 - from);
                const std::uint64_t wanted =
                    count == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << count) - 1;
                return differingBytes(after.data() + from, centre + from) & wanted;
            };
            for (int from = 0; from < rows - 1; from += 64)
                for (std::uint64_t changed = changedRows(from); changed != 0;) {
                    const int i = std::countr_zero(changed);
                    changed &= changed - 1;
                    const int r = from + i + 1; // below the changed one
                    refit(r);
                    if (i < 63 && r < rows - 1) {
                        const std::uint64_t bit = std::uint64_t(1) << (i + 1);
                        changed = (changed & ~bit) |
                                  (after[std::size_t(r)] != centre[r] ? bit : std::uint64_t(0));
                    }
                }
        }
        changesInColumnBefore = 0;
        for (int r = 0; r < rows; ++r)
            changesInColumnBefore += after[std::size_t(r)] != centre[r] ? 1 : 0;
        if (changesInColumnBefore != 0)
            std::copy(after.begin(), after.begin() + rows, centre);
    }
    choices.rules.resize(choices.rules.size() - 16);
    return choices;
}

// The chosen rules' tiles as SetCell would store them, cell after cell in the scan's order.
template <int RuleCount, int KeyCount>
CodeBlock tilesOf(const RuleChoices& choices, const RuleMasks<RuleCount, KeyCount>& masks) {
    const RenderArea& area = choices.area;
    return {area.firstColumn, area.lastColumn,      area.firstRow,
            area.lastRow,     choices.rules.data(), masks.tiles};
}

} // namespace terravik
