// Whole processes, started as a user starts them: the editor from exec to its first painted
// window on the offscreen platform beside a bare Qt window doing the same, and terravik-cli's
// export of a full map to PNG. The time is the wall time the benchmark measures around the
// child; peak_MB is the child's peak resident memory, as wait4 reports it. With
// TERRAVIK_BENCH_REFERENCE_CLI naming the terravik-cli of another build, its export is run in
// turn with this build's, iteration by iteration, so that the machine's load falls on both
// alike.

#include "BenchScenario.h"
#include "render/PngWriter.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace terravik {
namespace {

struct ChildRun {
    double seconds = 0; // to the first line on standard output, or else to the exit
    double peakMegabytes = 0;
    bool succeeded = false;
};

// Runs `args` with `extraEnvironment` added. With `untilFirstLine` the time stops when the
// child writes its first line; the child is then waited for all the same.
ChildRun runChild(const std::vector<std::string>& args,
                  const std::vector<std::string>& extraEnvironment, bool untilFirstLine) {
    std::vector<std::string> environment = extraEnvironment;
    for (char** entry = environ; *entry != nullptr; ++entry)
        environment.emplace_back(*entry);
    auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> result;
        for (std::string& s : strings)
            result.push_back(s.data());
        result.push_back(nullptr);
        return result;
    };
    std::vector<std::string> argStrings = args;
    std::vector<char*> argv = pointers(argStrings);
    std::vector<char*> envp = pointers(environment);

