// The undo history on a full-size scenario: undo and redo of a whole-map diversify (goal: each
// under 5 ms), the recording of such a step, what a single-cell press adds to the history
// (goal: under 1 KB), and the check for changes outside the steps the history makes as every
// step, undo and redo begins (goal: well under 1 ms, so that it stays on in every build).

#include "BenchScenario.h"
#include "core/actions/MapActions.h"
#include "core/actions/PaintStroke.h"
#include "core/actions/SettingsActions.h"
#include "core/dialogs/ImportForm.h"
#include "core/history/DocumentDifference.h"
#include "core/operations/DiversifyMap.h"

#include <benchmark/benchmark.h>

namespace terravik {
namespace {

struct NoFeedback final : PaintFeedback {
    void drawTile(int, int, Sheet, int) override {}
    void setMinimapPixel(int, int, Rgb) override {}
};

std::unique_ptr<Session> fullScenario() {
    auto session = bench::startedSession();
    bench::fillScenario(*session);
    return session;
}

// Undo (or redo) alone is timed; the move back between two runs is not.
void undoOrRedoDiversify(benchmark::State& state, bool undo) {
    auto session = fullScenario();
    EditActions actions(*session);
    EditHistory& history = actions.history();
    diversifyMap(actions);
    if (!undo)
        history.undo();
    for (auto _ : state) {
        benchmark::DoNotOptimize(undo ? history.undo() : history.redo());
        state.PauseTiming();
        undo ? history.redo() : history.undo();
        state.ResumeTiming();
    }
    state.counters["step_bytes"] = double(history.bytes());
}

void BM_UndoWholeMapDiversify(benchmark::State& state) {
    undoOrRedoDiversify(state, true);
}

void BM_RedoWholeMapDiversify(benchmark::State& state) {
    undoOrRedoDiversify(state, false);
}

// The history's own part of a diversify: the check as the step begins, the comparison and the
// copy as it is committed. A dialog's bracket holds the step, so that
// the pass inside it can go untimed.
void BM_RecordWholeMapDiversify(benchmark::State& state) {
    auto session = fullScenario();
    const auto start = std::make_unique<TMapGrid>(session->Map);
    EditActions actions(*session);
    for (auto _ : state) {
        choosePlayersInDialog(actions, [&] {
            state.PauseTiming();
            DiversifyMap(*session);
            state.ResumeTiming();
        });
        state.PauseTiming();
        session->Map = *start;
        actions.history().startAfresh();
        state.ResumeTiming();
    }
}

// The check for changes outside the steps on the full scenario: the document compared with
// the copy the history left, which it finds the same.
void BM_CheckForStrayChanges(benchmark::State& state) {
    auto session = fullScenario();
    const auto left = std::make_unique<ScenarioDocument>(session->document());
    for (auto _ : state)
        benchmark::DoNotOptimize(firstDifference(*left, session->document()));
}

// A press of the one-cell brush and its release, which renders the view, as one step.
void BM_SingleCellPressStep(benchmark::State& state) {
    auto session = fullScenario();
    EditActions actions(*session);
    EditHistory& history = actions.history();
    PaintStroke stroke(actions);
    NoFeedback feedback;
    const ViewState& view = session->View;
    std::size_t presses = 0;
    for (auto _ : state) {
        int cell = int(presses % std::size_t(view.ViewCols));
        Brush brush{presses % 2 == 0 ? 3 : 4, "1", "1", false};
        stroke.press(feedback, brush, view.ViewLeft + cell * view.CellPx + 1,
                     view.ViewTop + (cell % view.ViewRows) * view.CellPx + 1, true);
        stroke.release();
        ++presses;
        // The limit drops no step here: the figure is the history's real growth.
        if (history.bytes() > history.byteLimit() / 2) {
            state.PauseTiming();
            history.startAfresh();
            presses = 0;
            state.ResumeTiming();
        }
    }
    state.counters["bytes_per_press"] =
        history.stepCount() == 0 ? 0.0 : double(history.bytes()) / double(history.stepCount());
}

struct NoImportWindow final : ImportWindow {
    void toggleMinimapFrame() override {}
    void resetScrollBars() override {}
};

// The largest step there is: a full-size picture imported over the full scenario, which
// replaces every layer, both previews (of another size) and both tables.
void BM_UndoFullSizeImport(benchmark::State& state) {
    auto session = fullScenario();
    session->Scn.MapW = session->Scn.MapH = 100;
    session->Map.RebuildPreviews(session->Scn.mapSize());
    EditActions actions(*session);
    EditHistory& history = actions.history();
    PicturePixels picture{"bench.bmp", GridColumns, GridRows, {}};
    RandomSource random;
    random.seed(3);
    const ColourValue colours[] = {0x0000FF, 0x808080, 0x00A000, 0xE6C878};
    for (int y = 0; y < GridRows; ++y)
        for (int x = 0; x < GridColumns; ++x)
            picture.pixels.push_back(colours[(x / 40 + y / 30 + random.below(2)) % 4]);
    ImportForm form;
    form.pickColour(0x0000FF, false, false);
    form.pickColour(0x808080, true, false);
    NoImportWindow window;
    if (!form.importPicture(actions, picture, window))
        state.SkipWithError("the import was refused");
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.undo());
        state.PauseTiming();
        history.redo();
        state.ResumeTiming();
    }
    state.counters["step_bytes"] = double(history.bytes());
}

BENCHMARK(BM_UndoWholeMapDiversify)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoWholeMapDiversify)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordWholeMapDiversify)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckForStrayChanges)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleCellPressStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoFullSizeImport)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace terravik
