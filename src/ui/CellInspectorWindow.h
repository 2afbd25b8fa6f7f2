#pragma once

#include <QFrame>

class QLabel;

namespace terravik {

// The cell inspector's small window beside the pointer: it only shows the text the core
// assembled, in a fixed-width font, and never takes the focus.
class TCellInspector final : public QFrame {
    Q_OBJECT
public:
    explicit TCellInspector(QWidget* parent);

    // Shows `text` with the window's corner a little below and right of `pointer` (global).
    void showAt(const QString& text, QPoint pointer);
    QString text() const;

private:
    QLabel* InspectorText = nullptr;
};

} // namespace terravik
