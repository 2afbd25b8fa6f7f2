#pragma once

#include <QSize>
#include <QStatusBar>
#include <optional>

class QLabel;

namespace terravik {

// The status bar along the main window's foot: the cell under the pointer, what its ground is
// and what lies on it, the view's zoom, and the size of the selection while there is one. The
// panel's read-outs stay where they are; the bar says the same in words, with what they have
// no room for.
class ViewStatusBar final : public QStatusBar {
    Q_OBJECT
public:
    explicit ViewStatusBar(QWidget* parent);

    // The map cell under the pointer, as "Клетка 15, 8", and what it holds ("земля, река");
    // nothing once the pointer has left the view. A cell past the map's edge says so.
    void showPointedCell(int x, int y, const QString& contents);
    void showNoCell();
    void showZoom(int percent);
    // The selection's size in cells, as "Выделение 5 × 3"; no selection hides the field.
    void showSelectionSize(std::optional<QSize> cells);

private:
    QLabel* PointedCellText = nullptr;
    QLabel* CellContentsText = nullptr;
    QLabel* SelectionText = nullptr;
    QLabel* ZoomText = nullptr;
};

} // namespace terravik
