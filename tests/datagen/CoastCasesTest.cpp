#include "RenderedMap.h"
#include "core/map/CellCodes.h"

#include <gtest/gtest.h>
#include <vector>

namespace terravik::datagen::tests {
namespace {

struct Cell {
    int x, y;
};

// A land map with the sea where `sea` says and a river along `river`, rendered as the editor
// renders it: terrain, then rivers.
RenderedMap coast(int width, int height, bool (*sea)(int x, int y),
                  const std::vector<Cell>& river) {
    RenderedMap map(width, height, codes::Land);
    for (int x = 1; x <= width; ++x)
        for (int y = 1; y <= height; ++y)
            if (sea(x, y))
                map.paint(x, y, codes::Water);
    for (Cell c : river)
        map.paint(c.x, c.y, codes::River);
    map.renderTerrain();
    map.renderRivers();
    return map;
}

// The river codes of `cells`, the two straights' variants read as their first.
std::vector<int> riversAt(const RenderedMap& map, const std::vector<Cell>& cells) {
    std::vector<int> found;
    for (Cell c : cells) {
        int o = map.grid().GetOverlay(c.x, c.y);
        found.push_back(o == 112 ? 110 : o == 113 ? 111 : o);
    }
    return found;
}

std::vector<int> groundAt(const RenderedMap& map, const std::vector<Cell>& cells) {
    std::vector<int> found;
    for (Cell c : cells)
        found.push_back(map.grid().GetBase(c.x, c.y));
    return found;
}

bool northSea(int, int y) {
    return y <= 8;
}

// Codes of the catalogue: 27 a shore with land to the south, 7 one with land in its two
// southern corners only, 21 land to the east, 25 land to the north and east; 110/111 river
// straights, 117 a bend west–north, 123..126 springs out north, east, south, west, 130 the
// mouth to the north fed from the south.
TEST(CoastCases, ARiverAlongTheCoastRunsOnAndTheSeaKeepsItsBeach) {
    std::vector<Cell> river, shore;
    for (int x = 4; x <= 10; ++x) {
        river.push_back({x, 9});
        shore.push_back({x, 8});
    }
    RenderedMap map = coast(14, 12, northSea, river);
    EXPECT_EQ(riversAt(map, river), (std::vector<int>{124, 111, 111, 111, 111, 111, 126}));
    EXPECT_EQ(groundAt(map, shore), std::vector<int>(7, 27));
    auto seams = map.seams();
    EXPECT_TRUE(seams.empty()) << seams.front();
}

TEST(CoastCases, ARiverMeetingTheSeaHeadOnOpensTheCoastForItsMouth) {
    std::vector<Cell> river = {{6, 9}, {6, 10}, {6, 11}};
    RenderedMap map = coast(14, 12, northSea, river);
    EXPECT_EQ(riversAt(map, river), (std::vector<int>{130, 110, 123}));
    EXPECT_EQ(groundAt(map, {{5, 8}, {6, 8}, {7, 8}}), (std::vector<int>{27, 7, 27}));
    auto seams = map.seams();
    EXPECT_TRUE(seams.empty()) << seams.front();
}

// A river that comes to a corner of the sea from the side has no dry land on both sides of
// it towards either sea cell: both keep their beach and the river ends at the coast.
TEST(CoastCases, ARiverAtACornerOfTheSeaLeavesBothShoresTheirBeach) {
    auto sea = [](int x, int y) { return (x <= 4 && y >= 3) || (x == 5 && y >= 5); };
    std::vector<Cell> river = {{5, 4}, {6, 4}, {7, 4}, {7, 3}, {7, 2}};
    RenderedMap map = coast(10, 8, sea, river);
    EXPECT_EQ(riversAt(map, river), (std::vector<int>{124, 111, 117, 110, 125}));
    EXPECT_EQ(groundAt(map, {{4, 4}, {5, 5}}), (std::vector<int>{21, 25}));
    auto seams = map.seams();
    EXPECT_TRUE(seams.empty()) << seams.front();
}

// Between the sand or the snow and the sea's beach there is no more than a thin strip of
// grass, the fringe and the shore's rim together: a few pixels of a row.
TEST(CoastCases, ADesertOrArcticCoastShowsOnlyAThinStripOfGrass) {
    for (std::uint8_t land : {codes::Desert, codes::Arctic}) {
        RenderedMap map(6, 3, codes::Water);
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y)
                map.paint(x, y, land);
        map.renderTerrain();
        const QImage inland = map.cellPicture(3, 2), shore = map.cellPicture(4, 2);
        for (int y = 4; y < 25; ++y) {
            int grass = 0;
            for (int x = 0; x < 29; ++x)
                grass += (lookOf(inland.pixel(x, y)) == Look::Grass) +
                         (lookOf(shore.pixel(x, y)) == Look::Grass);
            EXPECT_LE(grass, 6) << int(land) << " row " << y;
        }
    }
}

} // namespace
} // namespace terravik::datagen::tests
