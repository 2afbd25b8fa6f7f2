/*
 * Creates its four labels once and from then on only rewrites, clears or hides them, so the show
 * calls may come in any order. The pointed cell and its contents are ordinary widgets on the left,
 * which a temporary status message would cover; the selection's size and the zoom are permanent
 * ones on the right.
 */
#include "ui/ViewStatusBar.h"

#include <QLabel>

namespace terravik {

namespace {

QLabel* field(const char* name, QWidget* parent) {
    auto* text = new QLabel(parent);
    text->setObjectName(name);
    text->setContentsMargins(4, 0, 6, 0);
    return text;
}

} // namespace

ViewStatusBar::ViewStatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    PointedCellText = field("PointedCellText", this);
    CellContentsText = field("CellContentsText", this);
    SelectionText = field("SelectionText", this);
    ZoomText = field("ZoomText", this);
    // Wide enough for the largest map's numbers, so the fields after it never jump.
    PointedCellText->setMinimumWidth(fontMetrics().horizontalAdvance(tr("Клетка 402, 340")) + 8);
    addWidget(PointedCellText);
    // The one field with a stretch factor: it takes the spare width, since its text varies most in
    // length.
    addWidget(CellContentsText, 1);
    addPermanentWidget(SelectionText);
    addPermanentWidget(ZoomText);
    // Hidden until showSelectionSize is given a size.
    SelectionText->hide();
}

void ViewStatusBar::showPointedCell(int x, int y, const QString& contents) {
    PointedCellText->setText(tr("Клетка %1, %2").arg(x).arg(y));
    CellContentsText->setText(contents);
}

void ViewStatusBar::showNoCell() {
    PointedCellText->clear();
    CellContentsText->clear();
}

void ViewStatusBar::showZoom(int percent) {
    ZoomText->setText(tr("Масштаб %1 %").arg(percent));
}

void ViewStatusBar::showSelectionSize(std::optional<QSize> cells) {
    if (!cells) {
        SelectionText->hide();
        return;
    }
    SelectionText->setText(tr("Выделение %1 × %2").arg(cells->width()).arg(cells->height()));
    SelectionText->show();
}

} // namespace terravik
