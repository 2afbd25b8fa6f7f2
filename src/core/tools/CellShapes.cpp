/*
 * Lists the cells of lines and box edges in drawing order, using integer arithmetic only. Both
 * results include their end cells and hold no cell twice.
 */
#include "core/tools/CellShapes.h"

#include <algorithm>
#include <cstdlib>

namespace terravik {

std::vector<MapCell> lineCells(MapCell from, MapCell to, bool sideBySide) {
    // Always drawn from the leftmost (then topmost) end, so that both directions agree where
    // the error term ties.
    bool reversed = to.x < from.x || (to.x == from.x && to.y < from.y);
    MapCell a = reversed ? to : from;
    MapCell b = reversed ? from : to;
    const int dx = std::abs(b.x - a.x);
    const int dy = -std::abs(b.y - a.y);
    const int stepY = a.y < b.y ? 1 : -1;
    // From (0, 0) to (2, 1) the error starts at 2 - 1 = 1. Doubled, it passes both tests, so the
    // first step is diagonal to (1, 1); the next goes across only, to (2, 1). With sideBySide, (1,
    // 0) is put in before (1, 1).
    int error = dx + dy;
    std::vector<MapCell> cells;
    cells.reserve(std::size_t(std::max(dx, -dy) + 1));
    for (MapCell cell = a;;) {
        cells.push_back(cell);
        if (cell == b)
            break;
        const int twice = 2 * error;
        const bool across = twice >= dy;
        const bool down = twice <= dx;
        if (across) {
            error += dy;
            ++cell.x;
        }
        if (across && down && sideBySide)
            cells.push_back(cell); // the corner: across first, then down
        if (down) {
            error += dx;
            cell.y += stepY;
        }
    }
    // Restores the caller's direction, so the list still begins at `from`.
    if (reversed)
        std::reverse(cells.begin(), cells.end());
    return cells;
}

std::vector<MapCell> outlineCells(const CellRect& box) {
    std::vector<MapCell> cells;
    if (box.empty())
        return cells;
    for (int x = box.left; x <= box.right; ++x)
        cells.push_back({x, box.top});
    for (int y = box.top + 1; y <= box.bottom; ++y)
        cells.push_back({box.right, y});
    // Without this test a box one row high would list its top row again; the next test does the
    // same for a box one column wide. A 3 × 3 box gives 3 + 2 + 2 + 1 = 8 cells.
    if (box.bottom > box.top)
        for (int x = box.right - 1; x >= box.left; --x)
            cells.push_back({x, box.bottom});
    if (box.right > box.left)
        for (int y = box.bottom - 1; y > box.top; --y)
            cells.push_back({box.left, y});
    return cells;
}

} // namespace terravik
