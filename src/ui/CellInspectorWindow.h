#pragma once

#include <QFrame>

class QLabel;
class QScrollArea;

namespace terravik {

// The cell inspector's small window beside the pointer: it only shows the text the core
// assembled, in a fixed-width font, and never takes the focus. It stays inside the screen's
// available area; a text taller than that scrolls, by the wheel over the view.
class TCellInspector final : public QFrame {
    Q_OBJECT
public:
    explicit TCellInspector(QWidget* parent);

    // Shows `text` with the window's corner a little below and right of `pointer` (global).
    void showAt(const QString& text, QPoint pointer);
    QString text() const;
    // Scrolls the text by a turn of the wheel, in eighths of a degree (one notch is 120).
    void scrollText(int wheelAngle);

private:
    QScrollArea* InspectorScroll = nullptr;
    QLabel* InspectorText = nullptr;
};

} // namespace terravik