    ChildRun run;
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(output[0]);
        return run;
    }
    auto stop = start;
    bool lineSeen = false;
    char buffer[4096];
    for (ssize_t n; (n = ::read(output[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0)
            break;
        if (!lineSeen && std::string_view(buffer, std::size_t(n)).find('\n') != std::string::npos) {
            lineSeen = true;
            stop = std::chrono::steady_clock::now();
        }
    }
    ::close(output[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (!untilFirstLine)
        stop = std::chrono::steady_clock::now();
    run.seconds = std::chrono::duration<double>(stop - start).count();
    run.peakMegabytes = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0 && (lineSeen || !untilFirstLine);
    return run;
}

template <class Run> void timeChild(benchmark::State& state, Run run) {
    double peak = 0;
    for (auto _ : state) {
        ChildRun child = run();
        if (!child.succeeded) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(child.seconds);
        peak = std::max(peak, child.peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
}

// A home of its own, as a new user's: a copy some killed editor left in the real one would be
// offered, and the question would wait for an answer.
std::vector<std::string> freshHomeEnvironment(const test::TempFolder& home) {
    const std::string path = home.path().string();
    return {"HOME=" + path, "XDG_CONFIG_HOME=" + path + "/.config",
            "XDG_CACHE_HOME=" + path + "/.cache", "XDG_DATA_HOME=" + path + "/.local/share",
            "XDG_STATE_HOME=" + path + "/.local/state"};
}

// Both programs on the same platform; the bare window has the editor's design size.
constexpr const char* FirstPaintPlatform = "QT_QPA_PLATFORM=offscreen";

ChildRun runEditorToFirstPaint(const test::TempFolder& home) {
    std::vector<std::string> environment = freshHomeEnvironment(home);
    environment.push_back(FirstPaintPlatform);
    environment.push_back("TERRAVIK_QUIT_AFTER_FIRST_PAINT=1");
    return runChild({TERRAVIK_BENCH_EDITOR_PROGRAM, bench::shippedDataFolder().string()},
                    environment, true);
}

ChildRun runBareWindowToFirstPaint() {
    return runChild({TERRAVIK_BENCH_BARE_WINDOW_PROGRAM, "812", "559"}, {FirstPaintPlatform}, true);
}

// The same window with one label: what any window with a text pays before its first paint.
ChildRun runTextWindowToFirstPaint() {
    return runChild({TERRAVIK_BENCH_BARE_WINDOW_PROGRAM, "812", "559", "Кисть - Загрузить"},
                    {FirstPaintPlatform}, true);
}

// The editor, the bare window and the window with a text in turn, so that all see the same
// load; the time is the editor's, and the ratios are of the sums of the times and of the
// peaks.
void BM_EditorFirstPaint(benchmark::State& state) {
    static const test::TempFolder home;
    double editorSeconds = 0, bareSeconds = 0, textSeconds = 0, editorPeak = 0, barePeak = 0;
    for (auto _ : state) {
        ChildRun bare = runBareWindowToFirstPaint();
        ChildRun editor = runEditorToFirstPaint(home);
        ChildRun text = runTextWindowToFirstPaint();
        if (!bare.succeeded || !editor.succeeded || !text.succeeded) {
            state.SkipWithError(editor.succeeded ? "the bare window failed" : "the editor failed");
            break;
        }
        state.SetIterationTime(editor.seconds);
        editorSeconds += editor.seconds;
        bareSeconds += bare.seconds;
        textSeconds += text.seconds;
        editorPeak = std::max(editorPeak, editor.peakMegabytes);
        barePeak = std::max(barePeak, bare.peakMegabytes);
    }
    if (bareSeconds == 0 || textSeconds == 0 || barePeak == 0)
        return;
    state.counters["peak_MB"] = editorPeak;
    state.counters["bare_ms"] = 1000 * bareSeconds / double(state.iterations());
    state.counters["bare_peak_MB"] = barePeak;
    state.counters["text_window_ms"] = 1000 * textSeconds / double(state.iterations());
    state.counters["time_ratio"] = editorSeconds / bareSeconds;
    state.counters["text_window_ratio"] = textSeconds / bareSeconds;
    state.counters["peak_ratio"] = editorPeak / barePeak;
}

void BM_BareWindowFirstPaint(benchmark::State& state) {
    timeChild(state, runBareWindowToFirstPaint);
}

// A generated scenario of the full 402 × 340 cells; its picture is 11,658 × 9,860 pixels.
const test::TempFolder& generatedScenario() {
    static const test::TempFolder folder;
    static const bool made =
        runChild({TERRAVIK_BENCH_CLI_PROGRAM, "generate", folder.file("full.scn").string(),
                  "--size", "402x340", "--seed", "3", "--data",
                  bench::shippedDataFolder().string()},
                 {}, false)
            .succeeded;
    if (!made) {
        std::fprintf(stderr, "terravik-cli generate failed\n");
        std::exit(1);
    }
    return folder;
}

ChildRun exportWholeMap(const char* program, const std::string& level) {
    const test::TempFolder& folder = generatedScenario();
    return runChild({program, "export-png", folder.file("full.scn").string(),
                     folder.file("full.png").string(), "--force", "--compression", level, "--data",
                     bench::shippedDataFolder().string()},
                    {}, false);
}

void BM_CliExportPng(benchmark::State& state) {
    const std::string level = std::to_string(state.range(0));
    timeChild(state, [&] { return exportWholeMap(TERRAVIK_BENCH_CLI_PROGRAM, level); });
    state.SetLabel("402 x 340 cells, compression " + level);
}

// This build's export and the reference build's one after the other, the first of the two
// taking turns; the time is this build's, `ratio` its total over the reference's.
void BM_CliExportPng_AgainstReference(benchmark::State& state, const char* reference) {
    const std::string level = std::to_string(FastPngCompression);
    double seconds = 0;
    double referenceSeconds = 0;
    double peak = 0;
    double referencePeak = 0;
    bool referenceFirst = true;
    for (auto _ : state) {
        ChildRun first =
            exportWholeMap(referenceFirst ? reference : TERRAVIK_BENCH_CLI_PROGRAM, level);
        ChildRun second =
            exportWholeMap(referenceFirst ? TERRAVIK_BENCH_CLI_PROGRAM : reference, level);
        const ChildRun& ours = referenceFirst ? second : first;
        const ChildRun& theirs = referenceFirst ? first : second;
        referenceFirst = !referenceFirst;
        if (!ours.succeeded || !theirs.succeeded) {
            state.SkipWithError("an export failed");
            break;
        }
        state.SetIterationTime(ours.seconds);
        seconds += ours.seconds;
        referenceSeconds += theirs.seconds;
        peak = std::max(peak, ours.peakMegabytes);
        referencePeak = std::max(referencePeak, theirs.peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
    state.counters["reference_ms"] = 1000 * referenceSeconds / double(state.iterations());
    state.counters["reference_peak_MB"] = referencePeak;
    state.counters["ratio"] = seconds / referenceSeconds;
}

[[maybe_unused]] const bool referenceRegistered = [] {
    const char* reference = std::getenv("TERRAVIK_BENCH_REFERENCE_CLI");
    if (reference != nullptr && *reference != '\0')
        benchmark::RegisterBenchmark("BM_CliExportPng_AgainstReference",
                                     BM_CliExportPng_AgainstReference, reference)
            ->UseManualTime()
            ->Iterations(10)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

BENCHMARK(BM_EditorFirstPaint)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWindowFirstPaint)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliExportPng)
    ->Arg(1)
    ->Arg(6)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace terravik
