// The view of a maximised window: a full 1920 × 1080 window composed at each zoom step.

#include "BenchPictures.h"
#include "BenchScenario.h"
#include "core/operations/PaintCells.h"
#include "render/ImageLists.h"
#include "render/ZoomedView.h"

#include <benchmark/benchmark.h>

namespace terravik {
namespace {

// A 1920 × 1080 window, menu bar included: 57 × 33 cells at 100 %, 118 × 70 at 50 %.
constexpr WindowGrowth Maximised{1920 - 812, 1080 - 559};

struct MaximisedFixture {
    std::unique_ptr<Session> session = bench::startedSession();
    ImageLists lists;
    QImage target{1920, 1080, QImage::Format_RGB32};
    ZoomedViewComposer composer;
};

// Range 0: the painted full-size scenario, 400 cities and 500 armies spread over the map, the
// view in its middle. Range 1: the same with a river and a road on every cell in view.
MaximisedFixture& fixtureFor(int variant) {
    static MaximisedFixture fixtures[2];
    static bool ready[2] = {false, false};
    MaximisedFixture& fixture = fixtures[variant];
    if (ready[variant])
        return fixture;
    ready[variant] = true;
    Session& session = *fixture.session;
    fixture.lists = bench::loadedImageLists(session);
    bench::fillScenario(session);
    if (variant == 1)
        for (int x = 100; x < 100 + 120; ++x)
            for (int y = 100; y < 100 + 70; ++y)
                if (session.Map.GetBase(x, y) != codes::City) {
                    session.Map.SetCell(x, y, codes::Land);
                    session.Map.SetCell(x, y, std::uint16_t(114 + (x + y) % 16));
                    session.Map.Road[TMapGrid::cellIndex(x, y)] = std::uint8_t(1 + (x * y) % 15);
                }
    return fixture;
}

void BM_ComposeMaximisedView(benchmark::State& state) {
    MaximisedFixture& fixture = fixtureFor(int(state.range(1)));
    Session& session = *fixture.session;
    const int zoom = int(state.range(0));
    session.View.applyLayout(layoutFor(DisplayMode::Mode800x600, Maximised, zoom));
    session.View.ViewX = session.View.ViewY = 100;
    for (auto _ : state) {
        fixture.composer.compose(session, fixture.lists, 100, 100, fixture.target,
                                 QPoint(session.View.ViewLeft, session.View.ViewTop));
        benchmark::DoNotOptimize(fixture.target.constBits());
    }
    state.SetLabel(std::to_string(session.View.ViewCols + 1) + " x " +
                   std::to_string(session.View.ViewRows + 1) + " cells" +
                   (state.range(1) ? ", river and road on every cell" : ""));
}

// A 1920 × 1080 screen scaled by 1.25 or 1.5 (range 1, in percent), the window maximised on it:
// the view drawn in the screen's pixels, its cells resampled to 36 or 43 of them at 100 %.
void BM_ComposeScaledView(benchmark::State& state) {
    MaximisedFixture& fixture = fixtureFor(0);
    Session& session = *fixture.session;
    const double scale = double(state.range(1)) / 100;
    const WindowGrowth growth{int(1920 / scale) - 812, int(1080 / scale) - 559};
    session.View.applyLayout(
        layoutFor(DisplayMode::Mode800x600, growth, int(state.range(0)), scale));
    session.View.ViewX = session.View.ViewY = 100;
    for (auto _ : state) {
        fixture.composer.compose(session, fixture.lists, 100, 100, fixture.target,
                                 QPoint(session.View.deviceLeft(), session.View.deviceTop()));
        benchmark::DoNotOptimize(fixture.target.constBits());
    }
    state.SetLabel(std::to_string(session.View.ViewCols + 1) + " x " +
                   std::to_string(session.View.ViewRows + 1) + " cells of " +
                   std::to_string(session.View.screenCell()) + " pixels");
}

// The tile a drag draws, as the main window's feedback draws it at the view's zoom, minus the
// widget's update request.
class ZoomedFeedback final : public PaintFeedback {
public:
    ZoomedFeedback(const ViewState& view, const ImageLists& lists, QImage& canvas)
        : m_view(view), m_lists(lists), m_canvas(canvas) {}
    void drawTile(int rx, int ry, Sheet sheet, int image) override {
        const ImageList& list = sheet == Sheet::Roads ? m_lists.Rl : m_lists.il1;
        drawZoomedTile(m_view, list, image, rx, ry, m_canvas,
                       QPoint(m_view.deviceLeft(), m_view.deviceTop()));
    }
    void setMinimapPixel(int, int, Rgb colour) override { benchmark::DoNotOptimize(colour); }

private:
    const ViewState& m_view;
    const ImageLists& m_lists;
    QImage& m_canvas;
};

void BM_ZoomedDragFeedback(benchmark::State& state) {
    MaximisedFixture& fixture = fixtureFor(0);
    Session& session = *fixture.session;
    session.View.applyLayout(layoutFor(DisplayMode::Mode800x600, Maximised, int(state.range(0))));
    session.View.ViewX = session.View.ViewY = 100;
    ZoomedFeedback feedback(session.View, fixture.lists, fixture.target);
    Brush brush; // the first ground brush
    const ViewState& view = session.View;
    const int x = view.ViewLeft + view.cellEdge(5) + 3;
    int row = 0;
    for (auto _ : state) {
        // Down one column and back, a cell per move.
        int y = view.ViewTop + view.cellEdge(row++ % (view.ViewRows + 1)) + 3;
        paintAlongDrag(session, feedback, brush, x, y, true);
        benchmark::DoNotOptimize(fixture.target.constBits());
    }
}

BENCHMARK(BM_ZoomedDragFeedback)
    ->Arg(100)
    ->Arg(50)
    ->Arg(200)
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_ComposeMaximisedView)
    ->ArgsProduct({{100, 50, 200, 300}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ComposeScaledView)
    ->ArgsProduct({{100, 50}, {125, 150}})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace terravik
