#include "GeneratedData.h"
#include "RenderedMap.h"
#include "core/map/CellCodes.h"

#include <gtest/gtest.h>
#include <random>

namespace terravik::datagen::tests {
namespace {

constexpr std::uint8_t Plain[] = {codes::Water,  codes::Land,   codes::Desert,
                                  codes::Forest, codes::Arctic, codes::Mountains};

// (dx, dy) of the eight neighbours, bit i of a pattern standing for neighbour i.
constexpr int Around[8][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
constexpr int Sides4[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

std::string listed(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < 8; ++i)
        text += lines[i] + "\n";
    return text;
}

const CodeSet& classOf(std::uint8_t plain) {
    switch (plain) {
    case codes::Water:
        return codes::WaterClass;
    case codes::Desert:
        return codes::DesertClass;
    case codes::Forest:
        return codes::ForestClass;
    case codes::Arctic:
        return codes::ArcticClass;
    case codes::Mountains:
        return codes::MountainClass;
    default:
        return codes::LandClass;
    }
}

TEST(TileRules, FileHoldsExactlyTheRuleEntries) {
    std::string text = GeneratedData::instance().bytes("Icons.how");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 319 * 5);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 319 * 5);
    ASSERT_TRUE(parseTileRules(text, "Icons.how").ok());
    // every rule is either used or fits nothing at all
    for (const TTileRule& rule : shippedRules().rules)
        if (rule.at(2, 2) == 255) {
            for (std::uint16_t value : rule.Pattern)
                EXPECT_EQ(value, 255);
        }
}

// All 256 land/water patterns around a sea cell, with open sea or land beyond them: every
// edge of the rendered block meets its neighbour's.
TEST(TileRules, CoastMeetsItsNeighboursForEveryPattern) {
    {
        // the check itself sees a shore drawn in the open sea
        RenderedMap wrong(3, 3, codes::Water);
        wrong.paint(2, 2, 2);
        ASSERT_FALSE(wrong.seams().empty());
    }
    for (std::uint8_t beyond : {codes::Water, codes::Land, codes::Desert})
        for (unsigned pattern = 0; pattern < 256; ++pattern) {
            SCOPED_TRACE(testing::Message() << "pattern " << pattern << " beyond " << int(beyond));
            RenderedMap map(5, 5, beyond);
            map.paint(3, 3, codes::Water);
            for (int i = 0; i < 8; ++i)
                map.paint(3 + Around[i][0], 3 + Around[i][1],
                          pattern & (1u << i) ? codes::Land : codes::Water);
            map.renderTerrain();
            ASSERT_TRUE(codes::WaterClass.contains(map.grid().GetBase(3, 3)));
            auto seams = map.seams();
            ASSERT_TRUE(seams.empty()) << listed(seams);
        }
}

// Desert, forest, arctic and mountains against every class on any set of their edges and
// corners.
TEST(TileRules, BordersMeetTheirNeighboursForEveryPattern) {
    for (std::uint8_t own : {codes::Desert, codes::Forest, codes::Arctic, codes::Mountains})
        for (std::uint8_t other : Plain) {
            if (other == own)
                continue;
            for (unsigned pattern = 0; pattern < 256; ++pattern) {
                SCOPED_TRACE(testing::Message()
                             << int(own) << " against " << int(other) << " pattern " << pattern);
                RenderedMap map(5, 5, own);
                for (int i = 0; i < 8; ++i)
                    if (pattern & (1u << i))
                        map.paint(3 + Around[i][0], 3 + Around[i][1], other);
                map.renderTerrain();
                ASSERT_TRUE(classOf(own).contains(map.grid().GetBase(3, 3)));
                auto seams = map.seams();
                ASSERT_TRUE(seams.empty()) << listed(seams);
            }
        }
}

// Random blobs of every terrain painted on the sea: each cell keeps its class, every edge
// meets, and a second rendering changes nothing.
TEST(TileRules, RandomBlobsRenderSeamlesslyAndStable) {
    std::mt19937 chance(2024);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        RenderedMap map(20, 16, codes::Water);
        for (std::uint8_t code : Plain)
            for (int blob = 0; blob < (round == 0 ? 1 : 2); ++blob) {
                int x = 2 + int(chance() % 16), y = 2 + int(chance() % 12);
                for (int step = 0; step < 40; ++step) {
                    map.paint(x, y, code);
                    x = std::clamp(x + int(chance() % 3) - 1, 1, 20);
                    y = std::clamp(y + int(chance() % 3) - 1, 1, 16);
                }
            }
        std::vector<std::uint8_t> painted(map.grid().Base.begin(), map.grid().Base.end());
        map.renderTerrain();
        for (int x = 1; x <= 20; ++x)
            for (int y = 1; y <= 16; ++y)
                ASSERT_TRUE(
                    classOf(painted[TMapGrid::cellIndex(x, y)]).contains(map.grid().GetBase(x, y)))
                    << x << "," << y;
        auto seams = map.seams();
        ASSERT_TRUE(seams.empty()) << listed(seams);
        auto once = map.grid().Base;
        map.renderTerrain();
        EXPECT_EQ(map.grid().Base, once);
    }
}

