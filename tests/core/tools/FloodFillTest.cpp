#include "core/tools/FloodFill.h"

#include "core/map/CellCodes.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace terravik {
namespace {

// A map drawn in letters, one line a row: ~ water, c a coast tile (still water), L land,
// l a land variety, D desert, g a city. The room beyond it is land, so that a fill that leaks
// past the map's edge shows.
std::unique_ptr<TMapGrid> drawnMap(const std::vector<std::string>& rows) {
    auto map = std::make_unique<TMapGrid>();
    const int width = int(rows.front().size());
    const int height = int(rows.size());
    map->NewMap(width, height, codes::Land, {width, height});
    for (int y = 1; y <= height; ++y)
        for (int x = 1; x <= width; ++x) {
            char letter = rows[std::size_t(y - 1)][std::size_t(x - 1)];
            std::uint8_t code = letter == '~'   ? codes::Water
                                : letter == 'c' ? 3
                                : letter == 'l' ? 66
                                : letter == 'D' ? codes::Desert
                                : letter == 'g' ? codes::City
                                                : codes::Land;
            map->SetBase(x, y, code);
        }
    return map;
}

// The region as the map's letters are drawn: # inside, . outside.
std::vector<std::string> drawnRegion(const CellRegion& region, int width, int height) {
    std::vector<std::string> rows;
    for (int y = 1; y <= height; ++y) {
        std::string row;
        for (int x = 1; x <= width; ++x)
            row += region.contains({x, y}) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(FloodRegion, TakesTheCellsJoinedSideBySideThroughOneTerrain) {
    struct Case {
        const char* what;
        std::vector<std::string> map;
        MapCell start;
        std::vector<std::string> region;
    };
    // Each row of a map and of its region under the one before it.
    // clang-format off
    const Case cases[] = {
        {"a ring of land leaves the lake in it out",
         {"~~~~~~",
          "~LLLL~",
          "~L~~L~",
          "~LLlL~",
          "~~~~~~"},
         {2, 2},
         {"......",
          ".####.",
          ".#..#.",
          ".####.",
          "......"}},
        {"the sea around the ring never reaches the lake inside it",
         {"~~~~~~",
          "~LLLL~",
          "~L~~L~",
          "~LLLL~",
          "~~~~c~"},
         {1, 1},
         {"######",
          "#....#",
          "#....#",
          "#....#",
          "######"}},
        {"cells that touch at a corner are not joined",
         {"L~~~",
          "~L~~",
          "~~LL",
          "~~~~"},
         {2, 2},
         {"....",
          ".#..",
          "....",
          "...."}},
        {"the fill stops at the map's edge, not at the room's",
         {"~~~",
          "~~L",
          "~~L"},
         {3, 3},
         {"...",
          "..#",
          "..#"}},
        {"a desert is another terrain; a city is no cell of its land",
         {"LLDL",
          "LgDL",
          "LLDL"},
         {1, 1},
         {"##..",
          "#...",
          "##.."}},
        {"a press on a city fills nothing", {"LgL"}, {2, 1}, {"..."}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int width = int(c.map.front().size());
        const int height = int(c.map.size());
        auto map = drawnMap(c.map);
        CellRegion region = floodRegion(*map, wholeMap(width, height), c.start);
        EXPECT_EQ(drawnRegion(region, width, height), c.region);
    }
}

TEST(FloodRegion, ABoxAndACountOfTheCellsItTook) {
    auto map = drawnMap({"~~~~~", "~LL~~", "~LLL~", "~~~~~"});
    CellRegion land = floodRegion(*map, wholeMap(5, 4), {2, 2});
    EXPECT_EQ(land.count(), 5);
    EXPECT_EQ(land.box(), (CellRect{2, 2, 4, 3}));
    CellRegion offMap = floodRegion(*map, wholeMap(5, 4), {6, 1});
    EXPECT_EQ(offMap.count(), 0);
    EXPECT_TRUE(offMap.box().empty());
}

// The whole room of one terrain, as the largest fill meets it: every cell once.
TEST(FloodRegion, FillsTheLargestMapWhole) {
    auto map = std::make_unique<TMapGrid>();
    map->NewMap(GridColumns, GridRows, codes::Water, {GridColumns, GridRows});
    CellRegion sea = floodRegion(*map, wholeMap(GridColumns, GridRows), {200, 170});
    EXPECT_EQ(sea.count(), GridColumns * GridRows);
}

} // namespace
} // namespace terravik
