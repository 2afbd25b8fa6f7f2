// Whole processes, started as a user starts them: the editor from exec to its first painted
// window on the offscreen platform, and terravik-cli's export of a full map to PNG. The time
// is the wall time the benchmark measures around the child; peak_MB is the child's peak
// resident memory, as wait4 reports it. With TERRAVIK_BENCH_REFERENCE_CLI naming the
// terravik-cli of another build, its export is run in turn with this build's, iteration by
// iteration, so that the machine's load falls on both alike.

#include "BenchScenario.h"
#include "render/PngWriter.h"
#include "support/TempFolder.h"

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

// A recovery folder of its own: a copy some killed editor left in the user's would be offered,
// and the question would wait for an answer.
void BM_EditorToFirstPaint(benchmark::State& state) {
    static const test::TempFolder stateHome;
    timeChild(state, [] {
        return runChild({TERRAVIK_BENCH_EDITOR_PROGRAM, bench::shippedDataFolder().string()},
                        {"QT_QPA_PLATFORM=offscreen", "TERRAVIK_QUIT_AFTER_FIRST_PAINT=1",
                         "XDG_STATE_HOME=" + stateHome.path().string()},
                        true);
    });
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

BENCHMARK(BM_EditorToFirstPaint)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliExportPng)
    ->Arg(1)
    ->Arg(6)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace terravik
