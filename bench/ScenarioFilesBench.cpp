// Opening and saving a full scenario through the commands, beside reading and writing the
// same bytes plainly. The plain save writes each of the four files in place and flushes it
// to the disk once, which a save cannot do with less; the plain open reads the four files.
// A save's time is the disk's flushes, which move with whatever else the disk is doing, so the
// save is also measured in turn with the plain save, iteration by iteration, as a ratio.

#include "BenchScenario.h"
#include "core/common/FileIo.h"
#include "core/flows/ScenarioFlows.h"
#include "core/map/MapFile.h"
#include "core/scenario/ArmyFile.h"
#include "core/scenario/CityFile.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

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

// The scenario's four files as the save writes them, to be written plainly under other names.
struct PlainFiles {
    std::array<Bytes, 4> bytes;
    std::array<std::filesystem::path, 4> paths;

    explicit PlainFiles(const SavedScenario& scenario) {
        const Session& session = *scenario.session;
        const ScenarioState& scn = session.Scn;
        auto descriptor = readFileBytes(scenario.dataFile("bench.scn"), MaxTextFileSize);
        bytes = {*descriptor, encodeMap(session.Map, scn.mapSize()), packCities(session.Cities),
                 packArmies(session.Armies)};
        const char* names[] = {"plain.scn", "plain.map", "plain.cts", "plain.uts"};
        for (std::size_t i = 0; i < paths.size(); ++i)
            paths[i] = scenario.dataFile(names[i]);
    }
    bool write() const {
        bool written = true;
        for (std::size_t i = 0; i < paths.size(); ++i)
            written = writeAndFlush(paths[i], bytes[i]) && written;
        return written;
    }
};

void BM_SaveScenario_Plain(benchmark::State& state) {
    const PlainFiles plain(savedScenario());
    for (auto _ : state)
        if (!plain.write())
            state.SkipWithError("a plain write failed");
}

double secondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

// The Save command and the plain save one after the other in every iteration, the first of
// the two taking turns; the time is the command's, `ratio` the median of the iterations'
// ratios of the two, which one flush held up by another job's writes moves little.
void BM_SaveScenario_AgainstPlain(benchmark::State& state) {
    SavedScenario& scenario = savedScenario();
    const PlainFiles plain(scenario);
    auto save = [&] {
        scenario.session->Scn.Modified = true;
        if (Status saved = scenario.flows.Save(); !saved)
            SavedScenario::fail(saved);
    };
    auto writePlain = [&] {
        if (!plain.write())
            state.SkipWithError("a plain write failed");
    };
    std::vector<double> ratios;
    std::vector<double> plainTimes;
    bool commandFirst = true;
    for (auto _ : state) {
        double command = 0;
        double plainTime = 0;
        if (commandFirst) {
            command = secondsOf(save);
            plainTime = secondsOf(writePlain);
        } else {
            plainTime = secondsOf(writePlain);
            command = secondsOf(save);
        }
        commandFirst = !commandFirst;
        ratios.push_back(command / plainTime);
        plainTimes.push_back(plainTime);
        state.SetIterationTime(command);
    }
    state.counters["plain_ms"] = 1000 * median(plainTimes);
    state.counters["ratio"] = median(ratios);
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
BENCHMARK(BM_SaveScenario_AgainstPlain)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenScenario_Command)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenScenario_Plain)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace terravik
