#include "ui/MainWindow.h"
#include "ui/ResizeMapDialog.h"

#include <QAction>
#include <QMenu>

namespace terravik {

void TMainWin::createResizeMapItem(QMenu* editing) {
    ResizeMapItem = editing->addAction(tr("Раз&мер карты…"));
    ResizeMapItem->setObjectName("ResizeMapItem");
    ResizeMapItem->setShortcut(QKeySequence("Ctrl+Shift+M"));
    ResizeMapItem->setShortcutContext(Qt::WindowShortcut);
    ResizeMapItem->setToolTip(tr("Расширить, обрезать или сдвинуть карту вместе с городами и "
                                 "войсками (Ctrl+Shift+M)"));
    editing->setToolTipsVisible(true);
    addAction(ResizeMapItem);
    connect(ResizeMapItem, &QAction::triggered, this, &TMainWin::resizeMap);
}

void TMainWin::resizeMap() {
    // Not while a press is held: its step ends with the rendering at the release.
    if (m_stroke.open())
        return;
    TResizeMapDlg dialog(m_actions, m_prompts, this);
    dialog.setObjectName("ResizeMapDlg");
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The scroll ranges follow the new size; the view stays on the cells the resize moved it to.
    const ViewOrigin origin{m_session.View.ViewX, m_session.View.ViewY};
    ResetScrollBars();
    m_session.View.ViewX = origin.x;
    m_session.View.ViewY = origin.y;
    FormPaint();
    scenarioChanged();
}

} // namespace terravik
