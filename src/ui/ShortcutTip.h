#pragma once

#include <QAction>
#include <QKeySequence>
#include <QString>

namespace terravik {

// A tooltip that says what a control or item does and, when it has them, the keys that do
// the same: "Открыть сценарий (Ctrl+O)".
inline QString withShortcuts(const QString& what, const QList<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& key : keys)
        names << key.toString(QKeySequence::NativeText);
    return names.isEmpty() ? what : what + " (" + names.join(", ") + ")";
}

inline QString withShortcuts(const QString& what, const QAction& action) {
    return withShortcuts(what, action.shortcuts());
}

} // namespace terravik
