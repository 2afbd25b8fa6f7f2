#pragma once

#include "core/dialogs/DialogPlacement.h"

#include <QMainWindow>
#include <QRect>
#include <QWidget>

namespace terravik {

// Where the main window's client area (the view's coordinates) lies on the screen, for the
// dialogs that open beside the current cell.
inline PixelPoint viewOriginOnScreen(const QWidget* dialog, const QRect& screen) {
    for (const QWidget* parent = dialog->parentWidget(); parent; parent = parent->parentWidget())
        if (const auto* window = qobject_cast<const QMainWindow*>(parent)) {
            QPoint origin = window->centralWidget()->mapToGlobal(QPoint(0, 0)) - screen.topLeft();
            return {origin.x(), origin.y()};
        }
    return {};
}

} // namespace terravik
