// Resizing the full-size scenario (402 × 340, 400 cities, 500 armies): the operation that moves
// the layers and the records and draws the previews (goal: under 10 ms, before the rendering
// passes), then the whole action with the passes along the new edges and its step.

#include "BenchScenario.h"
#include "core/actions/MapSizeActions.h"

#include <benchmark/benchmark.h>

namespace terravik {
namespace {

std::unique_ptr<Session> fullScenario() {
    auto session = bench::startedSession();
    bench::fillScenario(*session);
    return session;
}

// The map shifted by (7, -5) at its full size, or cropped to its top-left quarter: every cell
// and record moves, and the cut ones are dropped.
const MapResize Shift{GridColumns, GridRows, 7, -5, codes::Water, true};
const MapResize Crop{GridColumns / 2, GridRows / 2, 0, 0, codes::Water, true};

void resizeDocument(benchmark::State& state, const MapResize& resize) {
    auto session = fullScenario();
    const auto start = std::make_unique<ScenarioDocument>(session->document());
    std::size_t dropped = 0;
    for (auto _ : state) {
        auto outside = ResizeDocument(session->document(), resize);
        if (!outside)
            state.SkipWithError(outside.message().c_str());
        dropped = outside->cities.size() + outside->armies.size();
        state.PauseTiming();
        session->document() = *start;
        state.ResumeTiming();
    }
    state.counters["dropped"] = double(dropped);
}

void BM_ResizeFullScenarioShifted(benchmark::State& state) {
    resizeDocument(state, Shift);
}

void BM_ResizeFullScenarioCropped(benchmark::State& state) {
    resizeDocument(state, Crop);
}

// "Размер карты…" as the user makes it: the resize, the passes along the edges that moved and
// the step the history records.
void BM_ResizeMapActionShifted(benchmark::State& state) {
    auto session = fullScenario();
    const auto start = std::make_unique<ScenarioDocument>(session->document());
    EditActions actions(*session);
    for (auto _ : state) {
        benchmark::DoNotOptimize(resizeMap(actions, Shift));
        state.PauseTiming();
        session->document() = *start;
        actions.history().startAfresh();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ResizeFullScenarioShifted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeFullScenarioCropped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeMapActionShifted)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace terravik
