#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace terravik::test {

// Calls `open`, which shows a modal dialog and returns when it closes, and runs `inside` as
// soon as the dialog's own event loop runs. A dialog still open once `inside` is done is a
// failure, and it is closed then, so that the test fails at once instead of hanging.
inline void whileModal(const std::function<void()>& open, const std::function<void()>& inside) {
    bool ran = false;
    QTimer inDialog;
    inDialog.setSingleShot(true);
    QObject::connect(&inDialog, &QTimer::timeout, [&] {
        ran = true;
        inside();
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "the dialog \"" << modal->windowTitle().toStdString()
                          << "\" stayed open";
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    });
    inDialog.start(0);
    open();
    EXPECT_TRUE(ran) << "no dialog opened";
}

} // namespace terravik::test
