#pragma once

#include <QObject>
#include <QString>

namespace terravik {

// A window that makes some of its windows only when they are first needed makes them when
// one is asked for by name.
class WindowsMadeByName {
public:
    virtual void makeWindowNamed(const QString& name) const = 0;

protected:
    ~WindowsMadeByName() = default;
};

// A window's control by its objectName: the one way code outside a window reaches a control
// it does not own, so that the window keeps its members private.
template <typename Control> Control* namedControl(const QObject& window, const char* name) {
    const QString objectName = QString::fromLatin1(name);
    if (auto* maker = dynamic_cast<const WindowsMadeByName*>(&window))
        maker->makeWindowNamed(objectName);
    return window.findChild<Control*>(objectName);
}

} // namespace terravik
