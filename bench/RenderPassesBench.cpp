// The rendering passes beside the literal scan that the differential test holds them to.

#include "core/editing/RenderRivers.h"
#include "core/editing/RenderRoads.h"
#include "core/editing/RenderTerrain.h"
#include "core/map/CellCodes.h"
#include "support/ReferenceRender.h"

#include <array>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace terravik {
namespace {

// A painted map: sea with discs of every terrain, rivers and roads wandering across.
std::unique_ptr<TMapGrid> paintedMap() {
    auto grid = std::make_unique<TMapGrid>();
    grid->NewMap(GridColumns, GridRows, codes::Water, {GridColumns, GridRows});
    RandomSource random;
    random.seed(17);
    const std::array<std::uint8_t, 6> terrains = {codes::Land,   codes::Land,   codes::Desert,
                                                  codes::Forest, codes::Arctic, codes::Mountains};
    for (int disc = 0; disc < 120; ++disc) {
        int cx = 1 + random.below(GridColumns), cy = 1 + random.below(GridRows);
        int radius = 3 + random.below(25);
        std::uint8_t code = terrains[std::size_t(random.below(int(terrains.size())))];
        for (int x = cx - radius; x <= cx + radius; ++x)
            for (int y = cy - radius; y <= cy + radius; ++y)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius &&
                    TMapGrid::inRoom(x, y))
                    grid->SetCell(x, y, code);
    }
    for (int walk = 0; walk < 60; ++walk) {
        int x = 1 + random.below(GridColumns), y = 1 + random.below(GridRows);
        std::uint16_t code = walk % 2 ? codes::River : codes::RoadBrush;
        for (int step = 0; step < 200; ++step) {
            grid->SetCell(x, y, code);
            x += random.below(3) - 1;
            y += random.below(3) - 1;
        }
    }
    return grid;
}

