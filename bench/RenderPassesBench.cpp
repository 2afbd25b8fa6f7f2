// The rendering passes beside the literal scan that the differential test holds them to.

#include "BenchScenario.h"
#include "core/editing/RenderRivers.h"
#include "core/editing/RenderRoads.h"
#include "core/editing/RenderTerrain.h"
#include "core/map/CellCodes.h"
#include "support/ReferenceRender.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace terravik {
namespace {

// The rules the editor ships with, as start-up reads them.
TileRuleTable shippedRules() {
    auto rules = ReadTileRules(bench::shippedDataFolder() / "Icons.how");
    if (!rules) {
        std::fprintf(stderr, "%s\n", rules.error().message().c_str());
        std::exit(1);
    }
    return *rules;
}

// Every rule drawn at random from the values its pass knows plus one that never fits. Dense
// tables lean towards "always", so that an early rule fits most cells and nearly every cell
// is written; uniform tables draw every value alike, the fair reading of a random table,
// where most cells fit no rule at all.
TileRuleTable randomRules(bool dense) {
    const std::vector<std::uint16_t> terrainPool = {9, 0,  10, 66, 77, 2,  12,
                                                    3, 13, 4,  14, 5,  15, 99};
    const std::vector<std::uint16_t> riverPool = {3, 0, 1, 2, 99};
    const std::vector<std::uint16_t> roadPool = {3, 0, 1, 99};
    RandomSource random;
    random.seed(23);
    TileRuleTable table;
    for (int k = 1; k <= TileRuleCount; ++k) {
        const std::vector<std::uint16_t>& pool = k <= LastTerrainRule ? terrainPool
                                                 : k <= LastRiverRule ? riverPool
                                                                      : roadPool;
        TTileRule& rule = table.rule(k);
        int permissive = dense ? random.below(90) : 0;
        for (std::uint16_t& value : rule.Pattern)
            value = random.below(100) < permissive
                        ? pool.front()
                        : pool[std::size_t(random.below(int(pool.size())))];
        rule.Tile = std::uint16_t(random.below(175));
    }
    return table;
}

const TMapGrid& sharedMap() {
    static const std::unique_ptr<TMapGrid> map = bench::paintedMap();
    return *map;
}

const TileRuleTable& rulesFor(const benchmark::State& state) {
    static const TileRuleTable shipped = shippedRules();
    static const TileRuleTable dense = randomRules(true);
    static const TileRuleTable uniform = randomRules(false);
    return state.range(0) == 0 ? shipped : state.range(0) == 1 ? dense : uniform;
}

void labelRules(benchmark::State& state) {
    state.SetLabel(state.range(0) == 0   ? "shipped rules"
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

// The view passes run on every release. Each run starts from the same painted map, restored
// outside the timing as for the whole map: a second run over the view would find most tiles
// already drawn.
template <class Pass> void inView(benchmark::State& state, Pass pass) {
    const TileRuleTable& rules = rulesFor(state);
    auto grid = std::make_unique<TMapGrid>(sharedMap());
    ViewState view;
    view.ViewX = 150;
    view.ViewY = 150;
    RenderArea area = viewArea(view);
    RandomSource random;
    for (auto _ : state) {
        state.PauseTiming();
        *grid = sharedMap();
        state.ResumeTiming();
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
// The terrain pass's matching alone, which leaves the map as it is: no restoring between runs.
void BM_TerrainRulesWholeMap(benchmark::State& state) {
    const TileRuleTable& rules = rulesFor(state);
    const TMapGrid& grid = sharedMap();
    for (auto _ : state)
        benchmark::DoNotOptimize(chooseTerrainRules(grid, rules, wholeMapArea(grid)).rules.data());
    labelRules(state);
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
BENCHMARK(BM_TerrainRulesWholeMap)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RiversWholeMap_Fast)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RiversWholeMap_Literal)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreePassesInView_Fast)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThreePassesInView_Literal)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace terravik
