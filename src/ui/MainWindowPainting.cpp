/*
 * Carries brush presses from the surface to the map and shows the result, and runs the two
 * whole-map commands. A press is offered to the tools first; if they refuse it, m_stroke paints
 * it, goes on along the drag and finishes at the release. Painting code draws through
 * ViewFeedback, a short-lived object made for each call. The brush is put together anew from the
 * controls by currentBrush each time, and scenarioChanged follows a finished edit.
 */
#include "core/actions/MapActions.h"
#include "core/map/CellCodes.h"
#include "ui/BrushDialog.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"
#include "ui/ViewStatusBar.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QThread>

namespace terravik {

namespace {

// Slept through before the work starts, so the panel stays up at least this long even on a small
// map.
constexpr int RenderingPauseMs = 500;

// Painting's feedback straight onto the window's surface and the minimap.
class ViewFeedback final : public PaintFeedback {
public:
    // Keeps references only, so it must not outlive the window or the two canvases; its users make
    // it on the stack for one call.
    ViewFeedback(const TMainWin& window, CanvasWidget& surface, CanvasWidget& minimap)
        : m_window(window), m_surface(surface), m_minimap(minimap) {}

    void drawTile(int rx, int ry, Sheet sheet, int image) override {
        const ViewState& view = m_window.session().View;
        // Road images come from a list of their own; any other sheet is drawn from il1.
        const ImageList& list =
            sheet == Sheet::Roads ? m_window.imageLists().Rl : m_window.imageLists().il1;
        drawZoomedTile(view, list, image, rx, ry, m_surface.canvas(),
                       QPoint(view.deviceLeft(), view.deviceTop()));
        // The window pixels the cell's device pixels touch, a pixel more on each side.
        int x = view.ViewLeft + view.cellEdge(rx) - 1;
        int y = view.ViewTop + view.cellEdge(ry) - 1;
        // With cell edges at 32 and 64 the update starts at 31 and is 34 wide, covering 31 to 64:
        // the cell's own 32 to 63 and one pixel on either side.
        m_surface.update(x, y, view.cellEdge(rx + 1) - view.cellEdge(rx) + 2,
                         view.cellEdge(ry + 1) - view.cellEdge(ry) + 2);
    }
    void setMinimapPixel(int x, int y, Rgb colour) override {
        QImage& canvas = m_minimap.canvas();
        // Points off the minimap are dropped, since QImage::setPixel needs a position inside the
        // image.
        if (x >= 0 && y >= 0 && x < canvas.width() && y < canvas.height()) {
            canvas.setPixel(x, y, colour);
            m_minimap.update(x, y, 1, 1);
        }
    }

private:
    const TMainWin& m_window;
    CanvasWidget& m_surface;
    CanvasWidget& m_minimap;
};

} // namespace

void TMainWin::connectPainting() {
    // The dialog shares m_brushForm with currentBrush, which takes the brush's width and height
    // from it.
    Brus.makeWith([this] { return new TBrus(m_brushForm, m_prompts, this); });
    connect(Surface, &CanvasWidget::mousePressed, this, [this](QMouseEvent* event) {
        QPoint at = event->position().toPoint();
        // The tools have the first say; only a press they do not take reaches the brush stroke, so
        // one click never does both.
        if (!toolPress(at.x(), at.y(), event->buttons(), event->modifiers()))
            BMapMouseDown(at.x(), at.y(), event->buttons());
    });
    connect(Surface, &CanvasWidget::mouseReleased, this, [this](QMouseEvent*) { BMapMouseUp(); });
    connect(N17, &QAction::triggered, this, &TMainWin::editBrush);
    connect(N6, &QAction::triggered, this, &TMainWin::renderMap);
    connect(N5, &QAction::triggered, this, &TMainWin::diversifyMap);
}

// The row is -1 when nothing is selected in the list, and the sizes are still text here. isHidden
// asks about UnitBox itself, where isVisible would also be false while a parent is not shown.
Brush TMainWin::currentBrush() const {
    return {LB1->currentRow(), m_brushForm.widthText, m_brushForm.heightText, !UnitBox->isHidden()};
}

void TMainWin::setBrushSize(const std::string& size) {
    m_brushForm.widthText = size;
    m_brushForm.heightText = size;
}

void TMainWin::drawiconxy(int rx, int ry, std::uint16_t code) {
    ViewFeedback feedback(*this, *Surface, *SmMap);
    // The namespace is needed: a plain drawiconxy would find this method instead of the free
    // function.
    terravik::drawiconxy(m_session, feedback, rx, ry, code);
}

void TMainWin::BMapMouseDown(int x, int y, Qt::MouseButtons buttons) {
    ViewFeedback feedback(*this, *Surface, *SmMap);
    PressResult press =
        m_stroke.press(feedback, currentBrush(), x, y, buttons.testFlag(Qt::LeftButton));
    switch (press.action) {
    case PressAction::Ignored:
        // Returns at once, as nothing was painted; the other cases go on to refresh the minimap.
        return;
    case PressAction::OpenArmyDialog:
        openArmyDialogForCell();
        break;
    case PressAction::OpenCityDialog:
        PlaceTown();
        break;
    case PressAction::Painted:
        if (press.error)
            m_prompts.showError(press.error->message());
        break;
    }
    // The minimap shows what the press painted, also after an error box.
    smalmap();
    smxor();
}

void TMainWin::BMapMouseUp() {
    // The release may render what the press left open, roads among it, so the whole view is
    // redrawn and not just the painted cells.
    if (m_stroke.release()) {
        drawxy(m_session.View.ViewX, m_session.View.ViewY);
        scenarioChanged();
    }
}

void TMainWin::paintAlongDrag(int x, int y, Qt::MouseButtons buttons) {
    // A press the tools took paints nothing along its drag.
    if (m_tools.dragging())
        return;
    ViewFeedback feedback(*this, *Surface, *SmMap);
    m_stroke.drag(feedback, currentBrush(), x, y, buttons.testFlag(Qt::LeftButton));
}

void TMainWin::showPointedCell(int x, int y) {
    PointedCell pointed = pointAt(m_session, x, y);
    if (pointed.cityLabelShown) {
        // Remembered for hideStaleCityLabel, which later has to tell whether the pointer is still
        // on this city.
        m_cityLabelCell = {m_session.View.CellX, m_session.View.CellY};
        CTName->move(pointed.labelX, pointed.labelY);
        CTName->setText(qt(pointed.cityName));
        CTName->adjustSize();
        CTName->show();
        CTName->raise();
    } else {
        CTName->hide();
    }
    Edit1->setText(qt(pointed.xText));
    Edit2->setText(qt(pointed.yText));
    Edit3->setText(qt(pointed.codeText));
    ViewStatus->showPointedCell(m_session.View.CellX, m_session.View.CellY, qt(pointed.contents));
}

// Keeps the label while its city stands and the pointer is on the city's cell or on the label
// itself; otherwise hides it. Without the label test, moving onto the label to click it could make
// it vanish.
void TMainWin::hideStaleCityLabel() {
    if (CTName->isHidden())
        return;
    const ViewState& view = m_session.View;
    // Read from the cursor because one caller handles the pointer leaving the surface, an event
    // that brings no position.
    QPoint pointer = Surface->mapFromGlobal(QCursor::pos());
    bool onCell = view.inViewArea(pointer.x(), pointer.y()) &&
                  MapCell{view.ViewX + view.columnAt(pointer.x()),
                          view.ViewY + view.rowAt(pointer.y())} == m_cityLabelCell;
    bool onLabel = CTName->geometry().contains(pointer);
    bool cityStands = m_session.Map.GetBase(m_cityLabelCell.x, m_cityLabelCell.y) == codes::City;
    if (!cityStands || (!onCell && !onLabel))
        CTName->hide();
}

void TMainWin::editBrush() {
    std::optional<int> entry = Brus->run(m_session.View.ViewCols, m_session.View.ViewRows);
    if (entry) {
        // The entry is a row of the terrain list, so that list has to be in place before the row
        // is selected.
        showBrushList(BrushList::Terrain);
        LB1->setCurrentRow(*entry);
    }
    showChosenBrush();
}

void TMainWin::renderMap() {
    pr->show();
    pr->raise();
    // Painted now: an update would wait for the event loop, and the loop waits for the pause
    // and the work, so the panel would show only once they were over, if at all.
    pr->repaint();
    m_prompts.setBusy(true);
    // Lets pending paints through while clicks and keys wait, so no second command can start
    // before the rendering.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(RenderingPauseMs);
    // Roads wait for the release of a press; the river variants are picked in view only.
    MapPasses passes = wholeMapPasses(m_session.Map);
    passes.roads = false;
    passes.riverVariants = viewArea(m_session.View);
    terravik::renderMap(m_actions, passes);
    m_prompts.setBusy(false);
    pr->hide();
    drawxy(m_session.View.ViewX, m_session.View.ViewY);
    scenarioChanged();
}

void TMainWin::diversifyMap() {
    Pb->setValue(0);
    Pb->show();
    // Seeded from the clock for each run, so repeating the command gives a different result.
    m_session.Random.seedFromClock();
    terravik::diversifyMap(m_actions, [this](int percent) {
        // Progress may be reported many times within one percent; only a new value is painted.
        // repaint draws at once, as the event loop does not run during the work.
        if (percent != Pb->value()) {
            Pb->setValue(percent);
            Pb->repaint();
        }
    });
    Pb->hide();
    drawxy(m_session.View.ViewX, m_session.View.ViewY);
    scenarioChanged();
}

} // namespace terravik
