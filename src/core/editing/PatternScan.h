#pragma once

#include "core/editing/KeyRuns.h"
#include "core/editing/RenderArea.h"
#include "core/editing/RuleMasks.h"
#include "core/map/MapGrid.h"

#include <algorithm>
#include <array>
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
// the area and its one-cell border are read a column at a time into a window of three; a cell
// on the map that takes a rule takes the key its new tile gives, so later cells see the new
// code exactly as a scan writing the map as it goes would. Only cells on the map are rendered:
// what the brush put beyond the edge of a map smaller than the view stays as painted, and
// bordering the map it still reads as off the map. The scan reads only its window, so the pass
// writes the chosen tiles afterwards, each in its own way.
// Every cell off the map has `offMapKey`; `readKeys(index, count, out)` reads the keys of
// `count` map cells of a column from that layer index on.
template <int RuleCount, int KeyCount, class ReadKeys>
RuleChoices scanInPlace(const RenderArea& area, const TMapGrid& grid,
                        const RuleMasks<RuleCount, KeyCount>& masks, std::uint8_t offMapKey,
                        ReadKeys readKeys) {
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
    // The rules are filled down 16 rows at a time, past the last column too.
    constexpr std::size_t FillAhead = 16;
    const std::size_t ruleCount = std::size_t(rows) * std::size_t(lastColumn - firstColumn + 1);
    choices.rules.resize(ruleCount + FillAhead);

    // Each column of the window holds its keys from the row above the area to the row below,
    // then room for the 64 keys the searches for changes read at once.
    const int stride = rows + 2;
    constexpr std::size_t ReadAhead = 64;
    const std::size_t columnRoom = std::size_t(stride) + ReadAhead;
    std::vector<std::uint8_t> window(3 * columnRoom, offMapKey);
    const int rowFrom = std::max(firstRow - 1, 1);
    const int rowTo = std::min(lastRow + 1, mapRows);
    auto readColumn = [&](std::uint8_t* column, int x) {
        std::fill(column, column + stride, offMapKey);
        if (x < 1 || x > mapColumns)
            return;
        readKeys(TMapGrid::cellIndex(x, rowFrom), rowTo - rowFrom + 1,
                 column + (rowFrom - (firstRow - 1)));
    };
    // Pointers one past the border cell above: row r of the area is [r].
    std::array<std::uint8_t*, 3> columns = {window.data() + 1, window.data() + columnRoom + 1,
                                            window.data() + 2 * columnRoom + 1};
    readColumn(columns[0] - 1, firstColumn - 1);
    readColumn(columns[1] - 1, firstColumn);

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
    // Pattern positions count column-major: 0..2 the left column, 3..5 this one, 6..8 the
    // right one, each from the row above to the row below. Only the cell above (3) can have
    // been rewritten by this column's scan: the left column is finished, the right one and
    // the cells from this one down are as they were.
    auto matchCell = [&](const std::uint8_t* left, const std::uint8_t* centre,
                         const std::uint8_t* right, int r, std::uint8_t above) {
        Mask fitting = masks.fits[0][left[r - 1]];
        narrow(fitting, masks.fits[1][left[r]]);
        narrow(fitting, masks.fits[2][left[r + 1]]);
        narrow(fitting, masks.fits[3][above]);
        narrow(fitting, masks.fits[4][centre[r]]);
        narrow(fitting, masks.fits[5][centre[r + 1]]);
        narrow(fitting, masks.fits[6][right[r - 1]]);
        narrow(fitting, masks.fits[7][right[r]]);
        narrow(fitting, masks.fits[8][right[r + 1]]);
        return firstRule(fitting);
    };
    // Large areas match a cell by the rows of its pattern, each row's three keys looked up at
    // once; building those tables would cost a small area more than it saves.
    const bool byRows = ruleCount >= std::size_t(4 * Triples::Size);
    const Triples triples = byRows ? masks.rowTriples() : Triples{};
    // Per column, the row-triple index of each row from the one above the area on.
    std::vector<std::uint16_t> rowIndex(byRows ? std::size_t(rows) + 10 : 0);
    auto matchRows = [&](int above, int level, int below) {
        Mask fitting = triples.above[std::size_t(above)];
        narrow(fitting, triples.level[std::size_t(level)]);
        narrow(fitting, triples.below[std::size_t(below)]);
        return firstRule(fitting);
    };

    // The key each cell of the column takes, first as if the cell above kept the key it had
    // before this column; the cells where some key changes down the column.
    std::vector<std::uint8_t> after(static_cast<std::size_t>(rows) + ReadAhead);
    std::vector<std::uint64_t> fresh;
    int changesInColumnBefore = 0;
    for (int x = firstColumn; x <= lastColumn; ++x) {
        readColumn(columns[2] - 1, x + 1);
        const std::uint8_t* left = columns[0];
        std::uint8_t* centre = columns[1];
        const std::uint8_t* right = columns[2];
        std::uint8_t* chosen = choices.rules.data() + std::size_t((x - firstColumn) * rows);
        columns = {columns[1], columns[2], columns[0]};
        if (byRows)
            Triples::indexRows(left, centre, right, rows, rowIndex.data());
        const std::uint16_t* rowAt = byRows ? rowIndex.data() + 1 : nullptr; // [r] for row r
        // The rule of cell r once the cell above has taken the key `above`.
        auto matchBelow = [&](int r, std::uint8_t above) {
            return byRows ? matchRows(Triples::index(left[r - 1], above, right[r - 1]), rowAt[r],
                                      rowAt[r + 1])
                          : matchCell(left, centre, right, r, above);
        };
        // Where most cells change their key, as under a table whose early rules fit almost
        // anywhere, the guesses would nearly all be refitted: such columns go down cell by
        // cell, each cell matched once with the key the one above has just taken.
        if (4 * changesInColumnBefore > rows) {
            std::uint8_t above = centre[-1];
            for (int r = 0; r < rows; ++r) {
                const std::uint8_t rule = matchBelow(r, above);
                chosen[r] = rule;
                above = masks.keyAfter[rule][centre[r]];
                after[std::size_t(r)] = above;
            }
        } else {
            // Inside a patch of one terrain a cell's nine keys are those of the cell above
            // it, and so are its rule and new key: only the cells where a key changes are
            // matched, and the cells below each take what it took.
            markKeyChanges(left, centre, right, rows, fresh);
            markFreshCells(fresh, rows);
            std::uint8_t newKeys = 0;
            auto matchFreshCells = [&](auto match) {
                for (std::size_t w = 0; w < fresh.size(); ++w)
                    for (std::uint64_t marks = fresh[w]; marks != 0; marks &= marks - 1) {
                        const int r = int(w * 64) + std::countr_zero(marks);
                        const std::uint8_t rule = match(r);
                        const std::uint8_t key = masks.keyAfter[rule][centre[r]];
                        chosen[r] = rule;
                        after[std::size_t(r)] = key;
                        newKeys |= std::uint8_t(key ^ centre[r]);
                    }
            };
            if (byRows)
                matchFreshCells(
                    [&](int r) { return matchRows(rowAt[r - 1], rowAt[r], rowAt[r + 1]); });
            else
                matchFreshCells(
                    [&](int r) { return matchCell(left, centre, right, r, centre[r - 1]); });
            fillFromAbove(chosen, fresh, rows);
            // Below a fresh cell the keys are the same, and so is whether the key changes.
            if (newKeys == 0) {
                changesInColumnBefore = 0;
                continue;
            }
            fillFromAbove(after.data(), fresh, rows);
            // A guess holds unless the cell above has just changed its key, which few cells
            // do. The changed keys are found 64 rows at a time; a refit cell whose key then
            // differs from its guess adds the cell below it, one not refitted drops it.
            auto refit = [&](int r) {
                const std::uint8_t rule = matchBelow(r, after[std::size_t(r - 1)]);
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
    choices.rules.resize(ruleCount);
    return choices;
}

} // namespace terravik
