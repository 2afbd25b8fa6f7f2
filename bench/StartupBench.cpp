// Start-up on the shipped data up to the first composed view: the core's start-up, the image
// lists cut from the sheets and one composeView into a window-sized picture. The widgets'
// own first paint adds the copy of that picture to the screen, which is not measured here.

#include "BenchScenario.h"
#include "render/ViewComposer.h"

#include <benchmark/benchmark.h>

namespace terravik {
namespace {

void BM_StartupToFirstView(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<Session> session = bench::startedSession();
        auto lists = loadImageLists(*session);
        if (!lists) {
            state.SkipWithError(lists.error().message().c_str());
            break;
        }
        QImage view(800, 600, QImage::Format_RGB32);
        composeView(*session, *lists, session->View.ViewX, session->View.ViewY, view,
                    QPoint(session->View.ViewLeft, session->View.ViewTop));
        benchmark::DoNotOptimize(view.constBits());
    }
}

BENCHMARK(BM_StartupToFirstView)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace terravik
