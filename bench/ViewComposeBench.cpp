// Drawing the view: the whole view as a redraw composes it, and the one tile a drag draws.

#include "BenchScenario.h"
#include "core/operations/PaintCells.h"
#include "render/ViewComposer.h"
#include "support/ReferenceCompose.h"

#include <benchmark/benchmark.h>

namespace terravik {
namespace {

struct ViewFixture {
    std::unique_ptr<Session> session = bench::startedSession();
    ImageLists lists;
    QImage target{800, 600, QImage::Format_RGB32};
};

// Every cell in view carries a river, a road and an army with its flag (range 0), or is a
// city with an army on it, both flags drawn (range 1). The tables are full and the armies and
// cities in view come last, so that a lookup by cell goes through the whole table. Variant 2
// is a copy of the first for the drag, which paints over it.
ViewFixture& fixtureFor(int variant) {
    static ViewFixture fixtures[3];
    static bool ready[3] = {false, false, false};
    ViewFixture& fixture = fixtures[variant];
    if (ready[variant])
        return fixture;
    ready[variant] = true;
    Session& session = *fixture.session;
    auto lists = loadImageLists(session);
    if (!lists) {
        std::fprintf(stderr, "%s\n", lists.error().message().c_str());
        std::exit(1);
    }
    fixture.lists = std::move(*lists);
    bench::paintMap(session.Map);
    session.Scn.MapW = GridColumns;
    session.Scn.MapH = GridRows;
    ViewState& view = session.View;
    view.ViewX = view.ViewY = 100;
    const int cells = (view.ViewCols + 1) * (view.ViewRows + 1);
    auto inView = [&](int i, int& x, int& y) {
        x = view.ViewX + i % (view.ViewCols + 1);
        y = view.ViewY + i / (view.ViewCols + 1);
    };
    session.Cities.ClearCities();
    const int citiesInView = variant == 1 ? cells : 0;
    for (int i = 0; i < MaxCities; ++i) {
        int x = 1 + i, y = 1;
        if (i >= MaxCities - citiesInView)
            inView(i - (MaxCities - citiesInView), x, y);
        session.Map.SetCell(x, y, codes::City);
        session.Cities.AddCity(x, y, "Город " + std::to_string(i + 1), std::uint8_t(1 + i % 10), 1,
                               0);
    }
    session.Armies.ClearArmies();
    for (int i = 0; i < MaxArmies; ++i) {
        int x = 1 + i % GridColumns, y = GridRows - i / GridColumns;
        if (i >= MaxArmies - cells)
            inView(i - (MaxArmies - cells), x, y);
        session.Armies.AddArmy(std::uint8_t(i % 15), std::uint8_t(i % 10), x, y, 0, "Армия");
    }
    if (variant != 1)
        for (int i = 0; i < cells; ++i) {
            int x, y;
            inView(i, x, y);
            session.Map.SetCell(x, y, codes::Land);
            session.Map.SetCell(x, y, std::uint16_t(114 + i % 16));
            session.Map.Road[TMapGrid::cellIndex(x, y)] = std::uint8_t(1 + i % 15);
        }
    return fixture;
}

void labelView(benchmark::State& state) {
    state.SetLabel(state.range(0) == 0 ? "rivers, roads, armies and flags on every cell"
                                       : "cities with armies on every cell");
}

template <class Compose> void composeFullView(benchmark::State& state, Compose compose) {
    ViewFixture& fixture = fixtureFor(int(state.range(0)));
    const Session& session = *fixture.session;
    for (auto _ : state) {
        compose(session, fixture.lists, session.View.ViewX, session.View.ViewY, fixture.target,
                QPoint(session.View.ViewLeft, session.View.ViewTop));
        benchmark::DoNotOptimize(fixture.target.constBits());
    }
    labelView(state);
}

void BM_ComposeView_Fast(benchmark::State& state) {
    composeFullView(state, composeView);
}
void BM_ComposeView_Literal(benchmark::State& state) {
    composeFullView(state, reference::composeView);
}

// Views of a maximised window: about 66 × 37 cells at full size, and the 132 × 74 cells that a
// view at half size composes before it is scaled down. The map is the painted one with its
// cities and armies spread over it, as a user's scenario would have them.
struct LargeViewFixture {
    std::unique_ptr<Session> session = bench::startedSession();
    ImageLists lists = fixtureFor(0).lists;
    LargeViewFixture() { bench::fillScenario(*session); }
};

LargeViewFixture& largeView() {
    static LargeViewFixture fixture;
    return fixture;
}

void labelCells(benchmark::State& state) {
    state.SetLabel(std::to_string(state.range(0)) + " x " + std::to_string(state.range(1)) +
                   " cells");
}

void BM_ComposeView_Large(benchmark::State& state) {
    Session& session = *largeView().session;
    const ImageLists& lists = largeView().lists;
    ViewState& view = session.View;
    view.ViewCols = int(state.range(0)) - 1;
    view.ViewRows = int(state.range(1)) - 1;
    view.ViewX = view.ViewY = 20;
    QImage target(view.CellPx * int(state.range(0)), view.CellPx * int(state.range(1)),
                  QImage::Format_RGB32);
    for (auto _ : state) {
        composeView(session, lists, view.ViewX, view.ViewY, target, QPoint(0, 0));
        benchmark::DoNotOptimize(target.constBits());
    }
    labelCells(state);
}

// The same views a row of cells at a time into a band that stays in the cache, as a view
// scaled down after composing would draw them.
void BM_ComposeView_LargeInBands(benchmark::State& state) {
    const Session& session = *largeView().session;
    const ImageLists& lists = largeView().lists;
    const int columns = int(state.range(0)), rows = int(state.range(1));
    const int cellPx = session.View.CellPx;
    QImage band(cellPx * columns, cellPx, QImage::Format_RGB32);
    for (auto _ : state)
        for (int j = 0; j < rows; ++j) {
            composeBlock(session, lists, {20, 20 + j, columns, 1}, band, QPoint(0, 0));
            benchmark::DoNotOptimize(band.constBits());
        }
    labelCells(state);
}

// The tile a drag draws straight onto the view, as the main window's feedback does, minus
// the widget's update request.
class CanvasFeedback final : public PaintFeedback {
public:
    CanvasFeedback(const ViewState& view, const ImageLists& lists, QImage& canvas)
        : m_view(view), m_lists(lists), m_canvas(canvas) {}
    void drawTile(int rx, int ry, Sheet sheet, int image) override {
        const ImageList& list = sheet == Sheet::Roads ? m_lists.Rl : m_lists.il1;
        list.draw(m_canvas, image, m_view.ViewLeft + m_view.CellPx * rx,
                  m_view.ViewTop + m_view.CellPx * ry);
    }
    void setMinimapPixel(int, int, Rgb colour) override { benchmark::DoNotOptimize(colour); }

private:
    const ViewState& m_view;
    const ImageLists& m_lists;
    QImage& m_canvas;
};

void BM_DragFeedback(benchmark::State& state) {
    ViewFixture& fixture = fixtureFor(2);
    Session& session = *fixture.session;
    CanvasFeedback feedback(session.View, fixture.lists, fixture.target);
    Brush brush; // the first ground brush
    const int x = session.View.ViewLeft + 5 * session.View.CellPx + 3;
    int row = 0;
    for (auto _ : state) {
        // Down one column and back, a cell per move.
        int y = session.View.ViewTop + (row++ % 16) * session.View.CellPx + 3;
        paintAlongDrag(session, feedback, brush, x, y, true);
        benchmark::DoNotOptimize(fixture.target.constBits());
    }
}

BENCHMARK(BM_ComposeView_Fast)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeView_Literal)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeView_Large)->Args({66, 37})->Args({132, 74})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeView_LargeInBands)
    ->Args({66, 37})
    ->Args({132, 74})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragFeedback)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace terravik
