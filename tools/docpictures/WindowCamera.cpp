/*
 * Grabs widgets into pixmaps and writes them as PNG files, with every path ending in write(),
 * which logs the result and counts a failed save. Modal dialogs block their caller, so they are
 * grabbed from a timer that fires inside the dialog's own event loop.
 */
#include "WindowCamera.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <iostream>

namespace terravik {

WindowCamera::WindowCamera(QString folder) : m_folder(std::move(folder)) {}

void WindowCamera::save(const QString& name, QWidget& widget) {
    // Layouts and deferred paints settle before the picture is taken.
    QApplication::processEvents();
    write(name, widget.grab());
}

void WindowCamera::shootMenus(const QString& name, QWidget& window,
                              const std::vector<QWidget*>& menus) {
    QApplication::processEvents();
    QPixmap picture = window.grab();
    QRect shown;
    {
        QPainter painter(&picture);
        const QPoint origin = window.mapToGlobal(QPoint(0, 0));
        for (QWidget* menu : menus) {
            // Menus are windows of their own with screen positions; subtracting the window's
            // origin gives the place to paint them on its picture.
            QRect place(menu->pos() - origin, menu->size());
            painter.drawPixmap(place.topLeft(), menu->grab());
            shown = shown.united(place);
        }
    }
    constexpr int Margin = 24;
    // The cut starts at the window's top left corner. QRect::right() is the last column inside, so
    // a menu ending at column 299 gives a width of 323, leaving 23 columns beyond it.
    write(name, picture.copy(QRect(0, 0, shown.right() + Margin, shown.bottom() + Margin)));
}

void WindowCamera::write(const QString& name, const QPixmap& picture) {
    QString file = QDir(m_folder).filePath(name);
    if (!picture.save(file, "PNG")) {
        std::cerr << "cannot write " << file.toStdString() << '\n';
        ++m_failures;
        return;
    }
    std::cout << file.toStdString() << '\n';
}

void WindowCamera::shoot(const QString& name, QWidget& widget) {
    save(name, widget);
}

void WindowCamera::shootModal(const QString& name, const std::function<void()>& open,
                              const std::function<void(QWidget&)>& prepare) {
    bool taken = false;
    QTimer timer;
    timer.setSingleShot(true);
    // The first turn of the dialog's event loop: by then it has been shown and activated.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        if (prepare)
            prepare(*dialog);
        save(name, *dialog);
        taken = true;
        if (auto* modal = qobject_cast<QDialog*>(dialog))
            modal->reject();
        else
            dialog->close();
    });
    timer.start(0);
    open();
    // If `open` returned without running an event loop, the timer is still pending and is
    // cancelled here; `taken` is then false and the picture counts as failed.
    timer.stop();
    if (!taken) {
        std::cerr << "no dialog to grab for " << name.toStdString() << '\n';
        ++m_failures;
    }
}

} // namespace terravik
