// Checking the scenario being edited, as the problems window does after every change while it
// is open: a full scenario, sound and with a problem in every record; and the cell inspector's
// text for one cell, built at every pointer move while it is open.

#include "BenchScenario.h"
#include "core/check/DocumentProblems.h"
#include "core/dialogs/CellInspection.h"
#include "core/dialogs/ProblemsForm.h"

#include <benchmark/benchmark.h>

namespace terravik {
namespace {

std::unique_ptr<Session> fullScenario() {
    auto session = std::make_unique<Session>();
    bench::fillScenario(*session);
    return session;
}

void BM_CheckFullScenario(benchmark::State& state) {
    auto session = fullScenario();
    for (auto _ : state) {
        auto problems = findDocumentProblems(session->document());
        benchmark::DoNotOptimize(problems.data());
    }
    state.counters["problems"] = double(findDocumentProblems(session->document()).size());
}

// Every city off its city cell and every army's owner out of range: 900 problems, each with
// its message and its row in the window.
void BM_ProblemsWindowRefreshEveryRecordWrong(benchmark::State& state) {
    auto session = fullScenario();
    for (int p = 1; p <= session->Cities.Count; ++p) {
        const TCityRec& city = session->Cities.at(p);
        session->Map.SetCell(city.X, city.Y, codes::Land);
    }
    for (int p = 1; p <= session->Armies.Count; ++p)
        session->Armies.at(p).setOwner(11);
    ProblemsForm form;
    for (auto _ : state) {
        form.refresh(session->document());
        benchmark::DoNotOptimize(form.rows().data());
    }
    state.counters["problems"] = double(form.rows().size());
}

void BM_InspectCell(benchmark::State& state) {
    auto session = bench::startedSession();
    bench::fillScenario(*session);
    const TCityRec& city = session->Cities.at(1);
    for (auto _ : state) {
        std::string text = inspectCell(session->document(), session->shared(), city.X, city.Y);
        benchmark::DoNotOptimize(text.data());
    }
}

BENCHMARK(BM_CheckFullScenario)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProblemsWindowRefreshEveryRecordWrong)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InspectCell)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace terravik
