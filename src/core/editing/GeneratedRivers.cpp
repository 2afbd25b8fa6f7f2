#include "core/editing/GeneratedRivers.h"

#include "core/map/CellCodes.h"

#include <algorithm>
#include <limits>

namespace terravik {

namespace {

struct Cell {
    int x = 0;
    int y = 0;
};

// North, east, south, west.
constexpr int StepX[4] = {0, 1, 0, -1};
constexpr int StepY[4] = {-1, 0, 1, 0};

Cell step(Cell c, int direction) {
    return {c.x + StepX[direction], c.y + StepY[direction]};
}

// One river's course, walked downhill (over the lowest pass where it cannot go down) before
// anything is painted.
class RiverCourse {
public:
    RiverCourse(const TMapGrid& grid, const Heights& heights)
        : m_grid(grid), m_heights(heights),
          m_mark(std::size_t(heights.width) * std::size_t(heights.height), 0) {}

    // True when the course from `source` reaches the sea or another river.
    bool walk(Cell source) {
        ++m_walk;
        m_cells.clear();
        if (!quietSource(source))
            return false;
        add(source);
        const int longest = 2 * (m_heights.width + m_heights.height);
        while (int(m_cells.size()) < longest) {
            Cell here = m_cells.back();
            int best = -1;
            double lowest = std::numeric_limits<double>::max();
            for (int direction = 0; direction < 4; ++direction) {
                Cell next = step(here, direction);
                if (canEnter(here, direction) && m_heights.at(next.x, next.y) < lowest) {
                    lowest = m_heights.at(next.x, next.y);
                    best = direction;
                }
            }
            if (best < 0)
                return false;
            Cell next = step(here, best);
            add(next);
            if (besideSea(next) || besideOtherRiver(next))
                return true;
        }
        return false;
    }

    const std::vector<Cell>& cells() const { return m_cells; }

private:
    bool onMap(Cell c) const {
        return c.x >= 1 && c.y >= 1 && c.x <= m_heights.width && c.y <= m_heights.height;
    }
    bool sea(Cell c) const {
        return onMap(c) && codes::WaterClass.contains(m_grid.GetBase(c.x, c.y));
    }
    bool otherRiver(Cell c) const { return onMap(c) && m_grid.GetOverlay(c.x, c.y) != 0; }
    bool inCourse(Cell c) const {
        return onMap(c) && m_mark[std::size_t((c.x - 1) * m_heights.height + (c.y - 1))] == m_walk;
    }
    bool river(Cell c) const { return otherRiver(c) || inCourse(c); }
    void add(Cell c) {
        m_mark[std::size_t((c.x - 1) * m_heights.height + (c.y - 1))] = m_walk;
        m_cells.push_back(c);
    }
    bool besideSea(Cell c) const {
        for (int direction = 0; direction < 4; ++direction)
            if (sea(step(c, direction)))
                return true;
        return false;
    }
    bool besideOtherRiver(Cell c) const {
        for (int direction = 0; direction < 4; ++direction)
            if (otherRiver(step(c, direction)))
                return true;
        return false;
    }
    // Away from the sea and from every river, so the course starts as a spring of its own.
    bool quietSource(Cell c) const {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                Cell near{c.x + dx, c.y + dy};
                if (!onMap(near) || sea(near) || river(near))
                    return false;
            }
        return true;
    }
    // Dry land without a river: what the shore needs on either side of a mouth.
    bool dryBank(Cell c) const { return onMap(c) && !sea(c) && !river(c); }

    bool canEnter(Cell here, int direction) const {
        Cell next = step(here, direction);
        if (!onMap(next) || sea(next) || river(next))
            return false;
        for (int side = 0; side < 4; ++side) {
            Cell beside = step(next, side);
            if ((beside.x != here.x || beside.y != here.y) && inCourse(beside))
                return false; // the course would run beside itself
        }
        // A river at a corner of the next cell must share an edge with this one, or with a
        // river the next cell joins.
        for (int dx : {-1, 1})
            for (int dy : {-1, 1}) {
                Cell corner{next.x + dx, next.y + dy};
                if (!river(corner))
                    continue;
                Cell a{next.x + dx, next.y}, b{next.x, next.y + dy};
                bool viaHere = (a.x == here.x && a.y == here.y) || (b.x == here.x && b.y == here.y);
                if (!viaHere && !otherRiver(a) && !otherRiver(b))
                    return false;
            }
        if (besideSea(next))
            return headOnMouth(next, direction);
        // A river joined right at its mouth would crowd the coast.
        for (int side = 0; side < 4; ++side) {
            Cell beside = step(next, side);
            if (otherRiver(beside) && besideSea(beside))
                return false;
        }
        return true;
    }

    // The sea straight ahead only, and dry land on both sides, where the coast can open.
    bool headOnMouth(Cell mouth, int direction) const {
        for (int side = 0; side < 4; ++side)
            if (side != direction && sea(step(mouth, side)))
                return false;
        return sea(step(mouth, direction)) && dryBank(step(mouth, (direction + 1) % 4)) &&
               dryBank(step(mouth, (direction + 3) % 4)) && !besideOtherRiver(mouth);
    }

    const TMapGrid& m_grid;
    const Heights& m_heights;
    std::vector<int> m_mark; // the walk that took each cell
    int m_walk = 0;
    std::vector<Cell> m_cells;
};

} // namespace

void paintRivers(TMapGrid& grid, const Heights& heights, double sourceLevel, RandomSource& random) {
    const int wanted = std::max(3, heights.width * heights.height / 900);
    RiverCourse course(grid, heights);
    for (int tries = 0, made = 0; made < wanted && tries < wanted * 40; ++tries) {
        Cell source{1 + random.below(heights.width), 1 + random.below(heights.height)};
        if (heights.at(source.x, source.y) < sourceLevel || !course.walk(source))
            continue;
        for (Cell c : course.cells())
            grid.SetCell(c.x, c.y, codes::River);
        ++made;
    }
}

} // namespace terravik
