#pragma once

#include <QString>
#include <functional>
#include <vector>

class QPixmap;
class QTimer;
class QWidget;

namespace terravik {

// Grabs windows into PNG files of one folder and counts what failed.
class WindowCamera {
public:
    explicit WindowCamera(QString folder);

    // The widget as it is drawn now.
    void shoot(const QString& name, QWidget& widget);
    // `window` with the menus open over it, each where it pops up, cut to the menus and the
    // part of the window beside them.
    void shootMenus(const QString& name, QWidget& window, const std::vector<QWidget*>& menus);
    // `open` runs a command that shows a modal dialog; once the dialog's own event loop runs,
    // `prepare` puts it into the state to show, the dialog is grabbed and then closed, so that
    // the command finishes as after Cancel.
    void shootModal(const QString& name, const std::function<void()>& open,
                    const std::function<void(QWidget&)>& prepare = {});

    int failures() const { return m_failures; }

private:
    void save(const QString& name, QWidget& widget);
    void write(const QString& name, const QPixmap& picture);

    QString m_folder;
    int m_failures = 0;
};

} // namespace terravik
