#include "ui/KeyPreview.h"

#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

namespace terravik {

namespace {

bool isMenuShortcut(const QWidget& window, const QKeyEvent& key) {
    QKeySequence pressed(key.keyCombination());
    for (const QAction* action : window.actions())
        if (action->isEnabled() && action->shortcuts().contains(pressed))
            return true;
    return false;
}

} // namespace

KeyPreview::KeyPreview(TMainWin& window) : QObject(&window), m_window(window) {
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    bool override = event->type() == QEvent::ShortcutOverride;
    if ((!override && event->type() != QEvent::KeyPress) || !watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    if (target->window() != &m_window)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (override) {
        // An edit field claims Ctrl+C and Ctrl+U as its own copy and line delete; on this
        // window they belong to the menu, wherever the focus is. Left unaccepted, the key
        // goes on to the window's shortcuts.
        if (!isMenuShortcut(m_window, *key))
            return false;
        key->ignore();
        return true;
    }
    // A key the focused control ignores travels on to its parents as the same event; only its
    // first stop counts, which is where the window delivers it.
    QWidget* firstStop = QWidget::keyboardGrabber();
    if (!firstStop)
        firstStop = m_window.focusWidget() ? m_window.focusWidget() : &m_window;
    if (target != firstStop)
        return false;
    m_window.FormKeyDown(key->key());
    QString text = key->text();
    if (!key->modifiers().testFlag(Qt::ControlModifier) && !text.isEmpty())
        m_window.FormKeyPress(text.toUcs4().front());
    return false;
}

} // namespace terravik