// Edge and corner tiles for each terrain, the way a rule file lays them out: the centre's
// class, its four sides inside or outside it, the corners free.
TileRuleTable realisticRules() {
    struct Terrain {
        std::uint16_t in, out;
        std::vector<std::uint16_t> tiles;
    };
    const std::vector<Terrain> terrains = {
        {0, 77, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {2, 12, {49, 50, 51, 52, 53, 54, 55, 56, 57, 60, 61, 62, 63, 64, 65}},
        {3, 13, {70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84}},
        {4, 14, {88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102}},
        {5, 15, {159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173}},
    };
    TileRuleTable table;
    for (TTileRule& rule : table.rules)
        rule.Pattern.fill(99); // unused entries never fit
    int k = FirstTerrainRule;
    for (const Terrain& terrain : terrains)
        for (int sides = 1; sides < 16; ++sides) {
            TTileRule& rule = table.rule(k++);
            rule.Pattern.fill(9);
            rule.set(2, 2, terrain.in);
            rule.set(2, 1, sides & 1 ? terrain.out : terrain.in);
            rule.set(1, 2, sides & 2 ? terrain.out : terrain.in);
            rule.set(3, 2, sides & 4 ? terrain.out : terrain.in);
            rule.set(2, 3, sides & 8 ? terrain.out : terrain.in);
            rule.Tile = terrain.tiles[std::size_t(sides - 1)];
        }
    for (int corner = 0; corner < 4; ++corner) { // sea corners: land only diagonally
        TTileRule& rule = table.rule(k++);
        rule.Pattern.fill(0);
        rule.set(corner % 2 ? 3 : 1, corner / 2 ? 3 : 1, 77);
        rule.Tile = std::uint16_t(17 + corner);
    }
    // Rivers: a river cell with its four sides river or dry; roads likewise.
    for (int sides = 0; sides < 16; ++sides) {
        TTileRule& river = table.rule(FirstRiverRule + sides);
        river.Pattern.fill(3);
        river.set(2, 2, 1);
        river.set(2, 1, sides & 1 ? 1 : 0);
        river.set(1, 2, sides & 2 ? 1 : 0);
        river.set(3, 2, sides & 4 ? 1 : 0);
        river.set(2, 3, sides & 8 ? 1 : 0);
        river.Tile = std::uint16_t(114 + sides);
        TTileRule& road = table.rule(FirstRoadRule + sides);
        road.Pattern = river.Pattern;
        road.Tile = std::uint16_t(2 + sides);
    }
    return table;
}

// Every rule drawn at random. Dense tables lean towards "always", so that an early rule fits
// most cells; uniform tables draw every value alike, so that most cells fit no rule at all.
TileRuleTable randomRules(bool dense) {
    constexpr std::array<std::uint16_t, 14> pool = {9, 0,  10, 66, 77, 2,  12,
                                                    3, 13, 4,  14, 5,  15, 99};
    RandomSource random;
    random.seed(23);
    TileRuleTable table;
    for (int k = 1; k <= TileRuleCount; ++k) {
        TTileRule& rule = table.rule(k);
        int permissive = dense ? random.below(90) : 0;
        for (std::uint16_t& value : rule.Pattern)
            value = random.below(100) < permissive
                        ? (k <= LastTerrainRule ? 9 : 3)
                        : pool[std::size_t(random.below(int(pool.size())))];
        rule.Tile = std::uint16_t(random.below(175));
    }
    return table;
}

const TMapGrid& sharedMap() {
    static const std::unique_ptr<TMapGrid> map = paintedMap();
    return *map;
}

const TileRuleTable& rulesFor(const benchmark::State& state) {
    static const TileRuleTable realistic = realisticRules();
    static const TileRuleTable dense = randomRules(true);
    static const TileRuleTable uniform = randomRules(false);
    return state.range(0) == 0 ? realistic : state.range(0) == 1 ? dense : uniform;
}

void labelRules(benchmark::State& state) {
    state.SetLabel(state.range(0) == 0   ? "realistic rules"
                   : state.range(0) == 1 ? "random table, dense fits"
                                         : "random table, uniform values");
}

// Each run starts from the same painted map, restored outside the timing.
template <class Pass> void wholeMap(benchmark::State& state, Pass pass) {
    const TileRuleTable& rules = rulesFor(state);
    auto grid = std::make_unique<TMapGrid>(sharedMap());
    for (auto _ : state) {
        state.PauseTiming();
        *grid = sharedMap();
        state.ResumeTiming();
        pass(*grid, rules);
        benchmark::DoNotOptimize(grid->Base.data());
    }
    labelRules(state);
}

// The view passes run on every release; they go again over the same view each time.
template <class Pass> void inView(benchmark::State& state, Pass pass) {
    const TileRuleTable& rules = rulesFor(state);
    auto grid = std::make_unique<TMapGrid>(sharedMap());
    ViewState view;
    view.ViewX = 150;
    view.ViewY = 150;
    RenderArea area = viewArea(view);
    RandomSource random;
    for (auto _ : state) {
        pass(*grid, rules, area, random);
        benchmark::DoNotOptimize(grid->Base.data());
    }
    labelRules(state);
}

void BM_TerrainWholeMap_Fast(benchmark::State& state) {
    wholeMap(state, [](TMapGrid& grid, const TileRuleTable& rules) {
        RenderTerrain(grid, rules, wholeMapArea(grid));
    });
}
void BM_TerrainWholeMap_Literal(benchmark::State& state) {
    wholeMap(state, [](TMapGrid& grid, const TileRuleTable& rules) {
        reference::renderTerrain(grid, rules, wholeMapArea(grid));
    });
}
void BM_RiversWholeMap_Fast(benchmark::State& state) {
    RandomSource random;
    RenderArea view = viewArea(ViewState{});
    wholeMap(state, [&](TMapGrid& grid, const TileRuleTable& rules) {
        RenderRivers(grid, rules, wholeMapArea(grid), view, random);
    });
}
void BM_RiversWholeMap_Literal(benchmark::State& state) {
    RandomSource random;
    RenderArea view = viewArea(ViewState{});
    wholeMap(state, [&](TMapGrid& grid, const TileRuleTable& rules) {
        reference::renderRivers(grid, rules, wholeMapArea(grid), view, random);
    });
}
void BM_ThreePassesInView_Fast(benchmark::State& state) {
    inView(state, [](TMapGrid& grid, const TileRuleTable& rules, const RenderArea& area,
                     RandomSource& random) {
        RenderTerrain(grid, rules, area);
        RenderRivers(grid, rules, area, area, random);
        RenderRoads(grid, rules, area);
    });
}
void BM_ThreePassesInView_Literal(benchmark::State& state) {
    inView(state, [](TMapGrid& grid, const TileRuleTable& rules, const RenderArea& area,
                     RandomSource& random) {
        reference::renderTerrain(grid, rules, area);
        reference::renderRivers(grid, rules, area, area, random);
        reference::renderRoads(grid, rules, area);
    });
}

BENCHMARK(BM_TerrainWholeMap_Fast)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerrainWholeMap_Literal)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RiversWholeMap_Fast)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RiversWholeMap_Literal)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreePassesInView_Fast)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThreePassesInView_Literal)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace terravik
