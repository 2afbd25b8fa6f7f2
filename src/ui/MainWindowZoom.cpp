/*
 * Changes the map view's zoom and refits the view when its surface is resized. Shortcuts and wheel
 * turns work out a new percentage and end in zoomAt; a resize goes to relayoutForSize, which keeps
 * the percentage. Both hand applyViewLayout a function that picks the view's origin, and that one
 * method updates the session's view, the scroll bars, the status bar and the drawing.
 */
#include "ui/ButtonFace.h"
#include "ui/MainWindow.h"
#include "ui/ViewStatusBar.h"

#include <QAction>
#include <QCursor>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>

namespace terravik {

namespace {

// One notch of a mouse wheel, in eighths of a degree; touch pads send parts of it.
constexpr int WheelNotch = 120;

} // namespace

void TMainWin::createZoomActions() {
    // On the window, not in the menu: the menu stays as it has always been.
    auto shortcut = [this](std::initializer_list<const char*> keys, auto handler) {
        auto* action = new QAction(this);
        QList<QKeySequence> sequences;
        for (const char* key : keys)
            sequences << QKeySequence(key);
        action->setShortcuts(sequences);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        // The action is in no menu, so its shortcut works only once the action is added to the
        // window itself.
        addAction(action);
        return action;
    };
    ZoomIn = shortcut({"Ctrl+=", "Ctrl++"},
                      [this] { zoomByKeys(zoomedIn(m_session.View.ZoomPercent)); });
    ZoomOut = shortcut({"Ctrl+-"}, [this] { zoomByKeys(zoomedOut(m_session.View.ZoomPercent)); });
    ZoomReset = shortcut({"Ctrl+0"}, [this] { zoomByKeys(NativeZoom); });
    connect(Surface, &CanvasWidget::resized, this, &TMainWin::relayoutForSize);
}

WindowGrowth TMainWin::windowGrowth() const {
    const int bars = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    // The design size is that of the window less its bars, so it compares like with like against
    // the surface sizes below.
    const PixelSize design{MainWindowWidth, MainWindowHeight - bars};
    // Until the window is first shown its surface is not laid out yet.
    if (!isVisible())
        return growthFor(m_session.View.Mode, {width(), height() - bars}, design);
    // The surface's own size: the menu bar may take a second line in a narrow window.
    return growthFor(m_session.View.Mode, {Surface->width(), Surface->height()}, design);
}

void TMainWin::keepControlsReachable() {
    PixelSize least = minimumSurface(m_session.View.Mode, Surface->devicePixelRatioF());
    Surface->setMinimumSize(least.width, least.height);
}

// `place` runs after applyLayout, so it sees the new columns and rows, and before anything is
// drawn. The view is changed in place: a caller that needs the old state must copy it first.
void TMainWin::applyViewLayout(int percent,
                               const std::function<ViewOrigin(const ViewState&)>& place) {
    ViewState& view = m_session.View;
    Surface->useDevicePixels(Surface->devicePixelRatioF());
    keepControlsReachable();
    ViewLayout layout = layoutFor(view.Mode, windowGrowth(), percent, Surface->deviceScale());
    smxor();
    view.applyLayout(layout);
    ViewOrigin origin = place(view);
    view.ViewX = origin.x;
    view.ViewY = origin.y;
    placeControls(layout);
    {
        // Lowering a maximum below a bar's value makes Qt clamp the value and emit valueChanged;
        // blocked here, as drawxy below is given the chosen origin.
        QSignalBlocker blockHorizontal(SB1);
        QSignalBlocker blockVertical(SB2);
        SB1->setMaximum(lastOrigin(m_session.Scn.MapW, view.ViewCols));
        SB2->setMaximum(lastOrigin(m_session.Scn.MapH, view.ViewRows));
    }
    smxor();
    ViewStatus->showZoom(view.ZoomPercent);
    // What the view and its bars covered before may now be outside them.
    Surface->canvas().fill(buttonFaceColour());
    Surface->update();
    drawxy(view.ViewX, view.ViewY);
}

void TMainWin::relayoutForSize() {
    applyViewLayout(m_session.View.ZoomPercent, [this](const ViewState& view) {
        return clampOrigin({view.ViewX, view.ViewY}, view, mapExtent());
    });
}

void TMainWin::zoomAt(int percent, int x, int y) {
    if (!isZoomStep(percent))
        return;
    const ViewState before = m_session.View;
    applyViewLayout(percent, [&](const ViewState& after) {
        return originKeepingCell(before, after, x, y, mapExtent());
    });
}

void TMainWin::zoomByKeys(int percent) {
    const ViewState& view = m_session.View;
    QPoint pointer = Surface->mapFromGlobal(QCursor::pos());
    // With the pointer outside the view there is no cell under it to keep, so the middle of the
    // view is held instead.
    if (!view.inViewArea(pointer.x(), pointer.y()))
        pointer =
            QPoint(view.ViewLeft + view.viewWidthPx() / 2, view.ViewTop + view.viewHeightPx() / 2);
    zoomAt(percent, pointer.x(), pointer.y());
}

void TMainWin::zoomByWheel(int angle, QPoint at) {
    m_wheelAngle += angle;
    // Turns add up until they make a notch: 300 gives two steps in and leaves 60, and a following
    // -180 makes -120, one step out with nothing left. A notch is spent even when the zoom has no
    // further step, so turning on at the limit stores nothing up.
    while (m_wheelAngle >= WheelNotch || m_wheelAngle <= -WheelNotch) {
        bool in = m_wheelAngle > 0;
        m_wheelAngle += in ? -WheelNotch : WheelNotch;
        int percent = m_session.View.ZoomPercent;
        int next = in ? zoomedIn(percent) : zoomedOut(percent);
        if (next != percent)
            zoomAt(next, at.x(), at.y());
    }
}

} // namespace terravik
