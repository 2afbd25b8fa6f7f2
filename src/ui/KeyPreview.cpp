#include "ui/KeyPreview.h"

#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <optional>

namespace terravik {

namespace {

bool isMenuShortcut(const QWidget& window, const QKeyEvent& key) {
    QKeySequence pressed(key.keyCombination());
    for (const QAction* action : window.actions())
        if (action->isEnabled() && action->shortcuts().contains(pressed))
            return true;
    return false;
}

// The modifiers held once a modifier key has gone down or up; none for other keys. The
// event's own modifiers may still be those from before the key.
std::optional<Qt::KeyboardModifiers> modifiersAfter(const QKeyEvent& key) {
    Qt::KeyboardModifier changed;
    switch (key.key()) {
    case Qt::Key_Control:
        changed = Qt::ControlModifier;
        break;
    case Qt::Key_Alt:
        changed = Qt::AltModifier;
        break;
    case Qt::Key_Shift:
        changed = Qt::ShiftModifier;
        break;
    default:
        return std::nullopt;
    }
    Qt::KeyboardModifiers held = key.modifiers();
    held.setFlag(changed, key.type() == QEvent::KeyPress);
    return held;
}

} // namespace

KeyPreview::KeyPreview(TMainWin& window) : QObject(&window), m_window(window) {
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (keyEvent && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &m_window) {
        if (auto held = modifiersAfter(*static_cast<QKeyEvent*>(event)))
            m_window.modifiersChanged(*held);
    }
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
