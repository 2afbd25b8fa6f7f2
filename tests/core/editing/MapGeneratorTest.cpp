#include "core/editing/MapGenerator.h"

#include "core/map/CellCodes.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace terravik {
namespace {

// A generated map is painted with the brush's plain codes only, rivers run on dry land, the
// border stays sea, and a seed repeats its map.
TEST(MapGenerator, PaintsPlainCodesRepeatably) {
    for (PreviewSize size : {PreviewSize{40, 30}, PreviewSize{402, 340}}) {
        SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height);
        auto first = std::make_unique<TMapGrid>(), second = std::make_unique<TMapGrid>();
        RandomSource random;
        random.seed(5);
        GenerateMap(*first, size, random);
        random.seed(5);
        GenerateMap(*second, size, random);
        EXPECT_EQ(first->Base, second->Base);
        EXPECT_EQ(first->Overlay, second->Overlay);
        ASSERT_EQ(first->X, size.width);
        ASSERT_EQ(first->Y, size.height);
        std::set<int> seen;
        for (int x = 1; x <= size.width; ++x)
            for (int y = 1; y <= size.height; ++y) {
                int b = first->GetBase(x, y), o = first->GetOverlay(x, y);
                seen.insert(b);
                EXPECT_TRUE(b == 0 || b == 1 || b == 46 || b == 68 || b == 85 || b == 104) << b;
                EXPECT_TRUE(o == 0 || (o == codes::River && b != codes::Water));
                if (x == 1 || y == 1 || x == size.width || y == size.height) {
                    EXPECT_EQ(b, codes::Water);
                }
            }
        EXPECT_GE(seen.size(), 5u);
    }
}

constexpr int StepX[4] = {0, 1, 0, -1}, StepY[4] = {-1, 0, 1, 0};

// What the river pass sees of a generated map.
struct Waters {
    const TMapGrid& grid;
    bool inside(int x, int y) const { return x >= 1 && y >= 1 && x <= grid.X && y <= grid.Y; }
    bool river(int x, int y) const { return inside(x, y) && grid.GetOverlay(x, y) != 0; }
    bool sea(int x, int y) const {
        return inside(x, y) && codes::WaterClass.contains(grid.GetBase(x, y));
    }
    bool touchesSea(int x, int y) const {
        for (int k = 0; k < 4; ++k)
            if (sea(x + StepX[k], y + StepY[k]))
                return true;
        return false;
    }
    // Whether the rivers joined across edges with the one at (x, y) reach the sea.
    bool networkReachesSea(int x, int y, std::vector<bool>& seen) const {
        bool reaches = false;
        std::vector<std::pair<int, int>> open = {{x, y}};
        seen[TMapGrid::cellIndex(x, y)] = true;
        while (!open.empty()) {
            auto [cx, cy] = open.back();
            open.pop_back();
            reaches = reaches || touchesSea(cx, cy);
            for (int k = 0; k < 4; ++k) {
                int nx = cx + StepX[k], ny = cy + StepY[k];
                if (river(nx, ny) && !seen[TMapGrid::cellIndex(nx, ny)]) {
                    seen[TMapGrid::cellIndex(nx, ny)] = true;
                    open.push_back({nx, ny});
                }
            }
        }
        return reaches;
    }
};

// The rivers the generator paints run cell to cell across edges and never meet another, or
// themselves, at a corner only; each network of them reaches the sea; and where a river
// touches the sea it meets it head-on, fed from behind between dry land, which is where the
// shore opens for its mouth.
TEST(MapGenerator, RiversRunCellToCellIntoTheSea) {
    for (PreviewSize size : {PreviewSize{40, 30}, PreviewSize{80, 60}, PreviewSize{402, 340}})
        for (std::uint64_t seed : {1, 7, 23}) {
            SCOPED_TRACE(::testing::Message()
                         << size.width << " x " << size.height << " seed " << seed);
            auto grid = std::make_unique<TMapGrid>();
            RandomSource random;
            random.seed(seed);
            GenerateMap(*grid, size, random);
            Waters w{*grid};
            int riverCells = 0;
            std::vector<bool> seen(GridCells, false);
            for (int x = 1; x <= size.width; ++x)
                for (int y = 1; y <= size.height; ++y) {
                    bool a = w.river(x, y), b = w.river(x + 1, y), c = w.river(x, y + 1),
                         d = w.river(x + 1, y + 1);
                    ASSERT_FALSE((a && d && !b && !c) || (b && c && !a && !d))
                        << "rivers meet at a corner only at " << x << "," << y;
                    if (!a)
                        continue;
                    ++riverCells;
                    if (!seen[TMapGrid::cellIndex(x, y)]) {
                        EXPECT_TRUE(w.networkReachesSea(x, y, seen)) << "from " << x << "," << y;
                    }
                    std::vector<int> seaSides;
                    for (int k = 0; k < 4; ++k)
                        if (w.sea(x + StepX[k], y + StepY[k]))
                            seaSides.push_back(k);
                    if (seaSides.empty())
                        continue;
                    ASSERT_EQ(seaSides.size(), 1u) << x << "," << y;
                    int k = seaSides.front();
                    EXPECT_TRUE(w.river(x - StepX[k], y - StepY[k])) << x << "," << y;
                    for (int side : {(k + 1) % 4, (k + 3) % 4}) {
                        int sx = x + StepX[side], sy = y + StepY[side];
                        EXPECT_TRUE(!w.sea(sx, sy) && !w.river(sx, sy)) << x << "," << y;
                    }
                }
            EXPECT_GT(riverCells, 0);
        }
}

} // namespace
} // namespace terravik
