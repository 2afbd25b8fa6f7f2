#include "ui/KeyPreview.h"

#include "ui/MainWindow.h"

#include <QApplication>
#include <QKeyEvent>

namespace terravik {

KeyPreview::KeyPreview(TMainWin& window) : QObject(&window), m_window(window) {
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    if (target->window() != &m_window)
        return false;
    // A key the focused control ignores travels on to its parents as the same event; only its
    // first stop counts, which is where the window delivers it.
    QWidget* firstStop = QWidget::keyboardGrabber();
    if (!firstStop)
        firstStop = m_window.focusWidget() ? m_window.focusWidget() : &m_window;
    if (target != firstStop)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    m_window.FormKeyDown(key->key());
    QString text = key->text();
    if (!key->modifiers().testFlag(Qt::ControlModifier) && !text.isEmpty())
        m_window.FormKeyPress(text.toUcs4().front());
    return false;
}

} // namespace terravik
