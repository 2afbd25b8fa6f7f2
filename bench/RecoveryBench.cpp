// Autosave and the earlier versions on a full-size scenario. The window's whole part of an
// autosave is the snapshot of the document (goal: at most 2 ms, so that a tick never shows in
// painting); the copy is encoded and written on another thread, which is measured beside it,
// as is what keeping the earlier version adds to every save.

#include "BenchScenario.h"
#include "core/common/FileIo.h"
#include "core/recovery/BackupStore.h"
#include "core/recovery/RecoveryStore.h"
#include "core/scenario/ScenarioFiles.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace terravik {
namespace {

std::unique_ptr<Session> fullScenario() {
    auto session = bench::startedSession();
    bench::fillScenario(*session);
    session->Scn.Modified = true;
    return session;
}

// As every tick after the first takes it: into the snapshot before.
void BM_AutosaveSnapshot(benchmark::State& state) {
    auto session = fullScenario();
    RecoverySnapshot snapshot;
    for (auto _ : state) {
        takeRecoverySnapshot(snapshot, session->document(), 1, ::getpid());
        benchmark::DoNotOptimize(snapshot.document.get());
    }
}

// The first tick's, into fresh memory.
void BM_AutosaveFirstSnapshot(benchmark::State& state) {
    auto session = fullScenario();
    for (auto _ : state) {
        RecoverySnapshot snapshot = takeRecoverySnapshot(session->document(), 1, ::getpid());
        benchmark::DoNotOptimize(snapshot.document.get());
    }
}

// The other thread's part: the four files and the manifest encoded and put on the disk as one
// step, flushes and all.
void BM_AutosaveWrite(benchmark::State& state) {
    auto session = fullScenario();
    test::TempFolder folder;
    RecoveryStore store(folder.file("recovery"));
    auto slot = store.claimSlot(::getpid());
    if (!slot) {
        state.SkipWithError(slot.message().c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        RecoverySnapshot snapshot = takeRecoverySnapshot(session->document(), 1, ::getpid());
        state.ResumeTiming();
        if (Status written = slot->write(snapshot); !written) {
            state.SkipWithError(written.message().c_str());
            break;
        }
    }
}

// Before each save: the scenario's files read and written again as the newest version, the
// oldest beyond five dropped.
void BM_KeepPreviousVersion(benchmark::State& state) {
    auto session = fullScenario();
    test::TempFolder folder;
    session->Scn.ScnDir = folder.path().string() + "/";
    session->Scn.ScnName = "bench.scn";
    if (Status saved = saveScenarioAfresh(*session, "bench"); !saved) {
        state.SkipWithError(saved.message().c_str());
        return;
    }
    BackupStore store(folder.file("backups"), 5);
    const std::filesystem::path descriptor = folder.file("bench.scn");
    const Bytes saved = *readFileBytes(descriptor, MaxTextFileSize);
    int saves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each save changed the scenario, so that each keeps a version of all four files.
        std::string mark = "; save " + std::to_string(saves++) + "\r\n";
        Bytes changed = saved;
        changed.insert(changed.end(), mark.begin(), mark.end());
        (void)writeFileBytes(descriptor, changed);
        state.ResumeTiming();
        if (Status kept = store.keepPreviousVersion(descriptor); !kept) {
            state.SkipWithError(kept.message().c_str());
            break;
        }
    }
}

BENCHMARK(BM_AutosaveSnapshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutosaveFirstSnapshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutosaveWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeepPreviousVersion)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace terravik
