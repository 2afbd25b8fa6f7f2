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
    if (press.action != PressAction::Painted)
        m_step.reset();
    return press;
}

void PaintStroke::drag(PaintFeedback& feedback, const Brush& brush, int x, int y, bool leftHeld) {
    if (!dragPaints(brush, leftHeld))
        return;
    beginIfClosed();
    paintAlongDrag(m_actions.session(), feedback, brush, x, y, leftHeld);
}

bool PaintStroke::release() {
    if (m_actions.session().PaintPending)
        beginIfClosed();
    bool rendered = releaseOnView(m_actions.session());
    m_step.reset();
    return rendered;
}

} // namespace terravik
