#include "core/editing/Diversify.h"

#include "core/map/CellCodes.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <vector>

namespace terravik {
namespace {

using testing::newGrid;

// The group's codes, or just the code itself when it is in no group.
std::set<int> allowedAfter(int code) {
    static const std::vector<std::set<int>> groups = {
        {0, 67}, {1, 66}, {68, 69}, {46, 47, 48}, {85, 86, 87}, {104, 105, 106, 107, 108, 109}};
    for (const auto& group : groups)
        if (group.count(code))
            return group;
    return {code};
}

TEST(Diversify, OnlyGroupCodesChangeAndStayInTheirGroup) {
    auto grid = newGrid(60, 50, codes::Water);
    RandomSource fill;
    fill.seed(3);
    for (int x = 1; x <= 60; ++x)
        for (int y = 1; y <= 50; ++y) {
            grid->Base[TMapGrid::cellIndex(x, y)] = std::uint8_t(fill.below(256));
            grid->Overlay[TMapGrid::cellIndex(x, y)] = std::uint8_t(fill.below(256));
            grid->Road[TMapGrid::cellIndex(x, y)] = std::uint8_t(fill.below(256));
        }
    grid->RebuildPreviews({60, 50});
    TMapGrid before = *grid;
    RandomSource random;
    random.seed(11);

    Diversify(*grid, {60, 50}, random, {});

    for (int x = 1; x <= 60; ++x)
        for (int y = 1; y <= 50; ++y) {
            int was = before.GetBase(x, y);
            ASSERT_TRUE(allowedAfter(was).count(grid->GetBase(x, y))) << was;
        }
    EXPECT_EQ(grid->Overlay, before.Overlay);
    EXPECT_EQ(grid->Road, before.Road);
    EXPECT_EQ(grid->FullPreview, before.FullPreview);
    EXPECT_EQ(grid->SmallPreview, before.SmallPreview);
}

TEST(Diversify, PlainTerrainBecomesAnEvenMixOfItsGroupAndEachRunAnotherOne) {
    for (std::uint8_t plain : {codes::Water, codes::Mountains}) {
        std::set<int> group = allowedAfter(plain);
        auto grid = newGrid(100, 100, plain);
        RandomSource random;
        random.seed(5);
        Diversify(*grid, {100, 100}, random, {});
        TMapGrid first = *grid;
        Diversify(*grid, {100, 100}, random, {}); // mountains may also keep their own code

        std::map<int, int> counts;
        for (int x = 1; x <= 100; ++x)
            for (int y = 1; y <= 100; ++y)
                ++counts[grid->GetBase(x, y)];
        EXPECT_EQ(counts.size(), group.size()) << int(plain);
        for (int code : group) {
            double share = counts[code] / 10000.0;
            EXPECT_NEAR(share, 1.0 / double(group.size()), 0.03) << code;
        }
        EXPECT_NE(grid->Base, first.Base);
    }
}

// Each group's codes in the order its draw picks them: draw r gives the r-th.
struct DrawnGroup {
    const char* terrain;
    std::vector<int> codes;
};
const DrawnGroup DrawnGroups[] = {
    {"water", {0, 67}},       {"land", {1, 66}},
    {"forest", {68, 69}},     {"desert", {46, 47, 48}},
    {"arctic", {85, 86, 87}}, {"mountains", {104, 105, 106, 107, 108, 109}},
};

// Column k holds the plain code of group k, the last column cities, and a transition tile
// stands among the water: one draw for each group cell, columns outer, rows inner.
TEST(Diversify, EachGroupCellTakesOneDrawInScanOrderAndTheDrawPicksItsCode) {
    const int groups = int(std::size(DrawnGroups)), rows = 30;
    auto grid = newGrid(groups + 1, rows, codes::City);
    for (int g = 0; g < groups; ++g)
        for (int y = 1; y <= rows; ++y)
            grid->SetCell(g + 1, y, std::uint8_t(DrawnGroups[g].codes.front()));
    grid->SetCell(1, 15, 2); // a coast tile: of the water class, in no group
    RandomSource random, replay;
    random.seed(9);
    replay.seed(9);

    Diversify(*grid, {groups + 1, rows}, random, {});

    for (int g = 0; g < groups; ++g) {
        const DrawnGroup& group = DrawnGroups[g];
        SCOPED_TRACE(group.terrain);
        std::set<int> drawn;
        for (int y = 1; y <= rows; ++y) {
            if (g == 0 && y == 15) {
                EXPECT_EQ(grid->GetBase(1, 15), 2);
                continue;
            }
            int draw = replay.below(int(group.codes.size()));
            drawn.insert(draw);
            ASSERT_EQ(grid->GetBase(g + 1, y), group.codes[std::size_t(draw)]) << "row " << y;
        }
        EXPECT_EQ(drawn.size(), group.codes.size()); // every draw, and so every code, was seen
    }
    for (int y = 1; y <= rows; ++y)
        EXPECT_EQ(grid->GetBase(groups + 1, y), codes::City);
    EXPECT_EQ(random.below(1000), replay.below(1000));
}

TEST(Diversify, ProgressRunsFromZeroToOneHundred) {
    struct Case {
        int width;
        std::vector<int> expected;
    };
    for (const Case& c :
         {Case{1, {0, 100}}, Case{3, {0, 33, 66, 100}}, Case{4, {0, 25, 50, 75, 100}}}) {
        auto grid = newGrid(c.width, 5, 20); // no cell of any group
        TMapGrid before = *grid;
        std::vector<int> reported;
        RandomSource random;
        Diversify(*grid, {c.width, 5}, random, [&](int percent) { reported.push_back(percent); });
        EXPECT_EQ(reported, c.expected) << c.width;
        EXPECT_EQ(grid->Base, before.Base);
    }
}

} // namespace
} // namespace terravik
