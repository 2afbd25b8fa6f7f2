/*
 * Moves the view over the map and follows the pointer across it. Scroll bars and minimap go
 * through SetView, which clamps the wanted origin; a right-button drag takes its origin from
 * dragStepOrigin. Both end in moveViewTo, which stores the origin in the session and redraws.
 * ResetScrollBars is the exception: it changes ranges and origin without drawing, so its caller
 * has to redraw.
 */
#include "ui/BigMapWindow.h"
#include "ui/MainWindow.h"
#include "ui/ViewStatusBar.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

namespace terravik {

void TMainWin::connectNavigation() {
    // The slider position is already the new one when an action is reported.
    connect(SB1, &QScrollBar::actionTriggered, this, [this] { SB1Scroll(SB1->sliderPosition()); });
    // The bars report actionTriggered for the user's actions and not for setValue, so the
    // positions a redraw sets do not start another scroll.
    connect(SB2, &QScrollBar::actionTriggered, this, [this] { SB2Scroll(SB2->sliderPosition()); });
    connect(Surface, &CanvasWidget::mouseMoved, this, [this](QMouseEvent* event) {
        QPoint at = event->position().toPoint();
        BMapMouseMove(at.x(), at.y(), event->buttons());
    });
    connect(Surface, &CanvasWidget::mouseLeft, this, [this] {
        hideStaleCityLabel();
        ViewStatus->showNoCell();
    });
    connect(SmMap, &CanvasWidget::mousePressed, this, [this](QMouseEvent* event) {
        QPoint at = event->position().toPoint();
        SmMapMouseDown(at.x(), at.y());
    });
    connect(SmMap, &CanvasWidget::mouseMoved, this, [this](QMouseEvent* event) {
        QPoint at = event->position().toPoint();
        SmMapMouseMove(at.x(), at.y(), event->buttons());
    });
    connect(N15, &QAction::triggered, this, &TMainWin::showBigMap);
    connect(SpeedButton1, &QToolButton::clicked, this, &TMainWin::showBigMap);
}

MapExtent TMainWin::mapExtent() const {
    return {m_session.Scn.MapW, m_session.Scn.MapH};
}

// Takes any origin, also one outside the map, as a wheel turn near the edge may ask for; the
// clamping happens here and not in moveViewTo.
void TMainWin::SetView(int x, int y) {
    moveViewTo(clampOrigin({x, y}, m_session.View, mapExtent()));
}

void TMainWin::moveViewTo(ViewOrigin origin) {
    ViewState& view = m_session.View;
    // smxor runs once with the old origin and once with the new one, so both assignments have to
    // stay between the two calls.
    smxor();
    view.ViewX = origin.x;
    view.ViewY = origin.y;
    smxor();
    // The redraw ends by setting both scroll positions.
    drawxy(view.ViewX, view.ViewY);
}

void TMainWin::ResetScrollBars() {
    const ViewState& view = m_session.View;
    // New ranges and values would otherwise be signalled while the bars and the view's origin
    // still disagree.
    QSignalBlocker blockHorizontal(SB1);
    QSignalBlocker blockVertical(SB2);
    // Maximum first: the bar never holds a maximum below its minimum.
    SB1->setMaximum(lastOrigin(m_session.Scn.MapW, view.ViewCols));
    SB1->setMinimum(1);
    SB1->setValue(1);
    SB2->setMaximum(lastOrigin(m_session.Scn.MapH, view.ViewRows));
    SB2->setMinimum(1);
    SB2->setValue(1);
    // Origins count from 1, like the minimum of the bars. A caller that wants to keep its place
    // saves the origin before the call and puts it back after, as resizeMap does.
    m_session.View.ViewX = 1;
    m_session.View.ViewY = 1;
}

void TMainWin::SB1Scroll(int position) {
    SetView(position, m_session.View.ViewY);
    // So that the brush keys work again right after the bar was used.
    setFocus();
}

void TMainWin::SB2Scroll(int position) {
    SetView(m_session.View.ViewX, position);
    setFocus();
}

void TMainWin::BMapMouseMove(int x, int y, Qt::MouseButtons buttons) {
    ViewState& view = m_session.View;
    if (!view.inViewArea(x, y)) {
        hideStaleCityLabel();
        ViewStatus->showNoCell();
        return;
    }
    // The drag step comes first because it may move the origin; painting and the pointed cell then
    // go by the map as it now lies under the pointer.
    dragStep(x, y, buttons);
    paintAlongDrag(x, y, buttons);
    showPointedCell(x, y);
    // Stored last, so that the steps above still find the previous event's position in the view.
    // Moves outside the view area return earlier and leave it unchanged.
    view.PrevMouseX = std::int16_t(x);
    view.PrevMouseY = std::int16_t(y);
}

void TMainWin::dragStep(int x, int y, Qt::MouseButtons buttons) {
    const ViewState& view = m_session.View;
    if (!dragQualifies(view, x, y, buttons.testFlag(Qt::RightButton)))
        return;
    // Frame and redraw on every qualifying event, also when the origin stays.
    moveViewTo(dragStepOrigin(view, x, y, mapExtent()));
}

void TMainWin::SmMapMouseDown(int x, int y) {
    ViewOrigin target = minimapTarget(m_session.View, m_session.Map.HalfScale, x, y);
    SetView(target.x, target.y);
}

// Dragging with the left button repeats the press at each new point, so the view follows the
// pointer over the minimap.
void TMainWin::SmMapMouseMove(int x, int y, Qt::MouseButtons buttons) {
    if (buttons.testFlag(Qt::LeftButton))
        SmMapMouseDown(x, y);
}

void TMainWin::showBigMap() {
    smxor();
    // exec returns only when the big map is closed; the origin for the redraw is read from the
    // session after that.
    FormBigmap->exec();
    drawxy(m_session.View.ViewX, m_session.View.ViewY);
    smxor();
}

} // namespace terravik
