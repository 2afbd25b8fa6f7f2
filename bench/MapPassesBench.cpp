// The whole-map passes that have no plain form to compare with: Diversify and the previews.

#include "BenchScenario.h"
#include "core/editing/Diversify.h"

#include <benchmark/benchmark.h>

namespace terravik {
namespace {

// Painted once, on the first call, and const, so that a benchmark has to copy it before changing
// cells.
const TMapGrid& sharedMap() {
    static const std::unique_ptr<TMapGrid> map = bench::paintedMap();
    return *map;
}

void BM_DiversifyWholeMap(benchmark::State& state) {
    auto grid = std::make_unique<TMapGrid>(sharedMap());
    RandomSource random;
    random.seed(5);
    int reported = 0;
    ProgressReport progress = [&](int percent) { reported = percent; };
    for (auto _ : state) {
        // Diversify changes the grid it is given, so each run gets the painted map back, untimed.
        // The random source is not reseeded: runs share the map but not the draws.
        state.PauseTiming();
        *grid = sharedMap();
        state.ResumeTiming();
        Diversify(*grid, {GridColumns, GridRows}, random, progress);
        benchmark::DoNotOptimize(grid->Base.data());
    }
    benchmark::DoNotOptimize(reported);
}

// Nothing is restored here: each iteration after the first rebuilds the previews on the grid the
// one before it left.
void BM_RebuildPreviews(benchmark::State& state) {
    auto grid = std::make_unique<TMapGrid>(sharedMap());
    for (auto _ : state) {
        grid->RebuildPreviews({GridColumns, GridRows});
        benchmark::DoNotOptimize(grid->FullPreview.data());
    }
}

BENCHMARK(BM_DiversifyWholeMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildPreviews)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace terravik
