/*
 * Holds one optional step from a painting press through the drags to the release, so that all
 * their changes share a single history entry.
 */
#include "core/actions/PaintStroke.h"

namespace terravik {

void PaintStroke::beginIfClosed() {
    if (!open())
        m_step.emplace(m_actions.history(), StepKind::Painting);
}

PressResult PaintStroke::press(PaintFeedback& feedback, const Brush& brush, int x, int y,
                               bool leftHeld) {
    m_step.emplace(m_actions.history(), StepKind::Painting);
    PressResult press = pressOnView(m_actions.session(), feedback, brush, x, y, leftHeld);
    // Any other action closes the step before the caller sees the result. A painted press that
    // carries an error keeps the step open but leaves the last painted cell as it was.
    if (press.action != PressAction::Painted)
        m_step.reset();
    else if (!press.error)
        m_lastPainted = MapCell{m_actions.session().View.CellX, m_actions.session().View.CellY};
    return press;
}

void PaintStroke::drag(PaintFeedback& feedback, const Brush& brush, int x, int y, bool leftHeld) {
    if (!dragPaints(brush, leftHeld))
        return;
    beginIfClosed();
    paintAlongDrag(m_actions.session(), feedback, brush, x, y, leftHeld);
    const ViewState& view = m_actions.session().View;
    m_lastPainted = MapCell{view.ViewX + view.columnAt(x), view.ViewY + view.rowAt(y)};
}

bool PaintStroke::release() {
    // The pending rendering changes the session too, so it needs a step around it.
    if (m_actions.session().PaintPending)
        beginIfClosed();
    bool rendered = releaseOnView(m_actions.session());
    m_step.reset();
    return rendered;
}

} // namespace terravik
