// The tools' heavy steps: a fill of the whole map, a large paste, and the paste's preview
// following the pointer over a maximised window.

#include "BenchPictures.h"
#include "BenchScenario.h"
#include "core/operations/BlockEdits.h"
#include "core/operations/ToolPainting.h"
#include "render/BlockPreview.h"
#include "render/ZoomedView.h"

#include <benchmark/benchmark.h>

namespace terravik {
namespace {

// A 1920 × 1080 window, menu bar included, as in ZoomedViewBench.cpp.
constexpr WindowGrowth Maximised{1920 - 812, 1080 - 559};

// The largest map of one terrain, filled from a corner before the rendering passes: every cell
// of the region found and painted, land and water by turns.
void BM_FloodFillWholeMap(benchmark::State& state) {
    auto session = std::make_unique<Session>();
    session->Scn.MapW = GridColumns;
    session->Scn.MapH = GridRows;
    session->Map.NewMap(GridColumns, GridRows, codes::Land, session->Scn.mapSize());
    bool water = true;
    for (auto _ : state) {
        CellRect painted = FillRegion(*session, {1, 1}, water ? codes::Water : codes::Land);
        benchmark::DoNotOptimize(painted);
        water = !water;
    }
    state.SetLabel("402 x 340 cells");
}

// 100 × 100 cells of the painted map with 50 cities and 50 armies on them.
MapBlock largeBlock(const Session& session) {
    MapBlock block = copyBlock(session, {101, 101, 200, 200}, false);
    for (int i = 0; i < 50; ++i) {
        TCityRec city;
        city.setName("Новый " + std::to_string(i + 1));
        city.Owner = std::uint8_t(1 + i % 10);
        city.Level = 40;
        city.X = 1 + (i * 37) % 100;
        city.Y = 1 + (i * 13) % 100;
        block.base[block.indexOf(city.X, city.Y)] = codes::City;
        block.cities.push_back(city);
        TArmyRec army;
        army.setName("Полк " + std::to_string(i + 1));
        army.setUnitType(std::uint8_t(i % 15));
        army.setX(1 + (i * 7) % 100);
        army.setY(1 + (i * 11) % 100);
        block.armies.push_back(army);
    }
    return block;
}

// The block placed on a painted full-size map with 300 cities and 400 armies, before the
// rendering of its seams; the map is put back between runs, out of the timing.
void BM_PasteBlock(benchmark::State& state) {
    auto start = bench::startedSession();
    bench::fillScenario(*start);
    while (start->Cities.Count > 300)
        start->Cities.RemoveCity(start->Cities.at(start->Cities.Count).Id);
    while (start->Armies.Count > 400)
        start->Armies.RemoveArmy(start->Armies.at(start->Armies.Count).Id());
    const MapBlock block = largeBlock(*start);
    // Where the block lands no city stands.
    const MapCell corner{250, 200};
    for (int p = start->Cities.Count; p >= 1; --p)
        if (block.placedAt(corner).contains({start->Cities.at(p).X, start->Cities.at(p).Y}))
            start->Cities.RemoveCity(start->Cities.at(p).Id);
    auto session = std::make_unique<Session>(*start);
    for (auto _ : state) {
        state.PauseTiming();
        *session = *start;
        state.ResumeTiming();
        Status pasted = PasteBlock(*session, block, corner);
        if (!pasted) {
            state.SkipWithError(pasted.message().c_str());
            break;
        }
    }
    state.SetLabel("100 x 100 cells, 50 cities, 50 armies");
}

// The preview of the block over the whole view of a maximised window at 300 %: what each move
// of the pointer composes.
void BM_PastePreview(benchmark::State& state) {
    auto session = bench::startedSession();
    const ImageLists lists = bench::loadedImageLists(*session);
    bench::fillScenario(*session);
    const MapBlock block = largeBlock(*session);
    ViewState& view = session->View;
    view.applyLayout(layoutFor(DisplayMode::Mode800x600, Maximised, int(state.range(0))));
    view.ViewX = view.ViewY = 100;
    QImage under(1920, 1080, QImage::Format_RGB32);
    ZoomedViewComposer composer;
    composer.compose(*session, lists, 100, 100, under, QPoint(view.ViewLeft, view.ViewTop));
    BlockPreview preview;
    int shift = 0;
    for (auto _ : state) {
        // A cell further each time, as the pointer moves.
        preview.compose(block, {95 + shift % 5, 95}, view, lists, under,
                        QPoint(view.ViewLeft, view.ViewTop));
        benchmark::DoNotOptimize(preview.picture().constBits());
        ++shift;
    }
    state.SetLabel(std::to_string(preview.picture().width()) + " x " +
                   std::to_string(preview.picture().height()) + " pixels");
}

} // namespace

BENCHMARK(BM_FloodFillWholeMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PastePreview)->Arg(300)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace terravik
