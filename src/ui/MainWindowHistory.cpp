#include "core/dialogs/ViewCentring.h"
#include "ui/EditorAutosave.h"
#include "ui/HistoryWindow.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"

#include <QAction>

namespace terravik {

namespace {

const char* const UndoText = QT_TRANSLATE_NOOP("terravik::TMainWin", "&Отменить");
const char* const RedoText = QT_TRANSLATE_NOOP("terravik::TMainWin", "&Повторить");

QString itemText(const char* command, std::optional<StepKind> step) {
    QString text = TMainWin::tr(command);
    return step ? text + ": " + qt(stepName(*step)) : text;
}

} // namespace

void TMainWin::connectHistory() {
    connect(UndoItem, &QAction::triggered, this, &TMainWin::undo);
    connect(RedoItem, &QAction::triggered, this, &TMainWin::redo);
    m_actions.history().setListener([this] { historyChanged(); });
    historyChanged();
}

void TMainWin::historyChanged() {
    if (m_autosave)
        m_autosave->documentChanged();
    const EditHistory& history = m_actions.history();
    UndoItem->setText(itemText(UndoText, history.undoStep()));
    UndoItem->setEnabled(history.canUndo());
    RedoItem->setText(itemText(RedoText, history.redoStep()));
    RedoItem->setEnabled(history.canRedo());
    // An undo may have made the map smaller than the selection.
    m_tools.keepInsideMap();
    refreshBlockItems();
    if (HistoryWin && HistoryWin->isVisible())
        HistoryWin->refresh();
}

// Not while a press is held: its step ends with the rendering at the release.
void TMainWin::undo() {
    if (!m_stroke.open())
        showHistoryMove(m_actions.history().undo());
}

void TMainWin::redo() {
    if (!m_stroke.open())
        showHistoryMove(m_actions.history().redo());
}

void TMainWin::showHistoryMove(const std::optional<HistoryMove>& move) {
    if (!move)
        return;
    if (move->resizesMap)
        // Another map size: the scroll ranges follow and the view starts at (1, 1) again.
        ResetScrollBars();
    else if (!inSight(move->area, m_session.View)) {
        const ChangedArea& area = move->area;
        ViewOrigin origin = centredViewOrigin(m_session.View, m_session.Scn,
                                              (area.firstColumn + area.lastColumn) / 2,
                                              (area.firstRow + area.lastRow) / 2);
        m_session.View.ViewX = origin.x;
        m_session.View.ViewY = origin.y;
    }
    // The minimap is drawn afresh with its frame where the view now is.
    FormPaint();
    scenarioChanged();
}

} // namespace terravik
