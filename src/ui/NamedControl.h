#pragma once

#include <QObject>
#include <QString>

namespace terravik {

// A window's control by its objectName: the one way code outside a window reaches a control
// it does not own, so that the window keeps its members private.
template <typename Control> Control* namedControl(const QObject& window, const char* name) {
    return window.findChild<Control*>(QString::fromLatin1(name));
}

} // namespace terravik
