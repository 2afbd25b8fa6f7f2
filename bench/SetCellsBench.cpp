// TMapGrid::SetCells alone, on the blocks the terrain and river passes hand it: the rules are
// chosen once, outside the timing, and each run stores their tiles on the same painted map.

#include "BenchScenario.h"
#include "core/editing/RenderRivers.h"
#include "core/editing/RenderTerrain.h"
#include "core/rules/TileRules.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace terravik {
namespace {

const TileRuleTable& shippedTileRules() {
    static const TileRuleTable rules = [] {
        auto read = ReadTileRules(bench::shippedDataFolder() / "Icons.how");
        if (!read) {
            std::fprintf(stderr, "%s\n", read.error().message().c_str());
            std::exit(1);
        }
        return *read;
    }();
    return rules;
}

const TMapGrid& paintedGrid() {
    static const std::unique_ptr<TMapGrid> map = bench::paintedMap();
    return *map;
}

// range(0): 0 the whole map, 1 a view-sized block at (150, 150).
RenderArea benchArea(const benchmark::State& state) {
    if (state.range(0) == 0)
        return wholeMapArea(paintedGrid());
    return {150, 150 + 24, 150, 150 + 17};
}

template <class Choose, class Write>
void storeChoices(benchmark::State& state, Choose choose, Write write) {
    const TileRuleTable& rules = shippedTileRules();
    const RuleChoices choices = choose(paintedGrid(), rules, benchArea(state));
    auto grid = std::make_unique<TMapGrid>(paintedGrid());
    for (auto _ : state) {
        state.PauseTiming();
        *grid = paintedGrid();
        state.ResumeTiming();
        write(*grid, rules, choices);
        benchmark::DoNotOptimize(grid->Base.data());
    }
    state.SetLabel(state.range(0) == 0 ? "whole map" : "view block");
}

void BM_SetCells_TerrainTiles(benchmark::State& state) {
    storeChoices(state, chooseTerrainRules, writeTerrainTiles);
}
void BM_SetCells_RiverTiles(benchmark::State& state) {
    storeChoices(state, chooseRiverRules, writeRiverTiles);
}

BENCHMARK(BM_SetCells_TerrainTiles)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetCells_RiverTiles)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace terravik
