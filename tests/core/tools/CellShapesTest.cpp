/*
 * Checks the cell lists behind lines and box outlines, then the tool keys, then the brush that a
 * pick from the map yields. Lines are tested on exact cells for small cases and on the distance
 * between neighbours for longer ones, including targets with negative coordinates, as no map
 * bounds are involved. The pick test builds a one-row map with a different situation in each cell
 * and asks for the brush twice, with the layers shown and with some hidden.
 */
#include "core/tools/CellShapes.h"

#include "core/map/CellCodes.h"
#include "core/tools/BrushPick.h"
#include "core/tools/Tool.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace terravik {
namespace {

TEST(LineCells, StepsOneCellAtATimeFromEndToEnd) {
    struct Case {
        MapCell from, to;
        std::vector<MapCell> cells;
    };
    // In the last case the exact line passes y = 1.5 at x = 2 and y = 2.5 at x = 4; both take the
    // larger row, 2 and 3. That rule must not depend on the direction, or the reversed line below
    // would differ.
    const Case cases[] = {
        {{3, 3}, {3, 3}, {{3, 3}}},
        {{1, 2}, {4, 2}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        {{5, 5}, {5, 2}, {{5, 5}, {5, 4}, {5, 3}, {5, 2}}},
        {{1, 1}, {3, 3}, {{1, 1}, {2, 2}, {3, 3}}},
        {{1, 1}, {5, 3}, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}}}, // ties go down
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lineCells(c.from, c.to), c.cells);
        // Drawn the other way, the same cells come back in the other order.
        std::vector<MapCell> back = lineCells(c.to, c.from);
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(back, c.cells);
    }
}

TEST(LineCells, NeverSkipsACell) {
    for (MapCell to : {MapCell{17, 4}, MapCell{-3, 11}, MapCell{2, -9}, MapCell{-8, -8}}) {
        std::vector<MapCell> cells = lineCells({1, 1}, to);
        for (std::size_t i = 1; i < cells.size(); ++i) {
            EXPECT_LE(std::abs(cells[i].x - cells[i - 1].x), 1);
            EXPECT_LE(std::abs(cells[i].y - cells[i - 1].y), 1);
        }
        EXPECT_EQ(cells.back(), to);
    }
}

TEST(LineCells, SideBySideStepsTurnEveryCornerIntoTwoSides) {
    // Each diagonal step gains a cell between its ends, reached by moving along x first: (1, 1) to
    // (2, 2) goes through (2, 1).
    EXPECT_EQ(lineCells({1, 1}, {3, 3}, true),
              (std::vector<MapCell>{{1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}}));
    for (MapCell to : {MapCell{9, 4}, MapCell{-5, 7}, MapCell{3, -8}}) {
        std::vector<MapCell> cells = lineCells({1, 1}, to, true);
        // A sum of exactly 1 rules out both a diagonal step and a repeated cell.
        for (std::size_t i = 1; i < cells.size(); ++i)
            EXPECT_EQ(std::abs(cells[i].x - cells[i - 1].x) + std::abs(cells[i].y - cells[i - 1].y),
                      1);
        EXPECT_EQ(cells.back(), to);
    }
}

TEST(OutlineCells, TakesEachCellOfTheEdgeOnce) {
    // The rectangle holds its first and last column and row, both included, so equal corners mean
    // one cell and not none.
    EXPECT_EQ(outlineCells({2, 2, 2, 2}), (std::vector<MapCell>{{2, 2}}));
    EXPECT_EQ(outlineCells({1, 1, 3, 1}), (std::vector<MapCell>{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(outlineCells({1, 1, 1, 3}), (std::vector<MapCell>{{1, 1}, {1, 2}, {1, 3}}));
    std::vector<MapCell> box = outlineCells({1, 1, 4, 3});
    // 4 × 3 is 12 cells, less the 2 inside.
    EXPECT_EQ(box.size(), 10u);
    // Sorting puts equal cells side by side, which is what adjacent_find needs to notice a corner
    // taken twice.
    std::sort(box.begin(), box.end(),
              [](MapCell a, MapCell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    EXPECT_EQ(std::adjacent_find(box.begin(), box.end()), box.end());
    EXPECT_TRUE(outlineCells({3, 3, 2, 2}).empty());
}

// The tool keys keep clear of the brush keys, which match the same characters.
TEST(ToolKeys, AreLettersNoBrushKeyTakes) {
    for (Tool tool : AllTools) {
        char32_t key = toolKey(tool);
        // The brush letters of both lists, terrain and units; a new brush letter has to be added
        // here too.
        EXPECT_EQ(std::u32string_view(U"WLDFACMRTPOI").find(key), std::u32string_view::npos);
        EXPECT_EQ(toolForKey(key), tool);
        // The shift to lower case works only while a tool's key is a capital from A to Z.
        EXPECT_EQ(toolForKey(key - U'A' + U'a'), tool);
    }
    EXPECT_EQ(toolForKey(U'W'), std::nullopt);
}

// What a pick from the map takes: what the view shows uppermost on the cell.
TEST(PickedBrush, IsTheRoadTheRiverOrTheGroundAsTheViewShowsThem) {
    auto map = std::make_unique<TMapGrid>();
    map->NewMap(6, 1, codes::Land, {6, 1});
    map->SetCell(1, 1, codes::Desert);
    map->SetCell(2, 1, 70); // a forest's edge
    map->SetCell(3, 1, codes::River);
    // The road goes onto the river's cell, so the pick has to choose between them, and the road
    // wins.
    map->SetCell(3, 1, codes::RoadBrush);
    map->SetCell(4, 1, codes::River);
    map->SetCell(5, 1, codes::City);
    map->SetBase(6, 1, 150); // a river's code in the ground: no terrain
    const ViewLayers all;
    EXPECT_EQ(pickedBrushEntry(*map, {1, 1}, all), 2);
    // The edge tile 70 gives the forest's entry, 3, and not a brush of its own.
    EXPECT_EQ(pickedBrushEntry(*map, {2, 1}, all), 3);
    EXPECT_EQ(pickedBrushEntry(*map, {3, 1}, all), RoadBrushEntry);
    EXPECT_EQ(pickedBrushEntry(*map, {4, 1}, all), RiverBrushEntry);
    EXPECT_EQ(pickedBrushEntry(*map, {5, 1}, all), CityBrushEntry);
    EXPECT_EQ(pickedBrushEntry(*map, {6, 1}, all), std::nullopt);
    ViewLayers hidden{false, false, true, false};
    EXPECT_EQ(pickedBrushEntry(*map, {3, 1}, hidden), 1) << "the land under what is hidden";
    // With cities hidden, a city's cell counts as land, entry 1.
    EXPECT_EQ(pickedBrushEntry(*map, {5, 1}, hidden), 1);
}

} // namespace
} // namespace terravik
