#include "ui/MainWindow.h"

#include <QListWidget>
#include <QPushButton>

namespace terravik {

void TMainWin::FormKeyDown(int key) {
    if (key == Qt::Key_Escape)
        cancelTool();
    if (key != Qt::Key_F9)
        return;
    // As the item "Сетка" of "Вид", which shows the mark.
    showLayers(m_session.View.Layers, !m_session.View.GridOn);
}

void TMainWin::FormKeyPress(char32_t character) {
    if (std::optional<Tool> tool = toolForKey(character)) {
        chooseTool(*tool);
        return;
    }
    std::optional<BrushKey> key = brushKeyFor(character);
    if (!key)
        return;
    showBrushList(key->list);
    QListWidget* list = key->list == BrushList::Units ? UnitBox : LB1;
    if (key->entry < list->count()) {
        list->setCurrentRow(key->entry);
    } else {
        // A short unit list: nothing stays selected, and the click handler still runs.
        list->setCurrentRow(-1);
        list->clearSelection();
    }
    if (key->list == BrushList::Units)
        showChosenArmyKind();
    else
        showChosenBrush();
}

void TMainWin::showBrushList(BrushList list) {
    bool units = list == BrushList::Units;
    UnitBox->setVisible(units);
    LB1->setVisible(!units);
    MaUn->setText(units ? tr("Ландшафт") : tr("Войска"));
}

} // namespace terravik
