#include "ui/CellInspectorWindow.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

namespace terravik {

namespace {

// One notch of a mouse wheel, in eighths of a degree; touch pads send parts of it.
constexpr int WheelNotch = 120;

} // namespace

// The ways to move the view a user expects of a map: the wheel scrolls it (with Shift, or a
// wheel that turns sideways, across), Ctrl and the wheel zoom it, and the middle button drags
// the map with the hand. The right-button drag step of the move handler is the form's own.
void TMainWin::connectScrolling() {
    connect(Surface, &CanvasWidget::wheelTurned, this, &TMainWin::SurfaceWheel);
    connect(Surface, &CanvasWidget::mousePressed, this, [this](QMouseEvent* event) {
        if (event->button() == Qt::MiddleButton)
            startGrabDrag(event->position().toPoint());
    });
    connect(Surface, &CanvasWidget::mouseMoved, this, [this](QMouseEvent* event) {
        if (m_grab)
            grabDragTo(event->position().toPoint());
    });
    connect(Surface, &CanvasWidget::mouseReleased, this, [this](QMouseEvent* event) {
        if (event->button() == Qt::MiddleButton)
            endGrabDrag();
    });
}

void TMainWin::SurfaceWheel(QWheelEvent* event) {
    QPoint at = event->position().toPoint();
    if (!m_session.View.inViewArea(at.x(), at.y())) {
        event->ignore();
        return;
    }
    event->accept();
    // With Ctrl and Alt held the inspector is open over the view: the wheel reads on in it.
    if (m_inspectorMoves && CellInspector.made() && CellInspector->isVisible())
        CellInspector->scrollText(event->angleDelta().y());
    else if (event->modifiers().testFlag(Qt::ControlModifier))
        zoomByWheel(event->angleDelta().y(), at);
    else
        scrollByWheel(event->angleDelta(), event->modifiers().testFlag(Qt::ShiftModifier));
}

void TMainWin::scrollByWheel(QPoint angle, bool sideways) {
    // Shift turns the wheel's turn sideways, unless the system did so already.
    if (sideways && angle.x() == 0)
        angle = QPoint(angle.y(), 0);
    m_wheelScroll += angle;
    const int lines = QApplication::wheelScrollLines();
    auto wholeNotches = [](int& turned) {
        int notches = turned / WheelNotch;
        turned -= notches * WheelNotch;
        return notches;
    };
    int across = wholeNotches(m_wheelScroll.rx()) * lines;
    int down = wholeNotches(m_wheelScroll.ry()) * lines;
    // Turned away from the user the wheel shows what is above, as in every scrolled view.
    if (across != 0 || down != 0)
        SetView(m_session.View.ViewX - across, m_session.View.ViewY - down);
}

void TMainWin::startGrabDrag(QPoint at) {
    m_grab = GrabDrag{at, {m_session.View.ViewX, m_session.View.ViewY}};
    Surface->setCursor(Qt::ClosedHandCursor);
}

void TMainWin::grabDragTo(QPoint at) {
    QPoint moved = at - m_grab->pressedAt;
    ViewOrigin origin =
        grabDragOrigin(m_session.View, m_grab->startOrigin, moved.x(), moved.y(), mapExtent());
    if (origin != ViewOrigin{m_session.View.ViewX, m_session.View.ViewY})
        moveViewTo(origin);
}

void TMainWin::endGrabDrag() {
    m_grab.reset();
    Surface->unsetCursor();
}

} // namespace terravik
