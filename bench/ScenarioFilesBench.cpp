// Opening and saving a full scenario through the commands, beside reading and writing the
// same bytes plainly: no descriptor, no checks, no temporary file, no flush to the disk.

#include "BenchScenario.h"
#include "core/common/FileIo.h"
#include "core/flows/ScenarioFlows.h"
#include "core/map/MapFile.h"
#include "core/scenario/ArmyFile.h"
#include "core/scenario/CityFile.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace terravik {
namespace {

// Yes to every question, the scenario's descriptor for every file dialog.
class AgreeingPrompts final : public UserPrompts {
public:
    std::filesystem::path file;
    Answer confirm(const std::string&, bool) override { return Answer::Yes; }
    void showError(const std::string&) override {}
    void showMessage(const std::string&) override {}
    std::optional<std::filesystem::path> chooseFileToOpen(const FileDialogRequest&) override {
        return file;
    }
    std::optional<std::filesystem::path> chooseFileToSave(const FileDialogRequest&) override {
        return file;
    }
    void setBusy(bool) override {}
};

class QuietWindow final : public ScenarioWindow {
public:
    void blankMinimap() override {}
    void showMinimap() override {}
    void toggleMinimapFrame() override {}
    void drawView() override {}
    void resetScrollBars() override {}
    void showRaceMarks() override {}
    bool runNewScenarioDialog() override { return false; }
};

// A full scenario saved once under a fresh folder, so that both commands find it there.
struct SavedScenario {
    test::TempFolder folder;
    std::unique_ptr<Session> session = bench::startedSession();
    AgreeingPrompts prompts;
    QuietWindow window;
    ScenarioFlows flows{*session, prompts, window};

    SavedScenario() {
        bench::fillScenario(*session);
        prompts.file = folder.file("bench.scn");
        if (Status saved = flows.SaveAs(); !saved)
            fail(saved);
    }
    static void fail(const Status& status) {
        std::fprintf(stderr, "%s\n", status.message().c_str());
        std::exit(1);
    }
    std::filesystem::path dataFile(const std::string& name) const { return folder.file(name); }
};

SavedScenario& savedScenario() {
    static SavedScenario scenario;
    return scenario;
}

void BM_SaveScenario_Command(benchmark::State& state) {
    SavedScenario& scenario = savedScenario();
    for (auto _ : state) {
        scenario.session->Scn.Modified = true;
        if (Status saved = scenario.flows.Save(); !saved)
            SavedScenario::fail(saved);
    }
}

void BM_SaveScenario_Plain(benchmark::State& state) {
    SavedScenario& scenario = savedScenario();
    const Session& session = *scenario.session;
    const ScenarioState& scn = session.Scn;
    auto descriptor = readFileBytes(scenario.dataFile("bench.scn"), MaxTextFileSize);
    for (auto _ : state) {
        bool written =
            writeFileBytes(scenario.dataFile("plain.scn"), *descriptor) &&
            writeFileBytes(scenario.dataFile("plain.map"), encodeMap(session.Map, scn.mapSize())) &&
            writeFileBytes(scenario.dataFile("plain.cts"), packCities(session.Cities)) &&
            writeFileBytes(scenario.dataFile("plain.uts"), packArmies(session.Armies));
        if (!written)
            state.SkipWithError("a plain write failed");
    }
}

void BM_OpenScenario_Command(benchmark::State& state) {
    SavedScenario& scenario = savedScenario();
    for (auto _ : state) {
        if (Status opened = scenario.flows.Open(); !opened)
            SavedScenario::fail(opened);
    }
    if (scenario.session->Cities.Count != MaxCities || scenario.session->Armies.Count != MaxArmies)
        state.SkipWithError("the scenario did not come back whole");
}

void BM_OpenScenario_Plain(benchmark::State& state) {
    SavedScenario& scenario = savedScenario();
    const ScenarioState& scn = scenario.session->Scn;
    for (auto _ : state)
        for (const std::string& name :
             {std::string("bench.scn"), scn.MapFileName, scn.CitiesFileName, scn.ArmiesFileName})
            benchmark::DoNotOptimize(readFileBytes(scenario.dataFile(name), MaxMapFileSize));
}

BENCHMARK(BM_SaveScenario_Command)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveScenario_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenScenario_Command)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenScenario_Plain)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace terravik
