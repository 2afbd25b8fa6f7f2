// Opening and saving a full scenario through the commands, beside reading and writing the
// same bytes plainly. The plain save writes each of the four files in place and flushes it
// to the disk once, which a save cannot do with less; the plain open reads the four files.

#include "BenchScenario.h"
#include "core/common/FileIo.h"
#include "core/flows/ScenarioFlows.h"
#include "core/map/MapFile.h"
#include "core/scenario/ArmyFile.h"
#include "core/scenario/CityFile.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

namespace terravik {
namespace {

// Yes to every question, the scenario's descriptor for every file dialog.
class AgreeingPrompts final : public UserPrompts {
public:
    std::filesystem::path file;
    Answer confirm(const std::string&, Buttons, Answer) override { return Answer::Yes; }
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

bool writeAndFlush(const std::filesystem::path& path, const Bytes& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool written = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    bool flushed = ::fsync(fd) == 0;
    return ::close(fd) == 0 && written && flushed;
}

void BM_SaveScenario_Plain(benchmark::State& state) {
    SavedScenario& scenario = savedScenario();
    const Session& session = *scenario.session;
    const ScenarioState& scn = session.Scn;
    auto descriptor = readFileBytes(scenario.dataFile("bench.scn"), MaxTextFileSize);
    const Bytes files[] = {*descriptor, encodeMap(session.Map, scn.mapSize()),
                           packCities(session.Cities), packArmies(session.Armies)};
    const char* names[] = {"plain.scn", "plain.map", "plain.cts", "plain.uts"};
    for (auto _ : state)
        for (std::size_t i = 0; i < std::size(files); ++i)
            if (!writeAndFlush(scenario.dataFile(names[i]), files[i]))
                state.SkipWithError("a plain write failed");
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
