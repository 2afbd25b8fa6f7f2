/*
 * Shows the scenario's problems in one window and the details of the pointed cell in another. The
 * inspector lives while Ctrl and Alt are held: pressing them connects a mouse-move handler, and
 * letting go drops it. That connection, m_inspectorMoves, is also the flag other methods test to
 * learn whether inspection is on. Editing commands call scenarioChanged, which refreshes whichever
 * of the two windows is showing.
 */
#include "core/dialogs/CellInspection.h"
#include "core/flows/ScenarioFlows.h"
#include "ui/CellInspectorWindow.h"
#include "ui/MainWindow.h"
#include "ui/ProblemsWindow.h"
#include "ui/QtText.h"

#include <QAction>
#include <QCursor>
#include <QMouseEvent>

namespace terravik {

namespace {

constexpr Qt::KeyboardModifiers InspectorKeys = Qt::ControlModifier | Qt::AltModifier;

bool inspectorKeysHeld(Qt::KeyboardModifiers held) {
    // Both keys are needed and others do no harm: Ctrl alone fails, Ctrl+Alt+Shift passes.
    return (held & InspectorKeys) == InspectorKeys;
}

} // namespace

void TMainWin::connectChecking() {
    ProblemsWin.makeWith([this] {
        return new TProblemsWin(
            m_session.document(), [this](const ProblemTarget& target) { goToProblem(target); },
            this);
    });
    CellInspector.makeWith([this] { return new TCellInspector(this); });
    connect(CheckScenario, &QAction::triggered, this, &TMainWin::checkScenario);
    // Leaving the surface only hides the inspector; the connection stays, so it shows again when
    // the pointer returns.
    connect(Surface, &CanvasWidget::mouseLeft, this, [this] {
        if (m_inspectorMoves && CellInspector.made())
            CellInspector->hide();
    });
    m_flows->offerProblemsBeforeSave([this] { checkScenario(); });
}

void TMainWin::checkScenario() {
    ProblemsWin->refresh();
    ProblemsWin->show();
    ProblemsWin->raise();
    ProblemsWin->activateWindow();
}

void TMainWin::scenarioChanged() {
    // made() is asked first, so that an edit does not create a window nobody has opened.
    if (ProblemsWin.made() && ProblemsWin->isVisible())
        ProblemsWin->refresh();
    // There is no event to read the keys from here; a live connection stands for them being held.
    if (m_inspectorMoves && CellInspector.made() && CellInspector->isVisible())
        inspectAt(Surface->mapFromGlobal(QCursor::pos()), InspectorKeys);
}

void TMainWin::goToProblem(const ProblemTarget& target) {
    if (!target.cell)
        return;
    centreViewOn(target.cell->x, target.cell->y);
    // The current cell must be set before a dialog opens: openArmyDialogForCell looks for the army
    // there.
    m_session.View.CellX = target.cell->x;
    m_session.View.CellY = target.cell->y;
    if (target.dialog == ProblemDialog::City)
        PlaceTown();
    else if (target.dialog == ProblemDialog::Army)
        openArmyDialogForCell();
}

void TMainWin::modifiersChanged(Qt::KeyboardModifiers held) {
    if (!inspectorKeysHeld(held)) {
        closeCellInspector();
        return;
    }
    // Further key events with both keys still down must not connect the handler a second time.
    if (m_inspectorMoves)
        return;
    // The move handler, connected first, has made the pointed cell current by then.
    m_inspectorMoves = connect(Surface, &CanvasWidget::mouseMoved, this, [this](QMouseEvent* e) {
        inspectAt(e->position().toPoint(), e->modifiers());
    });
    QPoint at = Surface->mapFromGlobal(QCursor::pos());
    // A resting pointer sends no move, so its cell is made current here; inspectAt describes
    // View.CellX and CellY, not the point it is given.
    if (m_session.View.inViewArea(at.x(), at.y()))
        showPointedCell(at.x(), at.y());
    inspectAt(at, held);
}

void TMainWin::inspectAt(QPoint at, Qt::KeyboardModifiers held) {
    // The keys may have been let go while another window had the focus.
    if (!inspectorKeysHeld(held)) {
        closeCellInspector();
        return;
    }
    if (!m_session.View.inViewArea(at.x(), at.y())) {
        if (CellInspector.made())
            CellInspector->hide();
        return;
    }
    const ViewState& view = m_session.View;
    CellInspector->showAt(
        qt(inspectCell(m_session.document(), m_session.shared(), view.CellX, view.CellY)),
        Surface->mapToGlobal(at));
}

void TMainWin::closeCellInspector() {
    if (m_inspectorMoves)
        disconnect(m_inspectorMoves);
    // Emptied so that the next press of the keys connects afresh.
    m_inspectorMoves = {};
    if (CellInspector.made())
        CellInspector->hide();
}

} // namespace terravik