// Painting over a shore or a fringe and rendering again brings the plain codes back (the
// map's own border keeps the fringe that the sea beyond the map gives it).
TEST(TileRules, PaintingOverATransitionHealsIt) {
    for (std::uint8_t ground : Plain) {
        std::uint8_t island = ground == codes::Land ? codes::Desert : codes::Land;
        SCOPED_TRACE(testing::Message() << int(island) << " on " << int(ground));
        RenderedMap map(9, 9, ground);
        for (int x = 4; x <= 6; ++x)
            for (int y = 3; y <= 6; ++y)
                map.paint(x, y, island);
        map.renderTerrain();
        EXPECT_NE(map.grid().GetBase(ground == codes::Land ? 4 : 3, 4),
                  ground == codes::Land ? island : ground)
            << "no shore or fringe was drawn";
        for (int x = 4; x <= 6; ++x)
            for (int y = 3; y <= 6; ++y)
                map.paint(x, y, ground);
        map.renderTerrain();
        for (int x = 2; x <= 8; ++x)
            for (int y = 2; y <= 8; ++y)
                EXPECT_EQ(map.grid().GetBase(x, y), ground) << x << "," << y;
    }
}

// Every way a river cell's four sides can hold dry land, river or sea, as far as the
// river tiles draw it: a cell touching the sea on two sides, or fed from three at its
// mouth, takes the nearest piece there is and is left out here.
TEST(TileRules, RiversMeetTheirNeighboursAndTheSea) {
    for (int combo = 0; combo < 81; ++combo) {
        int kinds[4], rivers = 0, seas = 0;
        for (int i = 0, c = combo; i < 4; ++i, c /= 3) {
            kinds[i] = c % 3; // 0 dry land, 1 river, 2 sea
            rivers += kinds[i] == 1;
            seas += kinds[i] == 2;
        }
        if (seas > 1 || (seas == 1 && rivers == 3))
            continue;
        SCOPED_TRACE(testing::Message()
                     << "sides " << kinds[0] << kinds[1] << kinds[2] << kinds[3]);
        RenderedMap map(5, 5, codes::Land);
        map.paint(3, 3, codes::River);
        for (int i = 0; i < 4; ++i) {
            int x = 3 + Sides4[i][0], y = 3 + Sides4[i][1];
            if (kinds[i] == 1)
                map.paint(x, y, codes::River);
            if (kinds[i] == 2)
                map.paint(x, y, codes::Water);
        }
        map.renderTerrain();
        map.renderRivers();
        ASSERT_TRUE(codes::isRiverCode(map.grid().GetOverlay(3, 3)));
        auto seams = map.seams();
        ASSERT_TRUE(seams.empty()) << listed(seams);
        auto once = map.grid().Base;
        auto rivered = map.grid().Overlay;
        map.renderTerrain();
        map.renderRivers();
        EXPECT_EQ(map.grid().Base, once);
        for (std::size_t i = 0; i < rivered.size(); ++i) {
            auto straight = [](int o) { return o == 112 ? 110 : o == 113 ? 111 : o; };
            ASSERT_EQ(straight(map.grid().Overlay[i]), straight(rivered[i]));
        }
    }
}

bool roadAt(const QImage& tile, int x, int y) {
    return (tile.pixel(x, y) & 0xFFFFFF) != (White & 0xFFFFFF);
}

// All 256 patterns of roads around a road cell: along each edge the road crosses where the
// neighbour's does, and a diagonal road meets the diagonal neighbour's in the corner.
TEST(TileRules, RoadsMeetTheirNeighboursForEveryPattern) {
    for (unsigned pattern = 0; pattern < 256; ++pattern) {
        SCOPED_TRACE(testing::Message() << "pattern " << pattern);
        RenderedMap map(5, 5, codes::Land);
        map.paint(3, 3, codes::RoadBrush);
        for (int i = 0; i < 8; ++i)
            if (pattern & (1u << i))
                map.paint(3 + Around[i][0], 3 + Around[i][1], codes::RoadBrush);
        map.renderRoads();
        auto road = [&](int x, int y) { return roadTileImage(map.grid().GetRoad(x, y)); };
        auto none = [&](int x, int y) { return map.grid().GetRoad(x, y) == 0; };
        const QImage centre = road(3, 3);
        for (int i = 0; i < 4; ++i) {
            int nx = 3 + Sides4[i][0], ny = 3 + Sides4[i][1];
            const QImage other = road(nx, ny);
            for (int k = 5; k <= 23; ++k) {
                bool here = i == 0   ? roadAt(centre, k, 0)
                            : i == 1 ? roadAt(centre, 28, k)
                            : i == 2 ? roadAt(centre, k, 28)
                                     : roadAt(centre, 0, k);
                bool there = none(nx, ny) ? false
                             : i == 0     ? roadAt(other, k, 28)
                             : i == 1     ? roadAt(other, 0, k)
                             : i == 2     ? roadAt(other, k, 0)
                                          : roadAt(other, 28, k);
                ASSERT_EQ(here, there) << "side " << i << " pixel " << k;
            }
        }
        const int corner[4][2] = {{28, 0}, {28, 28}, {0, 28}, {0, 0}};
        for (int i = 4; i < 8; ++i) {
            int nx = 3 + Around[i][0], ny = 3 + Around[i][1];
            const int* mine = corner[i - 4];
            const int* theirs = corner[(i - 4 + 2) % 4];
            bool there = !none(nx, ny) && roadAt(road(nx, ny), theirs[0], theirs[1]);
            EXPECT_EQ(roadAt(centre, mine[0], mine[1]), there) << "corner " << i;
        }
    }
}

} // namespace
} // namespace terravik::datagen::tests
